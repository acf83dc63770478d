/*
 * Runs one pass of the log reading: fetch the page after the read pointer, store its records, then
 * acknowledge it to the controller. HlsReader::czytaj gathers settings and port access into an
 * options struct and a set of callbacks, and czytajNastepnaStroneHLS does the steps in that order,
 * returning at the first one that fails. The outcome struct records how far the pass came, and
 * czytaj turns it into a single result code.
 */
#include "vyx/comm/logs/hls/HlsReader.h"

#include "common/bus/Frame.h"
#include "vyx/comm/commands/KomendyBezposrednie.h"
#include "vyx/comm/logs/hls/HlsParser.h"
#include "vyx/comm/logs/hls/HlsWriter.h"
#include "vyx/comm/logs/TRekordOdczytu.h"
#include "vyx/core/catalog/DeviceProfile.h"
#include "vyx/core/controllers/StoreControllerRoutines.h"

using vyx::hlslog::HlsParseOptions;

namespace vyx {

HlsParseOptions opcjeStronyHLS(const vyx::TSterownikUstawienia& u, const QString& typ)
{
    HlsParseOptions o;
    o.deviceType = u.DEVICETYPE.isEmpty() ? typ : u.DEVICETYPE;
    // Any setting but off keeps the cycle as stored (the parser asks for non-zero).
    o.eraseBuffer = vyx::eraseBufferOf(u) == vyx::EraseBuffer::Off ? 0 : 1;
    o.splitIdentifier = u.PODZIEL_ID_WYROBU;
    // The copy stops at the shorter of the two lists; lengths without a setting stay 0.
    for (size_t i = 0; i < o.splitLengths.size() && i < u.DLUGOSC_PODZIAL.size(); ++i)
        o.splitLengths[i] = u.DLUGOSC_PODZIAL[i];
    return o;
}

}  // namespace vyx

namespace vyx::hlslog {

HlsReadOutcome czytajNastepnaStroneHLS(int readPage, HlsPageStore& store, int idSterownika,
                                       const HlsParseOptions& options, const HlsReadIo& io, int& count)
{
    HlsReadOutcome out;
    out.strona = nextHlsPage(readPage);

    QByteArray bytes;
    out.wynikOdczytu = logread::czytajStroneZPostepem(
        io, count, [&](QByteArray& b) { return io.czytajStrone(out.strona, b); }, bytes);
    if (out.wynikOdczytu != 0)
        return out;

    out.zapisana = logread::zapiszWTransakcji(
        store, [&] { out.podsumowanie = PrzetworzStroneHLS(bytes, store, idSterownika, options); }, out.blad, io.pauza);
    if (!out.zapisana)
        return out;

    // If this fails the rows stay committed, and the outcome shows zapisana true with potwierdzona
    // false.
    out.wynikPotwierdzenia = io.potwierdzStrone(out.strona);
    out.potwierdzona = out.wynikPotwierdzenia == 0;
    return out;
}

int HlsReader::czytaj(logread::LogReadRun& run)
{
    // Cleared first so that przebieg() does not show the last run's outcome; licznik_ is kept and
    // counts on.
    przebieg_ = {};
    const qint32 id = run.rekord.IdSterownika;
    vyx::TSterownikUstawienia u;
    vyx::CzytajUstawieniaSterownika(run.magazyny.modul(), id, u);
    const HlsParseOptions opcje = opcjeStronyHLS(u, typ_);
    const TParamTrans p = run.parametry();

    HlsReadIo io;
    io.czytajStrone = [&](int strona, QByteArray& bajty) {
        return CzytajStroneRejestracji(run.port, bajty, strona, run.adresRS, p);
    };
    io.potwierdzStrone = [&](int strona) { return ZapiszStroneOdczytu(run.port, strona, run.adresRS, p); };
    io.zapiszZrzut = logread::zrzutDoPliku(QString::number(id) + QStringLiteral(".txt"));
    io.postep = run.postep;
    io.pauza = logread::pauzaPortu(run.port);

    przebieg_ = czytajNastepnaStroneHLS(run.rekord.WskaznikOdczytu, run.magazyny.writer<HlsWriter>(), id, opcje, io,
                                        licznik_);
    sladBledu(run, QStringLiteral("page"), przebieg_.blad);
    // The read code must be checked first: a failed read also leaves zapisana false and would
    // otherwise be reported as ResultNotStored.
    if (przebieg_.wynikOdczytu != 0)
        return przebieg_.wynikOdczytu;
    if (!przebieg_.zapisana)
        return bus::ResultNotStored;
    return przebieg_.wynikPotwierdzenia;
}

}  // namespace vyx::hlslog
