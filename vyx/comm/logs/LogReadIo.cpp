/*
 * Supplies the page read with its progress, and the pieces the retry loop of zapiszWTransakcji
 * calls between tries. There a caught exception is turned into a text and a retry flag, the
 * program's end is checked, and only then is the pause taken.
 */
#include "vyx/comm/logs/LogReadIo.h"

#include <chrono>
#include <thread>

#include "common/platform/ProgramEnd.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/logs/LogStore.h"
#include "vyx/core/TextLogs.h"
#include "vyx/core/db/Error.h"

namespace vyx::logread {

std::function<void(const QByteArray& bytes)> zrzutDoPliku(const QString& plik)
{
    return [plik](const QByteArray& bajty) { vyx::DopiszHexDoPliku(bajty, plik); };
}

int czytajStroneZPostepem(const LogReadIo& io, int& count, const std::function<int(QByteArray&)>& czytaj,
                          QByteArray& bytes)
{
    count += 500;
    if (io.postep)
        io.postep(count, 0);
    const int wynik = czytaj(bytes);
    // A failed read leaves `count` raised by 500 only, with no dump and no phase 1 report.
    if (wynik != 0)
        return wynik;
    if (io.zapiszZrzut)
        io.zapiszZrzut(bytes);
    count += 500;
    if (io.postep)
        io.postep(count, 1);
    return 0;
}

std::function<void(int ms)> pauzaPortu(TFkomunikacja& port)
{
    // Holds the port by reference, so the port must outlive the returned function.
    return [&port](int ms) { port.timing().sleepMs(ms); };
}

BladZapisu bladZapisu(const std::exception& ex)
{
    // Only the two known types can ask for a new try; simplified() folds line breaks so the text
    // fits one log line.
    if (const auto* s = dynamic_cast<const LogStoreFailure*>(&ex))
        return {QString::fromUtf8(s->what()).simplified(), s->transient};
    if (const auto* d = dynamic_cast<const db::Error*>(&ex))
        return {d->message().simplified(), d->isRowConflict()};
    return {QString::fromLocal8Bit(ex.what()).simplified(), false};
}

void pauzaMiedzyProbami(const std::function<void(int ms)>& pauza, int ms)
{
    // With five tries the waits are 100, 200, 400 and 800 ms.
    if (pauza)
        pauza(ms);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool zapisPrzerwany()
{
    return platform::programEnding();
}

}  // namespace vyx::logread
