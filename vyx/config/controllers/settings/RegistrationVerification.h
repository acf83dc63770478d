#pragma once

#include <functional>

#include <QByteArray>
#include <QList>
#include <QString>

#include "common/bus/TOdczyty.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"

namespace vyx {
class Qvex700Writer;
}  // namespace vyx

namespace vyx {

// A Qvex 700's circular log: record addresses 0..131,071, read in 4,096 pages of 32.
constexpr int kOstatniAdresLoguQvex700 = 131071;
constexpr int kStronyLoguQvex700 = 4096;
constexpr int kRekordyStronyLogu = 32;
constexpr int kDlugoscRekorduLogu = 32;

// Where the verification starts: the page boundary at or below the address 128 records
// past the controller's last one (above the last address the log goes on at 0).
int AdresStartuWeryfikacji(int adresOstRej);

// How a verification or a file import ended.
struct WynikRejestracji {
    enum class Koniec { Gotowe, Przerwano, BladStatusu, BladStrony, BladBazy, BladPliku };
    Koniec koniec = Koniec::Gotowe;
    int kod = 0;        // the read's code (BladStatusu, BladStrony)
    int strony = 0;     // pages (verification) or records (file) stored
    QString blad;       // the database's or the file's message
    QList<int> adresy;  // the record address of each page asked for (verification)
};

// What a registration operation (the verification, the file import) reports and asks
// while it runs; each may be left empty.
struct PrzebiegRejestracji {
    // Polled after every page or record (the progress window's cancel flag).
    std::function<bool()> przerwano;
    // After every page (the verification: the pages done, of 4,096) or record (the
    // import: the records done so far).
    std::function<void(int gotowe)> postep;
    // Lines for the debug log.
    std::function<void(const QString&)> debug;

    bool czyPrzerwano() const { return przerwano && przerwano(); }
    void zglosPostep(int gotowe) const
    {
        if (postep)
            postep(gotowe);
    }
};

// What the verification needs from outside its logic.
struct WeryfikacjaIo : PrzebiegRejestracji {
    std::function<int(bus::TOdczyty& o)> czytajStatus;
    // The page holding the record address: 0, the 1,024 bytes and the address of its first
    // record; or a code.
    std::function<int(int adres, QByteArray& strona, int& pierwszy)> czytajStrone;
};

// The verification of a Qvex 700's whole log: the status gives the start, then the 4,096
// pages from there (wrapping to 0); the records of each page go through the log-record
// processor (record addresses 0..131,071 admitted) and are committed in one transaction
// per page. A failed read or store ends the run; the pages before it stay stored.
WynikRejestracji WeryfikujRejestracje(vyx::Qvex700Writer& magazyn, const TSterownikUstawienia& u,
                                      const WeryfikacjaIo& io);

// What the file import needs from outside its logic.
using ImportIo = PrzebiegRejestracji;

// The records of a registrations file (32-byte records, no header) through the
// log-record processor, with running numbers from 0; up to 32 records are committed in
// one transaction. A short last record ends the import as a file error after the whole
// records before it (`blad` names the file); a database failure rolls that group back
// and ends it. `strony` 0 at the end: the file held no whole record, nothing imported.
WynikRejestracji ImportujRejestracjeZPliku(const QString& plik, vyx::Qvex700Writer& magazyn,
                                           const TSterownikUstawienia& u, const ImportIo& io);

// The progress of the import: n * 100 / 131,071, cut to an integer.
int PostepImportu(int rekordy);

}  // namespace vyx
