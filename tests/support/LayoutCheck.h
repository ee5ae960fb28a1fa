#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <utility>

class QImage;
class QQuickItem;
class QQuickWindow;

namespace support {

/// One thing on the window that a designer would send back.
struct LayoutFault
{
    /// One of the rule names of LayoutCheck, such as "broken word".
    QString rule;
    /// The path of object names to the item, and its text when it shows one.
    QString item;
    QString detail;

    /// "rule: item (detail)", as a failure message reads it.
    QString toString() const;
};

/// Judges what the window shows now, item by item, by a few exact rules:
///
/// - "broken word": a text wraps, and its longest word is wider than its box;
/// - "elided": a text ends in "…" on screen, unless it is a teaser that may (its `preview` is
///   set, as on the lines of a list row);
/// - "outside window", "outside frame": a control reaches out of the window, or out of the frame
///   of the popup that holds it;
/// - "off centre": a popup of a screen is not centred on the screen below the action bar, nor one
///   of the window on the window; "covers action bar": a popup lies over the action bar while the
///   room below it would hold it;
/// - "overlap": two controls of one layer overlap, neither inside the other;
/// - "contrast": a text keeps less than 4.5:1 to the background that it is drawn on.
///
/// Only what a person sees counts: hidden and transparent items, the part of an item that a
/// scrolling list clips, and everything under the dim layer of a modal popup are left alone.
class LayoutCheck
{
public:
    /// The popups that the main window opens, centred on the whole window; every other popup
    /// belongs to a screen and is centred on it.
    static const QStringList windowPopups;

    explicit LayoutCheck(QQuickWindow &window);

    QList<LayoutFault> faults();

private:
    struct Shown
    {
        QQuickItem *item;
        int layer;
        /// On the stage, less what a scrolling list clips away.
        QRectF rect;
        QString path;
        /// The frame of the popup that holds it, if any.
        QRectF frame;
    };

    void walk(QQuickItem *item, int layer, QRectF clip, const QString &path);
    void judgeText(const Shown &text);
    void judgePopup(QQuickItem *popup);
    void judgeOverlaps();
    void add(const QString &rule, const Shown &shown, const QString &detail);
    QRectF onStage(const QQuickItem *item) const;

    QQuickWindow &m_window;
    QQuickItem *m_stage = nullptr;
    QImage *m_picture = nullptr;
    QRectF m_actionBar;
    /// Layers below this one lie under a modal popup's dim layer.
    int m_lowestSeen = 0;
    /// The frames of the open popups, by the layer that they lie in.
    QList<std::pair<int, QRectF>> m_frames;
    QList<Shown> m_controls;
    QList<LayoutFault> m_faults;
};

} // namespace support
