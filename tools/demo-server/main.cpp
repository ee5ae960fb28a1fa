#include "demo/DemoServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <csignal>
#include <iostream>

using namespace Qt::StringLiterals;

namespace {

quint16 parsePort(const QStringList &arguments)
{
    const QCommandLineOption portOption(u"port"_s, u"The port to listen on; 0 takes a free one."_s,
                                        u"number"_s, u"8480"_s);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Stands in for Kelvaro's publisher, on this machine only."_s);
    const QCommandLineOption helpOption({u"h"_s, u"help"_s}, u"Shows this help."_s);
    parser.addOptions({helpOption, portOption});

    if (!parser.parse(arguments))
        throw std::runtime_error(parser.errorText().toStdString());
    if (parser.isSet(helpOption))
        parser.showHelp();
    if (const QStringList rest = parser.positionalArguments(); !rest.isEmpty())
        throw std::runtime_error("Unexpected argument '" + rest.first().toStdString() + "'.");

    bool ok = false;
    const quint16 port = parser.value(portOption).toUShort(&ok);
    if (!ok)
        throw std::runtime_error("--port takes a number from 0 to 65535.");
    return port;
}

} // namespace

int main(int argc, char **argv)
{
    // Blocked before any thread starts, so that only sigwait receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const QCoreApplication application(argc, argv);
    try {
        demo::DemoServer server(parsePort(QCoreApplication::arguments()));
        std::cout << "Listening on " << server.url().toString().toStdString() << std::endl;

        int received = 0;
        sigwait(&stopSignals, &received);
        return EXIT_SUCCESS;
    } catch (const std::runtime_error &error) {
        std::cerr << "kelvaro-demo-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
