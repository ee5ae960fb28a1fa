#pragma once

#include "vo/Vo.h"

namespace kelvaro {

/// The server has deleted the row `id` of a table.
struct DeleteHistoryVO : record::Record
{
    quint32 delete_history_id = 0;
    /// The server's name for the table, such as "CONTENT".
    QString tablename;
    quint32 id = 0;

    static const record::Type &type()
    {
        using R = DeleteHistoryVO;
        static const auto type =
            record::Type::of<R>("DeleteHistoryVO", {
                                                       {"delete_history_id", &R::delete_history_id},
                                                       {"tablename", &R::tablename},
                                                       {"id", &R::id},
                                                   });
        return type;
    }
};

} // namespace kelvaro
