#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUrl>

namespace kelvaro {

class FilterManager;
struct ContentVO;

/// What a listing row shows, field by field. Every text is plain, and an absent one shows as "".
struct RowValues
{
    QString titel;
    QString categorie;
    QString adres;
    QString omschrijving1;
    QString omschrijving2;
    QString omschrijving3;
    /// The style of the first short-text line; empty for the row's own.
    QString omschrijving1Style;
    /// Filled, though no row places it.
    QString datum;
    QString afstand;
    QString afstandInfo;
    /// A bus stop's next departures.
    QString vertrektijd;
    QByteArray thumbnail;
    /// The marked background that the row's style takes in place of its own: "Green", "Red",
    /// "Orange", or "" for none.
    QString marked;
};

/// What a row class fills its fields from: the record, and the device clock for rules of time.
using SetValues = RowValues (*)(const ContentVO &record, const QDateTime &now);

/// A row class of the lists: the layout that draws it and what it shows of a record.
struct RowRenderer
{
    QString name;
    /// The class name of the QML file that lays the row out.
    QString layout;
    SetValues setValues = nullptr;

    /// The row class of that name. An unknown name is a wiring fault, and throws.
    static RowRenderer named(const QString &name);
};

namespace ContentRenderer {

/// The plain listing row: title, address and the three short texts; no category or distance.
RowValues setValues(const ContentVO &record, const QDateTime &now = {});

/// Rows that put a listing's current offer first; the address line differs by kind. A record
/// without an offer gets the plain row.
RowValues aanbiedingEtenEnDrinkenValues(const ContentVO &record, const QDateTime &now = {});
RowValues aanbiedingValues(const ContentVO &record, const QDateTime &now = {});
/// A row that puts a valid last-minute deal first, in the attention colour.
RowValues lastMinuteValues(const ContentVO &record, const QDateTime &now = {});

} // namespace ContentRenderer

/// What decides a list's row class.
struct ItemRendererQuery
{
    /// "PHONE", "PHONE_HIRES" or "TABLET"; any other value gives the phone rows.
    QString deviceType = QStringLiteral("Phone");
    QString hoofdcategorie_code;
    QString indeling_code;
    bool showSpecialRenderer = false;
};

/// The name of the row class for the query. The agenda asks the agenda filter for its period.
QString chooseItemRenderer(const ItemRendererQuery &query, const FilterManager &filters);

} // namespace kelvaro
