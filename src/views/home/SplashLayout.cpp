/*
 * Computes the start screen's rectangles from proportions kept for each view state. The screen is
 * first brought to a design width W and height H, and the banner's height then offsets the second
 * and fifth pictures and the icon. The third and fourth pictures hang from the lower edge of the
 * one before, so they must be computed in order, from values already cut to whole units.
 */
#include "views/home/SplashLayout.h"

#include <QHash>

#include <cmath>

using namespace Qt::StringLiterals;

namespace kelvaro {
namespace {

struct Parameters
{
    // The table rows fill these by position, so this order and the table's columns must change
    // together.
    double appleWidth, d, a2, e2, h, a3, a4, g4, a5, e5, h5, a6, t6, h6, a7, g7, h7, a8, h8;
};

// clang-format off
const QHash<QString, Parameters> parameters{
    //                          Apple  d    a2    e2     h     a3    a4     g4    a5    e5    h5    a6     t6  h6    a7     g7    h7    a8    h8
    {u"portraitPhone"_s,       {1.9,  5,   0.05, 0.05,  0.36, 0.22, 0.02,  0.04, 0.38, 0.75, 0.48, 0.15,  45, 0.2,  0.03,  0.1,  0.4,  0.45, 0.15}},
    {u"landscapePhone"_s,      {1.55, 4.5, 0.05, -0.08, 0.22, 0.15, 0.02,  0.05, 0.75, 0.08, 0.45, 0.25,  45, 0.3,  0.4,   0.35, 0.45, 0.5,  0.15}},
    {u"portraitPhoneHiRes"_s,  {1.9,  5,   0.03, 0.04,  0.37, 0.2,  0.03,  0.04, 0.31, 0.8,  0.55, 0.103, 45, 0.25, 0.06,  0.1,  0.6,  0.4,  0.25}},
    {u"landscapePhoneHiRes"_s, {1.55, 6,   0.07, 0.05,  0.23, 0.22, 0.035, 0.15, 0.75, 0.03, 0.55, 0.35,  45, 0.2,  0.48,  0.4,  0.6,  0.5,  0.25}},
    {u"portraitTablet"_s,      {1.9,  5,   0.05, 0.05,  0.37, 0.22, 0.05,  0.04, 0.38, 0.78, 0.48, 0.1,   65, 0.25, 0.036, 0.1,  0.42, 0.45, 0.15}},
    {u"landscapeTablet"_s,     {1.55, 5,   0.05, -0.05, 0.25, 0.19, 0.02,  0.08, 0.75, 0.04, 0.5,  0.29,  45, 0.3,  0.45,  0.35, 0.45, 0.52, 0.15}},
};
// clang-format on

/// Every result is whole, cut toward zero as it is computed.
int cut(double value)
{
    // Converting NaN or infinity to int is undefined, hence the zero. 2.9 becomes 2 and -2.9
    // becomes -2.
    return std::isfinite(value) ? int(std::trunc(value)) : 0;
}

} // namespace

SplashLayout SplashLayout::place(const QString &viewState, double longSide, double shortSide,
                                 double dpi, bool apple)
{
    // An unknown view state gets the portraitPhone row.
    const Parameters p = parameters.value(viewState, parameters.value(u"portraitPhone"_s));
    // A long side of 1920 pixels at 240 dpi gives 1920 * 480 / 240 = 3840.
    double W = dpi > 0 ? longSide * 480 / dpi : 0;
    double H = dpi > 0 ? shortSide * 480 / dpi : 0;
    if (apple) {
        W = longSide * p.appleWidth;
        H = shortSide * 1.15;
    }

    SplashLayout layout;
    auto &[p1, p2, p3, p4, p5] = layout.pictures;
    const int banner = cut(W / p.d);
    p1 = QRect(0, 0, cut(W), banner);

    const auto landscapeBox = [&](double left, double top) {
        // The height is cut before the width is taken from it: 101 gives 151.
        const int height = cut(p.h * H);
        return QRect(cut(left), cut(top), cut(1.5 * height), height);
    };
    p2 = landscapeBox(p.a2 * W, banner + p.e2 * H);
    // top() + height() is the true lower edge; QRect::bottom() is one less.
    p3 = landscapeBox(p.a3 * W, p2.top() + p2.height() - 0.05 * H);
    p4 = landscapeBox(p.a4 * W, p3.top() + p3.height() - p.g4 * H);

    const int height5 = cut(p.h5 * H);
    p5 = QRect(cut(p.a5 * W), cut(banner + p.e5 * H), cut(height5 / 1.5), height5);

    const int titleHeight = cut(p.h6 * H);
    // Unlike the fractions around it, t6 is already in design units.
    layout.title = QRect(cut(p.a6 * W), cut(p.t6), 3 * titleHeight, titleHeight);

    const int subHeight = cut(p.h7 * H);
    const bool hiRes = viewState.endsWith("PhoneHiRes"_L1);
    layout.subTitle = QRect(cut(p.a7 * W), cut(p4.height() + p4.top() - p.g7 * H),
                            hiRes ? p5.width() : subHeight, subHeight);

    const int iconSide = cut(p.h8 * H);
    layout.icon = QRect(cut(p.a8 * W), cut(banner + 0.05 * H), iconSide, iconSide);
    return layout;
}

} // namespace kelvaro
