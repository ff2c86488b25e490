// The image readers as the application calls them on a file another program wrote (a screenshot,
// a copied or dropped picture): the size probe, the decode scaled for a thumbnail and for the
// reader, the metadata of a HEIF file and the EXIF comment a screenshot tool leaves. PNG, JPEG,
// GIF, WebP, TIFF and HEIC alike, whatever the file's name says. No input may crash them or make
// them take memory out of proportion to the file (run with a memory limit).
#include "OrvaneSystem/Capture/ScreenCaptureAttributes.h"
#include "OrvaneSystem/Imaging/HeifImage.h"
#include "OrvaneSystem/Imaging/ImageDecoding.h"
#include "tests/fuzz/FuzzFile.h"

#include <cstdint>

using namespace orvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzzing::inputFile("picture.png", data, size);
    storedPixelSize(file);
    decodeScaledImage(file, 256);
    std::string problem;
    decodeScaledImage(file, 1600, &problem);
    if (HeifImage::isHeif(file)) HeifImage::metadata(file);
    ScreenCaptureAttributes::exifUserComment(file);
    return 0;
}
