#include "models/search/SearchManager.h"

#include "utils/Text.h"

namespace kelvaro {

void SearchManager::beginSearch(const QString &typed)
{
    m_searchArgument = Text::trim(typed);
}

} // namespace kelvaro
