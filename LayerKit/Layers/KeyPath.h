#pragma once
#include "LayerKit/Animation/Value.h"

#include <string>
#include <string_view>

namespace layerkit {

struct LayerState;

// A parsed key path such as "position.x" or "transform.scale": the property and the part of it
// that an animation reads and writes. Unknown paths are refused when parsed.
class KeyPath {
public:
    enum class Property {
        bounds, position, anchorPoint, zPosition, transform, opacity, backgroundColor, cornerRadius,
        borderWidth, borderColor, shadowColor, shadowOpacity, shadowRadius, shadowOffset,
        fillColor, strokeColor, lineWidth,
    };
    enum class Part { whole, x, y, width, height, size, scale, scaleX, scaleY, rotation, translation,
                      translationX, translationY };

    // Throws std::invalid_argument for a path LayerKit does not animate.
    explicit KeyPath(std::string_view path);
    KeyPath(const char* path) : KeyPath(std::string_view(path)) {}

    const std::string& text() const { return text_; }
    Property property() const { return property_; }
    Part part() const { return part_; }
    ValueKind kind() const;
    // Whether the path moves the layer as a whole (where and how it stands, how opaque it is)
    // without changing what it draws.
    bool isPlacement() const;

    Value get(const LayerState& state) const;
    void set(LayerState& state, const Value& value) const;
    // Additive animations add their value to what lies under them.
    void add(LayerState& state, const Value& value) const;

    friend bool operator==(const KeyPath& a, const KeyPath& b) { return a.text_ == b.text_; }

private:
    std::string text_;
    Property property_;
    Part part_;
};

} // namespace layerkit
