/*
 * Converts between XML text and plain element trees by way of a pugixml document that lives only
 * for the call. Parsing copies its nodes recursively into `XmlElement`s; writing builds such a
 * document the same way and prints it, indented by two spaces.
 */
#include "platform/xml/Xml.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

#include <pugixml.hpp>

#include <sstream>

namespace qel {
namespace {

constexpr int MAX_DEPTH = 256;

XmlElement fromNode(pugi::xml_node node, int depth) {
    // The root is at depth 1, so 256 levels pass and the 257th throws. The limit bounds the
    // recursion, and with it the use of the stack.
    if (depth > MAX_DEPTH)
        throw Error("Bad XML: elements are nested too deeply");
    XmlElement element{.name = node.name()};
    for (const pugi::xml_attribute attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), attribute.value());
    for (const pugi::xml_node child : node.children()) {
        // Text on both sides of a child is joined: `a<b/>c` gives "ac".
        if (child.type() == pugi::node_element)
            element.children.push_back(fromNode(child, depth + 1));
        else
            element.text += child.value();
    }
    return element;
}

void appendNode(pugi::xml_node parent, const XmlElement& element) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [key, value] : element.attributes)
        node.append_attribute(key.c_str()).set_value(value.c_str());
    // Text goes ahead of all children, since an element does not record where between them it
    // stood.
    if (!element.text.empty())
        node.text().set(element.text.c_str());
    for (const XmlElement& child : element.children)
        appendNode(node, child);
}

} // namespace

const std::string* XmlElement::attribute(std::string_view key) const {
    // The first match wins if a key occurs twice.
    for (const auto& attribute : attributes)
        if (attribute.first == key)
            return &attribute.second;
    return nullptr;
}

XmlElement parseXml(std::string_view document) {
    pugi::xml_document parsed;
    const pugi::xml_parse_result result =
        parsed.load_buffer(document.data(), document.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        throw Error(concat("Bad XML: ", result.description(), " at byte ", result.offset));
    return fromNode(parsed.document_element(), 1);
}

std::string writeXml(const XmlElement& root) {
    pugi::xml_document document;
    appendNode(document, root);
    std::ostringstream text;
    document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration);
    return text.str();
}

} // namespace qel
