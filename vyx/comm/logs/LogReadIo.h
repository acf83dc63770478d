#pragma once

#include <exception>
#include <functional>

#include <QByteArray>
#include <QString>

namespace vyx {
class TFkomunikacja;
}

// The steps every family's log run shares: what it reports through, the read of one
// page with its progress, and the store step in one transaction.
namespace vyx::logread {

// What a run reports through, besides the controller: each may be left empty.
struct LogReadIo {
    // Appends what was read to the controller's dump file.
    std::function<void(const QByteArray& bytes)> zapiszZrzut;
    // Progress: the running count and the phase (0 reading, 1 writing).
    std::function<void(int count, int phase)> postep;
    // A line for the debug log.
    std::function<void(const QString& line)> debug;
    // The pause between two tries of a store that met a row another writer held (the
    // thread sleeps when none is given).
    std::function<void(int ms)> pauza;
};

// Appends what was read in hex to the file of the data folder (vyx::DopiszHexDoPliku).
std::function<void(const QByteArray& bytes)> zrzutDoPliku(const QString& plik);
// The pause between two tries of a store, on the port's clock (a test's manual clock costs no
// time).
std::function<void(int ms)> pauzaPortu(TFkomunikacja& port);

// One page read with its progress: `count` raised by 500 and reported (phase 0), the
// page read (`czytaj`, tries included: 0 read, a transaction code otherwise) and, when
// it was read, dumped, and `count` raised by 500 again and reported (phase 1). The read's
// code.
int czytajStroneZPostepem(const LogReadIo& io, int& count, const std::function<int(QByteArray&)>& czytaj,
                          QByteArray& bytes);

// How often a run's rows are written when each try meets a row another writer holds, and
// the pause before the second try (doubled before each later one): the other writer (the
// window's live write of the same controller row, a settings window's OK, another copy of
// the program) holds a row for a second at most.
inline constexpr int kProbyZapisu = 5;
inline constexpr int kPierwszaPauzaZapisuMs = 100;

// The text and kind of a run's failed store: whether a new try may go through.
struct BladZapisu {
    QString tekst;
    bool przejsciowy = false;
};
BladZapisu bladZapisu(const std::exception& ex);

// Waits the pause between two tries (`pauza`, or the thread sleeps when none is given).
void pauzaMiedzyProbami(const std::function<void(int ms)>& pauza, int ms);
// The program is ending: no further try.
bool zapisPrzerwany();

// Runs `zapis` inside one transaction of `store` (zacznij .. zatwierdz): true when it was
// committed. A run whose store met a row another writer held (a lock or update conflict) is
// rolled back and written again in a new transaction, up to kProbyZapisu times, after a
// pause (`pauza`, doubling from kPierwszaPauzaZapisuMs) and with the writer's job started
// afresh, so nothing of the rolled-back try is kept: `zapis` must start from nothing each
// time. Any other failure, or the last try's, rolls the run back and gives false with the
// store's error in `blad` (its message included).
template <class Magazyn, class Zapis>
bool zapiszWTransakcji(Magazyn& store, Zapis&& zapis, QString& blad, const std::function<void(int ms)>& pauza = {})
{
    for (int proba = 1;; ++proba) {
        BladZapisu b;
        try {
            store.zacznij();
            zapis();
            store.zatwierdz();
            blad.clear();
            return true;
        } catch (const std::exception& ex) {
            store.wycofaj();
            b = bladZapisu(ex);
        }
        blad = b.tekst;
        if (!b.przejsciowy || proba >= kProbyZapisu || zapisPrzerwany())
            return false;
        pauzaMiedzyProbami(pauza, kPierwszaPauzaZapisuMs << (proba - 1));
        store.startJob();
    }
}

}  // namespace vyx::logread
