/*
 * Checks that the XML reader accepts what it should, that writing and reading again gives the same
 * tree, and that bad input throws an Error.
 */
#include "platform/xml/Xml.h"

#include "platform/core/Error.h"

#include <gtest/gtest.h>

namespace qel::test {
namespace {

TEST(Xml, ReadsAndWritesElementsAttributesAndText) {
    const XmlElement root = parseXml(
        "\xEF\xBB\xBF<?xml version='1.0'?><a k='1 &lt; 2'><!-- note --><b>x<![CDATA[<y>]]></b><c/></a>");
    EXPECT_EQ(root, (XmlElement{"a", {{"k", "1 < 2"}}, "", {{"b", {}, "x<y>"}, {"c"}}}));
    EXPECT_EQ(parseXml(writeXml(root)), root);
}

TEST(Xml, RefusesMalformedAndBottomlessDocuments) {
    std::string opening, closing;
    // Well formed but 100000 levels deep: it must be refused, not followed down until the stack
    // runs out.
    for (int i = 0; i < 100000; ++i) {
        opening += "<a>";
        closing += "</a>";
    }
    for (const std::string& document :
         std::vector<std::string>{"", "text", "<a>", "<a></b>", "<a k=1/>", opening + closing})
        EXPECT_THROW(parseXml(document), Error) << document.substr(0, 20);
}

} // namespace
} // namespace qel::test
