#pragma once

#include <QDomDocument>

#include <functional>

namespace platform::markup {

/// How deep the elements of a page that is read whole may nest. Real pages stay far below it;
/// past it the document parser takes quadratic time, and walks over the tree run out of stack.
constexpr int maxXmlDepth = 256;

/// Reads `text` as well-formed XML into `document`, as QDomDocument::setContent does: no external
/// entity is fetched, and `error` and `line` tell why a text is refused. A text whose elements
/// nest deeper than maxXmlDepth is refused before any of it is built.
bool readXml(const QString &text, QDomDocument &document, QString *error = nullptr,
             int *line = nullptr);

using Elements = QList<QDomElement>;
using ElementTest = std::function<bool(const QDomElement &)>;

/// The elements whose attribute `name` is exactly `value`.
ElementTest withAttribute(const QString &name, const QString &value);
/// The elements that have the attribute `name`.
ElementTest having(const QString &name);

/// The elements inside `roots` (given in document order) that pass `matches`, each once, in
/// document order. A root inside an earlier one adds nothing: its elements are found already,
/// and finding them again would let nested look-alikes multiply the work of every later step.
Elements elementsBelow(const Elements &roots, const ElementTest &matches);
/// The same inside the document, its root element included.
Elements elementsIn(const QDomDocument &document, const ElementTest &matches);

/// Calls `visit` for each element and each text of more than blank space inside each of
/// `scopes`, in document order, one scope's after the other's, until `visit` returns false.
void visitNodesBelow(const Elements &scopes, const std::function<bool(const QDomNode &)> &visit);

} // namespace platform::markup
