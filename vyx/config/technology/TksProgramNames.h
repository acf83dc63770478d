#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include <QString>
#include <QStringList>

#include "vyx/comm/link/ControllerPortParams.h"
#include "vyx/core/dictionaries/TksProgramNameRows.h"

class Tdm1;

namespace db {
class Transaction;
}

namespace vyx {
class TFkomunikacja;

class Tks2100Record;

// The program names of a TKS-type controller beside their rows (TksProgramNameRows).
namespace NazwyProgramowTks {

inline constexpr int kProgramyTks2100 = 50;
// Rows below this number name a slot of the TKS 2100 program record.
inline constexpr int kGranicaSlotow = 55;

// The estimated time as the grid shows it: "%d:%2.2d" of minutes div 60 and mod 60.
QString CzasSzacowany(const QVariant& minuty);

}  // namespace NazwyProgramowTks

// Program n's name stored with the controller's row: updated when the row has one of that
// number, else inserted. False with the reason.
bool ZapiszNazweProgramuTks(Tdm1& dm, qint32 idLogger, int n, const QString& nazwa, QString* blad = nullptr);
// The same in the caller's transaction `t`, not committed: the refusal, else empty; a
// database error is thrown.
QString ZapiszNazweProgramuTks(db::Transaction& t, Tdm1& dm, qint32 idLogger, int n, const QString& nazwa);

// The read of the 50 programs of a TKS 2100 into the TKS 2100 program record, each
// program's name stored (updated when the controller has a row of that number, else
// inserted) as soon as the program was read. No window: the page follows it through the
// callbacks.
struct OdczytProgramowTks2100 {
    TFkomunikacja* kom = nullptr;
    Tdm1* dm = nullptr;
    Tks2100Record* rekord = nullptr;
    qint32 idLogger = 0;
    std::uint8_t adres = 1;
    TParamTrans param;
    std::function<void()> zdarzenia;  // before each program: window events
    std::function<void()> postep;     // after each stored program
    // Runs one device call (the page: on a worker while its events run). Unset: in place.
    std::function<void(const std::function<void()>&)> naLaczu;
    // Stores program n's name as read (the page: with the row, or at OK when the form names
    // another connection); false with the reason. Unset: stored with the row at once.
    std::function<bool(int n, const QString& nazwa, QString* blad)> zapiszNazwe;

    // 0 when all 50 were read; otherwise the failing transfer's result (the programs before
    // it stay read and stored). A refused name store is reported through `blad` and the read goes on.
    int czytaj(QString* blad = nullptr) const;
};

}  // namespace vyx
