#pragma once

#include "demo/HttpListener.h"
#include "platform/remoting/RemotingMessages.h"

namespace demo {

enum class Misbehaviour {
    None,
    Fault,       ///< The remoting fault "Server.Demo"; for a page, status 503.
    HttpError,   ///< Status 500.
    FailureText, ///< `failureText` in place of the result or the page.
    Garbage,     ///< Status 200, and bytes that no reader takes.
    CutOff,      ///< Half of the announced body. A HEAD request has none, and does not notice.
    UnfitRecord, ///< The middle element of a list, or any other result, is of a foreign class.
    Drop,        ///< The connection closes without a byte. Qt retries, so the log shows repeats.
    Hold,        ///< The answer is made at once, and sent when the test releases it.
};

inline const QString failureText = QStringLiteral("EXCEPTION: storing op verzoek");
inline const QString faultText = QStringLiteral("Storing op verzoek");

/// Whether the server still does what it was asked, and only the answer suffers.
bool runsHandler(Misbehaviour how);

/// What a misbehaviour makes of a method's answer, of a page, and of either on its way out.
platform::RemotingAnswer spoilAnswer(Misbehaviour how, const platform::RemotingAnswer &answer);
Page spoilPage(Misbehaviour how, const Page &page);
HttpListener::Reply spoilDelivery(Misbehaviour how, const Page &page);

} // namespace demo
