/*
 * Carries out one run of the page reader: czytaj loads the controller's settings and binds the
 * port or LAN access into an io structure, czytajStroneQvex700 reads the page and works out the
 * next read address, and zapiszStroneQvex700 stores both. The outcome structure collects each
 * stage's result, and czytaj turns it into the returned code.
 */
#include "vyx/comm/logs/qvex700/Qvex700Reader.h"

#include "common/bus/Frame.h"
#include "vyx/comm/commands/KomendyBezposrednie.h"
#include "vyx/comm/commands/TFormLan.h"
#include "vyx/comm/logs/qvex700/Qvex700Parser.h"
#include "vyx/comm/logs/qvex700/Qvex700PageInterpreter.h"
#include "vyx/comm/logs/TRekordOdczytu.h"
#include "vyx/core/catalog/TextRoutines.h"
#include "vyx/core/controllers/StoreControllerRoutines.h"

namespace vyx::qvexlog {

int readAddressOf(qint32 storedAddress)
{
    return storedAddress > kLastAddress ? 0 : storedAddress;
}

bool zapiszStroneQvex700(const QByteArray& page, int pierwszy, qint32 nastepny, const vyx::TSterownikUstawienia& u,
                         qint32 adresZapisu, Qvex700Writer& store, const std::function<void(const QString&)>& debug,
                         QString& blad, const std::function<void(int ms)>& pauza)
{
    return logread::zapiszWTransakcji(
        store,
        [&] {
            PrzetworzStroneQVEX700(page, store, u.ID_LOGGER, adresZapisu, u, pierwszy, debug);
            store.zapiszWskaznik(nastepny, u.ID_LOGGER);
        },
        blad, pauza);
}

Qvex700ReadOutcome czytajStroneQvex700(const vyx::TSterownikUstawienia& u, qint32 adresZapisu, Qvex700Writer& store,
                                       const Qvex700ReadIo& io, int& count)
{
    Qvex700ReadOutcome out;
    out.adres = readAddressOf(u.READ_ADDRESSPREVREG);

    QByteArray page;
    out.wynikOdczytu = logread::czytajStroneZPostepem(
        io, count, [&](QByteArray& p) { return io.czytajStrone(out.adres, p, out.pierwszy); }, page);
    if (out.wynikOdczytu != 0)
        return out;

    // The next address is worked out from out.pierwszy, which the read callback filled in, because
    // the page may begin before the address asked for.
    out.nastepny = vyx::NastepnaStronaOdczytu(kLastAddress, kRecordsPerPage, adresZapisu, out.pierwszy);
    out.zapisana
        = zapiszStroneQvex700(page, out.pierwszy, out.nastepny, u, adresZapisu, store, io.debug, out.blad, io.pauza);
    return out;
}

int Qvex700Reader::czytaj(logread::LogReadRun& run)
{
    przebieg_ = {};
    const qint32 id = run.rekord.IdSterownika;
    const TParamTrans p = run.parametry();
    vyx::TSterownikUstawienia u;
    vyx::CzytajUstawieniaSterownika(run.magazyny.modul(), id, u);
    // The rows and the read address are both stored under u.ID_LOGGER, so it must hold the
    // controller's id before the page is handled.
    u.ID_LOGGER = id;

    Qvex700ReadIo io;
    io.czytajStrone = [&](int adres, QByteArray& strona, int& pierwszy) {
        if (u.LAN_ACTIVE == 1)
            return TFormLan::instance().CzytajStrone(u, 1, adres, strona, pierwszy);
        return CzytajStroneQVEX700(run.port, strona, adres, pierwszy, run.adresRS, p);
    };
    io.zapiszZrzut = logread::zrzutDoPliku(QString::number(id) + QStringLiteral(".txt"));
    io.postep = run.postep;
    io.debug = run.debug;
    io.pauza = logread::pauzaPortu(run.port);

    przebieg_ = czytajStroneQvex700(u, run.rekord.WskaznikZapisu, run.magazyny.writer<Qvex700Writer>(), io, licznik_);
    sladBledu(run, QStringLiteral("Qvex 700 page"), przebieg_.blad);
    // The read code is tested first: after a failed read zapisana is false too, and the run would
    // otherwise be reported as ResultNotStored.
    if (przebieg_.wynikOdczytu != 0)
        return przebieg_.wynikOdczytu;
    return przebieg_.zapisana ? 0 : bus::ResultNotStored;
}

}  // namespace vyx::qvexlog
