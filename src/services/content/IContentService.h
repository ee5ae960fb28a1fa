#pragma once

#include "messages/sync/DataEvents.h"

#include <QString>

namespace kelvaro {

class ContentFilter;

/// What every content service offers; the base object serves the general table, each kind's object
/// its own main category. Every outcome is an event; that of a read with a `request`, its failure
/// included, carries it. The kinds' own reads do nothing on the base.
class IContentService
{
public:
    virtual ~IContentService() = default;

    /// The refresh chain's step of the general table, and of a kind's table.
    virtual void serverAlgemeenGetAll() = 0;
    virtual void serverSpecifiekGetAll() = 0;
    /// One listing's full picture: 0 is the main one, 1 to 3 the others.
    virtual void serverGetAfbeelding(quint32 contentId, quint32 nummer) = 0;
    virtual void serverGetPDF(quint32 contentId) = 0;
    virtual void serverGetHtml(quint32 contentId) = 0;

    virtual void localAlgemeenGetAll() = 0;
    virtual void localAlgemeenGetByHoofdcategorie() = 0;
    /// The general half of a filtered reload; when it finds rows the kind's half follows.
    virtual void localAlgemeenGetByFilter(ContentFilter *filter) = 0;
    /// `idString` is "(", ids joined by ",", and ")". Without `withThumbnails` the rows hold none
    /// of their four thumbnails, for a list of results.
    virtual void localAlgemeenGetById(const QString &idString, ReadRequest request,
                                      bool withThumbnails) = 0;
    /// The four thumbnails that rows read for a list of results lack, for their list rows and
    /// their detail screens: one ThumbnailsLoadedEvent per listing found.
    virtual void localThumbnailsGetById(const QList<quint32> &contentIds) = 0;
    virtual void localGetByQrCode(const QString &qrCode, quint32 contentId) = 0;
    virtual void localSpecifiekGetAll() = 0;
    virtual void localSpecifiekGetByFilter(ContentFilter *filter) = 0;
    /// `argument` is a LIKE pattern.
    virtual void localSpecifiekGetBySearchArgument(const QString &argument,
                                                   ReadRequest request) = 0;
    virtual void localSpecifiekGetById(const QString &idString, ReadRequest request) = 0;
    virtual void localCheckTable() = 0;
    virtual void localDeleteCheck() = 0;
};

} // namespace kelvaro
