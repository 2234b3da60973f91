#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qel {

/// An XML element with all that it holds, as a plain value. Comments and declarations are not kept.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text; ///< The text directly inside the element, joined.
    std::vector<XmlElement> children;

    /// Null when the element has no such attribute.
    const std::string* attribute(std::string_view key) const;

    bool operator==(const XmlElement&) const = default;
};

/// The root element of a UTF-8 document. Throws `Error` for one that is malformed or nested too deeply.
XmlElement parseXml(std::string_view document);

std::string writeXml(const XmlElement& root);

} // namespace qel
