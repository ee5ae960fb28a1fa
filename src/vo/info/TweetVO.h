#pragma once

#include "vo/Fields.h"

#include <QDateTime>

namespace kelvaro {

/// One post of the social network's search.
struct TweetVO : record::Record
{
    QString created_at;
    /// The author's handle, without "@".
    QString user;
    QString username;
    QString profile_image_url;
    /// Kept, not shown.
    QString source;
    QString text;

    QString userDisplay() const { return QStringLiteral("@") + user; }
    /// The age at `now` in its largest whole unit: "2d", "23u", "59m" or "30s"; "0s" for a time
    /// that cannot be read.
    QString tijdIndicatie(const QDateTime &now) const;
};

} // namespace kelvaro
