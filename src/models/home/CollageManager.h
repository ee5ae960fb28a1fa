#pragma once

#include <QByteArray>
#include <QList>

#include <array>

namespace kelvaro {

/// The five pictures of the start screen's collage, with the photo number of each, and the
/// collages that the server has sent in this run. Only the pictures are stored, by their service.
class CollageManager
{
public:
    static constexpr int FORMS = 5;

    /// Form `form` counted from 1; none outside 1 to 5.
    QByteArray afbeelding(int form) const;
    quint32 fotonummer(int form) const;
    void setFoto(int form, const QByteArray &afbeelding, quint32 fotonummer);

    /// The id of the n-th collage received, counted from 1; 0 when fewer were received.
    quint32 contentCollageId(int n) const;
    /// Of a collage record only its id is used.
    void addCollage(quint32 content_collage_id) { m_collageIds.append(content_collage_id); }

private:
    static bool isForm(int form) { return form >= 1 && form <= FORMS; }

    std::array<QByteArray, FORMS> m_afbeeldingen;
    std::array<quint32, FORMS> m_fotonummers{4, 4, 4, 4, 4};
    /// In the order received; it only grows during a run.
    QList<quint32> m_collageIds;
};

} // namespace kelvaro
