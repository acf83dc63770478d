#pragma once

#include <cstdint>
#include <functional>

#include <QString>

#include "vyx/comm/commands/ZegarSterownika.h"
#include "vyx/comm/logs/KeptWriters.h"

namespace vyx {
class TFkomunikacja;
struct TRekordOdczytu;
}  // namespace vyx

// The log read of one device family as the log-read thread runs it (TThreadVYXReadlog):
// the thread opens the reader's process store, hands it with the controller's address to
// czytaj() and, whatever the run did, gives the store back; a store that failed (result
// 200, or czytaj() raised) is not kept for the next run. The family's differences (what
// it reads, how it stores it, how its outcome becomes the thread's result) are the
// reader's.
namespace vyx::logread {

// What one run gets from its thread.
struct LogReadRun {
    TFkomunikacja& port;
    int numerCom = 0;          // LOGGERS.COM
    std::uint8_t adresRS = 0;  // LOGGERS.ADDRESS485
    int predkosc = 0;          // LOGGERS.BAUDRATE (bit/s)
    KeptWriters& magazyny;     // the reader's connection and the writers kept on it
    TRekordOdczytu& rekord;    // the read record, handed back when the thread ends
    // Progress: the running count and the phase (the thread reports it and pauses).
    std::function<void(int licznik, int faza)> postep;
    // A line for the debug log.
    std::function<void(const QString& linia)> debug;
    // Set by the reader when what it read could not be stored: what was not stored and
    // why (the store's own message), for the run log and the controller's tile.
    QString bladZapisu;

    // The transaction parameters of the controller's line (UstawParametryTransmisji).
    TParamTrans parametry() const { return UstawParametryTransmisji(numerCom, predkosc); }
};

class LogFamilyReader {
public:
    virtual ~LogFamilyReader() = default;

    // One run over the opened store: the thread's result (200: the store failed). May
    // raise: the result is then 200.
    virtual int czytaj(LogReadRun& run) = 0;
    // Whether the result also goes into the read record (WynikOdczytu, the controller id
    // kept), 200 included when the store could not be opened.
    virtual bool wynikWRekordzie() const { return false; }
    // The name the thread marks the run with in the debug log (" : <name> " before,
    // " : Po <name> " after); none when empty.
    virtual QString znacznikSladu() const { return {}; }

protected:
    // A run whose rows were rolled back: the debug line (" : <co> not stored: <blad> ") and
    // the run's bladZapisu ("<co> not stored: <blad>"); nothing when `blad` is empty.
    static void sladBledu(LogReadRun& run, const QString& co, const QString& blad)
    {
        if (blad.isEmpty())
            return;
        run.bladZapisu = co + QStringLiteral(" not stored: ") + blad;
        if (run.debug)
            run.debug(QStringLiteral(" : ") + run.bladZapisu + QLatin1Char(' '));
    }
};

}  // namespace vyx::logread
