#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "vyx/config/technology/ZapisCzekajacy.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"

class Tdm1;

namespace db {
class Transaction;
}

namespace vyx {

// A file OK writes whole: its place and its content, or why it is not written (a file that
// could not be read is never overwritten).
struct PlikPrzyOk {
    QString sciezka;
    QByteArray tresc;
    QString odmowa;
};

// What OK did: whether the rows were stored (the transaction committed), why not, and the
// files it could not put in place after the commit (each with why; the file then keeps what
// it held before).
struct WynikZapisuPrzyOk {
    bool zapisane = false;
    QString blad;
    QStringList niezapisanePliki;
};

// What the controller settings window's OK stores, as values to the end: the stores kept for
// the row (what was kept for OK, the pages' own stores) and the row with its SETUP values
// last, in one write transaction committed once; and the technology files, written whole to
// temporary names beside them before the commit and put in their place after it, each keeping
// the mode of the file it replaces. A refusal or a database error, or a file that cannot be
// written, stores nothing and leaves every file as it was; a file that cannot be put in place
// after the commit is said (the rows are stored then).
class ZapisPrzyOk {
public:
    // Stores the row with the transaction's statements (ControllerListOperations gives it):
    // the refusal, else empty; a database error is thrown.
    using ZapisWiersza = std::function<QString(db::Transaction&, const TSterownikUstawienia&)>;

    void dodaj(ZapisCzekajacy zapis) { zapisy_.push_back(std::move(zapis)); }
    void wiersz(const TSterownikUstawienia& r) { wiersz_ = r; }
    void plik(PlikPrzyOk p) { pliki_.push_back(std::move(p)); }

    // Writes the files to their temporary names, runs the stores in `t` (started when
    // inactive) in the order they were added and the row last (through `zapiszWiersz`, unless
    // unset), commits them together, then puts the files in place. `t` and `dm` may be null
    // only when nothing is to be stored in the database (a window without a database).
    WynikZapisuPrzyOk wykonaj(db::Transaction* t, Tdm1* dm, const ZapisWiersza& zapiszWiersz = {}) const;

private:
    std::vector<ZapisCzekajacy> zapisy_;
    std::optional<TSterownikUstawienia> wiersz_;
    std::vector<PlikPrzyOk> pliki_;
};

}  // namespace vyx
