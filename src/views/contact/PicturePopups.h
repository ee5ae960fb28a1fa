#pragma once

#include "views/shell/PopupMediator.h"

#include <QByteArray>

namespace kelvaro {

/// A listing's full picture, large, over a screen that could only show its thumbnails.
class PopupPictureMediator : public kelvaro::PopupMediator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its view")
    Q_PROPERTY(QByteArray picture MEMBER m_picture NOTIFY pictureChanged)

public:
    using PopupMediator::PopupMediator;

    /// Empty bytes give an empty picture.
    void setPicture(const QByteArray &picture)
    {
        m_picture = picture;
        Q_EMIT pictureChanged();
    }

Q_SIGNALS:
    void pictureChanged();

private:
    QByteArray m_picture;
};

/// Asks to turn the phone before a linked file opens. It holds its own texts, and its screen
/// closes it.
struct PopupLandscapeMediator final : PopupMediator
{
    using PopupMediator::PopupMediator;
};

} // namespace kelvaro
