/*
 * Carries one page through read, dump, store and acknowledgement, filling the outcome step by
 * step. An early return leaves the later fields at their defaults, so wynikPotwierdzenia is still
 * -1 when no acknowledgement was tried.
 */
#include "vyx/comm/logs/HlsPageRead.h"

#include <exception>

#include "vyx/comm/logs/HlsPageParser.h"

namespace vyx::hlslog {

HlsReadOutcome czytajNastepnaStroneHLS(int readPage, HlsPageStore& store, int idSterownika,
                                       const HlsParseOptions& options, const HlsReadIo& io, int& count)
{
    HlsReadOutcome out;
    out.strona = nextHlsPage(readPage);

    count += 500;
    if (io.postep)
        io.postep(count, 0);
    QByteArray bytes;
    out.wynikOdczytu = io.czytajStrone(out.strona, bytes);
    if (out.wynikOdczytu != 0)
        return out;
    if (io.zapiszZrzut)
        io.zapiszZrzut(bytes);
    count += 500;
    if (io.postep)
        io.postep(count, 1);

    try {
        store.zacznijStrone();
        out.podsumowanie = PrzetworzStroneHLS(bytes, store, idSterownika, options);
        store.zatwierdzStrone();
        out.zapisana = true;
    } catch (const std::exception& ex) {
        // Also reached when zacznijStrone itself threw, before any row was written.
        store.wycofajStrone();
        out.blad = QString::fromLocal8Bit(ex.what());
        return out;
    }

    // A failure here does not undo the commit: zapisana stays true while potwierdzona is false.
    out.wynikPotwierdzenia = io.potwierdzStrone(out.strona);
    out.potwierdzona = out.wynikPotwierdzenia == 0;
    return out;
}

}  // namespace vyx::hlslog
