/*
 * Builds the app's settings from two sources: INI-like files and the command line.
 * readConfiguration() lays a given file over the compiled-in one, and Options::parse() calls it
 * and adds the simulated device, position and picture. Helpers report a bad value as text or as an
 * empty optional, and their callers turn that into a SettingsError that names the file and line or
 * the option. Nothing is returned half read, since the first mistake throws.
 */
#include "app/Settings.h"

#include <QCommandLineParser>
#include <QFile>
#include <QImageReader>

#include <variant>

using namespace Qt::StringLiterals;
using platform::SimulatedDevice;

namespace kelvaro {
namespace {

using C = Configuration;

// Maps "section/key" to the member that it fills. The member's type also picks the check in set():
// a QUrl must be a web address, while a QString is taken as it stands, except for the map's
// centre. A new setting needs only its entry here.
const std::map<QString, std::variant<QUrl C::*, QString C::*>> &keys()
{
    static const std::map<QString, std::variant<QUrl C::*, QString C::*>> keys = {
        {u"server/endpoint"_s, &C::endpoint},
        {u"server/probe"_s, &C::probe},
        {u"feeds/weather"_s, &C::weatherFeed},
        {u"feeds/bus_stops"_s, &C::busStopsFeed},
        {u"feeds/timetable"_s, &C::timetableFeed},
        {u"feeds/tweets"_s, &C::tweetsFeed},
        {u"maps/script"_s, &C::mapsScript},
        {u"maps/page"_s, &C::mapsPage},
        {u"maps/tiles"_s, &C::mapTiles},
        {u"maps/stop_icons"_s, &C::stopIcons},
        {u"maps/default_address"_s, &C::defaultAddress},
        {u"maps/centre"_s, &C::islandCentre},
        {u"bus/operator_email"_s, &C::busOperatorEmail},
        {u"info/helpdesk_email"_s, &C::helpdeskEmail},
        {u"stores/android"_s, &C::androidStorePage},
        {u"stores/ios"_s, &C::iosStorePage},
        {u"tweets/consumer_key"_s, &C::tweetsConsumerKey},
        {u"tweets/consumer_secret"_s, &C::tweetsConsumerSecret},
    };
    return keys;
}

std::optional<platform::Position> toPosition(const QString &text)
{
    bool latitudeOk = false;
    bool longitudeOk = false;
    // The second part is everything after the first comma, so "53.6,5.3" reads as 53.6 and 5.3,
    // while in "1,2,3" the rest "2,3" is no number and the whole is refused.
    const platform::Position position{text.section(u',', 0, 0).toDouble(&latitudeOk),
                                      text.section(u',', 1).toDouble(&longitudeOk)};
    if (latitudeOk && longitudeOk && std::abs(position.latitude) <= 90
        && std::abs(position.longitude) <= 180)
        return position;
    return std::nullopt;
}

/// Answers what is wrong with the key or its value, if anything.
QString set(Configuration &configuration, const QString &key, const QString &value)
{
    const auto found = keys().find(key);
    if (found == keys().end())
        return u"unknown key %1"_s.arg(key);

    if (const auto *text = std::get_if<QString C::*>(&found->second)) {
        // The centre is stored as text, but is checked here so that a bad one is reported with its
        // line.
        if (*text == &C::islandCentre && !toPosition(value))
            return u"%1 is not LAT,LON"_s.arg(key);
        // `text` points to a pointer to member: the inner star gives the member pointer, and `.*`
        // applies it to this configuration.
        configuration.**text = value;
        return {};
    }

    const QUrl url(value, QUrl::StrictMode);
    // A host is asked for separately, because an address can be valid without one.
    if (!url.isValid() || url.host().isEmpty()
        || (url.scheme() != "http"_L1 && url.scheme() != "https"_L1))
        return u"%1 is not an http:// or https:// address"_s.arg(key);
    configuration.*std::get<QUrl C::*>(found->second) = url;
    return {};
}

// QSettings would pass over a mistake in silence, and split a value at its commas.
void readFile(Configuration &configuration, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SettingsError(u"cannot read %1: %2"_s.arg(path, file.errorString()));

    QString section;
    int number = 0;
    for (const QString &untrimmed : QString::fromUtf8(file.readAll()).split(u'\n')) {
        ++number;
        // Trimming also removes the carriage return of files with Windows line ends.
        const QString line = untrimmed.trimmed();
        // Comments take whole lines only; a ; or # further on belongs to the value.
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.sliced(1).chopped(1).trimmed();
            continue;
        }

        const QString problem =
            line.contains(u'=')
                ? set(configuration, section + u'/' + line.section(u'=', 0, 0).trimmed(),
                      line.section(u'=', 1).trimmed())
                : u"expected key=value"_s;
        if (!problem.isEmpty())
            throw SettingsError(u"%1:%2: %3"_s.arg(path, QString::number(number), problem));
    }
}

// Leaves the target at its default when the option is absent. The message lists the choices in the
// map's sorted order, so --os names "android, ios".
template<typename T>
void choose(const QCommandLineParser &parser, const QString &option, T &target,
            const QMap<QString, T> &choices)
{
    if (!parser.isSet(option))
        return;
    if (!choices.contains(parser.value(option)))
        throw SettingsError(u"--%1 takes one of: %2"_s.arg(option, choices.keys().join(", "_L1)));
    target = choices.value(parser.value(option));
}

SimulatedDevice::Profile profileOf(const QCommandLineParser &parser)
{
    using enum SimulatedDevice::System;
    using enum SimulatedDevice::Network;

    SimulatedDevice::Profile profile{.landscape = parser.isSet(u"landscape"_s)};
    choose(parser, u"device"_s, profile.screen,
           {{u"phone"_s, SimulatedDevice::Phone},
            {u"phone-hires"_s, SimulatedDevice::PhoneHiRes},
            {u"tablet"_s, SimulatedDevice::Tablet}});
    choose(parser, u"os"_s, profile.system, {{u"android"_s, Android}, {u"ios"_s, IOS}});
    choose(parser, u"network"_s, profile.network,
           {{u"wifi"_s, Wifi}, {u"lan"_s, Lan}, {u"mobile"_s, Mobile}});
    return profile;
}

} // namespace

Configuration readConfiguration(const QString &file)
{
    Configuration configuration;
    // Both files pass the same checks, and the second replaces only the keys that it names. A null
    // path leaves the compiled-in settings as they are.
    readFile(configuration, u":/app/settings.ini"_s);
    if (!file.isNull())
        readFile(configuration, file);
    return configuration;
}

Options Options::parse(const QStringList &arguments)
{
    // Expects the program's name as the first argument, as QCommandLineParser does.
    QCommandLineParser parser;
    parser.setApplicationDescription(u"The guide to the island of Vorla."_s);
    const auto help = parser.addHelpOption();
    const auto version = parser.addVersionOption();
    parser.addOptions({
        {u"config"_s, u"Settings that replace the ones compiled in."_s, u"file"_s},
        {u"data-dir"_s, u"Where the database is kept."_s, u"dir"_s},
        {u"device"_s, u"The device to play: phone, phone-hires or tablet."_s, u"kind"_s},
        {u"os"_s, u"Its system: android or ios."_s, u"system"_s},
        {u"landscape"_s, u"Start turned."_s},
        {u"position"_s, u"Where the device is."_s, u"lat,lon"_s},
        {u"network"_s, u"Its connection: wifi, lan or mobile."_s, u"kind"_s},
        {u"camera-image"_s, u"A picture that the scanner sees."_s, u"file"_s},
    });
    // parse(), unlike process(), neither prints nor exits on a mistake, which lets it be thrown
    // like the others. It also leaves help and version to the tests below.
    if (!parser.parse(arguments))
        throw SettingsError(parser.errorText());
    // showHelp() and showVersion() end the process, so they come before the checks and files that
    // could still fail.
    if (parser.isSet(help))
        parser.showHelp();
    if (parser.isSet(version))
        parser.showVersion();
    if (!parser.positionalArguments().isEmpty())
        throw SettingsError(u"unexpected argument %1"_s.arg(parser.positionalArguments().first()));

    Options options{
        .configuration = readConfiguration(parser.value(u"config"_s)),
        .dataDirectory = parser.value(u"data-dir"_s),
        .profile = profileOf(parser),
        .position = toPosition(parser.value(u"position"_s)),
        .cameraImage = parser.value(u"camera-image"_s),
    };
    // An absent position and a malformed one both come out empty; only isSet() tells them apart.
    if (parser.isSet(u"position"_s) && !options.position)
        throw SettingsError(u"--position takes LAT,LON, such as 53.6,5.3"_s);
    if (parser.isSet(u"camera-image"_s) && !QImageReader(options.cameraImage).canRead())
        throw SettingsError(u"cannot read the picture %1"_s.arg(options.cameraImage));
    return options;
}

} // namespace kelvaro
