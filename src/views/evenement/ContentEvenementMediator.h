#pragma once

#include "views/shell/ScreenMediator.h"

#include <QSize>

namespace kelvaro {

class EvenementManager;

/// The slide show of the event whose tile was tapped last: one picture at a time, paged by the
/// buttons and by a horizontal swipe. A slide that links a listing opens its detail screen, the
/// route to it and its discount scan.
class ContentEvenementMediator : public kelvaro::ScreenMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    /// The picture of the slide shown.
    Q_PROPERTY(QByteArray picture MEMBER m_picture NOTIFY changed)
    /// Its size in pixels, as its header gives it; empty for bytes that are no picture.
    Q_PROPERTY(QSizeF pictureSize MEMBER m_pictureSize NOTIFY changed)
    Q_PROPERTY(bool detailsEnabled MEMBER m_detailsEnabled NOTIFY changed)
    Q_PROPERTY(bool scanEnabled MEMBER m_scanEnabled NOTIFY changed)
    Q_PROPERTY(bool indexEnabled MEMBER m_indexEnabled NOTIFY changed)
    /// Apple devices show a very tall picture no higher than the screen's layout allows.
    Q_PROPERTY(bool capHeight MEMBER m_capHeight CONSTANT)

public:
    using ScreenMediator::ScreenMediator;

    Q_INVOKABLE void next();
    Q_INVOKABLE void previous();
    Q_INVOKABLE void details();
    Q_INVOKABLE void route();
    Q_INVOKABLE void index();
    Q_INVOKABLE void scan();

Q_SIGNALS:
    void changed();
    /// The scroller shows the picture from its top.
    void toTop();

protected:
    void onRegister() override;

private:
    void show(const QByteArray &picture);
    /// Notes the slide shown as the one to resume at.
    void keepSlide();

    EvenementManager *m_manager = nullptr;
    QByteArray m_picture;
    QSizeF m_pictureSize;
    bool m_detailsEnabled = false;
    bool m_scanEnabled = false;
    bool m_indexEnabled = false;
    bool m_capHeight = false;
};

} // namespace kelvaro
