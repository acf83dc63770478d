#pragma once

#include <set>
#include <vector>

#include "vyx/comm/logs/hls/HlsWriter.h"

class TDataModule1;

namespace vyx::hlslog {

// The HLS-family page store of an import of page files (the service read's files fed
// through the analysis). A page file carries no checksum: one changed digit that keeps the
// file well formed can mark a sample as a process's first one, and the page then puts its
// samples into a process of their own, where the process store's duplicate test (per
// process) does not look. So an imported sample whose controller already has a sample at
// its time, in any of its processes, is passed over and counted; an end sample (it only
// closes its process) and a sample the store drops for its time go to the store as they are.
//
// The controller's sample times are read once, at the first sample, and followed through
// the samples stored after that; a page rolled back that stored any, or a sample's time
// moved, has them read again. The live log read does not use this store: its pages come
// with the controller's checksum, and it keeps the per-process test only.
class HlsPageImportStore final : public HlsPageStore {
public:
    explicit HlsPageImportStore(TDataModule1& modul);

    void zacznij() override;
    void zatwierdz() override;
    void wycofaj() noexcept override;

    bool znajdzLubDodajNaglowek(TwartZadaneHls& e) override { return store_.znajdzLubDodajNaglowek(e); }
    int procesPoStarcie(int idSterownika, const QDateTime& start) override
    {
        return store_.procesPoStarcie(idSterownika, start);
    }
    bool dodajNaglowek(TwartZadaneHls& e) override { return store_.dodajNaglowek(e); }
    void dodajProbke(const TwartZadaneHls& e, const QDateTime& czas, const TPomiarHls& m) override;
    qint64 ostatniaProbkaPrzed(int idProcesu, const QDateTime& czas) override
    {
        return store_.ostatniaProbkaPrzed(idProcesu, czas);
    }
    bool jestProbkaWCzasie(int idProcesu, const QDateTime& czas) override
    {
        return store_.jestProbkaWCzasie(idProcesu, czas);
    }
    void ustawCzasProbki(qint64 idData, const QDateTime& czas) override;
    void zamknijProces(const TwartZadaneHls& e) override { store_.zamknijProces(e); }
    void zapiszIdentyfikatory(const TwartZadaneHls& e) override { store_.zapiszIdentyfikatory(e); }
    int numerKrokuPoNazwie(const QString& nazwa, int idSterownika) override
    {
        return store_.numerKrokuPoNazwie(nazwa, idSterownika);
    }
    void dodajDzialanieOperatora(int idSterownika, int nrMenu, const QDateTime& czas, int nrOperatora) override
    {
        store_.dodajDzialanieOperatora(idSterownika, nrMenu, czas, nrOperatora);
    }

    // The samples passed over as already stored, in the pages committed so far.
    int probkiPominiete() const { return pominiete_; }

private:
    // Whether the controller has a sample at the time (a wall-clock time in milliseconds),
    // its times read first when they are not known; throws db::Error.
    bool zapisana(int idSterownika, qint64 czas);

    HlsWriter store_;
    // The controller's sample times: those read (sorted) and those stored since.
    int sterownik_ = 0;
    bool znane_ = false;
    std::vector<qint64> przeczytane_;
    std::set<qint64> dodane_;
    // The page under way: it stored a sample or moved one (a roll-back makes the times
    // unknown), and the samples it passed over.
    bool zmienione_ = false;
    int pominieteStrony_ = 0;
    int pominiete_ = 0;
};

}  // namespace vyx::hlslog
