/*
 * Judges the layout of a live window by its item tree and a single grab of its picture, and
 * returns the faults as a list. `faults` finds the stage and the popup layer, works out which
 * layers can be seen, and starts the walks. `walk` measures the controls, passes texts to
 * `judgeText` and collects what it measured in `m_controls`, which `judgeOverlaps` compares at the
 * end. Rectangles are in stage coordinates. The members that `faults` fills are shared by the
 * other methods, which therefore depend on being called during its run.
 */
#include "support/LayoutCheck.h"

#include "support/ShownItems.h"

#include <QFontMetricsF>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include <cmath>
#include <map>
#include <optional>

namespace support {

namespace {

/// Half a pixel either way is rounding, not layout.
constexpr qreal slack = 1;

// Glyphs of the icon font are texts to Qt but not words, so they escape the rules on wrapping,
// eliding and contrast.
bool isText(const QQuickItem *item)
{
    return item->inherits("QQuickText") && !item->property("text").toString().isEmpty()
           && item->property("font").value<QFont>().family() != QLatin1String("Material Icons");
}

bool isControl(const QQuickItem *item)
{
    // Pictures count once they are loaded, 1 being Image.Ready. The class name of a type written
    // in QML ends in a generated part, hence the comparison of its beginning.
    return isText(item) || item->inherits("QQuickAbstractButton")
           || (item->inherits("kelvaro::Picture") && item->property("ready").toBool())
           || (item->inherits("QQuickImage") && item->property("status").toInt() == 1)
           || QLatin1String(item->metaObject()->className())
                  .startsWith(QLatin1String("WebView_QML"));
}

bool within(const QRectF &inner, const QRectF &outer)
{
    return inner.left() >= outer.left() - slack && inner.top() >= outer.top() - slack
           && inner.right() <= outer.right() + slack && inner.bottom() <= outer.bottom() + slack;
}

QString describe(const QRectF &rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x(), 0, 'f', 0)
        .arg(rect.y(), 0, 'f', 0)
        .arg(rect.width(), 0, 'f', 0)
        .arg(rect.height(), 0, 'f', 0);
}

qreal luminance(QColor colour)
{
    const auto linear = [](qreal channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
           + 0.0722 * linear(colour.blueF());
}

qreal contrast(QColor a, QColor b)
{
    // minmax of two values would hand back references to the temporaries.
    const auto [dark, light] = std::minmax({luminance(a), luminance(b)});
    // Black on white gives 1.05 / 0.05 = 21 and equal colours give 1; the order of the arguments
    // does not matter.
    return (light + 0.05) / (dark + 0.05);
}

/// The colour that covers most of the area, leaving out what is near the text's own colour: the
/// background that a text is drawn on.
std::optional<QColor> backgroundOf(const QImage &picture, const QRect &area, QColor ink)
{
    std::map<QRgb, int> counts;
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (contrast(pixel, ink) > 1.5)
                ++counts[pixel.rgb()];
        }
    }
    // Empty when the area lies outside the picture or holds nothing but colours near the ink;
    // `judgeText` then skips the contrast rule.
    if (counts.empty())
        return std::nullopt;
    return QColor::fromRgb(
        std::ranges::max_element(counts, {}, &std::pair<const QRgb, int>::second)->first);
}

/// The first item of that name among the visual descendants.
QQuickItem *named(QQuickItem *root, const QString &name)
{
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = named(child, name))
            return found;
    }
    return nullptr;
}

qreal opacityOf(const QQuickItem *item)
{
    // Opacity multiplies along the parents: 0.5 inside 0.8 draws at 0.4.
    qreal opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

} // namespace

const QStringList LayoutCheck::windowPopups = {
    "PopupAlertComponent", "PopupExceptionComponent",     "PopupDatabaseUpdateInfoView",
    "PopupProgressView",   "PopupGeenZoekResultatenView", "PopupAboutView"};

QString LayoutFault::toString() const
{
    return rule + ": " + item + " (" + detail + ')';
}

LayoutCheck::LayoutCheck(QQuickWindow &window)
    : m_window(window)
{
}

QRectF LayoutCheck::onStage(const QQuickItem *item) const
{
    // For a Text the bounding rectangle is that of the laid-out text, so words that run out of
    // their item are measured where they are drawn.
    return item->mapRectToItem(m_stage, item->boundingRect());
}

QList<LayoutFault> LayoutCheck::faults()
{
    m_faults.clear();
    m_controls.clear();
    // The window must hold a `popupLayer`, whose parent serves as the stage.
    auto *popups = named(m_window.contentItem(), "popupLayer");
    m_stage = popups->parentItem();
    QImage picture = m_window.grabWindow();
    // Points at a local, so it is cleared again before returning.
    m_picture = &picture;

    const QQuickItem *bar = named(m_stage, "actionBar");
    m_actionBar = bar && bar->isVisible() ? onStage(bar) : QRectF();

    // Everything under the topmost modal popup lies in its shadow.
    m_lowestSeen = 0;
    m_frames.clear();
    for (QQuickItem *popup : popups->childItems()) {
        if (!isShown(popup))
            continue;
        // With popups at z 1, 3 and 5, of which 3 is modal, the lowest layer seen is 3: the
        // screen, which is layer 0, and the popup at 1 are passed over.
        if (popup->property("modal").toBool())
            m_lowestSeen = std::max(m_lowestSeen, int(popup->z()));
        if (QQuickItem *chrome = named(popup, "chrome"))
            m_frames.append({int(popup->z()), onStage(chrome)});
    }
    // Only a scrolling list clips; the window's edge is what the check looks for.
    const QRectF everywhere(-1e6, -1e6, 2e6, 2e6);
    for (QQuickItem *child : m_stage->childItems()) {
        // The popups are walked below instead, each with its own z as its layer.
        if (child == popups)
            continue;
        walk(child, 0, everywhere, {});
    }
    for (QQuickItem *popup : popups->childItems()) {
        if (!isShown(popup) || popup->z() < m_lowestSeen)
            continue;
        judgePopup(popup);
        walk(popup, int(popup->z()), everywhere, popup->objectName());
    }
    judgeOverlaps();
    m_picture = nullptr;
    return m_faults;
}

void LayoutCheck::walk(QQuickItem *item, int layer, QRectF clip, const QString &path)
{
    if (!isShown(item) || layer < m_lowestSeen)
        return;
    const QString name = item->objectName();
    // The walk of a popup starts with the popup's name as path, which the popup itself must not
    // repeat. Endings are compared, not whole steps, so an item `View` directly under
    // `PopupAboutView` adds nothing either.
    const QString here = name.isEmpty() || path.endsWith(name) ? path
                         : path.isEmpty()                      ? name
                                                               : path + '/' + name;
    const QRectF rect = onStage(item);
    // Nested clips narrow each other; once nothing is left, the whole branch is skipped.
    if (item->clip())
        clip &= item->mapRectToItem(m_stage, QRectF(0, 0, item->width(), item->height()));
    if (clip.isEmpty())
        return;

    if (isControl(item) && !(rect & clip).isEmpty()) {
        QRectF frame;
        // Climbs to the direct child of `popupLayer`, the popup that holds the item, to find its
        // frame. Without a `chrome` the frame stays null and the item is held to the window alone.
        if (layer > 0) {
            QQuickItem *popup = item;
            while (popup->parentItem() && popup->parentItem()->objectName() != "popupLayer")
                popup = popup->parentItem();
            if (auto *chrome = named(popup, "chrome"))
                frame = onStage(chrome);
        }
        const Shown shown{item, layer, rect & clip, here, frame};
        // The visible part is judged, so a list row that is half scrolled away is no fault, while
        // the detail gives the full rectangle.
        if (!within(shown.rect, m_stage->boundingRect()))
            add("outside window", shown, describe(rect));
        else if (!frame.isNull() && !within(shown.rect, frame))
            add("outside frame", shown, describe(rect) + " in " + describe(frame));
        if (isText(item))
            judgeText(shown);
        m_controls.append(shown);
    }
    // The children of a control are walked too, so the label of a button is judged as a text of
    // its own.
    for (QQuickItem *child : item->childItems())
        walk(child, layer, clip, here);
}

void LayoutCheck::judgeText(const Shown &shown)
{
    QQuickItem *text = shown.item;
    const QString words = text->property("text").toString();
    const QFont font = text->property("font").value<QFont>();
    // A word wider than its box can only wrap by being split: 120 in a box of 100 is reported. A
    // text on one line has not wrapped and is not measured.
    if (text->property("lineCount").toInt() > 1) {
        const QFontMetricsF metrics(font);
        qreal widest = 0;
        for (const QString &word : words.split(QRegularExpression(R"(\s+)"), Qt::SkipEmptyParts))
            widest = std::max(widest, metrics.horizontalAdvance(word));
        if (widest > text->width() + slack)
            add("broken word", shown,
                QStringLiteral("a word of %1 in a box of %2").arg(widest).arg(text->width()));
    }
    // A text that has no `preview` property is judged as well, since a missing property reads as
    // false.
    if (text->property("truncated").toBool() && !text->property("preview").toBool())
        add("elided", shown, QStringLiteral("%1 wide").arg(text->width()));

    // Where a popup above covers the text, what shows there is the popup's.
    for (const auto &[layer, frame] : m_frames) {
        if (layer > shown.layer && frame.intersects(shown.rect))
            return;
    }
    // The colour as drawn, blended with what it lies on when the text is not opaque.
    const qreal scale = m_picture->devicePixelRatio();
    const QRectF inWindow = m_stage->mapRectToScene(shown.rect);
    // The grab is in device pixels: at a ratio of 2, a text at 10,20 of 100x16 is looked up at
    // 20,40 of 200x32. Rounding goes outward, so partly covered pixels are included.
    const QRect area(QRectF(inWindow.topLeft() * scale, inWindow.size() * scale).toAlignedRect());
    QColor ink = text->property("color").value<QColor>();
    const std::optional<QColor> drawnOn = backgroundOf(*m_picture, area, ink);
    if (!drawnOn)
        return;
    const QColor ground = *drawnOn;
    const qreal alpha = ink.alphaF() * opacityOf(text);
    // Black at an alpha of 0.5 on white becomes mid grey, whose ratio of about 3.98 falls short of
    // 4.5. Disabled text is exempt.
    ink = QColor::fromRgbF(ink.redF() * alpha + ground.redF() * (1 - alpha),
                           ink.greenF() * alpha + ground.greenF() * (1 - alpha),
                           ink.blueF() * alpha + ground.blueF() * (1 - alpha));
    if (const qreal ratio = contrast(ink, ground); ratio < 4.5 && text->isEnabled())
        add("contrast", shown,
            QStringLiteral("%1:1, %2 on %3").arg(ratio, 0, 'f', 2).arg(ink.name(), ground.name()));
}

void LayoutCheck::judgePopup(QQuickItem *popup)
{
    auto *chrome = named(popup, "chrome");
    if (!chrome)
        return;
    const QRectF frame = onStage(chrome);
    const Shown shown{chrome, int(popup->z()), frame, popup->objectName(), {}};
    const QRectF window = m_stage->boundingRect();
    const qreal barBottom = m_actionBar.isNull() ? 0 : m_actionBar.bottom();
    const QRectF below(QPointF(0, barBottom), window.bottomRight());
    const bool fitsBelow = frame.height() <= below.height() + slack;

    // A popup of the window is centred on it, unless it would cover the bar there while the room
    // below the bar holds it; a popup of a screen is centred on the screen while it fits there.
    const bool ofWindow = windowPopups.contains(popup->objectName());
    const bool coversBar = window.center().y() - frame.height() / 2 < barBottom - slack;
    // In a window 800 high with a bar of 50, the two centres are at 400 and 425. A popup of the
    // window that is 300 high keeps 400, as its top is at 250; one 720 high would start at 40,
    // over the bar, and goes to 425; one 780 high does not fit below the bar and stays at 400. A
    // popup of a screen takes 425 whenever it fits.
    const QPointF middle = fitsBelow && (!ofWindow || coversBar) ? below.center() : window.center();
    if (std::abs(frame.center().x() - middle.x()) > slack
        || std::abs(frame.center().y() - middle.y()) > slack)
        add("off centre", shown,
            describe(frame) + QStringLiteral(", not around %1,%2").arg(middle.x()).arg(middle.y()));
    // A popup too high for the room below the bar may cover it.
    if (fitsBelow && frame.top() < barBottom - slack)
        add("covers action bar", shown, describe(frame));
}

void LayoutCheck::judgeOverlaps()
{
    for (qsizetype i = 0; i < m_controls.size(); ++i) {
        const Shown &one = m_controls[i];
        // Starting at i + 1 compares each pair once. A label lies inside its button and a popup
        // lies over the screen, so ancestors and other layers do not count as overlaps.
        for (qsizetype j = i + 1; j < m_controls.size(); ++j) {
            const Shown &other = m_controls[j];
            if (one.layer != other.layer || one.item->isAncestorOf(other.item)
                || other.item->isAncestorOf(one.item))
                continue;
            const QRectF common = one.rect & other.rect;
            // Both sides must exceed the slack, so neighbours whose edges share one pixel pass.
            if (common.width() > slack && common.height() > slack)
                add("overlap", one, other.path + ' ' + describe(common));
        }
    }
}

void LayoutCheck::add(const QString &rule, const Shown &shown, const QString &detail)
{
    QString item = shown.path;
    if (isText(shown.item))
        item += " \"" + shown.item->property("text").toString().left(40) + '"';
    m_faults.append({rule, item, detail});
}

} // namespace support
