#include "views/evenement/EvenementDetail.h"

#include "messages/Constants.h"
#include "models/ApplicationModel.h"
#include "models/content/KindCollections.h"

namespace kelvaro {

namespace {

template<typename Kind>
std::optional<Section> open(KindCollection<Kind> &collection, Section section,
                            const std::shared_ptr<ContentVO> &content)
{
    if (!std::dynamic_pointer_cast<Kind>(content))
        return std::nullopt;
    collection.setHuidige(content);
    return section;
}

} // namespace

std::optional<Section> openDetail(ApplicationModel &model, const QString &hoofdcategorieCode,
                                  const std::shared_ptr<ContentVO> &content)
{
    namespace C = Constants;
    if (hoofdcategorieCode == C::HOOFDCATEGORIE_CONTENT_ACTIVITEITEN)
        return open(model.contentActiviteitenCollection, Section::VIEW_DETAIL_CONTENT_ACTIVITEITEN,
                    content);
    if (hoofdcategorieCode == C::HOOFDCATEGORIE_CONTENT_ETEN_EN_DRINKEN)
        return open(model.contentEtenEnDrinkenCollection,
                    Section::VIEW_DETAIL_CONTENT_ETEN_EN_DRINKEN, content);
    if (hoofdcategorieCode == C::HOOFDCATEGORIE_CONTENT_BEDRIJVEN)
        return open(model.contentBedrijvenCollection, Section::VIEW_DETAIL_CONTENT_BEDRIJVEN,
                    content);
    if (hoofdcategorieCode == C::HOOFDCATEGORIE_CONTENT_WINKELEN)
        return open(model.contentWinkelenCollection, Section::VIEW_DETAIL_CONTENT_WINKELEN,
                    content);
    return std::nullopt;
}

} // namespace kelvaro
