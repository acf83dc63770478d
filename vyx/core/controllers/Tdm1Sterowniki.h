#pragma once

#include <array>
#include <optional>

#include <QDateTime>

#include "vyx/core/catalog/TDaneBiezace.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"
#include "vyx/core/db/Query.h"

class Tdm1;

namespace vyx {

// The main database module's routines on controller rows: the settings record's readers
// and writers (LOGGERS and SETUP), deleting and whether processes hang on a controller, the
// live write of each poll and the read-pointer writer of the registration-counter window.
// Main thread only, on the module's connection: reads run in its shared read transaction, every change in its
// write transaction, started and committed (or rolled back) by the routine. Every value
// is a bound parameter.
class Tdm1Sterowniki {
public:
    explicit Tdm1Sterowniki(Tdm1& dm);
    Tdm1Sterowniki(const Tdm1Sterowniki&) = delete;
    Tdm1Sterowniki& operator=(const Tdm1Sterowniki&) = delete;

    Tdm1& modul() { return dm_; }

    // Full reader: clears the record, reads the controller's row through the given LOGGERS
    // query (parameter ID_LOGGER; normally IBQuerySterownikGetItem), the relay icons (0 or
    // no value gives relay n the icon n, also without a row), with `zSetup` the SETUP
    // values, and, when the first channel name is blank, the default channel names of the
    // device type. Database errors reach the caller.
    void CzytajSterownik(db::Query& zapytanie, qint32 id, TSterownikUstawienia& r, bool zSetup);
    void CzytajSterownik(qint32 id, TSterownikUstawienia& r, bool zSetup);
    // Short reader on its own pair of queries (usable while the full reader's are in use):
    // the common columns and the SETUP values; no icons, no channel defaults.
    void CzytajSterownikKrotko(qint32 id, TSterownikUstawienia& r);

    // Inserts a LOGGERS row from the record and stores the key the insert assigned in
    // `ID_LOGGER`. On any failure returns false and leaves the record as it was.
    // NUMER_SERYJNY, LAN_ACTIVE and LAN_IP stay empty until the first update.
    bool DodajSterownik(TSterownikUstawienia& r);
    // Updates the row of the record's ID_LOGGER. On a failure rolls back, shows the
    // database's message in the module's message box and returns false.
    bool ZmienSterownik(const TSterownikUstawienia& r);
    // Creates the controller's SETUP row when it has none; false on a failure (rolled back).
    bool UtworzWierszSetup(qint32 id);
    // Writes the 100 values into F00..F99 of the controller's SETUP row (created when
    // missing), in one transaction; false on a failure, the row keeps its old values.
    bool ZapiszSetup(qint32 id, const std::array<qint32, TSterownikUstawienia::kLiczbaSetup>& wartosci);
    // The settings window's OK: the row of the record's ID_LOGGER updated and its 100 SETUP
    // values written (the SETUP row created when missing) in the caller's transaction `t`,
    // not committed. A database error is thrown.
    void ZapiszSterownik(db::Transaction& t, const TSterownikUstawienia& r);

    // Deletes the controller's rows of LOGGERS, NAZWY_ALARMOW, NAZWY_KROKOW and
    // NAZWY_PROGRAMOW in one transaction; false (nothing deleted) on a failure. Processes,
    // the SETUP row, operators and identifiers stay. `blad`, when given, gets the
    // database's message of a failure.
    bool UsunSterownik(qint32 id, QString* blad = nullptr);
    // Whether PROCES_MAIN holds a process of the controller: one look-up in the controller's
    // index, however many processes the plant keeps. No answer on an error (never taken for
    // "none"), with the database's message in `blad`.
    std::optional<bool> MaProcesy(qint32 id, QString& blad);

    // Writes one poll's live state into the controller's READ_* columns (see
    // KolumnyStanuBiezacego()); READ_LASTREADED gets `teraz`. A failed poll keeps the stored
    // read pointers, and so does every poll of a type whose log reader keeps its read position
    // in the row. On an error the write is rolled back and the row keeps the previous
    // poll's values; false is returned, nothing is shown.
    bool ZapiszStanBiezacy(const TDaneBiezace& d, const QDateTime& teraz = QDateTime::currentDateTime());

    // Sets the controller's registration read pointer: 0 stored, 1 failed (rolled back).
    int UstawPoziomRejestracji(qint32 id, qint32 wskaznik);

    db::Query IBQuerySterownikGetItem;
    db::Query IBQuerySterownikGetItem2;
    db::Query IBQueryTemporaryGet_2;
    db::Query IBQuerySetupGet;
    db::Query IBQueryMaProcesy;
    db::Query IBQuerySterownikInsert;
    db::Query IBQuerySterownikUpdate;
    db::Query IBQuerySetupExists;
    db::Query IBQuerySetupInsert;
    db::Query IBQ_SetupUpdate;
    db::Query IBQuerySterownikDelete;
    db::Query ibsqlupdate;
    // The live write of a successful poll of a type whose log reader keeps the read position.
    db::Query ibsqlupdateReaderPosition;
    db::Query ibsqlupdate_ERR;
    db::Query IBQueryUpdLoggersRegVyxLevel;

private:
    bool utworzWierszSetupW(qint32 id);

    Tdm1& dm_;
};

// The module's controller routines, set by the program body next to dm1.
extern Tdm1Sterowniki* dmSterowniki;

// Stores the code page a read of the controller's language gave (STRONA_KODOWA) in its own
// write transaction; nothing else of the row changes. False (rolled back, nothing shown) on
// a failure: the page is then asked of the controller again next time.
bool ZapiszStroneKodowa(Tdm1& dm, qint32 id, qint32 strona);

}  // namespace vyx
