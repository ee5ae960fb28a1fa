/*
 * Checks the XML reader's limit on nesting and the search for elements below a set of scopes. A
 * document that is too deep is refused with a message and a line number, and overlapping scopes
 * yield no element twice.
 */
#include "platform/markup/Xml.h"

#include "support/Testing.h"

using namespace platform::markup;

namespace {

QString nested(int depth)
{
    return "<a>\n" + QString("<b>").repeated(depth - 1) + QString("</b>").repeated(depth - 1)
           + "</a>";
}

TEST(XmlTest, ReadsElementsUpToTheirGreatestDepth)
{
    QDomDocument document;
    EXPECT_TRUE(readXml(nested(maxXmlDepth), document));
    EXPECT_EQ(document.documentElement().tagName(), "a");

    QString error;
    int line = 0;
    EXPECT_FALSE(readXml(nested(maxXmlDepth + 1), document, &error, &line));
    EXPECT_EQ(error, "elements nest deeper than 256");
    EXPECT_EQ(line, 2);
    EXPECT_FALSE(readXml("<a><b></a>", document, &error, &line));
}

TEST(XmlTest, FindsEachElementOnceInDocumentOrder)
{
    QDomDocument document;
    ASSERT_TRUE(
        readXml(R"(<r><s n="1"><s n="2"><t n="3"/></s></s><s n="4"><t n="5"/></s></r>)", document));
    const Elements scopes = elementsIn(document, withAttribute("n", "1"))
                            + elementsIn(document, withAttribute("n", "2"))
                            + elementsIn(document, withAttribute("n", "4"));
    QStringList found;
    // Element 3 lies below both 1 and 2 but comes out once; 1 and 4 lie below no scope and stay
    // out.
    for (const QDomElement &element : elementsBelow(scopes, having("n")))
        found.append(element.attribute("n"));
    EXPECT_THAT(found, testing::ElementsAre("2", "3", "5"));
}

} // namespace
