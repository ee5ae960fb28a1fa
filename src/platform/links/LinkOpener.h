#pragma once

#include <QDesktopServices>
#include <QUrl>

namespace platform {

/// Hands a "tel:", "mailto:" or web link to whatever the system has for it.
class LinkOpener
{
public:
    virtual ~LinkOpener() = default;

    virtual void open(const QUrl &link) = 0;
};

class SystemLinkOpener final : public LinkOpener
{
public:
    void open(const QUrl &link) override { QDesktopServices::openUrl(link); }
};

} // namespace platform
