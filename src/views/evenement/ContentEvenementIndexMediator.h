#pragma once

#include "views/filter/SelectieListModel.h"
#include "views/shell/ScreenMediator.h"

namespace kelvaro {

class EvenementManager;

/// The slides of the current event by title. A row opens the slide show at that slide; the close
/// button returns to the slide that the slide show noted.
class ContentEvenementIndexMediator : public kelvaro::ScreenMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    Q_PROPERTY(QString titel MEMBER m_titel CONSTANT)
    Q_PROPERTY(kelvaro::SelectieListModel *list READ list CONSTANT)
    /// The row class of the device class.
    Q_PROPERTY(QString rowClass MEMBER m_rowClass CONSTANT)

public:
    using ScreenMediator::ScreenMediator;

    SelectieListModel *list() { return &m_list; }

    Q_INVOKABLE void choose(int row);
    Q_INVOKABLE void close();

protected:
    void onRegister() override;

private:
    EvenementManager *m_manager = nullptr;
    QString m_titel;
    QString m_rowClass;
    SelectieListModel m_list;
};

} // namespace kelvaro
