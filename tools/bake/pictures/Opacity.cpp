/*
 * Moves the `opacity` of simple shapes into their fill or stroke opacity where only one of the two
 * is painted. XPath picks the candidates, and `inherited` finds the values that apply to them. A
 * shape whose values are not certain stays as it is, and so does a text that does not parse.
 */
#include "bake/pictures/Opacity.h"

#include <pugixml.hpp>

#include <optional>
#include <sstream>

namespace qel::bake {
namespace {

// A `style` may override the attributes read here, and a filter works on the paint before opacity
// applies, so shapes under either are left out.
constexpr const char* TRANSLUCENT_SHAPES =
    "//*[@opacity][self::path or self::rect or self::circle or self::ellipse or self::polygon]"
    "[not(ancestor-or-self::*[@style or @filter])]";

constexpr const char* USES_THAT_FADE =
    "//use[ancestor-or-self::*[@fill-opacity or @stroke-opacity or @style]]";

/// The value that a shape has or inherits. A definition inherits from whatever uses it, so there it may not
/// be known.
std::optional<std::string> inherited(pugi::xml_node node, const std::string& property, const char* initial,
                                     bool usesMaySetIt) {
    // A node's own attribute is checked before its id, so a definition that sets the value itself
    // is still certain. No value up to the root means the initial one.
    for (; node; node = node.parent()) {
        if (const pugi::xml_attribute value = node.attribute(property.c_str()))
            return value.value();
        if (node.attribute("id") && usesMaySetIt)
            return std::nullopt;
    }
    return initial;
}

} // namespace

std::string foldOpacity(const std::string& svg) {
    pugi::xml_document document;
    if (svg.find(" opacity=") == svg.npos ||
        !document.load_buffer(svg.data(), svg.size(), pugi::parse_default | pugi::parse_ws_pcdata))
        return svg;

    const bool usesFade = !document.select_nodes(USES_THAT_FADE).empty();
    for (const pugi::xpath_node& found : document.select_nodes(TRANSLUCENT_SHAPES)) {
        pugi::xml_node shape = found.node();
        // An unknown value is not equal to "none", so an uncertain stroke counts as present, and
        // an uncertain fill then leaves the shape untouched.
        const bool unstroked = inherited(shape, "stroke", "none", true) == "none";
        if (!unstroked && inherited(shape, "fill", "black", true) != "none")
            continue;
        const std::string property = unstroked ? "fill-opacity" : "stroke-opacity";
        const auto own = inherited(shape, property, "1", usesFade);
        if (!own)
            continue;
        // The old attribute has to go before `opacity` takes its name, or the shape would have two
        // of that name. Its value is already in `own`: 0.5 on a shape that has 0.8 gives 0.4.
        shape.remove_attribute(property.c_str());
        pugi::xml_attribute opacity = shape.attribute("opacity");
        opacity.set_name(property.c_str());
        opacity.set_value(opacity.as_double() * std::atof(own->c_str()));
    }

    std::ostringstream folded;
    document.save(folded, "", pugi::format_raw | pugi::format_no_declaration);
    return std::move(folded).str();
}

} // namespace qel::bake
