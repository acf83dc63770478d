// A look at a terminal configuration read: a sample configuration is written to a
// simulated KEV-120 on an in-memory line, read back with CzytajDaneTerminala (identifier
// lists mirrored into an embedded database in a temporary folder) and printed. Not a test;
// run it by hand with the embedded engine's set-up of the build, e.g.
//   FIREBIRD=build/firebird/conf FIREBIRD_LOCK=build/firebird/lock build/tests/vyx/comm/terminal_look
#include <cstdio>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "common/platform/Timing.h"
#include "sim/MemoryPort.h"
#include "sim/PersonalityFactory.h"
#include "sim/SimBus.h"
#include "tests/vyx/core/events/TestDatabase.h"
#include "vyx/comm/commands/DaneTerminala.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/commands/TransferTerminala.h"
#include "vyx/core/events/Tdm1Kev.h"

using namespace vyx;

namespace {

// Writes the configuration from sample() to the simulated terminal, reads it back over the same
// link into an empty record and prints what arrived, so the two can be compared by eye. main
// builds the chain in the order it is needed: folder, database, bus with its device, then the
// link; the write must precede the read. The exit code reflects the two transfer results, not
// whether the contents agree.
void print(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
}

TDaneTerminala sample()
{
    TDaneTerminala d;
    d.Nazwa = QStringLiteral("Rozbior 1");
    d.Nazwa2 = QStringLiteral("Hala B");
    d.UstawienieA = 3;
    // Lists 0 and 2 are filled and list 1 stays empty, so a read that shifts the lists would show.
    // The codes match their declared lengths: 8 digits for list 0, 6 for list 2, leading zeros
    // included.
    d.NazwyList[0] = QStringLiteral("Partia");
    d.DlugosciKodow[0] = 8;
    d.NazwyList[2] = QStringLiteral("Klient");
    d.DlugosciKodow[2] = 6;
    d.Listy[0][0] = {QStringLiteral("12345678"), QStringLiteral("Schab")};
    d.Listy[0][1] = {QStringLiteral("00000042"), QStringLiteral("Boczek")};
    d.Listy[2][0] = {QStringLiteral("000777"), QStringLiteral("Sklep 7")};
    d.Operatorzy[0] = {1, QStringLiteral("Kowalski"), QStringLiteral("1234")};
    d.Operatorzy[1] = {1, QStringLiteral("Nowak"), QStringLiteral("0042")};
    d.WyborZapisu = 0x07;
    d.MaskaList = 1u << 3;
    return d;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // Creation is tried only in a valid folder; either failure leaves dm null and ends the program
    // with 1. dir is declared first, so the folder is removed after the database object is gone.
    std::unique_ptr<Tdm1> dm = dir.isValid() ? nowaBazaTestowa(dir.path()) : nullptr;
    if (!dm) {
        print(QStringLiteral("no database in %1").arg(dir.path()));
        return 1;
    }
    vyx::Tdm1Kev kev(*dm);
    sim::SimBus bus;
    constexpr std::uint8_t kAddress = 4;
    bus.addDevice(kAddress, sim::createPersonality("kev120"));
    platform::ManualTiming clock;
    TFkomunikacja kom(PortOptions{}, std::make_unique<sim::MemoryPort>(bus), true, clock);

    const int written
        = ZapiszDaneTerminala(kom, 2, kAddress, {}, sample(), QStringLiteral("kev120"), 1, 19200, kStronaTerminali);
    TDaneTerminala d;
    // The type is given in capitals here and in small letters for the write, so both spellings are
    // exercised.
    const int read
        = CzytajDaneTerminala(kom, 2, kAddress, {}, d, QStringLiteral("KEV120"), 1, 19200, kev, kStronaTerminali);
    print(QStringLiteral("write: %1, read: %2").arg(written).arg(read));
    print(QStringLiteral("terminal: \"%1\" / \"%2\", setting A %3, B %4, counter %5, version \"%6\"")
              .arg(d.Nazwa, d.Nazwa2)
              .arg(d.UstawienieA)
              .arg(d.UstawienieB)
              .arg(d.Licznik)
              .arg(d.Wersja));
    for (int n = 0; n < kTerminalLists; ++n) {
        // Lists without a name are skipped, and numbering starts at 1: index 2 prints as list 3.
        if (d.NazwyList[size_t(n)].isEmpty())
            continue;
        print(QStringLiteral("list %1: \"%2\", code length %3")
                  .arg(n + 1)
                  .arg(d.NazwyList[size_t(n)])
                  .arg(d.DlugosciKodow[size_t(n)]));
        // At most three entries are shown, blank ones included, to keep the output short.
        for (size_t i = 0; i < 3 && i < d.Listy[size_t(n)].size(); ++i)
            print(QStringLiteral("  %1: %2 \"%3\"").arg(i).arg(d.Listy[size_t(n)][i].Kod, d.Listy[size_t(n)][i].Nazwa));
    }
    for (size_t i = 0; i < d.Operatorzy.size(); ++i) {
        const TOperatorTerminala& o = d.Operatorzy[i];
        // An operator is listed if either the flag or the name is set, so a half-filled entry
        // remains visible. The PIN is masked.
        if (o.Flaga != 0 || !o.Nazwa.isEmpty())
            print(QStringLiteral("operator %1: flag %2, \"%3\", PIN **").arg(i).arg(o.Flaga).arg(o.Nazwa));
    }
    return read == 0 && written == 0 ? 0 : 1;
}
