#pragma once

#include <memory>

#include "vyx/comm/logs/HlsPageStore.h"
#include "vyx/core/store/ProcessStore.h"

class TDataModule1;
namespace db {
class Transaction;
}

// The HLS-family page store over a worker's process store (TDataModule1):
// every read and change of a page runs in one transaction of the module's
// connection, started by zacznijStrone() and committed by zatwierdzStrone().
// A statement that fails is noted by the process store and the page goes on;
// zatwierdzStrone() then throws StoreFailure instead of committing, and the
// reader rolls the page back.
class MagazynStronyHLS final : public vyx::hlslog::HlsPageStore {
public:
    struct StoreFailure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    explicit MagazynStronyHLS(TDataModule1& modul);
    ~MagazynStronyHLS() override;

    ProcessStore& store() { return store_; }

    void zacznijStrone() override;
    void zatwierdzStrone() override;
    void wycofajStrone() noexcept override;

    bool znajdzLubDodajNaglowek(TwartZadaneHls& e) override;
    int procesPoStarcie(int idSterownika, const QDateTime& start) override;
    bool dodajNaglowek(TwartZadaneHls& e) override;
    void dodajProbke(const TwartZadaneHls& e, const QDateTime& czas, const vyx::hlslog::HlsMeasurement& m) override;
    qint64 ostatniaProbkaPrzed(int idProcesu, const QDateTime& czas) override;
    bool jestProbkaWCzasie(int idProcesu, const QDateTime& czas) override;
    void ustawCzasProbki(qint64 idData, const QDateTime& czas) override;
    void zamknijProces(const TwartZadaneHls& e) override;
    void zapiszIdentyfikatory(const TwartZadaneHls& e) override;
    int numerKrokuPoNazwie(const QString& nazwa, int idSterownika) override;
    void dodajDzialanieOperatora(int idSterownika, int nrMenu, const QDateTime& czas, int nrOperatora) override;

private:
    TDataModule1& modul_;
    ProcessStore store_;
    std::unique_ptr<db::Transaction> strona_;
};

// The store's measurement record of a decoded measurement taken at `czas`.
TPomiarHls doPomiaru(const vyx::hlslog::HlsMeasurement& m, const QDateTime& czas);
