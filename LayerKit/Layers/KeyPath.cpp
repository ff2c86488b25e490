/*
 * Turns key path text into a property and a part, and uses that pair to read, write or add to a
 * LayerState. The table is searched once, in the constructor; after that get, set and add work
 * from the stored pair. Single numbers inside a point or the transform are reached through a
 * pointer from component(), other parts through a switch on the part, and whole properties through
 * a switch on kind(). A new path therefore needs a table entry and a matching case in these
 * switches.
 */
#include "LayerKit/Layers/KeyPath.h"

#include "LayerKit/Layers/LayerState.h"

#include <array>
#include <stdexcept>

namespace layerkit {

namespace {

using Property = KeyPath::Property;
using Part = KeyPath::Part;

// One accepted spelling and what it stands for. The view points at a string literal, so it stays
// valid for the whole run.
struct Entry {
    std::string_view path;
    Property property;
    Part part;
};

// Matching is exact, so a spelling absent here is refused. The two rotation spellings reach the
// same field, yet their KeyPaths compare unequal because equality looks at the text.
constexpr std::array entries{
    Entry{"bounds", Property::bounds, Part::whole},
    Entry{"bounds.size", Property::bounds, Part::size},
    Entry{"bounds.size.width", Property::bounds, Part::width},
    Entry{"bounds.size.height", Property::bounds, Part::height},
    Entry{"position", Property::position, Part::whole},
    Entry{"position.x", Property::position, Part::x},
    Entry{"position.y", Property::position, Part::y},
    Entry{"anchorPoint", Property::anchorPoint, Part::whole},
    Entry{"zPosition", Property::zPosition, Part::whole},
    Entry{"transform", Property::transform, Part::whole},
    Entry{"transform.scale", Property::transform, Part::scale},
    Entry{"transform.scale.x", Property::transform, Part::scaleX},
    Entry{"transform.scale.y", Property::transform, Part::scaleY},
    Entry{"transform.rotation", Property::transform, Part::rotation},
    Entry{"transform.rotation.z", Property::transform, Part::rotation},
    Entry{"transform.translation", Property::transform, Part::translation},
    Entry{"transform.translation.x", Property::transform, Part::translationX},
    Entry{"transform.translation.y", Property::transform, Part::translationY},
    Entry{"opacity", Property::opacity, Part::whole},
    Entry{"backgroundColor", Property::backgroundColor, Part::whole},
    Entry{"cornerRadius", Property::cornerRadius, Part::whole},
    Entry{"borderWidth", Property::borderWidth, Part::whole},
    Entry{"borderColor", Property::borderColor, Part::whole},
    Entry{"shadowColor", Property::shadowColor, Part::whole},
    Entry{"shadowOpacity", Property::shadowOpacity, Part::whole},
    Entry{"shadowRadius", Property::shadowRadius, Part::whole},
    Entry{"shadowOffset", Property::shadowOffset, Part::whole},
    Entry{"fillColor", Property::fillColor, Part::whole},
    Entry{"strokeColor", Property::strokeColor, Part::whole},
    Entry{"lineWidth", Property::lineWidth, Part::whole},
};

// Returns a reference, so get and set share one mapping from property to field. A property of
// another type throws, which happens when kind() calls something a number that has no case here.
double& number(LayerState& s, Property property) {
    switch (property) {
    case Property::zPosition: return s.zPosition;
    case Property::opacity: return s.opacity;
    case Property::cornerRadius: return s.cornerRadius;
    case Property::borderWidth: return s.borderWidth;
    case Property::shadowOpacity: return s.shadowOpacity;
    case Property::shadowRadius: return s.shadowRadius;
    case Property::lineWidth: return s.lineWidth;
    default: break;
    }
    throw std::logic_error("LayerKit: not a number property");
}

QColor& color(LayerState& s, Property property) {
    switch (property) {
    case Property::backgroundColor: return s.backgroundColor;
    case Property::borderColor: return s.borderColor;
    case Property::shadowColor: return s.shadowColor;
    case Property::fillColor: return s.fillColor;
    case Property::strokeColor: return s.strokeColor;
    default: break;
    }
    throw std::logic_error("LayerKit: not a colour property");
}

QPointF& point(LayerState& s, Property property) {
    switch (property) {
    case Property::position: return s.position;
    case Property::anchorPoint: return s.anchorPoint;
    case Property::shadowOffset: return s.shadowOffset;
    default: break;
    }
    throw std::logic_error("LayerKit: not a point property");
}

// One number inside a point, a rectangle or a transform.
double* component(LayerState& s, Property property, Part part) {
    // Null means that the part is not one stored double: width and height go through QRectF's
    // setters, scale covers two fields, and size, translation and whole are no single number.
    // Callers then go on to their own switch.
    switch (part) {
    case Part::x: return &point(s, property).rx();
    case Part::y: return &point(s, property).ry();
    case Part::scaleX: return &s.transform.scaleX;
    case Part::scaleY: return &s.transform.scaleY;
    case Part::rotation: return &s.transform.rotation;
    case Part::translationX: return &s.transform.translationX;
    case Part::translationY: return &s.transform.translationY;
    default: return nullptr;
    }
}

} // namespace

// The property and part are set only on a match, and the throw ends construction otherwise, so no
// KeyPath exists with them unset.
KeyPath::KeyPath(std::string_view path) : text_(path) {
    for (const Entry& entry : entries) {
        if (entry.path != path) continue;
        property_ = entry.property;
        part_ = entry.part;
        return;
    }
    throw std::invalid_argument("LayerKit does not animate the key path " + text_);
}

// The part decides first, since it narrows the property: "bounds" is a rectangle, "bounds.size" a
// size and "bounds.size.width" a number. Only a whole property takes its kind from the property
// itself. set() relies on this answer before it unpacks a value.
ValueKind KeyPath::kind() const {
    switch (part_) {
    case Part::whole: break;
    case Part::size: return ValueKind::size;
    case Part::translation: return ValueKind::point;
    default: return ValueKind::number;
    }
    switch (property_) {
    case Property::bounds: return ValueKind::rect;
    case Property::position:
    case Property::anchorPoint:
    case Property::shadowOffset: return ValueKind::point;
    case Property::transform: return ValueKind::transform;
    case Property::backgroundColor:
    case Property::borderColor:
    case Property::shadowColor:
    case Property::fillColor:
    case Property::strokeColor: return ValueKind::color;
    default: return ValueKind::number;
    }
}

// Looks at the property alone, so each part of the transform or position, such as
// "transform.scale.x", counts as well. The bounds do not, since a new size alters what is drawn.
bool KeyPath::isPlacement() const {
    return property_ == Property::position || property_ == Property::transform || property_ == Property::opacity ||
           property_ == Property::zPosition;
}

Value KeyPath::get(const LayerState& state) const {
    // The cast lets reading share the reference helpers with set(). Nothing is written through it
    // here, and that must stay so, because the caller's state may be const.
    auto& s = const_cast<LayerState&>(state);
    if (double* part = component(s, property_, part_)) return *part;
    switch (part_) {
    case Part::width: return s.bounds.width();
    case Part::height: return s.bounds.height();
    case Part::size: return s.bounds.size();
    // One number has to stand for both scales, so x is reported even when y differs; add() takes
    // its own route for this reason.
    case Part::scale: return s.transform.scaleX;
    case Part::translation: return QPointF(s.transform.translationX, s.transform.translationY);
    default: break;
    }
    switch (kind()) {
    case ValueKind::rect: return s.bounds;
    case ValueKind::point: return point(s, property_);
    case ValueKind::transform: return s.transform;
    case ValueKind::color: return color(s, property_);
    default: return number(s, property_);
    }
}

void KeyPath::set(LayerState& s, const Value& value) const {
    // With the kinds known to match, the std::get calls below cannot throw, and a refused value
    // leaves the state as it was.
    if (kindOf(value) != kind()) throw std::invalid_argument("LayerKit: wrong kind of value for " + text_);
    if (double* part = component(s, property_, part_)) {
        *part = std::get<double>(value);
        return;
    }
    switch (part_) {
    // QRectF keeps its left and top edges here, so a new width or height moves only the right or
    // bottom edge.
    case Part::width: s.bounds.setWidth(std::get<double>(value)); return;
    case Part::height: s.bounds.setHeight(std::get<double>(value)); return;
    case Part::size: s.bounds.setSize(std::get<QSizeF>(value)); return;
    case Part::scale: s.transform.scaleX = s.transform.scaleY = std::get<double>(value); return;
    case Part::translation: {
        const QPointF t = std::get<QPointF>(value);
        s.transform.translationX = t.x();
        s.transform.translationY = t.y();
        return;
    }
    default: break;
    }
    switch (kind()) {
    case ValueKind::rect: s.bounds = std::get<QRectF>(value); return;
    case ValueKind::point: point(s, property_) = std::get<QPointF>(value); return;
    case ValueKind::transform: s.transform = std::get<Transform>(value); return;
    case ValueKind::color: color(s, property_) = std::get<QColor>(value); return;
    default: number(s, property_) = std::get<double>(value); return;
    }
}

void KeyPath::add(LayerState& s, const Value& value) const {
    // Going through get() and set() would flatten unequal scales: adding 0.5 to scales 1 and 2
    // gives 1.5 and 2.5 here, but would give 1.5 and 1.5 there.
    if (part_ == Part::scale) {
        // Both scales move together, each by the same amount.
        const double delta = std::get<double>(value);
        s.transform.scaleX += delta;
        s.transform.scaleY += delta;
        return;
    }
    if (property_ == Property::transform && part_ == Part::whole) {
        // The added transform goes inside the present one, the reverse of layerkit::add(get(s),
        // value). Adding a translation of 10 to a scale of 2 therefore moves the layer by 20, not
        // by 10.
        s.transform = std::get<Transform>(value).then(s.transform);
        return;
    }
    set(s, layerkit::add(get(s), value));
}

} // namespace layerkit
