/*
 * Gives the steps of start-up and synchronisation a signal type each, so that the type tells which
 * step is wanted. The groups differ in how a step reports back: the answering events name a
 * TableName or a Data value, not the signal, so answers have to be matched by that value. Table
 * check, refresh and load each have one event for a finished step and another for a failed one.
 */
#pragma once

#include "framework/Signal.h"

#include <QString>

// What the sequencers ask for. A signal with a text carries a main-category code.
// clang-format off
namespace kelvaro {

// Start-up
struct DatabaseDropPreviousSignal : framework::Signal<> {};
struct DatabaseInitSignal : framework::Signal<> {};
// The creation announces itself through DataRefreshingEvent, whose dataName then holds an
// ApplicationStatus instead of a Data value.
struct DatabaseCreateSignal : framework::Signal<> {};
struct DatabaseRefreshStartSignal : framework::Signal<> {};
struct SettingInitSignal : framework::Signal<> {};
struct SettingVersieUpdateSignal : framework::Signal<> {};
struct SettingSetTijdstipLaatsteUpdateSignal : framework::Signal<> {};
struct SettingGetTijdstipLaatsteUpdateSignal : framework::Signal<> {};
struct FilterInitializeSignal : framework::Signal<> {};
struct ContentEvenementCheckSignal : framework::Signal<> {};

// Table check: answered by TableCheckedEvent or TableCheckFailedEvent
struct DeleteHistoryCheckTableSignal : framework::Signal<> {};
// A missing table is no failure here: TableCheckedEvent then reports it as empty, and
// TableCheckFailedEvent is left for a count that failed for another reason.
struct AppartementencomplexCheckTableSignal : framework::Signal<> {};
struct BungalowparkCheckTableSignal : framework::Signal<> {};
struct LokatieCheckTableSignal : framework::Signal<> {};
struct DeelnemerCheckTableSignal : framework::Signal<> {};
struct SettingCheckTableSignal : framework::Signal<> {};
struct HoofdcategorieCheckTableSignal : framework::Signal<> {};
struct SubcategorieCheckTableSignal : framework::Signal<> {};
struct IndelingCheckTableSignal : framework::Signal<> {};
struct SubindelingCheckTableSignal : framework::Signal<> {};
struct ContentStandaardFilterCheckTableSignal : framework::Signal<> {};
struct ContentCheckTableSignal : framework::Signal<> {};
// One type serves the separate kinds: the text, such as "AGENDA", says which one is meant, while
// the answer names a TableName.
struct ContentSpecifiekCheckTableSignal : framework::Signal<QString> {};

// Refresh chain: answered by DataRefreshedEvent or DataRefreshFailedEvent
struct DeleteHistoryRefreshSignal : framework::Signal<> {};
// DataRefreshedEvent means only that the step is over: an answer that could not be written also
// ends in it, with DataNotStoredEvent sent first.
struct LokatieRefreshSignal : framework::Signal<> {};
struct DeelnemerRefreshSignal : framework::Signal<> {};
struct BungalowparkRefreshSignal : framework::Signal<> {};
struct AppartementencomplexRefreshSignal : framework::Signal<> {};
struct HoofdcategorieRefreshSignal : framework::Signal<> {};
struct SubcategorieRefreshSignal : framework::Signal<> {};
struct IndelingRefreshSignal : framework::Signal<> {};
struct SubindelingRefreshSignal : framework::Signal<> {};
struct ContentStandaardFilterRefreshSignal : framework::Signal<> {};
struct InformatieKelvaroRefreshSignal : framework::Signal<> {};
struct ContentRefreshSignal : framework::Signal<> {};
struct ContentSpecifiekRefreshSignal : framework::Signal<QString> {};
struct QrCodeScannedRefreshSignal : framework::Signal<> {};
// From here to the end of the group the names lack "Refresh", but the steps are answered by the
// same two events.
struct CollageGetNextPicturesSignal : framework::Signal<> {};
struct ConnexxionVertrektijdTruncateTableSignal : framework::Signal<> {};
struct WeersvoorspellingReadLatestForecastSignal : framework::Signal<> {};
struct VorlaHopperReadBusstopsSignal : framework::Signal<> {};

// Load chain: answered by DataLoadedEvent or DataLoadFailedEvent
struct LokatieReloadSignal : framework::Signal<> {};
// After a failed load the rows of the earlier one stay in memory, so DataLoadFailedEvent does not
// mean an empty collection.
struct BungalowparkReloadSignal : framework::Signal<> {};
struct AppartementencomplexReloadSignal : framework::Signal<> {};
struct HoofdcategorieReloadSignal : framework::Signal<> {};
struct SubcategorieReloadSignal : framework::Signal<> {};
struct IndelingReloadSignal : framework::Signal<> {};
struct SubindelingReloadSignal : framework::Signal<> {};
struct InformatieKelvaroReloadSignal : framework::Signal<> {};
struct CollageFotoReloadSignal : framework::Signal<> {};
struct VorlaHopperReloadSignal : framework::Signal<> {};
struct ContentStandaardFilterReloadSignal : framework::Signal<> {};

// Delete pass: answered by DataDeleteCheckedEvent
struct ContentDataDeleteCheckSignal : framework::Signal<> {};
// The code goes out with the signal, but DataDeleteCheckedEvent brings back only a Data value.
struct ContentSpecifiekDataDeleteCheckSignal : framework::Signal<QString> {};
struct IndelingDataDeleteCheckSignal : framework::Signal<> {};
struct SubcategorieDataDeleteCheckSignal : framework::Signal<> {};
struct ContentStandaardFilterDataDeleteCheckSignal : framework::Signal<> {};

} // namespace kelvaro
// clang-format on
