#pragma once

#include "vo/search/FoundContentVO.h"

// The search of the agenda between two dates, which no control starts.
namespace kelvaro {

/// A search word and the dates between which to look, as YYYY-MM-DD HH:MM:SS.
struct ContentAgendaGetBySearchArgumentEvent
{
    QString argument;
    QString datumVanaf;
    QString datumTot;
};

} // namespace kelvaro
