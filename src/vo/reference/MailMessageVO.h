#pragma once

#include <QString>

namespace kelvaro {

/// A user's message to a participant, in the order of the server call's arguments.
struct MailMessageVO
{
    QString emailTo;
    QString emailFrom;
    quint32 content_id = 0;
    QString hoofdcategorie_code;
    QString hoofdcategorie_benaming;
    QString subcategorie;
    QString indeling;
    QString message;
};

} // namespace kelvaro
