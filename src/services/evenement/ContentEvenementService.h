#pragma once

#include "services/content/ContentKindService.h"

namespace kelvaro {

class ContentEvenementCollection;

/// The special events' service: the last step of the refresh chain, and the read at the end of
/// every start-up.
class ContentEvenementService final : public ContentKindService
{
public:
    explicit ContentEvenementService(framework::Injector &injector);

    /// After a fetch of the changes that found any, fetches them all: an answer replaces the whole
    /// table, and so is how a withdrawn event leaves it.
    void serverSpecifiekGetAll() override;
    /// Whatever the ids: reads every event, and answers STATUS_EVENEMENT_LOADED.
    void localSpecifiekGetById(const QString &idString, ReadRequest request) override;
    /// Nothing asks for it.
    void localSpecifiekGetAll() override;
    void localSpecifiekGetByFilter(ContentFilter *) override {}
    void localSpecifiekGetBySearchArgument(const QString &, ReadRequest) override {}

private:
    bool readsKindRowsById() const override { return false; }
    static QString evenementStatement(const QString &name);

    ContentEvenementCollection &m_evenementen;
};

} // namespace kelvaro
