#pragma once

#include <exception>
#include <functional>

#include <QByteArray>
#include <QString>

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
};

// Appends what was read in hex to the file of the data folder (vyx::DopiszHexDoPliku).
std::function<void(const QByteArray& bytes)> zrzutDoPliku(const QString& plik);

// One page read with its progress: `count` raised by 500 and reported (phase 0), the
// page read (`czytaj`, tries included: 0 read, a transaction code otherwise) and, when
// it was read, dumped, and `count` raised by 500 again and reported (phase 1). The read's
// code.
int czytajStroneZPostepem(const LogReadIo& io, int& count, const std::function<int(QByteArray&)>& czytaj,
                          QByteArray& bytes);

// Runs `zapis` inside one transaction of `store` (zacznij .. zatwierdz): true when it was
// committed; otherwise the run is rolled back and `blad` holds the store's error.
template <class Magazyn, class Zapis>
bool zapiszWTransakcji(Magazyn& store, Zapis&& zapis, QString& blad)
{
    try {
        store.zacznij();
        zapis();
        store.zatwierdz();
        return true;
    } catch (const std::exception& ex) {
        store.wycofaj();
        blad = QString::fromLocal8Bit(ex.what());
        return false;
    }
}

}  // namespace vyx::logread
