#pragma once

#include <memory>

#include "vyx/comm/TThreadVYXMeasure.h"

class Tdm1;
class TDataModule1;

namespace vyx {

// What a measurement thread reads and writes in the database, on a process store of
// its own (a connection made from the main database's parameters, on the thread).
class MagazynPomiaruBazy final : public MagazynPomiaru {
public:
    explicit MagazynPomiaruBazy(std::unique_ptr<TDataModule1> modul);
    ~MagazynPomiaruBazy() override;

    bool CzytajUstawienia(int idLoggera, TSterownikUstawienia& u) override;
    int NumerKrokuPoNazwie(int idLoggera, const QString& nazwa) override;

private:
    std::unique_ptr<TDataModule1> modul_;
};

// The factory the measurement threads take: a new store connected to the main
// database for each run (throws when it cannot connect; the poll then ends with 200).
FabrykaMagazynuPomiaru FabrykaMagazynuPomiaruBazy(const Tdm1& dm);

}  // namespace vyx
