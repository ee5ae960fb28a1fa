#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

/// A whole answer with a status of 200 to 299.
struct HttpResponse
{
    int status = 0;
    QByteArray contentType;
    QByteArray body;

    /// The body in the charset that the content type names, else the one that the page itself
    /// declares, else UTF-8.
    QString text() const;
};

struct HttpFault
{
    enum class Kind {
        Transport, ///< No answer: a bad address, no route, a refused or dropped connection.
        Status,    ///< The server answered with an error status.
        CutOff,    ///< The answer began well and was not completed.
        Silence,   ///< No byte came for HttpClient::silenceLimit.
    };

    Kind kind = Kind::Transport;
    int status = 0; ///< 0 when none came.
    QString text;   ///< Fit to show to the user.
    QString detail; ///< For the log.
};

} // namespace platform
