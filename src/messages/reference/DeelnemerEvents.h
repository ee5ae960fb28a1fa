#pragma once

#include "vo/reference/MailMessageVO.h"

#include <memory>

namespace kelvaro {

struct DeelnemerVO;

/// A participant that the table lacks gets no answer.
struct DeelnemerGetByIDEvent
{
    quint32 deelnemer_id = 0;
};

/// Every listener hears it, whoever asked.
struct DeelnemerLoadedEvent
{
    std::shared_ptr<DeelnemerVO> deelnemer;
};

struct DeelnemerSendMailEvent
{
    MailMessageVO message;
};

} // namespace kelvaro
