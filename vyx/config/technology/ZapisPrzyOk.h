#pragma once

#include <functional>
#include <vector>

#include <QString>

namespace db {
class Transaction;
}

namespace vyx {

// A store run in the transaction it is given and not committed there: a refusal (a text its
// column cannot store), else empty; a database error is thrown.
using ZapisWTransakcji = std::function<QString(db::Transaction&)>;

// What the controller settings window's OK stores: the statements of one write transaction
// (what was kept for OK, the pages' own stores, the row with its SETUP values last),
// committed once, and what follows the commit (the technology files, each written to a
// temporary name and renamed). All or nothing: a failure leaves every row as it was and
// writes no file.
class ZapisPrzyOk {
public:
    void dodaj(ZapisWTransakcji zapis) { zapisy_.push_back(std::move(zapis)); }
    void poZatwierdzeniu(std::function<void()> krok) { poZatwierdzeniu_.push_back(std::move(krok)); }
    bool pusty() const { return zapisy_.empty() && poZatwierdzeniu_.empty(); }

    // Runs the statements in `t` (started when inactive) in the order they were added and
    // commits them together, then the steps after the commit. A refusal or a database error
    // rolls everything back and runs no step: false, with the text in `blad`. `t` may be null
    // only when no statement was added (a window without a database).
    bool wykonaj(db::Transaction* t, QString* blad = nullptr) const;

private:
    std::vector<ZapisWTransakcji> zapisy_;
    std::vector<std::function<void()>> poZatwierdzeniu_;
};

}  // namespace vyx
