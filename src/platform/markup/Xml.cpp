#include "platform/markup/Xml.h"

#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace platform::markup {
namespace {

/// Adds what passes inside `parent` to `found`. Recursion stays within maxXmlDepth.
void collect(const QDomNode &parent, const ElementTest &matches, Elements &found)
{
    for (auto child = parent.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (matches(child))
            found.append(child);
        collect(child, matches, found);
    }
}

bool isInside(QDomNode node, const QDomNode &ancestor)
{
    for (node = node.parentNode(); !node.isNull(); node = node.parentNode()) {
        if (node == ancestor)
            return true;
    }
    return false;
}

/// Returns false as soon as `visit` does.
bool visitChildren(const QDomNode &parent, const std::function<bool(const QDomNode &)> &visit)
{
    for (auto child = parent.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement()) {
            if (!visit(child) || !visitChildren(child, visit))
                return false;
        } else if (child.isText() && !child.nodeValue().trimmed().isEmpty() && !visit(child)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool readXml(const QString &text, QDomDocument &document, QString *error, int *line)
{
    // The stream reader takes linear time whatever the depth, so it measures first.
    QXmlStreamReader reader(text);
    for (int depth = 0; !reader.atEnd();) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::EndElement)
            --depth;
        if (token != QXmlStreamReader::StartElement || ++depth <= maxXmlDepth)
            continue;
        if (error)
            *error = u"elements nest deeper than %1"_s.arg(maxXmlDepth);
        if (line)
            *line = int(reader.lineNumber());
        return false;
    }
    return bool(document.setContent(text, error, line));
}

ElementTest withAttribute(const QString &name, const QString &value)
{
    return [=](const QDomElement &element) { return element.attribute(name) == value; };
}

ElementTest having(const QString &name)
{
    return [=](const QDomElement &element) { return element.hasAttribute(name); };
}

Elements elementsBelow(const Elements &roots, const ElementTest &matches)
{
    Elements found;
    QDomElement walked;
    for (const QDomElement &root : roots) {
        // In document order, a root inside any earlier one is inside the last that was walked.
        if (!walked.isNull() && (root == walked || isInside(root, walked)))
            continue;
        collect(root, matches, found);
        walked = root;
    }
    return found;
}

Elements elementsIn(const QDomDocument &document, const ElementTest &matches)
{
    Elements found;
    collect(document, matches, found);
    return found;
}

void visitNodesBelow(const Elements &scopes, const std::function<bool(const QDomNode &)> &visit)
{
    for (const QDomElement &scope : scopes) {
        if (!visitChildren(scope, visit))
            return;
    }
}

} // namespace platform::markup
