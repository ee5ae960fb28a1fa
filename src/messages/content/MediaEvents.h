#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

// The full pictures, HTML fragment, linked file and further thumbnails of one listing, fetched for
// a detail screen, and the QR-code lookup of the special events. Every answer names the request it
// answers, so that a screen can pass over an answer that came too late.
namespace kelvaro {

struct ContentVO;

/// `nummer` 0 is the main picture, 1 to 3 the others.
struct PictureGetEvent
{
    quint32 content_id = 0;
    quint32 nummer = 0;
};

/// Absent or empty bytes: the listing has no such picture.
struct PictureLoadedEvent
{
    QByteArray picture;
    quint32 content_id = 0;
    quint32 nummer = 0;
};

struct HtmlGetEvent
{
    quint32 content_id = 0;
};

struct HtmlFragmentLoadedEvent
{
    QString html_fragment;
    quint32 content_id = 0;
};

/// Nothing sends it.
struct PdfGetEvent
{
    quint32 content_id = 0;
};

/// Nothing listens to it.
struct PDFLoadedEvent
{
    QByteArray pdf;
    quint32 content_id = 0;
};

/// Asks for the four thumbnails that rows read for a list of results lack.
struct ThumbnailsGetEvent
{
    QList<quint32> contentIds;
};

/// Every listener hears it, whoever asked: the four thumbnails of the listing, main first.
struct ThumbnailsLoadedEvent
{
    quint32 content_id = 0;
    QList<QByteArray> thumbnails;
};

struct ContentGetByQrCodeEvent
{
    QString qr_code;
    quint32 content_id = 0;
};

/// The listing whose code was scanned, or none.
struct VermeldingQrCodeLoadedEvent
{
    std::shared_ptr<ContentVO> content;
};

} // namespace kelvaro
