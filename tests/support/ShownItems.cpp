/*
 * Decides whether an item counts as seen, from its own visibility and opacity and, for a row of a
 * list that reuses its delegates, from whether the list still knows it at its place.
 */
#include "support/ShownItems.h"

#include <QQuickItem>

namespace support {

namespace {

bool isPooledRow(const QQuickItem *item)
{
    QQuickItem *list = item->parentItem() ? item->parentItem()->parentItem() : nullptr;
    if (!list || !list->inherits("QQuickItemView") || !list->property("reuseItems").toBool())
        return false;
    // Header and footer share the rows' parent, but itemAt() does not return them, so without this
    // test they would count as pooled.
    for (const char *part : {"headerItem", "footerItem"}) {
        if (list->property(part).value<QQuickItem *>() == item)
            return false;
    }
    QQuickItem *row = nullptr;
    QMetaObject::invokeMethod(list, "itemAt", Q_RETURN_ARG(QQuickItem *, row),
                              Q_ARG(qreal, item->x() + item->width() / 2),
                              Q_ARG(qreal, item->y() + item->height() / 2));
    return row != item;
}

} // namespace

bool isShown(const QQuickItem *item)
{
    return item->isVisible() && item->opacity() > 0 && !isPooledRow(item);
}

} // namespace support
