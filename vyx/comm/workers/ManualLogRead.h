#pragma once

#include <functional>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "common/bus/ParamTrans.h"
#include "vyx/comm/logs/tks/TksReader.h"
#include "vyx/comm/logs/hls/HlsRecords.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"
#include "vyx/core/db/Connection.h"

namespace vyx {
class Qvex700Writer;
class TFkomunikacja;
}  // namespace vyx
namespace vyx::hlslog {
class HlsPageStore;
}

// The registrations of one controller read by hand (the manual read-out), apart from its
// window: the TKS register image, the Qvex 700 record pages from the program's read
// address up to the controller's address, and the HLS-family pages the PC has not read.
// Everything a page gives is committed before the read pointer moves (the Qvex 700's in
// LOGGERS, in the page's transaction; the HLS family's in the controller, acknowledged
// after the commit).
namespace vyx::reczny {

// The device types the read-out offers, in the order of its list.
const QStringList& typyOdczytuRecznego();

enum class Sciezka {
    Tks,      // the register image (every type but those below)
    Qvex700,  // record pages, then nothing more
    Hls,      // HLS-family pages
};
Sciezka sciezkaOdczytu(const QString& typ);

// The reading gauge and the window's events between pages.
struct PostepReczny {
    std::function<void(int maksimum)> maksimum;  // gauge maximum, position 0
    std::function<void(int krok)> dodaj;         // gauge + krok
    std::function<void()> zdarzenia;             // let waiting messages run
};

// Qvex 700 ---------------------------------------------------------------------------

constexpr qint32 kOstatniAdresQvex700 = 0x1FFFF;

struct WynikQvex700 {
    int wynik = 0;         // 0, or the code of the page read that stopped the pages
    QList<int> adresy;     // the positions whose pages were read and stored
    qint32 wskaznik = -1;  // the last read address stored (-1 none)
    QString blad;          // the store's error when a page was rolled back
};

// The pages from the program's read address (READ_ADDRESSPREVREG of `u`, exclusive) to the
// controller's address: position by position in steps of 32 (TMemPageIter over 0..131,071),
// each page parsed and stored with the next read address (NastepnaStronaOdczytu) in one
// transaction. A failed read or store ends the pages; the stored address stays after the
// last stored page. The gauge's maximum is the count of positions + 32.
WynikQvex700 CzytajStronyQvex700Recznie(const TSterownikUstawienia& u, qint32 adresKontrolera,
                                        vyx::Qvex700Writer& store,
                                        const std::function<int(int adres, QByteArray& strona, int& pierwszy)>& czytaj,
                                        const PostepReczny& postep);

// HLS family ---------------------------------------------------------------------------

constexpr int kStronaNieznana = 65535;
constexpr int kOstatniaStronaHls = 4095;

struct HlsRecznyIo {
    // The write page W and the read page R; 0 or the read's code.
    std::function<int(int& zapis, int& odczyt)> czytajWskazniki;
    std::function<int(int strona, QByteArray& bajty)> czytajStrone;
    std::function<int(int strona)> potwierdzStrone;
    std::function<void(const QByteArray& bajty)> zapiszZrzut;
};

struct WynikHls {
    int wynik = 0;              // 0; the pointer read's, a page read's or acknowledgement's code
    bool zleWskazniki = false;  // W or R beyond the ring: nothing read
    int zapis = -1;             // W as read
    int odczyt = -1;            // R as read (65,535 taken as 4,095)
    QList<int> strony;          // the pages stored and acknowledged, in order
    int nieudana = -1;          // the page that stopped the loop (-1 none)
    bool bladZapisu = false;    // the page was read but could not be stored
    QString blad;
};

// The pages R + 1 .. W - 2 of the ring 0..4,095 (R 65,535 counts as 4,095): nothing when W
// is 0 or 65,535 or equal to R; a W or R beyond the ring (bad replies) reads nothing and
// is reported. Each page is dumped, parsed and committed, then acknowledged ('D' 0x02).
// The first page that cannot be read, stored or acknowledged ends the loop, so the
// controller's read pointer stays after the last stored page.
WynikHls CzytajStronyHLSRecznie(int idSterownika, const hlslog::HlsParseOptions& opcje, hlslog::HlsPageStore& store,
                                const HlsRecznyIo& io, const PostepReczny& postep);

// The bus side of the HLS-family read: "kon-vq" reads its page pointers, the others their
// current values; the pages and the acknowledgement at the RS-485 address; each page
// appended to "data/<key>.txt".
HlsRecznyIo HlsRecznyNaMagistrali(TFkomunikacja& kom, const QString& typ, quint8 adres, const TParamTrans& param,
                                  qint32 idSterownika);

// One controller --------------------------------------------------------------------------

// The port descriptor of the read-out: the COM number and the baud rate's code (default 1).
TParamTrans ParametryOdczytuRecznego(const TSterownikUstawienia& u);

struct ZlecenieOdczytuRecznego {
    TSterownikUstawienia u;       // the controller's row
    qint32 adresKontrolera = -1;  // Qvex 700: its current address; below 0 its pages are skipped
    db::ConnectionParams baza;    // the private process store's database
    TksImageReadOptions tks;      // the TKS image read's folder and buffer option
    // The Qvex 700 page read over LAN (tries 2); unset: LAN controllers read nothing.
    std::function<int(const TSterownikUstawienia& u, int adres, QByteArray& strona, int& pierwszy)> czytajLan;
};

struct WynikOdczytuRecznego {
    Sciezka sciezka = Sciezka::Tks;
    int wynikTks = 0;
    WynikQvex700 qvex;
    WynikHls hls;
    bool bladBazy = false;  // the private process store could not be opened
};

// Reads the controller by its path with a private process store of its own (created,
// used and closed on the calling thread). `postepTks`: the TKS reader's count and phase.
WynikOdczytuRecznego OdczytajSterownikRecznie(TFkomunikacja& kom, const ZlecenieOdczytuRecznego& z,
                                              const PostepReczny& postep,
                                              const std::function<void(int licznik, int faza)>& postepTks);

}  // namespace vyx::reczny
