#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include <QString>
#include <QStringList>

#include "vyx/comm/link/ControllerPortParams.h"

class TFkomunikacja;
class Tdm1;

namespace vyx {

class RekordTks2100;

// The program names of a TKS-type controller (NAZWY_PROGRAMOW) as its program names page
// keeps them, and the 12 step names of a TKS 2100 (NAZWY_KROKOW). Every value is bound.
namespace NazwyProgramowTks {

// The grid's statement (parameter STER: the controller number).
inline constexpr const char* kZapytanie = "select * from NAZWY_PROGRAMOW where ID_LOGGER= :STER\norder by NR_PROGRAMU";
inline constexpr int kKrokiTks2100 = 12;
inline constexpr int kProgramyTks2100 = 50;
// Rows below this number name a slot of the TKS 2100 program record.
inline constexpr int kGranicaSlotow = 55;

// The estimated time as the grid shows it: "%d:%2.2d" of minutes div 60 and mod 60.
QString CzasSzacowany(const QVariant& minuty);

// One more than the highest number among the controller's global rows (ID_PROCES 0 or
// NULL); 1 without one. Throws db::Error.
int nastepnyNumer(Tdm1& dm, qint32 idLogger);
// A global row of that number exists. Throws db::Error.
bool jestProgram(Tdm1& dm, qint32 idLogger, int numer);
// Any row of that number exists (whatever its process key). Throws db::Error.
bool jestWiersz(Tdm1& dm, qint32 idLogger, int numer);
// Deletes every row of the number, of every ID_PROCES, in one transaction.
bool usun(Tdm1& dm, qint32 idLogger, int numer, QString* blad = nullptr);

// The 12 step names: the stored global name of step n when there is one and it is not
// empty, else the built-in name of step n for the device type. Throws db::Error.
QStringList NazwyKrokow(Tdm1& dm, qint32 idLogger, const QString& typ);
// Stores the 12 names in one transaction (each step's global rows replaced).
bool ZapiszNazwyKrokow(Tdm1& dm, qint32 idLogger, const QStringList& nazwy, QString* blad = nullptr);

}  // namespace NazwyProgramowTks

// The read of the 50 programs of a TKS 2100 into the TKS 2100 program record, each
// program's name stored (updated when the controller has a row of that number, else
// inserted) as soon as the program was read. No window: the page follows it through the
// callbacks.
struct OdczytProgramowTks2100 {
    TFkomunikacja* kom = nullptr;
    Tdm1* dm = nullptr;
    RekordTks2100* rekord = nullptr;
    qint32 idLogger = 0;
    std::uint8_t adres = 1;
    TParamTrans param;
    std::function<void()> zdarzenia;  // before each program: window events
    std::function<void()> postep;     // after each stored program
    // Runs one device call (the page: on a worker while its events run). Unset: in place.
    std::function<void(const std::function<void()>&)> naLaczu;

    // 0 when all 50 were read; otherwise the failing transfer's result (the programs before
    // it stay read and stored). A refused name store is reported through `blad` and the read goes on.
    int czytaj(QString* blad = nullptr) const;
};

}  // namespace vyx
