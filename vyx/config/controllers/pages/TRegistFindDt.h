#pragma once

#include <functional>

#include <QByteArray>
#include <QDate>

#include "common/bus/ParamTrans.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"

namespace vyx {
class TFkomunikacja;
class TFormLan;

// A Qvex 700 log page: 32 records of 32 bytes.
constexpr int kRekordyStronyQvex700 = 32;
constexpr int kDlugoscRekorduQvex700 = 32;

// The compare of one probe: 1 when the target lies after the probed page's records, -1
// before them, 0 when the page holds the change. `kodOdczytu` gets the page read's code
// (0 read); a failed read ends the search.
using PorownanieZData = std::function<int(int indeks, const TParamTrans& param, double cel, int& kodOdczytu)>;

// The bisection over a circular registration buffer: logical position k stands for
// record address (S + k) mod N. One probe per step, at most log2(N) + 1 of them.
class TRegistFindDt {
public:
    explicit TRegistFindDt(const TParamTrans& param)
        : param_(param)
    {
    }

    // Each also clears the result.
    void UstawRozmiar(int n)
    {
        rozmiar_ = n;
        wynik_ = -1;
    }
    void UstawPoczatek(int s)
    {
        poczatek_ = s;
        wynik_ = -1;
    }
    void UstawDate(double cel)
    {
        cel_ = cel;
        wynik_ = -1;
    }

    PorownanieZData porownanie;

    // Runs the search: 0 and the result set (-1 for a negative size or start); a page
    // read's code when a probe could not read its page (the result stays -1).
    int Szukaj();

    int wynik() const { return wynik_; }
    int probki() const { return probki_; }

private:
    TParamTrans param_;
    int wynik_ = -1;
    int rozmiar_ = 0;
    int poczatek_ = 0;
    double cel_ = 0.0;
    int probki_ = 0;
};

// The compare of a read page with the target day serial: for each record in order, 1
// when the target is later than the record (also for a record without a valid time), -1
// when earlier, 0 when equal; 0 as soon as a record's value differs from the one before
// it; else the last value (1 for an empty page).
int PorownajRekordyZData(const QByteArray& strona, double cel);

// The page-reading compare of the search (PorownajStroneZData): reads the page holding
// the record (page = index div 32) through `czytajStrone` and compares it. Before each
// read `postep` gets the progress position, which then rises by 2.
class PorownajStroneZData {
public:
    // Reads the page of a record address: 0 and the 1,024-byte page, or a code.
    using CzytnikStrony = std::function<int(int adresRekordu, QByteArray& strona)>;

    PorownajStroneZData(CzytnikStrony czytaj, std::function<void(int pozycja)> postep, int pozycja = 10)
        : czytaj_(std::move(czytaj))
        , postep_(std::move(postep))
        , pozycja_(pozycja)
    {
    }

    int operator()(int indeks, const TParamTrans& param, double cel, int& kodOdczytu);
    int pozycja() const { return pozycja_; }

private:
    CzytnikStrony czytaj_;
    std::function<void(int)> postep_;
    int pozycja_;
};

// The page reader of the search: serially CzytajStroneQVEX700 at the record's RS-485
// address with `param`, over the LAN TFormLan::CzytajStrone (1 try). Runs on the worker.
PorownajStroneZData::CzytnikStrony CzytnikStronyWyszukiwania(TFkomunikacja& kom, TFormLan& lan,
                                                             const TSterownikUstawienia& u, const TParamTrans& param);

// The port descriptor of the counter reads: the record's COM and baud rate, 2 tries,
// 1,200 ms.
TParamTrans ParametryOdczytuLicznika(const TSterownikUstawienia& u);

// Finds the position in a Qvex 700's buffer where `dzien` begins (SzukajPozycjiDaty),
// with the shared progress window ("Жди ...", 10 plus 2 per page of 100): 0 and `licznik`
// set; -1 after the warning "Предупреждение" (status or page read failed: the read's
// text for the device type) or when nothing was found. `licznik` is 0 unless found.
// `ostatniAdres` is the catalogue's last registration address of the type.
int SzukajPozycjiDaty(qint32& licznik, const TSterownikUstawienia& u, TFkomunikacja& kom, TFormLan& lan,
                      const QDate& dzien, int ostatniAdres);

}  // namespace vyx
