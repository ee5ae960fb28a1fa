#pragma once

class QQuickItem;

namespace support {

/// Whether a person can see the item, as far as the item itself decides: it is visible, not
/// transparent, and no reused row that waits in its list's pool, which still counts itself visible.
bool isShown(const QQuickItem *item);

} // namespace support
