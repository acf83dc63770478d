// devsim: starts simulated devices from a JSON scenario (see sim/Scenario.h),
// prints one line "<name>=<pseudo-terminal>" per simulated line, one line
// "<name>=<host>:<port>" per LAN adapter and then "ready", and serves until SIGINT or SIGTERM. With --journal it prints every
// request seen, with its reply, when it ends.
// `devsim --fixed-times scenario.json` serves nothing: it prints the scenario with
// the times of the devices' logs fixed from now on (Scenario::withFixedTimes).

#include <csignal>
#include <cstdio>

#include <QCoreApplication>
#include <QFile>

#include "common/text/TextUtils.h"
#include "sim/Scenario.h"

int main(int argc, char** argv)
{
    // Block the stop signals before any thread starts, then wait for them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool printJournal = args.removeAll(QStringLiteral("--journal")) > 0;
    const bool fixTimes = args.removeAll(QStringLiteral("--fixed-times")) > 0;
    if (args.size() != 1) {
        std::fprintf(stderr,
                     "usage: devsim [--journal] scenario.json\n"
                     "       devsim --fixed-times scenario.json\n");
        return 2;
    }
    QFile file(args.first());
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "devsim: cannot read %s\n", qPrintable(args.first()));
        return 2;
    }
    if (fixTimes) {
        const QByteArray fixed = sim::Scenario::withFixedTimes(file.readAll(), QDateTime::currentDateTime());
        if (fixed.isEmpty()) {
            std::fprintf(stderr, "devsim: %s is not a JSON object\n", qPrintable(args.first()));
            return 1;
        }
        std::fwrite(fixed.constData(), 1, static_cast<size_t>(fixed.size()), stdout);
        return 0;
    }
    sim::Scenario scenario;
    QString error;
    if (!scenario.load(file.readAll(), &error) || !scenario.start(&error)) {
        std::fprintf(stderr, "devsim: %s\n", qPrintable(error));
        return 1;
    }
    for (auto& line : scenario.lines())
        std::printf("%s=%s\n", qPrintable(line.name), qPrintable(line.endpoint->slavePath()));
    for (auto& lan : scenario.lans())
        std::printf("%s=%s:%u\n", qPrintable(lan.name), qPrintable(lan.endpoint->host()), lan.endpoint->port());
    std::printf("ready\n");
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
    scenario.stop();

    for (auto& line : scenario.lines()) {
        if (!line.link.isEmpty())
            QFile::remove(line.link);
        if (!printJournal)
            continue;
        for (const auto& e : line.bus->journal().entries())
            std::printf("%s %lld M: %sS: %s\n", qPrintable(line.name), static_cast<long long>(e.elapsedMs),
                        qPrintable(text::TekstHex(e.request)), qPrintable(text::TekstHex(e.reply)));
    }
    if (printJournal) {
        for (auto& lan : scenario.lans())
            for (const auto& e : lan.bus->journal().entries()) {
                if (e.kind == sim::JournalEntry::Kind::Connection)
                    std::printf("%s %lld connection\n", qPrintable(lan.name), static_cast<long long>(e.elapsedMs));
                else
                    std::printf("%s %lld M: %sS: %s\n", qPrintable(lan.name), static_cast<long long>(e.elapsedMs),
                                qPrintable(text::TekstHex(e.request)), qPrintable(text::TekstHex(e.reply)));
            }
    }
    std::fflush(stdout);
    return 0;
}
