#include "platform/scanner/CameraScanning.h"

#include "platform/worker/Worker.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace platform {
namespace {

class CameraScanner final : public QrScanner
{
public:
    void open() override
    {
        m_session.setCamera(&m_camera);
        m_session.setVideoSink(&m_sink);
        connect(&m_sink, &QVideoSink::videoFrameChanged, this, &CameraScanner::look);
        m_camera.start();
    }

protected:
    void stop() override { m_camera.stop(); }

private:
    /// One frame at a time is decoded, off the UI thread; the frames that come meanwhile pass.
    void look(const QVideoFrame &frame)
    {
        if (m_decoding || hasEnded())
            return;
        m_decoding = true;
        m_worker.run([picture = frame.toImage()] { return decodeQrCode(picture); },
                     [this](const QString &text) {
                         m_decoding = false;
                         if (!text.isNull())
                             finish(text);
                     });
    }

    QCamera m_camera;
    QMediaCaptureSession m_session;
    QVideoSink m_sink;
    bool m_decoding = false;
    /// Last, so that it ends first, and no decode answers a scanner that is gone.
    Worker m_worker;
};

} // namespace

bool CameraScanning::isSupported() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}

std::unique_ptr<QrScanner> CameraScanning::createScanner()
{
    return std::make_unique<CameraScanner>();
}

} // namespace platform
