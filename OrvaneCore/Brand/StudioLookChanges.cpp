/*
 * Builds edits of a look's background as closures: a function captures its arguments, and the
 * Change it returns rewrites look.background when called. What a change keeps, such as a colour or
 * the seed, is therefore read from the look it is applied to, not from the moment it was made.
 * randomSeed() stands apart and draws a non-zero seed.
 */
#include "OrvaneCore/Brand/StudioLookChanges.h"

#include "OrvaneCore/Brand/StudioLooks.h"

#include <openssl/rand.h>

#include <array>
#include <cstring>
#include <random>

namespace orvane::StudioLookChanges {
namespace {

// A background of the kind with the default end and accent colours, angle 135, no picture, dunes;
// colour and seed as given.
BrandBackground written(BrandBackground::Kind kind, BrandColor color, std::uint64_t seed) {
    BrandBackground b;
    b.kind = kind;
    b.color = color;
    b.seed = seed;
    return b;
}

} // namespace

BrandColor baseColor() { return BrandColor::defaultColor; }

std::uint64_t randomSeed() {
    for (;;) {
        std::array<unsigned char, sizeof(std::uint64_t)> bytes{};
        std::uint64_t seed = 0;
        // RAND_bytes returns 1 on success; otherwise two 32-bit draws of the system's random
        // device fill the seed.
        if (RAND_bytes(bytes.data(), int(bytes.size())) == 1) {
            std::memcpy(&seed, bytes.data(), sizeof seed);
        } else {
            std::random_device device;
            seed = (std::uint64_t(device()) << 32) | device();
        }
        if (seed != 0) return seed; // 0 is no seed: redrawn, so 1 … 2^64 − 1 stay equally likely
    }
}

Change usePicture(std::string path) {
    return [path = std::move(path)](BrandPreset& look) {
        BrandBackground b = written(BrandBackground::Kind::image, look.background.color, 1);
        // Copied, not moved, so the same change can be applied again.
        b.imagePath = path;
        look.background = b;
    };
}

Change matchingColors() {
    return [](BrandPreset& look) {
        // The seed survives the switch; the colours go back to the defaults.
        look.background = written(BrandBackground::Kind::matching, baseColor(), look.background.seed);
    };
}

Change softBlobs(std::uint64_t newSeed) {
    return [newSeed](BrandPreset& look) {
        // Existing blobs keep their colours and only get the new seed. Another background becomes
        // the default mesh, with that mesh's seed and accent but the look's own two colours.
        if (look.background.kind == BrandBackground::Kind::mesh) {
            look.background.seed = newSeed;
            return;
        }
        BrandBackground b = StudioLooks::defaultMeshBackground();
        b.color = look.background.color;
        b.endColor = look.background.endColor;
        look.background = b;
    };
}

Change paintedLandscape(BrandWallpaper wallpaper) {
    return [wallpaper](BrandPreset& look) {
        BrandBackground b = written(BrandBackground::Kind::wallpaper, baseColor(), look.background.seed);
        b.wallpaper = wallpaper;
        look.background = b;
    };
}

Change readyMade(BrandBackground background) {
    return [background = std::move(background)](BrandPreset& look) { look.background = background; };
}

Change shuffle(std::uint64_t newSeed) {
    return [newSeed](BrandPreset& look) { look.background.seed = newSeed; };
}

Change plainColor(BrandColor color) {
    return [color](BrandPreset& look) { look.background = written(BrandBackground::Kind::solid, color, 1); };
}

} // namespace orvane::StudioLookChanges
