#pragma once

#include <functional>
#include <memory>

#include "common/bus/Frame.h"
#include "vyx/comm/logs/LogFamilyReader.h"
#include "vyx/comm/logs/TRekordOdczytu.h"
#include "vyx/comm/workers/BazaCzytnika.h"
#include "vyx/comm/workers/TThreadVYX.h"
#include "vyx/core/db/Connection.h"

class TDataModule1;

namespace vyx {

// The log-read thread: one run of a family's log reader on its worker.
//
// A run opens its process store (`Baza`, a connection made from the main database's
// parameters, or the one the readers of its polling cycle keep between runs,
// setZapasBazy), hands it to the family reader (vyx::logread::LogFamilyReader) with the
// controller's address, a copy of the read record and the progress reporter, and,
// whatever happened, gives the store back (not kept after a failure on it: result 200)
// and hands the record back. Everything reaches the main thread as queued signals:
// postepOdczytu during the read (in place of the progress window message: the running
// count and the phase, 0 reading from the controller, 1 writing to the database, 2 the
// generic import finished), zapisNieudany when what was read could not be stored (with the
// store's error) and odczytZakonczony at the end, with the record and the thread's result.
// No store: result 200, nothing is read, and zapisNieudany says why.
//
// Without a family reader the thread is the generic reader, which serves every device
// type without a reader of its own (the TKS-type controllers and the other codes of
// CzytnikRejestracji.h): its work is the TKS register-image import (read the image,
// save it, confirm it on the controller, import it: CzytajObrazTKS, unless setImportTKS
// gives another). A controller with a PROTOCOL other than 1 is not read; its import finds
// no image and the result is 303.
class TThreadVYXReadlog : public TThreadVYX {
    Q_OBJECT
public:
    // The import of a TKS register image: port, connection, process store, the read
    // record (its two positions), the progress reporter and the baud rate come from
    // the thread; the result is the import's code.
    struct KontekstImportu {
        TFkomunikacja& port;
        const Polaczenie& polaczenie;
        TDataModule1& baza;
        TRekordOdczytu& rekord;
        std::function<void(int licznik, int faza)> postep;
        // Set by the import when the image's rows could not be stored: why.
        QString bladZapisu = {};
    };
    using ImportTKS = std::function<int(KontekstImportu&)>;

    // The generic reader. `parametryBazy`: the main database's connection parameters
    // (Tdm1::parametryMagazynu()).
    TThreadVYXReadlog(const Polaczenie& polaczenie, TFkomunikacja& port, const TRekordOdczytu& dane,
                      db::ConnectionParams parametryBazy, QObject* parent = nullptr);
    // The reader of a family.
    TThreadVYXReadlog(const Polaczenie& polaczenie, TFkomunikacja& port, const TRekordOdczytu& dane,
                      db::ConnectionParams parametryBazy, std::unique_ptr<vyx::logread::LogFamilyReader> czytnik,
                      QObject* parent = nullptr);
    ~TThreadVYXReadlog() override;

    // The store the readers of a polling cycle keep between their runs: the run takes it
    // (or attaches a new one) and gives it back unless the run failed on the database
    // (result 200). Without one each run attaches and closes a store of its own.
    void setZapasBazy(std::shared_ptr<ZapasBazCzytnikow> zapas) { zapasBazy_ = std::move(zapas); }
    // The generic reader's import; an empty one reads nothing (result 303).
    void setImportTKS(ImportTKS import) { importTKS_ = std::move(import); }
    // The generic reader's work: CzytajRejestracjeTKS into the program folder, with the
    // EraseBuffer setting of the moment.
    static int CzytajObrazTKS(KontekstImportu& k);
    // The pause after each progress report (5 ms); tests shorten it.
    void setPauzaPostepu(int ms) { pauzaPostepuMs_ = ms; }

    // The family reader (with what its run did, once the thread has finished).
    const vyx::logread::LogFamilyReader& czytnik() const { return *czytnik_; }
    // The read record as the reader hands it back (valid once the thread has finished).
    TRekordOdczytu Dane() const { return rekord_; }
    // What the run read but could not store, and why (empty when nothing failed to be
    // stored; valid once the thread has finished).
    QString bladZapisu() const { return bladZapisu_; }

signals:
    void postepOdczytu(int licznik, int faza);
    // Before odczytZakonczony, only when the run read something it could not store (or could
    // not open its store): bladZapisu().
    void zapisNieudany(const QString& blad);
    void odczytZakonczony(const TRekordOdczytu& dane, int wynik);

protected:
    void RunDevice(int& Wynik) override;
    void oddajWynik(int wynik) override;

private:
    class ObrazTKS;

    // The process store, connected; throws db::Error.
    UchwytBazy otworzBaze() const;
    // Reports the count with the phase and pauses.
    void zglosPostep(int licznik, int faza);

    TRekordOdczytu rekord_;
    QString bladZapisu_;
    db::ConnectionParams parametryBazy_;
    std::shared_ptr<ZapasBazCzytnikow> zapasBazy_;
    std::unique_ptr<vyx::logread::LogFamilyReader> czytnik_;
    ImportTKS importTKS_;
    int pauzaPostepuMs_ = 5;
};

}  // namespace vyx
