#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qel::bake {

using Attributes = std::map<std::string, std::string>;

/// What every drawing may use without saying it: colour names, classes and shared definitions.
struct HouseStyle {
    std::map<std::string, std::string> colours;
    /// A class stands for attributes; the element's own win over them.
    std::map<std::string, Attributes> classes;
    /// An SVG file whose elements can be referred to by id.
    std::string definitions;
};

/// An element of a drawing that has an id, and so can move on its own; or the whole drawing.
///
/// What it draws itself is kept as fragments: runs of markup in the drawing's own coordinates that need
/// nothing from outside, so that fragments of any drawings can be joined into one picture.
struct Piece {
    std::string id;
    int line = 1;
    bool hidden = false;
    Attributes attributes;
    /// Fragments and inner pieces, back to front.
    std::vector<std::variant<std::string, Piece>> contents;
};

/// Cuts an SVG file into its pieces. Throws `Error` with `name` and the line for bad XML, an id used twice
/// and an unknown colour, class, font or reference.
Piece parseDrawing(std::string_view svg, const std::string& name, const HouseStyle& style);

} // namespace qel::bake
