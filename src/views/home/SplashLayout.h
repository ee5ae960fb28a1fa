#pragma once

#include <QRect>
#include <QString>

#include <array>

namespace kelvaro {

/// Where the start screen puts its pictures, in design units: the five collage pictures (the
/// first is the banner), the title, the subtitle and the app's icon.
struct SplashLayout
{
    std::array<QRect, 5> pictures;
    QRect title;
    QRect subTitle;
    QRect icon;

    /// From the screen's long and short side in pixels and its density, for a view state. Apple
    /// devices scale by fixed factors instead of the density. Without a usable density everything
    /// is empty, but for the title's fixed top.
    static SplashLayout place(const QString &viewState, double longSide, double shortSide,
                              double dpi, bool apple);
};

} // namespace kelvaro
