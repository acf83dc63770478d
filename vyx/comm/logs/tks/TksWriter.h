#pragma once

#include <array>
#include <functional>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "vyx/core/store/ProcessRules.h"

namespace vyx::tkslog {

// What the walk of a register image asks of the process store.
class TksWriter {
public:
    virtual ~TksWriter() = default;
    virtual int ZnajdzOtwartyProces(int idLogger, int controllerProcNr, const QString& deviceType, double start) = 0;
    virtual int ZnajdzProcesPoNumerze(int idLogger, int controllerProcNr, double start) = 0;
    virtual int DodajNaglowekProcesu(int idLogger, double start, int programNr, int controllerProcNr,
                                     const QStringList& ids1to8)
        = 0;
    // The time of the process's latest stored sample (day serial); 0 without samples.
    virtual double CzasOstatniejProbki(int idProces) = 0;
    virtual bool DodajProbke(const store::PlainSample& sample) = 0;
    virtual bool PoprawOstatniaProbke(const store::PlainSample& sample) = 0;
    virtual void ZamknijProces(int idProces, double end) = 0;
    // True once a statement failed: the walk stops and nothing of it may be kept.
    virtual bool failed() const = 0;
};

struct TksWalkOptions {
    QString deviceType;
    int idLogger = 0;
    bool ldControl = false;             // LD_CONTROL: a sample outside a process continues the last one
    bool splitIdentifier = false;       // PODZIEL_ID_WYROBU
    std::array<int, 8> splitLengths{};  // DLUGOSC_PODZIAL_1..8
    bool dontCheckHeader = false;       // "vyx3.ini" DontCheckHeader = 1
    bool checkNumber = false;           // processes found by number (ZnajdzProcesPoNumerze)
    // Verification of one process: its controller process number; -1 for an import.
    int verifiedNumber = -1;
};

// Progress: the running count and the phase (1, writing to the database).
using TksProgress = std::function<void(int count, int phase)>;

// Result codes of the walk.
inline constexpr int kTksWalkOk = 0;
inline constexpr int kTksWalkStoreFailed = -1;

// Walks one register image from its oldest block around the ring and stores its processes
// and samples through `store`; posts +1 before, +5 every 320 words and +3 at the end, raising
// `count`. Returns 0, or -1 when a header could not be stored or a statement failed (the
// walk stops there; the caller discards what it stored).
int walkTksImage(const QByteArray& image, const TksWalkOptions& options, TksWriter& store, const TksProgress& progress,
                 int& count);

}  // namespace vyx::tkslog
