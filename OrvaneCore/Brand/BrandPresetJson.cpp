#include "OrvaneCore/Brand/BrandPresetJson.h"

#include "OrvaneCore/Support/Base64.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <cmath>

namespace orvane::BrandPresetJson {
namespace {

using json::Json;

// Collects the members of one object, remembering whether a number could not be written.
class Writer {
public:
    void number(const char* key, double value) {
        if (!std::isfinite(value)) finite_ = false;
        object_[key] = value;
    }
    void color(const char* key, const BrandColor& c) {
        Writer w;
        w.number("red", c.red);
        w.number("green", c.green);
        w.number("blue", c.blue);
        w.number("alpha", c.alpha);
        take(key, w);
    }
    template <class E> void name(const char* key, E value) { object_[key] = std::string(toRaw(value)); }
    void take(const char* key, const Writer& inner) {
        finite_ = finite_ && inner.finite_;
        object_[key] = inner.object_;
    }
    template <class T> void value(const char* key, const T& value) { object_[key] = value; }
    // A text shown to the person: an ill-formed byte sequence cannot be shown either, so it is
    // kept as the U+FFFD the person sees in its place.
    void text(const char* key, const std::string& value) { object_[key] = wellFormedUTF8(value); }
    // A file's path names the file by its bytes, which need not be UTF-8: such a path is kept in
    // full under `<key>Bytes`, beside a readable form for older versions.
    void path(const char* key, const std::string& value) {
        text(key, value);
        if (!isValidUTF8(value))
            object_[std::string(key) + "Bytes"] = base64Encoded(std::vector<std::uint8_t>(value.begin(), value.end()));
    }

    std::optional<Json> result() const { return finite_ ? std::optional<Json>(object_) : std::nullopt; }

private:
    Json object_ = Json::object();
    bool finite_ = true;
};

Writer backgroundWriter(const BrandBackground& b) {
    Writer w;
    w.name("kind", b.kind);
    w.color("color", b.color);
    w.color("endColor", b.endColor);
    w.color("accentColor", b.accentColor);
    w.number("angle", b.angle);
    if (b.imagePath) w.path("imagePath", *b.imagePath);
    w.name("wallpaper", b.wallpaper);
    w.value("seed", b.seed);
    return w;
}

// Reads members of one object leniently: each read keeps the field as it is unless the member is
// there, not null and of the right kind.
class Reader {
public:
    explicit Reader(const Json& object) : object_(object) {}

    const Json* member(const char* key) const {
        auto it = object_.find(key);
        return it == object_.end() || it->is_null() ? nullptr : &*it;
    }
    void number(const char* key, double& field) const {
        if (const Json* v = member(key); v && v->is_number()) field = v->get<double>();
    }
    void boolean(const char* key, bool& field) const {
        if (const Json* v = member(key); v && v->is_boolean()) field = v->get<bool>();
    }
    void text(const char* key, std::string& field) const {
        if (const Json* v = member(key); v && v->is_string()) field = v->get<std::string>();
    }
    void text(const char* key, std::optional<std::string>& field) const {
        if (const Json* v = member(key); v && v->is_string()) field = v->get<std::string>();
    }
    // The exact bytes where they were kept, else the text.
    void path(const char* key, std::optional<std::string>& field) const {
        if (const Json* v = member((std::string(key) + "Bytes").c_str()); v && v->is_string())
            if (auto bytes = base64Decoded(v->get_ref<const std::string&>())) {
                field = std::string(bytes->begin(), bytes->end());
                return;
            }
        text(key, field);
    }
    template <class E> void name(const char* key, E& field) const {
        if (const Json* v = member(key); v && v->is_string())
            if (auto known = fromRaw<E>(v->get_ref<const std::string&>())) field = *known;
    }
    // A colour counts only with all four components as numbers.
    void color(const char* key, BrandColor& field) const {
        const Json* v = member(key);
        if (!v || !v->is_object()) return;
        BrandColor c;
        double* parts[] = {&c.red, &c.green, &c.blue, &c.alpha};
        const char* names[] = {"red", "green", "blue", "alpha"};
        for (int i = 0; i < 4; ++i) {
            auto it = v->find(names[i]);
            if (it == v->end() || !it->is_number()) return;
            *parts[i] = it->get<double>();
        }
        field = c;
    }
    // A whole number from 0 to 2^64 − 1, kept exact.
    void seed(const char* key, std::uint64_t& field) const {
        const Json* v = member(key);
        if (!v) return;
        if (v->is_number_unsigned()) field = v->get<std::uint64_t>();
        else if (v->is_number_integer()) {
            if (v->get<std::int64_t>() >= 0) field = static_cast<std::uint64_t>(v->get<std::int64_t>());
        } else if (v->is_number_float()) {
            const double d = v->get<double>();
            if (d >= 0 && d < 18446744073709551616.0 && std::floor(d) == d) field = static_cast<std::uint64_t>(d);
        }
    }

private:
    const Json& object_;
};

BrandBackground backgroundFrom(const Json& value) {
    BrandBackground b;
    if (!value.is_object()) return b;
    const Reader r(value);
    r.name("kind", b.kind);
    r.color("color", b.color);
    r.color("endColor", b.endColor);
    r.color("accentColor", b.accentColor);
    r.number("angle", b.angle);
    r.path("imagePath", b.imagePath);
    r.name("wallpaper", b.wallpaper);
    r.seed("seed", b.seed);
    return b;
}

} // namespace

std::optional<Json> toJson(const BrandPreset& p) {
    Writer w;
    w.value("id", p.id.text());
    w.text("name", p.name);
    w.take("background", backgroundWriter(p.background));
    w.number("padding", p.padding);
    w.number("cornerRadius", p.cornerRadius);
    w.number("shadow", p.shadow);
    w.number("shadowSoftness", p.shadowSoftness);
    w.name("light", p.light);
    w.name("window", p.window);
    w.value("hairline", p.hairline);
    w.name("texture", p.texture);
    w.name("aspect", p.aspect);
    w.name("placement", p.placement);
    w.value("autoBalance", p.autoBalance);
    w.number("innerMargin", p.innerMargin);
    if (p.logoPath) w.path("logoPath", *p.logoPath);
    w.name("logoCorner", p.logoCorner);
    w.number("logoOpacity", p.logoOpacity);
    w.number("logoWidth", p.logoWidth);
    w.text("watermark", p.watermark);
    return w.result();
}

std::optional<BrandPreset> fromJson(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    const Reader r(value);
    const Json* idText = r.member("id");
    if (!idText || !idText->is_string()) return std::nullopt;
    const std::optional<Uuid> id = Uuid::parse(idText->get_ref<const std::string&>());
    if (!id) return std::nullopt;

    BrandPreset p;
    p.id = *id;
    r.text("name", p.name);
    if (const Json* background = r.member("background")) p.background = backgroundFrom(*background);
    r.number("padding", p.padding);
    r.number("cornerRadius", p.cornerRadius);
    r.number("shadow", p.shadow);
    r.number("shadowSoftness", p.shadowSoftness);
    r.name("light", p.light);
    r.boolean("hairline", p.hairline);
    r.name("texture", p.texture);
    r.name("aspect", p.aspect);
    r.name("placement", p.placement);
    r.boolean("autoBalance", p.autoBalance);
    r.number("innerMargin", p.innerMargin);
    r.path("logoPath", p.logoPath);
    r.name("logoCorner", p.logoCorner);
    r.number("logoOpacity", p.logoOpacity);
    r.number("logoWidth", p.logoWidth);
    r.text("watermark", p.watermark);
    // Older kits stored only whether there was a frame; a known "window" name wins over it.
    bool legacyFrame = false;
    r.boolean("windowFrame", legacyFrame);
    p.window = legacyFrame ? BrandWindow::macOS : BrandWindow::none;
    r.name("window", p.window);
    return p;
}

} // namespace orvane::BrandPresetJson
