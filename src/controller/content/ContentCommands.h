#pragma once

#include "framework/Command.h"
#include "messages/content/ContentEvents.h"
#include "messages/content/MediaEvents.h"
#include "services/content/IContentService.h"

namespace kelvaro {

/// The base of the commands that serve one main category: they reach the service of its code.
class ContentCommand : public framework::Command
{
public:
    using Command::Command;

protected:
    /// None for a code without a service, such as "ZOEKRESULTATEN"; the request then does nothing.
    void setService(const QString &code);

    IContentService *service = nullptr;
};

/// Calls `operation` with the request's other `members` on the service of its `code`.
template<auto operation, auto code, auto... members>
class ContentRequestCommand : public ContentCommand
{
public:
    using ContentCommand::ContentCommand;

    template<typename Request>
    void execute(const Request &request)
    {
        setService(std::invoke(code, request));
        if constexpr (operation != nullptr) {
            if (service)
                (service->*operation)(std::invoke(members, request)...);
        }
    }
};

/// The same for a signal that carries only a code.
template<auto operation>
class ContentSignalCommand : public ContentCommand
{
public:
    using ContentCommand::ContentCommand;

    void execute(const QString &code)
    {
        setService(code);
        if constexpr (operation != nullptr) {
            if (service)
                (service->*operation)();
        }
    }
};

using ContentReloadCommand =
    ContentRequestCommand<&IContentService::localAlgemeenGetByFilter,
                          &ContentReloadEvent::hoofdcategorie_code, &ContentReloadEvent::filter>;
using ContentSpecifiekReloadCommand =
    ContentRequestCommand<&IContentService::localSpecifiekGetByFilter,
                          &ContentSpecifiekReloadEvent::hoofdcategorie_code,
                          &ContentSpecifiekReloadEvent::filter>;
using ContentGetByIdCommand =
    ContentRequestCommand<&IContentService::localAlgemeenGetById,
                          &ContentGetByIdEvent::hoofdcategorie_code, &ContentGetByIdEvent::idString,
                          &ContentGetByIdEvent::request, &ContentGetByIdEvent::withThumbnails>;
using ContentSpecifiekGetByIdCommand = ContentRequestCommand<
    &IContentService::localSpecifiekGetById, &ContentSpecifiekGetByIDEvent::hoofdcategorie_code,
    &ContentSpecifiekGetByIDEvent::idString, &ContentSpecifiekGetByIDEvent::request>;
using ContentSpecifiekGetAllCommand =
    ContentRequestCommand<&IContentService::localSpecifiekGetAll,
                          &ContentSpecifiekGetAllEvent::hoofdcategorie_code>;
using ContentSpecifiekGetBySearchArgumentCommand =
    ContentRequestCommand<&IContentService::localSpecifiekGetBySearchArgument,
                          &ContentSpecifiekGetBySearchArgumentEvent::hoofdcategorie_code,
                          &ContentSpecifiekGetBySearchArgumentEvent::argument,
                          &ContentSpecifiekGetBySearchArgumentEvent::request>;
/// Nothing sends its event; it chooses a service and calls nothing.
using ContentGetBySearchArgumentCommand =
    ContentRequestCommand<nullptr, &ContentGetBySearchArgumentEvent::hoofdcategorie_code>;
/// Nothing sends its signal; it chooses a service and calls nothing.
using ContentSpecifiekGetAllFromServerCommand = ContentSignalCommand<nullptr>;

// The kinds' steps of the refresh chain, the table check and the delete check.
using ContentSpecifiekRefreshCommand =
    ContentSignalCommand<&IContentService::serverSpecifiekGetAll>;
using ContentSpecifiekCheckTableCommand = ContentSignalCommand<&IContentService::localCheckTable>;
using ContentSpecifiekDataDeleteCheckCommand =
    ContentSignalCommand<&IContentService::localDeleteCheck>;

// These ask the base object, whatever the main category.
using framework::ServiceCommand;
using ContentGetAllCommand = ServiceCommand<&IContentService::localAlgemeenGetAll>;
using ContentRefreshCommand = ServiceCommand<&IContentService::serverAlgemeenGetAll>;
using ContentCheckTableCommand = ServiceCommand<&IContentService::localCheckTable>;
using ContentDataDeleteCheckCommand = ServiceCommand<&IContentService::localDeleteCheck>;
using PictureGetCommand = ServiceCommand<&IContentService::serverGetAfbeelding,
                                         &PictureGetEvent::content_id, &PictureGetEvent::nummer>;
using PdfGetCommand = ServiceCommand<&IContentService::serverGetPDF, &PdfGetEvent::content_id>;
using ThumbnailsGetCommand =
    ServiceCommand<&IContentService::localThumbnailsGetById, &ThumbnailsGetEvent::contentIds>;
using ContentGetByQrCodeCommand =
    ServiceCommand<&IContentService::localGetByQrCode, &ContentGetByQrCodeEvent::qr_code,
                   &ContentGetByQrCodeEvent::content_id>;

/// Every HTML fragment is fetched through the about-the-island service.
class HtmlGetCommand : public framework::Command
{
public:
    using Command::Command;
    void execute(const HtmlGetEvent &event);
};

} // namespace kelvaro
