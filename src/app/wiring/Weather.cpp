/*
 * Registers the weather forecast, tide, island information and tweets with the context. Services
 * are mapped behind their interfaces, and signals and events are tied to the commands that call
 * them. The three screens each get a Section and a view name, while the about popup gets a name
 * only.
 */
#include "app/ContextMain.h"
#include "controller/info/InfoCommands.h"
#include "controller/weather/WeatherCommands.h"
#include "messages/info/InfoSignals.h"
#include "messages/sync/SyncSignals.h"
#include "models/info/Tweets.h"
#include "models/info/TwitterManager.h"
#include "services/info/InformatieKelvaroService.h"
#include "services/info/TwitterService.h"
#include "services/weather/WeersvoorspellingService.h"
#include "views/info/InformationMediator.h"
#include "views/info/TweetsListMediator.h"
#include "views/weather/WeersvoorspellingMediator.h"

namespace kelvaro {

void ContextMain::wireWeather()
{
    m_injector.mapSingleton<TweetCollection>();
    m_injector.mapSingleton<TwitterManager>();

    // The info commands call methods of IInformatieKelvaroService and ITwitterService, so those
    // interfaces, not the classes, have to be the keys here.
    m_injector.mapSingleton<IWeersvoorspellingService, WeersvoorspellingService>();
    m_injector.mapSingleton<IInformatieKelvaroService, InformatieKelvaroService>();
    m_injector.mapSingleton<ITwitterService, TwitterService>();

    // clang-format off
    m_commands.mapSignal<WeersvoorspellingReadLatestForecastSignal, WeersvoorspellingReadLatestForecastCommand>();
    m_commands.mapEvent<WeersvoorspellingGetEvent, WeersvoorspellingGetDagCommand>();
    m_commands.mapEvent<GetijGetEvent, GetijGetDagCommand>();
    // Refresh and reload differ in their source: the refresh command calls serverGet on the
    // information service, and the reload command on the next line calls localGet.
    m_commands.mapSignal<InformatieKelvaroRefreshSignal, InformatieKelvaroRefreshCommand>();
    m_commands.mapSignal<InformatieKelvaroReloadSignal, InformatieKelvaroReloadCommand>();
    m_commands.mapSignal<TweetsShowSignal, TweetsShowCommand>();
    // clang-format on

    mapScreen<InformationMediator>(Section::VIEW_INFORMATION, "InformationView");
    mapPopup<PopupAboutMediator>("PopupAboutView");
    mapScreen<TweetsListMediator>(Section::VIEW_TWEETS, "TweetsListView");
    mapScreen<WeersvoorspellingMediator>(Section::VIEW_WEERSVOORSPELLING, "WeersvoorspellingView");
}

} // namespace kelvaro
