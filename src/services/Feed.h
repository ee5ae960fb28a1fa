#pragma once

#include "platform/http/HttpClient.h"
#include "services/sync/RefreshStep.h"

namespace kelvaro {

/// How a refresh step that reads a web page takes a failed fetch.
enum class FeedFault {
    Quiet,
    /// The error popup with the fault's detail and text, behind the service's name.
    Raise,
};

/// One of the tables that a web page's refresh step writes.
inline TableDescriptor feedTable(const QString &service, const QString &table,
                                 const platform::record::Type &type, Data dataName)
{
    return {.service = service, .destination = {table}, .type = &type, .dataName = dataName};
}

/// Fetches the page of a refresh step and hands its text to `onPage`. A failed fetch finishes
/// the step, so that the chain goes on.
inline void fetchFeed(platform::HttpClient &http, const QUrl &url, const RefreshStep &step,
                      TableFrame &table, FeedFault onFault,
                      std::function<void(const QString &page)> onPage)
{
    http.get(
        url,
        [step, onPage = std::move(onPage)](const platform::HttpResponse &response) {
            if (step.isCurrent())
                onPage(response.text());
        },
        [step, &table, onFault](const platform::HttpFault &fault) {
            if (!step.isCurrent())
                return;
            if (onFault == FeedFault::Raise)
                table.raiseFault(fault, FaultText::DetailAndText);
            step.finish();
        });
}

} // namespace kelvaro
