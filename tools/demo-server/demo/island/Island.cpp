/*
 * Guards one catalogue with one mutex, so that rows can change on one thread while another reads
 * them. Each public method that touches the catalogue after construction holds the lock for its
 * whole work and hands out results by value. The mutex is not recursive, so a method that holds it
 * must not call another one that locks.
 */
#include "demo/island/Island.h"

#include <array>

using namespace Qt::StringLiterals;

namespace demo {

Island::Island(std::function<QDateTime()> now, int listingCount)
    : m_now(std::move(now))
    , m_catalogue(m_now().date())
{
    m_catalogue.growTo(listingCount);
}

QList<Island::Record> Island::records(const QString &table, const QString &stamp) const
{
    const std::scoped_lock lock(m_mutex);
    return m_catalogue.table(table).records(stamp);
}

Island::Record Island::record(const QString &table, uint id) const
{
    const std::scoped_lock lock(m_mutex);
    return m_catalogue.table(table).record(id);
}

uint Island::add(const QString &table, const Fields &fields)
{
    const std::scoped_lock lock(m_mutex);
    return m_catalogue.table(table).add(fields, m_now());
}

uint Island::addListingLike(uint original, const Fields &differences)
{
    const std::scoped_lock lock(m_mutex);
    return m_catalogue.copyListing(original, differences, m_now());
}

void Island::change(const QString &table, uint id, const Fields &fields)
{
    const std::scoped_lock lock(m_mutex);
    m_catalogue.table(table).change(id, fields, m_now());
}

void Island::remove(const QString &table, uint id)
{
    const std::scoped_lock lock(m_mutex);
    // The kind row goes first, while the content row is still there. Only the table that the
    // caller named enters the deletion feed, in upper case: removing a listing gives one entry,
    // for CONTENT.
    if (table == u"content")
        m_catalogue.kindTableOf(id).remove(id);
    m_catalogue.table(table).remove(id);
    m_catalogue.table(u"delete_history"_s)
        .add({{u"tablename"_s, table.toUpper()}, {u"id"_s, id}}, m_now());
}

void Island::changeSettings(const Fields &fields)
{
    // Row 1 holds the settings. change() takes the lock, so taking it here as well would deadlock.
    change(u"setting"_s, 1, fields);
}

QByteArray Island::picture(uint contentId, int number) const
{
    const std::scoped_lock lock(m_mutex);
    // An unknown listing or a number out of range gives a default picture, whose motif is empty,
    // and so ends as a null answer.
    const auto picture = m_catalogue.pictures.value(contentId).value(number);
    return picture.motif.isEmpty() ? QByteArray() : picture.as(Picture::Full).bytes();
}

QString Island::htmlFragment(uint contentId) const
{
    const std::scoped_lock lock(m_mutex);
    return m_catalogue.page(QString::number(contentId), contentId);
}

QString Island::linkedFile(uint contentId) const
{
    const std::scoped_lock lock(m_mutex);
    return m_catalogue.page(u"bestand-%1"_s.arg(contentId), contentId);
}

void Island::publishFilesAt(const QString &address)
{
    const std::scoped_lock lock(m_mutex);
    const auto column = u"gekoppeld_bestand_url"_s;
    auto &content = m_catalogue.table(u"content"_s);
    for (const auto id : content.ids()) {
        // Only the part after the last slash is kept, so a second call replaces the address
        // instead of adding to it. The address must bring its own closing slash.
        const auto file = content.record(id).value(column).toString().section(u'/', -1);
        if (!file.isEmpty())
            content.amend(id, column, QString(address + file));
    }
}

QList<Island::Record> Island::nextCollagePictures(const QList<uint> &shownNumbers) const
{
    // The start screen has a strip along its top, three wide frames and an upright one.
    constexpr std::array forms{Picture::Banner, Picture::Full, Picture::Full, Picture::Full,
                               Picture::Upright};
    const std::scoped_lock lock(m_mutex);
    QList<Record> result;
    for (const auto &collage : m_catalogue.table(u"content_collage"_s).records()) {
        const auto form = collage.value(u"formuliernummer"_s).toUInt();
        const auto pictures = m_catalogue.pictures.value(collage.value(u"content_id"_s).toUInt());
        if (form < 1 || form > forms.size() || pictures.isEmpty())
            continue;
        // Shown numbers count from 1 and indexes from 0, so the number shown is the index of the
        // next picture. With three pictures, 2 leads to index 2, reported as 3, and 3 wraps round
        // to index 0, reported as 1. A form without a number starts at its first picture.
        const auto shown = shownNumbers.value(form - 1);
        const auto next = shown < pictures.size() ? shown : 0;
        result.append({u"vo.CollageFotoVO"_s,
                       {u"formuliernummer"_s, u"fotonummer"_s, u"afbeelding"_s},
                       {int(form), int(next + 1), pictures[next].as(forms[form - 1]).bytes()}});
    }
    return result;
}

void Island::recordScan(const QString &code, uint contentId, const QString &moment)
{
    const std::scoped_lock lock(m_mutex);
    m_catalogue.table(u"qr_code_scanned_total"_s)
        .add({{u"qr_code"_s, code}, {u"deelnemer_id"_s, contentId}, {u"tijdstip"_s, moment}},
             m_catalogue.published);
}

} // namespace demo
