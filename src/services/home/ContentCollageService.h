#pragma once

#include "services/content/ContentService.h"

namespace kelvaro {

/// The start screen's collage: the collages that the server announces, kept in memory only, and
/// the five pictures that it sends next, which replace the stored ones.
class ContentCollageService final : public ContentService
{
public:
    explicit ContentCollageService(framework::Injector &injector);

    /// The collages: all, or those changed since the last update.
    void serverSpecifiekGetAll() override;
    /// Asks for the next picture of each of the first five collages.
    void serverGetNextPictures();
    /// Puts the stored pictures into the collage manager.
    void localGetPictures();

protected:
    QString code() const override;

private:
    TableFrame m_fotos;
};

} // namespace kelvaro
