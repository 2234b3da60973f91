/*
 * Cuts an SVG drawing into a tree of pieces whose fragments carry along everything they refer to.
 * `fill` walks a group, gathers neighbours without ids into runs for `fragmentOf`, and turns a
 * child with an id into a nested piece through `pieceOf`. `markupOf` and `openingTag` write the
 * elements out again, with classes, colour names and references replaced on the way; a reference
 * leads through `resolve` and `define` back into `markupOf`. The ids seen and the definitions in
 * progress are kept for one parse, so a parser serves a single drawing.
 */
#include "bake/pictures/Drawing.h"

#include "bake/pictures/Raster.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"

#include <pugixml.hpp>

#include <algorithm>
#include <set>
#include <sstream>

namespace qel::bake {
namespace {

// Only values of these attributes are looked up in the palette.
const std::set<std::string_view> COLOUR_ATTRIBUTES{"fill", "stroke", "stop-color", "color", "flood-color"};
// Elements that draw nothing where they stand. The walks skip them, ids inside them make no
// pieces, and they reach the output only when `define` copies one for a reference.
const std::set<std::string_view> DEFINITIONS{
    "defs", "linearGradient", "radialGradient", "pattern", "clipPath",
    "mask", "filter",         "symbol",         "title",   "desc"};
// Dropped from the root element, which is written as a plain `<g>` and no longer describes a page.
const std::set<std::string_view> PAGE_ATTRIBUTES{"xmlns", "xmlns:xlink", "viewBox",
                                                 "width", "height",      "version"};
// Blank text is kept only where it is an element's sole content, so indentation between elements
// vanishes while a text element holding just a space keeps it.
constexpr unsigned PARSE_OPTIONS = pugi::parse_default | pugi::parse_ws_pcdata_single;

// Parsing has already decoded the entities, so text and attribute values must be encoded again
// before they go back into markup.
std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text)
        result += c == '&'   ? "&amp;"
                  : c == '<' ? "&lt;"
                  : c == '>' ? "&gt;"
                  : c == '"' ? "&quot;"
                             : std::string(1, c);
    return result;
}

class DrawingParser {
public:
    // The text, the name and the style are held by reference, not copied, so they must outlive the
    // parser.
    DrawingParser(std::string_view svg, const std::string& name, const HouseStyle& style)
        : _svg(svg), _name(name), _style(style) {
        if (const auto result = _document.load_buffer(svg.data(), svg.size(), PARSE_OPTIONS); !result)
            fail(result.offset, result.description());
    }

    Piece parse() {
        Piece drawing;
        fill(drawing, _document.document_element());
        return drawing;
    }

private:
    /// The markup of the definitions that a fragment refers to, by their new ids.
    using Needs = std::map<std::string, std::string>;

    // Lines count from 1: with two line breaks before the offset the answer is 3. A negative
    // offset, which pugixml gives when it knows none, counts as the start of the text.
    int lineAt(std::ptrdiff_t offset) const {
        return 1 + static_cast<int>(
                       std::ranges::count(_svg.substr(0, std::max<std::ptrdiff_t>(offset, 0)), '\n'));
    }

    [[noreturn]] void fail(std::ptrdiff_t offset, const std::string& message) const {
        throw Error(message).inFile(concat(_name, ":", lineAt(offset)));
    }

    static bool isDefinition(pugi::xml_node node) { return DEFINITIONS.contains(node.name()); }

    // Searches to any depth, but not inside definitions: an id on a gradient must not split the
    // group around it.
    static bool holdsPieces(pugi::xml_node node) {
        return std::ranges::any_of(node.children(), [](pugi::xml_node child) {
            return !isDefinition(child) && (child.attribute("id") || holdsPieces(child));
        });
    }

    /// The element's attributes with its classes spelled out.
    Attributes attributesOf(pugi::xml_node node) const {
        Attributes attributes;
        // Classes apply in the order written, so a later one overwrites an earlier one, and the
        // element's own attributes, added last, overwrite both.
        std::istringstream classes(node.attribute("class").value());
        for (std::string name; classes >> name;) {
            const auto found = _style.classes.find(name);
            if (found == _style.classes.end())
                fail(node.offset_debug(), "there is no class \"" + name + "\"");
            for (const auto& [key, value] : found->second)
                attributes[key] = value;
        }
        for (const pugi::xml_attribute attribute : node.attributes())
            attributes[attribute.name()] = attribute.value();
        attributes.erase("class");
        return attributes;
    }

    /// Ids become hashes of what they name, so that those of different drawings never clash.
    std::string define(const std::string& id, pugi::xml_node user, Needs& needs) {
        const auto hasId = [&](pugi::xml_node node) { return id == node.attribute("id").value(); };
        // The drawing's own elements are searched first, so an id in the drawing hides the same id
        // in the shared definitions.
        pugi::xml_node target = _document.find_node(hasId);
        if (!target) {
            // The shared file is parsed at the first reference that the drawing can't answer
            // itself; until then `_shared` has no root element.
            if (!_shared.document_element())
                _shared.load_string(_style.definitions.c_str(), PARSE_OPTIONS);
            target = _shared.find_node(hasId);
        }
        if (!target)
            fail(user.offset_debug(), "nothing has the id \"" + id + "\"");
        // Holds the ids on the current chain of references. Without it a definition that leads
        // back to itself, a to b to a, would recurse without end. The id is taken out again
        // afterwards, so a second use further on is no error.
        if (!_defining.insert(id).second)
            fail(user.offset_debug(), "\"" + id + "\" refers to itself");
        // Definitions that this one refers to are added to `needs` during this call, and their new
        // ids are part of the markup, so the hash below depends on their content too.
        std::string markup = markupOf(target, needs);
        _defining.erase(id);

        // Equal markup gives an equal id, so a definition used several times fills one entry of
        // `needs`. The letter in front is needed because an XML name can't start with a digit.
        const std::string newId = concat("d", std::hash<std::string>{}(markup));
        // The id goes in after hashing, since it can't be part of its own hash. The first blank or
        // ">" ends the element's name, so `<path d="...">` becomes `<path id="d..." d="...">`.
        needs[newId] = markup.insert(markup.find_first_of(" >"), " id=\"" + newId + "\"");
        return newId;
    }

    std::string resolve(const std::string& key, const std::string& value, pugi::xml_node node, Needs& needs) {
        // In "url(#glow)" the name starts at 5 and the bracket is at 9, which leaves the four
        // letters "glow".
        if (value.starts_with("url(#"))
            return "url(#" + define(value.substr(5, value.find(')') - 5), node, needs) + ")";
        if (key.ends_with("href")) {
            if (!value.starts_with("#"))
                fail(node.offset_debug(), "a drawing can refer only to an id");
            return "#" + define(value.substr(1), node, needs);
        }
        // Anything else must be a palette name: even a standard SVG name such as "red" is refused
        // unless the palette has it.
        if (!COLOUR_ATTRIBUTES.contains(key) || value.starts_with("#") || value == "none" ||
            value == "currentColor")
            return value;
        const auto colour = _style.colours.find(value);
        if (colour == _style.colours.end())
            fail(node.offset_debug(), "the palette has no colour \"" + value + "\"");
        return colour->second;
    }

    /// The machine's own choice of font would make the pictures differ from one machine to the next.
    void checkFont(pugi::xml_node text) const {
        // The nearest font wins, as in SVG's own inheritance, so the walk starts at the text and
        // stops at the first element that names one.
        for (pugi::xml_node node = text; node; node = node.parent()) {
            const Attributes attributes = attributesOf(node);
            if (const auto family = attributes.find("font-family"); family != attributes.end()) {
                if (!hasFont(family->second))
                    fail(text.offset_debug(), "the font \"" + family->second + "\" is not installed");
                return;
            }
        }
        fail(text.offset_debug(), "text needs a font, from a class such as \"label\"");
    }

    std::string openingTag(pugi::xml_node node, Needs& needs) {
        if (std::string_view(node.name()) == "text")
            checkFont(node);
        const bool isRoot = node == _document.document_element();
        // The root becomes a group so that its fill, transform and the like still apply once the
        // fragment lies inside another picture.
        std::string tag = concat("<", isRoot ? "g" : node.name());
        for (const auto& [key, value] : attributesOf(node)) {
            // `hidden` and `pivot` are for the reader of the pieces, not for the renderer. Groups
            // are written again around each fragment inside them, so their ids would be repeated
            // in a joined picture.
            if (key == "id" || key == "pivot" || key == "hidden" || (isRoot && PAGE_ATTRIBUTES.contains(key)))
                continue;
            // The `xlink` prefix is declared on the root, whose declaration is dropped, so the
            // plain name has to be used.
            tag += concat(" ", key == "xlink:href" ? "href" : key, "=\"",
                          escaped(resolve(key, value, node, needs)), "\"");
        }
        return tag + ">";
    }

    std::string markupOf(pugi::xml_node node, Needs& needs) {
        if (node.type() != pugi::node_element)
            return escaped(node.value());
        std::string markup = openingTag(node, needs);
        for (const pugi::xml_node child : node.children()) {
            // Only definitions among the children are left out. The node itself may be one, as
            // when `define` asks for a gradient, and its stops are then written.
            if (!isDefinition(child))
                markup += markupOf(child, needs);
        }
        return concat(markup, "</", node.name(), ">");
    }

    /// Sibling elements, wrapped in all the groups around them.
    std::string fragmentOf(const std::vector<pugi::xml_node>& run) {
        Needs needs;
        std::string markup;
        for (const pugi::xml_node node : run)
            markup += markupOf(node, needs);
        // The run must not be empty. Its elements are siblings, so the parents of the first serve
        // for all; the tags are added from the innermost group outwards, up to and including the
        // root.
        for (pugi::xml_node group = run.front().parent(); group != _document; group = group.parent())
            markup = openingTag(group, needs) + markup + "</g>";

        std::string definitions;
        for (const auto& [id, definition] : needs)
            definitions += definition;
        return definitions.empty() ? markup : "<defs>" + definitions + "</defs>" + markup;
    }

    // Only a `<g>` is opened up into inner pieces; any other element with an id becomes one
    // fragment with all it contains. `hidden` counts by its presence, so hidden="false" hides as
    // well.
    Piece pieceOf(pugi::xml_node node) {
        Piece piece{node.attribute("id").value(), lineAt(node.offset_debug()), false, attributesOf(node), {}};
        piece.hidden = piece.attributes.contains("hidden");
        if (!_ids.insert(piece.id).second)
            fail(node.offset_debug(), "the id \"" + piece.id + "\" is used twice");
        if (std::string_view(node.name()) == "g")
            fill(piece, node);
        else
            piece.contents.emplace_back(fragmentOf({node}));
        return piece;
    }

    void fill(Piece& piece, pugi::xml_node group) {
        std::vector<pugi::xml_node> run;
        // Must run before a piece is added, or elements behind it would end up in front. Two
        // paths, a group with an id and another path give a fragment, a piece and a fragment.
        const auto endRun = [&] {
            if (!run.empty())
                piece.contents.emplace_back(fragmentOf(run));
            run.clear();
        };
        for (const pugi::xml_node child : group.children()) {
            if (child.type() != pugi::node_element || isDefinition(child))
                continue;
            if (child.attribute("id")) {
                endRun();
                piece.contents.emplace_back(pieceOf(child));
            } else if (holdsPieces(child)) {
                endRun();
                // A group without an id that holds pieces gets no piece of its own: its contents
                // join the current one, and `fragmentOf` wraps its attributes round each fragment.
                fill(piece, child);
            } else if (attributesOf(child).contains("hidden")) {
                fail(child.offset_debug(), "a hidden element needs an id to be shown by");
            } else {
                run.push_back(child);
            }
        }
        // Elements after the last piece are still waiting in the run.
        endRun();
    }

    std::string_view _svg;
    const std::string& _name;
    const HouseStyle& _style;
    pugi::xml_document _document;
    pugi::xml_document _shared;
    std::set<std::string> _ids;
    std::set<std::string> _defining;
};

} // namespace

Piece parseDrawing(std::string_view svg, const std::string& name, const HouseStyle& style) {
    return DrawingParser(svg, name, style).parse();
}

} // namespace qel::bake
