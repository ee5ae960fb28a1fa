/*
 * Evens out the thumbnails and long descriptions of the listings, so that each weighs the same. A
 * Shaper lines up the ids of the eight kinds and treats the list as a ring: a listing short of
 * pictures or text borrows from those after it, and the last ones borrow from the first. Pictures
 * are then squeezed or filled to a fixed size, and text is cut to a fixed length.
 */
#include "demo/island/MeasuredShape.h"

#include "demo/island/Catalogue.h"

#include <QBuffer>
#include <QImage>

#include <array>

using namespace Qt::StringLiterals;

namespace demo {
namespace {

constexpr qsizetype ThumbnailBytes = 4096;
constexpr qsizetype DescriptionLength = 1024;
/// A JPEG comment segment: its marker and its length.
constexpr qsizetype CommentHeader = 4;

const std::array Kinds{u"overnachten", u"eten_en_drinken", u"bedrijven",    u"winkelen",
                       u"agenda",      u"activiteiten",    u"hulpdiensten", u"over_vorla"};

QByteArray encoded(const QImage &image, int quality)
{
    QBuffer file;
    image.save(&file, "JPEG", quality);
    return file.data();
}

/// The same picture in exactly `size` bytes: coarser where it is too large, and filled up with a
/// comment, which every decoder skips, right after the start marker.
QByteArray paddedTo(QByteArray jpeg, qsizetype size)
{
    const QImage image = QImage::fromData(jpeg, "JPEG");
    // Each round encodes the decoded original again, so losses don't add up. The quality falls
    // from 55 to 5 in steps of 5, and the picture has to fit by then, with room for the comment's
    // header.
    for (int quality = 55; jpeg.size() > size - CommentHeader && quality > 0; quality -= 5)
        jpeg = encoded(image, quality);
    // The length in a JPEG segment counts its own two bytes but not the marker, high byte first. A
    // picture of 3000 bytes gets length 4096 - 3000 - 2 = 1094: marker, length and 1092 spaces
    // make the missing 1096 bytes.
    const auto length = size - jpeg.size() - 2;
    QByteArray comment("\xff\xfe", 2);
    comment.append(char(length >> 8)).append(char(length & 0xff));
    comment.append(length - 2, ' ');
    return jpeg.insert(2, comment);
}

class Shaper
{
public:
    explicit Shaper(Catalogue &catalogue)
        : m_catalogue(catalogue)
        , m_content(catalogue.table(u"content"_s))
    {
        for (const QStringView kind : Kinds) {
            const auto ids = catalogue.table(u"content_"_s + kind.toString()).ids();
            m_listings.append(ids);
        }
    }

    void shapeAll()
    {
        for (qsizetype i = 0; i < m_listings.size(); ++i)
            shape(i);
    }

private:
    void shape(qsizetype index)
    {
        const auto id = m_listings[index];
        const auto pictures = fourPictures(index);
        for (qsizetype i = 0; i < pictures.size(); ++i) {
            const auto column =
                u"afbeelding_%1_thumbnail"_s.arg(i ? QString::number(i) : u"hoofd"_s);
            m_content.amend(id, column, thumbnail(pictures[i]));
        }
        m_content.amend(id, u"omschrijving_lang"_s, description(index));
    }

    /// Its own pictures first, then those of the listings that follow it.
    QList<Picture> fourPictures(qsizetype index) const
    {
        QList<Picture> found;
        // Goes round the ring until four are found, so a short ring repeats pictures. At least one
        // listing must have a picture whose motif doesn't end in .png, or the search would not
        // end.
        for (qsizetype i = index; found.size() < 4; ++i) {
            for (const auto &picture :
                 m_catalogue.pictures.value(m_listings[i % m_listings.size()])) {
                if (found.size() < 4 && !picture.motif.endsWith(u".png"))
                    found.append(picture);
            }
        }
        return found;
    }

    QByteArray thumbnail(const Picture &picture)
    {
        // Keyed by the picture's original bytes, so a picture that several listings borrow is
        // padded only once.
        const auto key = picture.bytes();
        auto &padded = m_thumbnails[key];
        if (padded.isEmpty())
            padded = paddedTo(key, ThumbnailBytes);
        return padded;
    }

    QString description(qsizetype index) const
    {
        QString text;
        // Each round adds at least a space, so this ends even when descriptions are empty. Near
        // the end of the ring it borrows texts that have already been shaped.
        for (qsizetype i = index; text.size() < DescriptionLength; ++i) {
            const auto id = m_listings[i % m_listings.size()];
            text += m_content.record(id).value(u"omschrijving_lang"_s).toString() + u' ';
        }
        return text.left(DescriptionLength);
    }

    Catalogue &m_catalogue;
    Table &m_content;
    QList<uint> m_listings;
    QHash<QByteArray, QByteArray> m_thumbnails;
};

} // namespace

void giveMeasuredShape(Catalogue &catalogue)
{
    Shaper(catalogue).shapeAll();
}

} // namespace demo
