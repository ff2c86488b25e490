#include "OrvaneCore/Model/CaptureOrigin.h"

#include "OrvaneCore/Support/HashCombine.h"

namespace orvane {

CaptureOrigin::Region CaptureOrigin::Region::standardized() const {
    Region r = *this;
    if (r.width < 0) {
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0) {
        r.y += r.height;
        r.height = -r.height;
    }
    return r;
}

bool operator==(const CaptureOrigin& a, const CaptureOrigin& b) {
    if (a.value.index() != b.value.index()) return false;
    if (auto ra = a.regionValue()) {
        auto sa = ra->standardized(), sb = b.regionValue()->standardized();
        return sa.x == sb.x && sa.y == sb.y && sa.width == sb.width && sa.height == sb.height;
    }
    if (auto ca = a.cursorValue()) {
        auto cb = b.cursorValue();
        return ca->x == cb->x && ca->y == cb->y;
    }
    return true;
}

} // namespace orvane

std::size_t std::hash<orvane::CaptureOrigin>::operator()(const orvane::CaptureOrigin& origin) const noexcept {
    using orvane::hashCombine;
    std::size_t seed = 0;
    hashCombine(seed, origin.value.index());
    if (auto r = origin.regionValue()) {
        auto s = r->standardized();
        hashCombine(seed, s.x);
        hashCombine(seed, s.y);
        hashCombine(seed, s.width);
        hashCombine(seed, s.height);
    } else if (auto c = origin.cursorValue()) {
        hashCombine(seed, c->x);
        hashCombine(seed, c->y);
    }
    return seed;
}
