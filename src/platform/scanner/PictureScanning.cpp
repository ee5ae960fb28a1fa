#include "platform/scanner/PictureScanning.h"

#include <QImage>

namespace platform {
namespace {

class PictureScanner final : public QrScanner
{
public:
    explicit PictureScanner(QString file)
        : m_file(std::move(file))
    {
    }

    /// A picture of a camera's size decodes in milliseconds. The answer comes later, as a
    /// camera's would; a picture without a code is given up, as by the visitor.
    void open() override
    {
        const QString text = decodeQrCode(QImage(m_file));
        QMetaObject::invokeMethod(
            this,
            [this, text] {
                if (text.isNull())
                    cancel();
                else
                    finish(text);
            },
            Qt::QueuedConnection);
    }

private:
    QString m_file;
};

} // namespace

std::unique_ptr<QrScanner> PictureScanning::createScanner()
{
    return std::make_unique<PictureScanner>(m_file);
}

} // namespace platform
