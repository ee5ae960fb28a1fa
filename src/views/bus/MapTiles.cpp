/*
 * Fetches pictures over HTTP and keeps them in memory by address. The first request for an address
 * returns nothing; its answer raises the revision and signals, so that bindings ask again and get
 * the stored bytes.
 */
#include "views/bus/MapTiles.h"

#include "platform/http/HttpClient.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace kelvaro {

MapTiles::MapTiles(platform::HttpClient &http, QUrl folder, QObject *parent)
    : QObject(parent)
    , m_http(http)
    , m_folder(std::move(folder))
{
}

QByteArray MapTiles::tile(int zoom, int x, int y)
{
    if (zoom < 0 || x < 0 || y < 0)
        return {};
    QUrl url = m_folder;
    url.setPath(m_folder.path() + u"/%1/%2/%3.png"_s.arg(zoom).arg(x).arg(y));
    return picture(url);
}

QByteArray MapTiles::picture(const QUrl &url)
{
    const QString name = url.toString();
    if (m_asked.contains(name) || !url.isValid() || url.isEmpty())
        return m_pictures.value(name);
    // Marked before the request goes out, so that calls made while it is under way do not send a
    // second one.
    m_asked.insert(name);
    m_http.get(url,
               [self = QPointer(this), name](const platform::HttpResponse &response) {
                   // The answer may come after this object is gone.
                   if (!self)
                       return;
                   self->m_pictures.insert(name, response.body);
                   ++self->m_revision;
                   Q_EMIT self->arrived();
               },
               {});
    return {};
}

} // namespace kelvaro
