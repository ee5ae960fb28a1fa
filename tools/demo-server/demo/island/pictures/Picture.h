#pragma once

#include <QByteArray>
#include <QString>

namespace demo {

/// The description of an illustration. The same description always gives the same bytes.
struct Picture
{
    enum Form {
        Thumbnail, ///< 3 by 2, a few kilobytes.
        Full,      ///< The same view, for a detail screen.
        Banner,    ///< 5 by 1.
        Upright,   ///< 2 by 3.
        Tile,      ///< A square PNG with round corners and a caption.
        Poster,    ///< A slide with a caption and a line below it.
    };

    QString motif; ///< As ScenePainter takes it. With ".png" at its end the file is a PNG.
    quint32 seed = 0;
    Form form = Thumbnail;
    QString caption; ///< A '|' starts the smaller second line.

    Picture as(Form other, const QString &text = {}) const { return {motif, seed, other, text}; }

    /// The image file, painted at most once in a run. Safe to call from any thread.
    QByteArray bytes() const;
};

/// Saves all pictures painted so far. The build leaves such a file, "demo-pictures", beside the
/// programs, which spares each of them the second that painting the island takes.
[[nodiscard]] bool savePaintedPictures(const QString &fileName);

} // namespace demo
