#pragma once

#include <array>
#include <functional>

#include <QDateTime>
#include <QStringList>
#include <QVariantMap>

namespace vyx {

class ProcessList;

// One row of the identifier-kind page: a kind (ID_NAGLOWEK, 0 for none) and a value.
struct WarunekRodzaju {
    int rodzaj = 0;
    QString wartosc;
};

// The entries of the process filter as the dialog holds them.
struct UstawieniaFiltru {
    bool zakres = true;  // time range
    QDateTime date1;
    QDateTime date2;
    bool program = false;
    int numerProgramu = 0;
    bool numery = false;  // range of process numbers
    int nr1 = 0;
    int nr2 = 0;
    int idSterownika = 0;          // 0: every controller
    bool opcje = false;            // advanced options
    bool stronaKev = false;        // the "KEV-120" page is the active one (else "Идентификация")
    int idOperatora = -1;          // -1: every operator
    std::array<QString, 8> idKev;  // typed texts of the product identifiers 1..8
    std::array<WarunekRodzaju, 12> rodzaje;
    bool lub = false;  // kind rows joined by "lub (or)" (else "i (and)")
};

// The list's SQL with the values of its parameters.
struct ZapytanieFiltru {
    QStringList linie;
    QVariantMap parametry;
};

// The codes of KEV-120 product list n whose name begins with the typed text.
using KodyProduktuFn = std::function<QStringList(int n, const QString& tekst)>;

// The SQL of the process list for the filter's entries: the base line, the ticked
// conditions joined by AND, the KEV-120 product conditions or the identifier-kind groups,
// and the ORDER BY line. Every typed or chosen value is a bound parameter; column names
// come from the row numbers 1..12 alone.
ZapytanieFiltru zapytanieFiltru(const UstawieniaFiltru& u, const KodyProduktuFn& kodyProduktu);

// The 8 LIKE patterns that find `kod` at the start of any 16-character part of an
// identifier text.
std::array<QString, 8> wzorceKodu(const QString& kod);

// A typed text searched as a code: every "X" (either case) stands for one arbitrary
// character.
QString wzorZTekstu(const QString& tekst);

// Gives the list its new SQL and parameters and opens it; false when the opening was cancelled
// or failed (the failure reported by the list), which leaves it closed.
bool zastosujFiltr(ProcessList& lista, const ZapytanieFiltru& z);

}  // namespace vyx
