#include "platform/http/HttpResponse.h"

#include <QRegularExpression>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace platform {
namespace {

constexpr qsizetype declarationWindow = 1024;

QString charsetOf(const HttpResponse &response)
{
    static const QRegularExpression inHeader(uR"(charset\s*=\s*["']?([\w-]+))"_s);
    static const QRegularExpression inPage(
        uR"(<(?:meta[^>]*charset|\?xml[^>]*encoding)\s*=\s*["']?([\w-]+))"_s);

    auto match = inHeader.match(QString::fromLatin1(response.contentType).toLower());
    if (!match.hasMatch())
        match = inPage.match(QString::fromLatin1(response.body.left(declarationWindow)).toLower());
    return match.captured(1);
}

/// Written out because Qt has this charset only where it is built with ICU.
QString fromWindows1252(const QByteArray &bytes)
{
    constexpr char16_t first = 0x80;
    constexpr QStringView differences =
        u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008dŽ\u008f\u0090‘’“”•–—˜™š›œ\u009džŸ";

    QString text = QString::fromLatin1(bytes);
    for (QChar &character : text) {
        if (const int index = character.unicode() - first; index >= 0 && index < differences.size())
            character = differences[index];
    }
    return text;
}

} // namespace

QString HttpResponse::text() const
{
    const QString charset = charsetOf(*this);
    // As in a browser: pages that say Latin-1 use the euro sign and the quotes of Windows-1252.
    if (charset == u"iso-8859-1" || charset == u"latin1" || charset == u"windows-1252")
        return fromWindows1252(body);

    QStringDecoder decoder(charset.isEmpty() ? "utf-8" : charset.toLatin1().constData());
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    return decoder.decode(body);
}

} // namespace platform
