#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace platform {
class HttpClient;
}

namespace kelvaro {

/// Pictures from the web, each fetched once: the tiles of a map from a folder of zoom/x/y.png
/// tiles, and any other by its address.
class MapTiles : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes with its map")
    /// Grows with every tile that arrives, so that bindings on tile() look again.
    Q_PROPERTY(int revision MEMBER m_revision NOTIFY arrived)

public:
    MapTiles(platform::HttpClient &http, QUrl folder = {}, QObject *parent = nullptr);

    /// The tile's PNG, or nothing while it is on its way or could not be had.
    Q_INVOKABLE QByteArray tile(int zoom, int x, int y);
    /// The same for a picture at any address.
    Q_INVOKABLE QByteArray picture(const QUrl &url);

Q_SIGNALS:
    void arrived();

private:
    platform::HttpClient &m_http;
    QUrl m_folder;
    QHash<QString, QByteArray> m_pictures;
    QSet<QString> m_asked;
    int m_revision = 0;
};

} // namespace kelvaro
