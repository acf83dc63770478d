#pragma once

#include <memory>

#include "vyx/comm/workers/BazaCzytnika.h"
#include "vyx/comm/workers/TThreadVYXMeasure.h"

class Tdm1;
class TDataModule1;

namespace vyx {

// What a measurement thread reads and writes in the database, on a process store of
// its own (a connection made from the main database's parameters, on the thread) or on
// the one the polling cycle keeps between runs.
class MeasurementStore final : public MagazynPomiaru {
public:
    explicit MeasurementStore(std::unique_ptr<TDataModule1> modul);
    explicit MeasurementStore(UchwytBazy baza);
    ~MeasurementStore() override;

    bool CzytajUstawienia(int idLoggera, TSterownikUstawienia& u) override;
    int NumerKrokuPoNazwie(int idLoggera, const QString& nazwa) override;
    void odrzuc() override;

private:
    TDataModule1& modul();

    std::unique_ptr<TDataModule1> modul_;
    UchwytBazy baza_;
};

// The factory the measurement threads take: a new store connected to the main
// database for each run (throws when it cannot connect; the poll then ends with 200).
FabrykaMagazynuPomiaru FabrykaMagazynuPomiaruBazy(const Tdm1& dm);
// The factory on the store the polling cycle keeps between runs (the readers' too): taken
// for each run and given back after it, closed after a run that threw.
FabrykaMagazynuPomiaru FabrykaMagazynuPomiaruBazy(std::shared_ptr<ZapasBazCzytnikow> zapas);

}  // namespace vyx
