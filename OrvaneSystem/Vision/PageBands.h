#pragma once
#include <QImage>

#include <vector>

namespace orvane {

// Cuts a page (dark text on light, Format_Grayscale8) across, where no text is, into bands that
// two text engines can read at the same time without either seeing half a line.
namespace PageBands {

struct Band {
    int top = 0;
    int height = 0;

    friend bool operator==(const Band&, const Band&) = default;
};

// Two bands with about half of the page's ink each, cut in the middle of a gap of a few empty
// rows between lines; the whole page as one band when it has no such gap or too little ink to be
// worth sharing. Lines that run from top to bottom (rules, borders) do not count as ink.
std::vector<Band> halves(const QImage& page);

} // namespace PageBands

} // namespace orvane
