#pragma once

#include "browse/ListTest.h"
#include "models/agenda/ContentAgendaCollection.h"
#include "vo/filter/PeriodeVO.h"

namespace support {

/// The agenda's screens on a Wednesday morning of the demo island.
class AgendaScreensTest : public ListTest
{
protected:
    AgendaScreensTest() { clock.setNow(at("2026-06-17 09:30:00")); }

    kelvaro::ContentAgendaFilter &filter() { return model().filterManager.contentAgendaFilter; }
    kelvaro::ContentAgendaCollection &agenda() { return model().contentAgendaCollection; }

    /// The agenda list under that period, reached from the main menu.
    void openAgenda(const QString &benaming, const QString &van = {}, const QString &tot = {})
    {
        openMenu();
        showAgenda(benaming, van, tot);
    }

    /// A fresh agenda list under that period; dates are DD-MM-YYYY.
    void showAgenda(const QString &benaming, const QString &van = {}, const QString &tot = {})
    {
        model().huidigeHoofdcategorie = kelvaro::Constants::HOOFDCATEGORIE_CONTENT_AGENDA;
        auto periode = std::make_shared<kelvaro::PeriodeVO>();
        periode->benaming = benaming;
        periode->datumVanaf = van;
        periode->datumTotEnMet = tot;
        filter().setPeriode(periode);
        filter().filter();
        goTo(kelvaro::Section::VIEW_AGENDA);
    }

    /// The detail screen of the agenda's listing with that title, by way of the list; gives the
    /// screen's mediator.
    QObject *openDetail(const QString &titel)
    {
        goTo(kelvaro::Section::VIEW_AGENDA);
        for (const auto &row : agenda().rows()) {
            if (row->titel == titel) {
                agenda().setHuidige(row);
                model().huidigeGeselecteerdeContent = row;
            }
        }
        goTo(kelvaro::Section::VIEW_DETAIL_CONTENT_AGENDA);
        return find(screen())->property("mediator").value<QObject *>();
    }

    /// What the list's model gives its rows under one role, row by row, also off the screen.
    QStringList column(const char *role)
    {
        auto *rows = find(screen())
                         ->property("mediator")
                         .value<QObject *>()
                         ->property("rows")
                         .value<QAbstractItemModel *>();
        const int key = rows->roleNames().key(role);
        QStringList values;
        for (int row = 0; row < rows->rowCount(); ++row)
            values.append(rows->data(rows->index(row, 0), key).toString());
        return values;
    }

    /// The row of the first listing with that title, among those on the screen.
    QQuickItem *rowOf(const QString &titel)
    {
        for (QQuickItem *title : findAll("titelField")) {
            if (title->property("text").toString() == titel)
                return title->parentItem();
        }
        return nullptr;
    }

    QString fieldOf(QQuickItem *row, const char *name)
    {
        return row->findChild<QQuickItem *>(name)->property("text").toString();
    }

    QColor backgroundOf(QQuickItem *row)
    {
        return row->findChild<QQuickItem *>("background")->property("color").value<QColor>();
    }
};

} // namespace support
