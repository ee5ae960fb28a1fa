/*
 * Reads and writes the pictures and photo numbers, and reads the collage ids, by a number counted
 * from 1, one above the index; a number outside the range reads as empty or 0 and writes nothing.
 */
#include "models/home/CollageManager.h"

namespace kelvaro {

QByteArray CollageManager::afbeelding(int form) const
{
    return isForm(form) ? m_afbeeldingen.at(form - 1) : QByteArray();
}

quint32 CollageManager::fotonummer(int form) const
{
    return isForm(form) ? m_fotonummers.at(form - 1) : 0;
}

void CollageManager::setFoto(int form, const QByteArray &afbeelding, quint32 fotonummer)
{
    if (!isForm(form))
        return;
    m_afbeeldingen.at(form - 1) = afbeelding;
    m_fotonummers.at(form - 1) = fotonummer;
}

quint32 CollageManager::contentCollageId(int n) const
{
    // With ids 12 and 15 received, 2 gives 15 and 3 gives 0.
    return n >= 1 && n <= m_collageIds.size() ? m_collageIds.at(n - 1) : 0;
}

} // namespace kelvaro
