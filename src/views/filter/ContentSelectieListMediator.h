#pragma once

#include "messages/sync/DataEvents.h"
#include "views/filter/ContentSelectieMediator.h"
#include "views/filter/SelectieListModel.h"

#include <optional>

namespace kelvaro {

struct LokatieFilteredLoadedEvent;

/// A selection screen that offers a list of records. A tap picks one; each level decides where
/// the pick leads.
class ContentSelectieListMediator : public kelvaro::ContentSelectieMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    Q_PROPERTY(kelvaro::SelectieListModel *list READ list CONSTANT)
    /// The row of the device class: "PhoneContentSelectieRenderer" and the like.
    Q_PROPERTY(QString rowClass MEMBER m_rowClass NOTIFY rowClassChanged)
    /// The row tapped last; -1 before the first tap.
    Q_PROPERTY(int selectedIndex MEMBER m_selectedIndex NOTIFY selectedIndexChanged)

public:
    using ContentSelectieMediator::ContentSelectieMediator;

    SelectieListModel *list() { return &m_list; }

    /// A tap on the list; one beside the rows changes nothing.
    Q_INVOKABLE void select(int index);

    /// Asks for the locations that hold listings under the picks as they stand now. `then` hears
    /// whether one besides "Alle Lokaties" does, once the answer to the last of these requests
    /// has come; if that read fails, it hears nothing.
    void askLokaties(std::function<void(bool)> then);
    /// Once the locations have come: to the level below when the pick has one, else to the
    /// locations when they matter for the pick and one holds listings, else the choice applies.
    void leadOn(std::optional<Section> below, bool lokatieRelevant);

Q_SIGNALS:
    void rowClassChanged();
    void selectedIndexChanged();

protected:
    void onShow() final;
    /// Sets the heading and asks for the rows.
    virtual void askList() = 0;
    virtual qsizetype rowCount() const = 0;
    virtual void pick(qsizetype index) = 0;

    void showRows(QList<SelectieListModel::Row> rows) { m_list.setRows(std::move(rows)); }

private:
    void onLokaties(const LokatieFilteredLoadedEvent &event);
    void onReadFailed(const ReadFailedEvent &event);
    void lokatiesAnswered(bool answered);

    SelectieListModel m_list;
    QString m_rowClass;
    int m_selectedIndex = -1;
    ReadRequest m_lokatieRequest = 0;
    std::function<void(bool)> m_afterLokaties;
};

} // namespace kelvaro
