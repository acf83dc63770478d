#pragma once

#include "vyx/comm/logs/LogStore.h"
#include "vyx/comm/logs/hls/HlsPageStore.h"

namespace vyx {

// The HLS-family writer: the page store over a worker's process store (TDataModule1);
// every read and change of a page runs in one transaction of the module's connection,
// started by zacznij() and committed by zatwierdz() (LogStore).
class HlsWriter final : public vyx::hlslog::HlsPageStore, public LogStore {
public:
    explicit HlsWriter(TDataModule1& modul);

    void zacznij() override { LogStore::zacznij(); }
    void zatwierdz() override { LogStore::zatwierdz(); }
    void wycofaj() noexcept override { LogStore::wycofaj(); }
    void startJob() override { LogStore::startJob(); }

    bool znajdzLubDodajNaglowek(TwartZadaneHls& e) override;
    int procesPoStarcie(int idSterownika, const QDateTime& start) override;
    bool dodajNaglowek(TwartZadaneHls& e) override;
    void dodajProbke(const TwartZadaneHls& e, const QDateTime& czas, const TPomiarHls& m) override;
    qint64 ostatniaProbkaPrzed(int idProcesu, const QDateTime& czas) override;
    bool jestProbkaWCzasie(int idProcesu, const QDateTime& czas) override;
    void ustawCzasProbki(qint64 idData, const QDateTime& czas) override;
    void zamknijProces(const TwartZadaneHls& e) override;
    void zapiszIdentyfikatory(const TwartZadaneHls& e) override;
    int numerKrokuPoNazwie(const QString& nazwa, int idSterownika) override;
    void dodajDzialanieOperatora(int idSterownika, int nrMenu, const QDateTime& czas, int nrOperatora) override;
};

}  // namespace vyx
