/*
 * Reads one page from the controller and stores it together with the address for the next read.
 * czytajStroneQvex700 picks the address, fetches and dumps the page and computes the next address;
 * zapiszStroneQvex700 then does all database work in one transaction.
 */
#include "vyx/comm/logs/Qvex700LogRead.h"

#include <exception>

#include "vyx/comm/logs/Qvex700LogRecord.h"
#include "vyx/comm/logs/Qvex700PageInterpreter.h"
#include "vyx/core/catalog/TextRoutines.h"

namespace vyx::qvexlog {

int readAddressOf(qint32 storedAddress)
{
    // An address past the ring's end, such as 0x20000, restarts at 0.
    return storedAddress > kLastAddress ? 0 : storedAddress;
}

bool zapiszStroneQvex700(const QByteArray& page, int pierwszy, qint32 nastepny, const vyx::TSterownikUstawienia& u,
                         qint32 adresZapisu, MagazynStronyQvex700& store,
                         const std::function<void(const QString&)>& debug, QString& blad)
{
    try {
        store.zacznij();
        PrzetworzStroneQVEX700(page, store.store(), u.ID_LOGGER, adresZapisu, u, pierwszy, debug);
        // Written after the rows but before the commit, so an exception in any of these steps
        // rolls back rows and address together and the address does not move past an unstored
        // page.
        store.zapiszWskaznik(nastepny, u.ID_LOGGER);
        store.zatwierdz();
        return true;
    } catch (const std::exception& ex) {
        store.wycofaj();
        blad = QString::fromLocal8Bit(ex.what());
        return false;
    }
}

Qvex700ReadOutcome czytajStroneQvex700(const vyx::TSterownikUstawienia& u, qint32 adresZapisu,
                                       MagazynStronyQvex700& store, const Qvex700ReadIo& io, int& count)
{
    Qvex700ReadOutcome out;
    out.adres = readAddressOf(u.READ_ADDRESSPREVREG);

    count += 500;
    if (io.postep)
        io.postep(count, 0);
    QByteArray page;
    out.wynikOdczytu = io.czytajStrone(out.adres, page, out.pierwszy);
    // Returns before a transaction is opened, so a failed read leaves the stored address as it
    // was.
    if (out.wynikOdczytu != 0)
        return out;
    if (io.zapiszZrzut)
        io.zapiszZrzut(page);
    count += 500;
    if (io.postep)
        io.postep(count, 1);

    // `pierwszy` was filled in by the page read; the same value goes to the interpreter, so the
    // rows stored and the next address start from one position.
    out.nastepny = vyx::NastepnaStronaOdczytu(kLastAddress, kRecordsPerPage, adresZapisu, out.pierwszy);
    out.zapisana = zapiszStroneQvex700(page, out.pierwszy, out.nastepny, u, adresZapisu, store, io.debug, out.blad);
    return out;
}

}  // namespace vyx::qvexlog
