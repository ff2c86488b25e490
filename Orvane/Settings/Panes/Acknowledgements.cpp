/*
 * Keeps the credits in one fixed table and hands it out by reference. The About pane walks it by
 * index and makes one row of each entry, so the order here is the order on the page, and a changed
 * name or notice shows up there without any other edit. The pane decodes both texts as UTF-8,
 * which the © signs, dashes and accented names depend on, so this source has to stay UTF-8. It
 * does not translate them, and it does not read the packages.
 */
#include "Orvane/Settings/Panes/Acknowledgements.h"

namespace orvane {

// The table is built on the first call, and later calls return the same object. The names, notices
// and packages are views of string literals, which live as long as the program, so a caller may
// keep a view without copying the text. A view of a temporary string put in here would dangle.
const std::vector<Acknowledgement>& acknowledgements() {
    // Each entry is filled by position: name, notice, packages. Name and notice have the same
    // type, so swapping them would still compile and show the wrong way round. A long notice is
    // written as adjacent literals that the language joins with nothing between them, hence the
    // space before a closing quote: without it "Tim J. Hudson. " and "Apache License 2.0" would
    // run together. An entry may stand for several packages, as Tesseract does for its library and
    // two models, or for none, as Leptonica's empty braces show. The name also becomes its row's
    // object name, so keep names distinct.
    static const std::vector<Acknowledgement> list{
        {"Qt",
         "Copyright © 2016–2022 The Qt Company Ltd. and other contributors. GNU LGPL 3.0",
         {"qt6-base-dev", "libqt6svg6", "qt6-image-formats-plugins", "qt6-multimedia-dev",
          "qt6-translations-l10n"}},
        {"SQLite", "D. Richard Hipp and the SQLite developers. Public domain", {"libsqlite3-dev"}},
        {"ICU", "Copyright © 1991–2022 Unicode, Inc. Unicode License", {"libicu-dev"}},
        {"OpenSSL",
         "Copyright © 1995–2020 The OpenSSL Project Authors; © 1995–1998 Eric A. Young, Tim J. Hudson. "
         "Apache License 2.0",
         {"libssl-dev"}},
        {"libsodium", "Copyright © 2013–2022 Frank Denis. ISC License", {"libsodium-dev"}},
        {"JSON for Modern C++", "Copyright © 2013–2022 Niels Lohmann. MIT License", {"nlohmann-json3-dev"}},
        {"libphonenumber",
         "Copyright © 2011–2022 The Libphonenumber Authors. Apache License 2.0",
         {"libphonenumber-dev"}},
        {"Tesseract",
         "Copyright © 1988–1995 Hewlett-Packard Company; © 2006–2022 Google Inc. The engine and its "
         "English and Vietnamese models. Apache License 2.0",
         {"libtesseract-dev", "tesseract-ocr-eng", "tesseract-ocr-vie"}},
        {"Leptonica", "Copyright © 2001 Leptonica (Dan Bloomberg). BSD 2-Clause License", {}},
        {"ZXing-C++",
         "Copyright © 2007–2016 ZXing authors; © 2019–2022 Nu-book Inc. Apache License 2.0",
         {"libzxing-dev"}},
        {"OpenCV",
         "Copyright © 2000–2022 Intel Corporation, Willow Garage Inc., NVIDIA Corporation, Advanced Micro "
         "Devices Inc., OpenCV Foundation, Itseez Inc. and the OpenCV contributors, with its face cascades "
         "and the image hashes of its contrib modules. Apache License 2.0 and BSD 3-Clause License",
         {"libopencv-objdetect-dev", "opencv-data", "libopencv-contrib-dev", "libopencv-imgproc-dev"}},
        {"FFmpeg",
         "Copyright © 2000–2022 the FFmpeg developers. GNU GPL 2.0 or later, as Debian builds it",
         {"libavformat-dev", "libavcodec-dev", "libavutil-dev", "libswscale-dev", "libswresample-dev"}},
        {"libheif",
         "Copyright © 2017 struktur AG, Dirk Farin, Joachim Bauch. GNU LGPL 3.0 or later",
         {"libheif-dev"}},
        {"GD Graphics Library",
         "Copyright © 1994–2002 Cold Spring Harbor Laboratory; © 1996–2002 Thomas Boutell and the "
         "libgd contributors. GD License",
         {"libgd-dev"}},
        {"x265",
         "Copyright © 2013–2020 MulticoreWare Inc. and the x265 contributors. GNU GPL 2.0 or later",
         {"libx265-199"}},
        {"Exiv2",
         "Copyright © 2004–2015 Andreas Huggel and the Exiv2 contributors. GNU GPL 2.0 or later",
         {"libexiv2-dev"}},
        {"MD4C", "Copyright © 2016–2020 Martin Mitáš. MIT License", {"libmd4c-dev", "libmd4c-html0-dev"}},
        {"zlib", "Copyright © 1995–2022 Jean-loup Gailly and Mark Adler. zlib License", {"zlib1g-dev"}},
        {"libplist",
         "Copyright © 2008 Zach C., Jonathan Beck; © 2011 Nikias Bassen, Joshua Hill. GNU LGPL 2.1 or later",
         {"libplist-dev"}},
        {"GLib",
         "Copyright © 1995–2022 the GLib authors and contributors. GNU LGPL 2.1 or later",
         {"libglib2.0-dev"}},
        {"GSettings desktop schemas",
         "Copyright © the GNOME Project. GNU LGPL 2.1 or later",
         {"gsettings-desktop-schemas"}},
        {"libsecret",
         "Copyright Collabora Ltd., Red Hat Inc., Stef Walter, Josh Davis. GNU LGPL 2.1 or later",
         {"libsecret-1-dev"}},
        {"libsystemd",
         "Copyright © 2008–2015 Kay Sievers, Lennart Poettering and the systemd contributors. GNU LGPL "
         "2.1 or later",
         {"libsystemd-dev"}},
        {"XCB",
         "Copyright © 2001–2006 Bart Massey, Jamey Sharp, Josh Triplett; © 2008 Josh Triplett, Ulrich "
         "Eckhardt, Ian Osgood, Jamey Sharp. MIT License",
         {"libxcb1-dev", "libxcb-keysyms1-dev", "libxcb-screensaver0-dev", "libxcb-randr0-dev",
          "libxcb-shm0-dev", "libxcb-shape0-dev", "libxcb-xinput-dev", "libxcb-xtest0-dev",
          "libxcb-xfixes0-dev"}},
        {"Linux-PAM",
         "Copyright © 1994–2008 Olaf Kirch, Red Hat Inc., Andrew G. Morgan, Cristian Gafton, Theodore "
         "Ts'o and others. BSD 3-Clause License",
         {"libpam0g-dev", "libpam-modules"}},
        {"CLD2", "Copyright © 2013 Google Inc. Apache License 2.0", {"libcld2-dev"}},
        {"PocketSphinx",
         "Copyright © 1999–2016 Carnegie Mellon University. BSD 2-Clause License; the US English "
         "model likewise",
         {"libpocketsphinx-dev", "pocketsphinx-en-us"}},
        {"Apertium",
         "Copyright © 2005–2022 Universitat d'Alacant, Prompsit Language Engineering and the Apertium "
         "contributors. GNU GPL 2.0 or later; the English–Spanish pair GNU GPL 3.0",
         {"apertium", "apertium-eng-spa"}},
        {"xdg-utils",
         "Copyright © 2006 Kevin Krammer, Jeremy White and the Portland Project. MIT License",
         {"xdg-utils"}},
        {"Adwaita icon theme",
         "Copyright © 2002–2014 the GNOME Project. Creative Commons BY-SA 3.0 or GNU LGPL 3.0",
         {"adwaita-icon-theme"}},
    };
    // The static outlives the call, so the reference stays good, and the pane's loop reads the
    // table without copying it.
    return list;
}

} // namespace orvane
