/*
 * Maps a main category's code to its detail section through a table that pairs each category with
 * a type test. The test guards setHuidige: a record of another type than its category's is turned
 * away before it can become that collection's current one.
 */
#include "views/evenement/EvenementDetail.h"

#include "models/ApplicationModel.h"
#include "models/content/ContentCollection.h"
#include "models/content/MainCategory.h"
#include "vo/content/ContentEtenEnDrinkenVO.h"
#include "vo/content/ContentKindVO.h"

namespace kelvaro {

namespace {

template<typename Kind>
bool isOf(const ContentVO &content)
{
    return dynamic_cast<const Kind *>(&content) != nullptr;
}

struct Deliverable
{
    const MainCategory *category;
    // A plain function pointer, filled from isOf, so one table can test for different types.
    bool (*isKind)(const ContentVO &content);
};

/// The categories whose listings a slide delivers.
const Deliverable deliverables[] = {
    {&categories::activiteiten, &isOf<ContentActiviteitenVO>},
    {&categories::etenEnDrinken, &isOf<ContentEtenEnDrinkenVO>},
    {&categories::bedrijven, &isOf<ContentBedrijvenVO>},
    {&categories::winkelen, &isOf<ContentWinkelenVO>},
};

} // namespace

std::optional<Section> openDetail(ApplicationModel &model, const QString &hoofdcategorieCode,
                                  const std::shared_ptr<ContentVO> &content)
{
    for (const auto &[category, isKind] : deliverables) {
        if (hoofdcategorieCode != category->code)
            continue;
        if (!content || !isKind(*content))
            return std::nullopt;
        // Set before the section is returned, so the caller can navigate at once.
        category->collection(model).setHuidige(content);
        return category->detail;
    }
    return std::nullopt;
}

} // namespace kelvaro
