#pragma once

#include <QString>
#include <QUrl>

// How the contact and booking popups write dates and hand links to the system.
namespace kelvaro::PopupTexts {

/// A stored YYYY-MM-DD day as DD-MM-YYYY; an empty or all-zero one as an empty text.
QString shownDate(const QString &reversed);

/// A web address as the system should open it: one that names its own web scheme stays as it is,
/// in any case; any other gets the prefix.
QUrl webLink(const QString &value, const QString &prefix);

/// A booking e-mail whose subject names the listing. Subject and body are percent-encoded, so a
/// title with "&" or "?" neither cuts the subject nor adds a recipient.
QUrl bookingMail(const QString &address, const QString &titel);

} // namespace kelvaro::PopupTexts
