/*
 * Reads the stored log of a Prek-50 and turns the run into one result code. czytaj binds the port
 * commands, the dump file and the debug output into a PrekReadIo, and czytajRejestracjePrek
 * reaches the controller through those callbacks alone. Its sequence goes from size to blocks to
 * storing to delete; a step that fails ends it and leaves its mark in PrekReadOutcome. czytaj then
 * tests these marks in the same order.
 */
#include "vyx/comm/logs/prek/PrekReader.h"

#include <vector>

#include "common/bus/Frame.h"
#include "vyx/comm/commands/KomendyBezposrednie.h"
#include "vyx/comm/commands/KomendyZegara.h"
#include "vyx/comm/logs/TRekordOdczytu.h"
#include "vyx/comm/logs/prek/PrekParser.h"

namespace vyx::preklog {

namespace {

void debugLine(const PrekReadIo& io, const QString& line)
{
    if (io.debug)
        io.debug(line);
}

}  // namespace

PrekReadOutcome czytajRejestracjePrek(PrekWriter& store, int idSterownika, const PrekReadIo& io)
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
        // The dump comes before the length check, so a reply that is then refused can still be
        // looked up in the file.
        if (io.zapiszZrzut)
            io.zapiszZrzut(reply);
        if (!prekBlockLengthMatches(reply)) {
            out.zlaDlugosc = true;
            debugLine(io, QStringLiteral(" : Prek-50 block %1: length field does not match the reply ").arg(k));
            return out;
        }
        ++out.odczytaneBloki;
        // An empty block ends the loop with break, not return: the blocks kept before it are still
        // stored, and the delete still follows their commit.
        if (prekBlockEmpty(reply)) {
            out.pustyBlok = true;
            debugLine(io, QStringLiteral(" : Prek-50 block %1 empty: the log ends there ").arg(k));
            break;
        }
        blocks.push_back(reply);
    }

    out.zapisana = logread::zapiszWTransakcji(
        store,
        [&] {
            // Counted from zero inside the body, so the count stays right if the body is run more
            // than once.
            out.probki = 0;
            for (size_t k = 0; k < blocks.size() && !store.failed(); ++k)
                for (const PrekRecord& r : prekBlockRecords(blocks[k], int(k), out.rekordy)) {
                    if (!r.isSample())
                        continue;
                    if (store.dodajProbke(idSterownika, r))
                        ++out.probki;
                    // dodajProbke also returns false for a sample already held, so failed()
                    // decides whether to stop.
                    if (store.failed())
                        break;
                }
        },
        out.blad, io.pauza);
    if (!out.zapisana) {
        // The samples counted so far went with the rollback.
        out.probki = 0;
        return out;
    }

    out.wynikUsuniecia = io.usunRejestracje();
    return out;
}

int PrekReader::czytaj(logread::LogReadRun& run)
{
    przebieg_ = {};
    const qint32 id = run.rekord.IdSterownika;
    const TParamTrans p = run.parametry();

    PrekReadIo io;
    io.czytajRozmiar = [&](quint32& rozmiar) {
        std::uint32_t r = 0;
        const int wynik = CzytajRozmiarRejestracjiPREK50(run.port, r, run.adresRS, p);
        rozmiar = r;
        return wynik;
    };
    io.czytajBlok = [&](int blok, QByteArray& odpowiedz) {
        return CzytajStronePREK50(run.port, odpowiedz, blok, run.adresRS, p);
    };
    io.zapiszZrzut = logread::zrzutDoPliku(QStringLiteral("PREK_") + QString::number(id) + QStringLiteral(".txt"));
    io.usunRejestracje = [&] { return UsunRejestracjePREK50(run.port, run.adresRS, p); };
    io.debug = run.debug;
    io.pauza = logread::pauzaPortu(run.port);

    PrekWriter magazyn(run.magazyny.modul());
    przebieg_ = czytajRejestracjePrek(magazyn, id, io);
    sladBledu(run, QStringLiteral("Prek-50 log"), przebieg_.blad);
    if (przebieg_.wynikRozmiaru != 0)
        return przebieg_.wynikRozmiaru;
    if (przebieg_.wynikOdczytu != 0)
        return przebieg_.wynikOdczytu;
    // Tested before zapisana, which is false here too: a mismatched block would otherwise be
    // reported as not stored.
    if (przebieg_.zlaDlugosc)
        return bus::ResultWrongLength;
    if (!przebieg_.zapisana)
        return bus::ResultNotStored;
    return przebieg_.wynikUsuniecia;
}

}  // namespace vyx::preklog
