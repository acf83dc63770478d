/*
 * Carries out one read of the log in three stages: fetch all blocks into memory, store their
 * samples in one transaction, then ask the controller to delete the log. An early return from a
 * stage skips those after it, and the outcome's fields show how far the run got. The dump and
 * debug callbacks may be left unset; the size, block and delete callbacks are called without a
 * check.
 */
#include "vyx/comm/logs/PrekLogRead.h"

#include <exception>
#include <vector>

namespace vyx::preklog {

namespace {

void debugLine(const PrekReadIo& io, const QString& line)
{
    if (io.debug)
        io.debug(line);
}

}  // namespace

PrekReadOutcome czytajRejestracjePrek(MagazynRejestracjiPrek& store, int idSterownika, const PrekReadIo& io)
{
    PrekReadOutcome out;
    out.wynikRozmiaru = io.czytajRozmiar(out.rozmiar);
    if (out.wynikRozmiaru != 0)
        return out;
    out.rekordy = prekRecordCount(out.rozmiar);
    out.bloki = prekBlockCount(out.rozmiar);
    debugLine(io,
              QStringLiteral(" : Prek-50 log %1 bytes, %2 records in %3 blocks ")
                  .arg(out.rozmiar)
                  .arg(out.rekordy)
                  .arg(out.bloki));

    // Fetch first: nothing is stored unless the whole log came in.
    std::vector<QByteArray> blocks;
    for (int k = 0; k < out.bloki; ++k) {
        QByteArray reply;
        out.wynikOdczytu = io.czytajBlok(k, reply);
        if (out.wynikOdczytu != 0)
            return out;
        // Dumped before the length check, so a reply that is then refused is still in the dump.
        if (io.zapiszZrzut)
            io.zapiszZrzut(reply);
        if (!prekBlockLengthMatches(reply)) {
            out.zlaDlugosc = true;
            debugLine(io, QStringLiteral(" : Prek-50 block %1: length field does not match the reply ").arg(k));
            return out;
        }
        // Counted before the empty test: if the third of three blocks is empty, this reaches 3
        // while two blocks are kept.
        ++out.odczytaneBloki;
        if (prekBlockEmpty(reply)) {
            out.pustyBlok = true;
            debugLine(io, QStringLiteral(" : Prek-50 block %1 empty: the log ends there ").arg(k));
            break;
        }
        blocks.push_back(reply);
    }

    try {
        store.zacznij();
        for (size_t k = 0; k < blocks.size() && !store.failed(); ++k)
            for (const PrekRecord& r : prekBlockRecords(blocks[k], int(k), out.rekordy)) {
                if (!r.isSample())
                    continue;
                if (store.dodajProbke(idSterownika, r))
                    ++out.probki;
                // This leaves only the inner loop; the outer condition tests the same flag and
                // stops the remaining blocks.
                if (store.failed())
                    break;
            }
        store.zatwierdz();
        out.zapisana = true;
    } catch (const std::exception& ex) {
        store.wycofaj();
        // The samples counted so far were rolled back with the transaction.
        out.probki = 0;
        out.blad = QString::fromLocal8Bit(ex.what());
        return out;
    }

    // Outside the try block, since the samples are already committed: a failed delete is reported
    // by its code and does not undo them.
    out.wynikUsuniecia = io.usunRejestracje();
    return out;
}

}  // namespace vyx::preklog
