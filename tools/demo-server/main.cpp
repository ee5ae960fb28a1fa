/*
 * Serves the demo island on a local port until SIGINT or SIGTERM arrives, or writes picture files
 * and exits instead. The command line becomes one Options value, which decides between the two:
 * with a save option, the island is built, its files are written and the program ends before a
 * server exists. Otherwise the island is published on the server, the request log is attached, and
 * the main thread sleeps. A runtime_error thrown on the way ends up in main, which prints it and
 * returns a failure code.
 */
#include "demo/DemoServer.h"
#include "demo/island/Island.h"
#include "demo/island/Publish.h"
#include "demo/island/pictures/QrCode.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <csignal>
#include <fstream>
#include <iostream>

using namespace Qt::StringLiterals;

namespace {

// An empty file name means that the option was not given, and switches that output off.
struct Options
{
    quint16 port = 0;
    int listings = 0;
    QString logFile;
    QString qrFile;
    QString picturesFile;
};

Options parseOptions(const QStringList &arguments)
{
    const QCommandLineOption portOption(u"port"_s, u"The port to listen on; 0 takes a free one."_s,
                                        u"number"_s, u"8480"_s);
    const QCommandLineOption listingsOption(
        u"listings"_s, u"Grows the island to this many listings."_s, u"number"_s, u"0"_s);
    const QCommandLineOption logOption(
        u"log"_s, u"Writes the line of each request to this file, not to the standard output."_s,
        u"file"_s);
    const QCommandLineOption qrOption(
        u"save-qr"_s, u"Saves the picture of a valid discount code, and exits."_s, u"file"_s);
    const QCommandLineOption picturesOption(
        u"save-pictures"_s, u"Saves the painted pictures for later runs, and exits."_s, u"file"_s);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Stands in for Kelvaro's publisher, on this machine only."_s);
    const QCommandLineOption helpOption({u"h"_s, u"help"_s}, u"Shows this help."_s);
    parser.addOptions(
        {helpOption, portOption, listingsOption, logOption, qrOption, picturesOption});

    // parse() reports a bad option by its return value, where process() would exit by itself, so
    // this error takes the same way out through main as the others.
    if (!parser.parse(arguments))
        throw std::runtime_error(parser.errorText().toStdString());
    // showHelp() ends the process. It comes before the values are checked, so help still appears
    // beside a bad port number.
    if (parser.isSet(helpOption))
        parser.showHelp();
    if (const QStringList rest = parser.positionalArguments(); !rest.isEmpty())
        throw std::runtime_error("Unexpected argument '" + rest.first().toStdString() + "'.");

    bool ok = false;
    // The conversion enforces the range too: 65536 or -1 clears ok.
    const quint16 port = parser.value(portOption).toUShort(&ok);
    if (!ok)
        throw std::runtime_error("--port takes a number from 0 to 65535.");
    const int listings = parser.value(listingsOption).toInt(&ok);
    // toInt() accepts -5, so the sign needs its own test.
    if (!ok || listings < 0)
        throw std::runtime_error("--listings takes a number.");
    return {port, listings, parser.value(logOption), parser.value(qrOption),
            parser.value(picturesOption)};
}

void saveFiles(const Options &options, const demo::Island &island)
{
    // Both files can be saved in one run. If this one fails, the exception skips the pictures.
    if (!options.qrFile.isEmpty()) {
        // De Kotter's code: the first event's first listing, on the slide after its poster.
        const auto code =
            island.records(u"content_evenement"_s).first().value(u"qr_code_tekst_4"_s);
        if (!demo::qrCodePicture(code.toString()).save(options.qrFile))
            throw std::runtime_error("Cannot write " + options.qrFile.toStdString());
    }
    if (!options.picturesFile.isEmpty()) {
        // A first start asks for these too.
        island.nextCollagePictures({});
        if (!demo::savePaintedPictures(options.picturesFile))
            throw std::runtime_error("Cannot write " + options.picturesFile.toStdString());
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Blocked before any thread starts, so that only sigwait receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit this mask from their creator. A signal during start-up stays pending until
    // sigwait takes it.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const QCoreApplication application(argc, argv);
    try {
        const Options options = parseOptions(QCoreApplication::arguments());
        demo::Island island([] { return QDateTime::currentDateTime(); }, options.listings);
        if (!options.qrFile.isEmpty() || !options.picturesFile.isEmpty()) {
            saveFiles(options, island);
            return EXIT_SUCCESS;
        }

        // One line a request, so that one can follow what the app asks. The server writes it
        // before it answers: a reader that falls behind would hold up every request.
        std::ofstream logFile;
        if (!options.logFile.isEmpty()) {
            logFile.open(options.logFile.toStdString(), std::ios::trunc);
            if (!logFile)
                throw std::runtime_error("Cannot write " + options.logFile.toStdString());
        }
        std::ostream &log = options.logFile.isEmpty() ? std::cout : logFile;

        // Declared after the log stream and so destroyed before it, as the observer keeps a
        // reference to that stream.
        demo::DemoServer server(options.port);
        demo::publish(island, server);
        server.setObserver([&log](const demo::Call &call) {
            const QString arguments = QVariant(call.arguments).toStringList().join(", "_L1);
            // A target "a" with the arguments "x" and "y" gives "a(x, y)", the part in brackets
            // cut to 120 characters. Without a method, the target stands alone.
            const QString line = call.method.isEmpty()
                                     ? call.target
                                     : u"%1(%2)"_s.arg(call.target, arguments.left(120));
            log << line.toStdString() << std::endl;
        });
        // Goes to the standard output even with a log file, and tells which port was taken when 0
        // was asked for.
        std::cout << "Listening on " << server.url().toString().toStdString() << std::endl;

        int received = 0;
        sigwait(&stopSignals, &received);
        return EXIT_SUCCESS;
    } catch (const std::runtime_error &error) {
        std::cerr << "kelvaro-demo-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
