#pragma once

#include "messages/Section.h"

#include <QString>

#include <memory>
#include <optional>

namespace kelvaro {

class ApplicationModel;
struct ContentVO;

/// Makes a slide's listing the current one of its kind and gives that kind's detail screen, when
/// the main category is one whose listings a slide delivers and the record is of its kind.
std::optional<Section> openDetail(ApplicationModel &model, const QString &hoofdcategorieCode,
                                  const std::shared_ptr<ContentVO> &content);

} // namespace kelvaro
