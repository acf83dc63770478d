// One refresh of the terminal monitor (TFormKev120's values): 64 identifier part names and
// the operator looked up on an embedded database whose 8 product lists hold 100 entries
// each. Prints the mean refresh time and its share of the 1,200 ms timer period (target:
// under 5 %).
//
//   . scripts/firebird-env; build/bench/ui/bench_terminal_monitor [folder [refreshes]]
#include <cstdio>
#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include "vyx/acquisition/TileModel.h"
#include "vyx/core/db/BaseSchema.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/events/Tdm1Kev.h"
#include "vyx/core/events/Tdm1Nazwy.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "vyx/ui/details/DbTerminalServices.h"
#include "vyx/ui/details/TerminalDetailValues.h"

namespace {

constexpr int kListy = 8;
constexpr int kWpisow = 100;
constexpr double kOkresMs = 1200.0;

// Makes the database in two stages: a plain connection creates the file with the base schema, then
// Tdm1 opens it and the schema start steps bring it up to date. Gives nullptr when the connection
// or the schema chain fails. The folder must exist and hold no vyx3.gdb.
std::unique_ptr<Tdm1> nowaBaza(const QString& folder)
{
    Tdm1Config config;
    config.databaseName = folder + QStringLiteral("/vyx3.gdb");
    config.login.user = QStringLiteral("SYSDBA");
    {
        db::Connection c(db::ConnectionParams{config.databaseName, config.login.user, {}}, db::AttachmentRole::Worker);
        c.createDatabase();
        db::createBaseSchema(c);
        // Detached before gfix runs, because gfix is a process of its own and opens the same file.
        // Asynchronous writes keep the commits that fill the lists from waiting for the disk.
        c.detach();
        QProcess gfix;
        gfix.start(QStringLiteral("gfix"),
                   {QStringLiteral("-write"), QStringLiteral("async"), QStringLiteral("-user"),
                    QStringLiteral("SYSDBA"), config.databaseName});
        gfix.waitForFinished(30000);
    }
    // Stays true unless the chain reports a failure through the callback, which writes to this
    // local by reference.
    bool ok = true;
    Tdm1StartSteps steps;
    schema::installSchemaStartSteps(steps, {}, [&ok](const schema::ChainResult& result) { ok = result.ok(); });
    auto dm = std::make_unique<Tdm1>(config, Tdm1Services{}, steps);
    // `ok` is tested after DataModuleCreate has returned, so a result reported during the start is
    // already in it.
    if (dm->DataModuleCreate() != Tdm1::StartStatus::Connected || !ok)
        return nullptr;
    return dm;
}

// A 16-digit part code, padded with zeros: list 3, entry 47 gives 3047 and so "0000000000003047".
// Entry numbers must stay below 1000, or codes of neighbouring lists would coincide.
QString kod(int lista, int numer)
{
    return QStringLiteral("%1").arg(lista * 1000 + numer, 16, 10, QLatin1Char('0'));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : tmp.path();
    const int odswiezen = argc > 2 ? QByteArray(argv[2]).toInt() : 50;
    QDir().mkpath(folder);
    // Creating a database fails where the file already exists, so one left by an earlier run in
    // the same folder goes first.
    QFile::remove(folder + QStringLiteral("/vyx3.gdb"));
    std::unique_ptr<Tdm1> dm = nowaBaza(folder);
    if (!dm) {
        std::fprintf(stderr, "the database could not be made in %s\n", qPrintable(folder));
        return 1;
    }
    vyx::Tdm1Kev kev(*dm);
    for (int l = 1; l <= kListy; ++l)
        for (int n = 1; n <= kWpisow; ++n)
            if (!kev.DodajIdKEV(l, n, true, QStringLiteral("Nazwa %1/%2").arg(l).arg(n), kod(l, n))) {
                std::fprintf(stderr, "list entry not stored\n");
                return 1;
            }

    // A terminal with eight full identifiers whose parts are all in the lists.
    vyx::KafelekUslugi u;
    // The lookup holds `dm` by reference, so the data module has to outlive the tile that uses it.
    u.nazwaOperatoraKEV = [&dm](const QString& op) { return vyx::Tdm1Nazwy(*dm).NazwaOperatoraKEV(op); };
    vyx::TileModel kafelek(u);
    kafelek.Tag = 1;
    kafelek.setTypSterownika(QStringLiteral("kev120"));
    kafelek.setStanSterownika(10);
    kafelek.Operator = QStringLiteral("0312345678901234");
    for (int r = 1; r <= 8; ++r) {
        QString id;
        // The remainder plus 1 stays in 1..100, so every part names a stored entry: r = 1, s = 1
        // gives entry 19, r = 8, s = 8 gives 144 % 100 + 1 = 45. Steps of 7 make the eight parts
        // of one identifier differ, and together they fill 128 digits.
        for (int s = 1; s <= 8; ++s)
            id += kod(r, (r * 11 + s * 7) % kWpisow + 1);
        kafelek.Identyfikator[r - 1] = id;
    }
    vyx::TerminalDetailValues widok(kafelek, {}, vyx::UslugiTerminalaZBazy(*dm), false, false);
    widok.OdswiezWidok();  // the first refresh reads the settings
    // Checks one cell for the prefix given to the stored names, so that the run does not time
    // lookups that find nothing.
    if (!widok.KomorkiId[1][1].startsWith(QLatin1String("Nazwa "))) {
        std::fprintf(stderr, "the part names were not found: %s\n", qPrintable(widok.KomorkiId[1][1]));
        return 1;
    }
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < odswiezen; ++i)
        widok.OdswiezWidok();
    // A mean over all refreshes, so a single slow one raises it. At 12 ms the share printed is
    // 1.00 %, and the 5 % target is 60 ms.
    const double ms = double(t.nsecsElapsed()) / 1e6 / odswiezen;
    std::printf("terminal monitor refresh: %.2f ms (64 part names and the operator, %d lists of %d entries), "
                "%.2f %% of the %.0f ms timer period (target under 5 %%)\n",
                ms, kListy, kWpisow, 100.0 * ms / kOkresMs, kOkresMs);
    return 0;
}
