/*
 * Reads one controller's log on demand along one of three paths chosen from its device type: a
 * register image, Qvex 700 pages or HLS-family pages. OdczytajSterownikRecznie opens its own
 * database connection first, then runs the chosen reader and gathers the outcome in one result
 * struct. The two page loops do no link traffic themselves; callbacks fetch the pages, so bus and
 * LAN reads share the same loop. Both loops stop at the first page that fails, which leaves a
 * later read a definite place to resume.
 */
#include "vyx/comm/workers/ManualLogRead.h"

#include <exception>
#include <memory>

#include "common/bus/Frame.h"
#include "common/bus/BaudRates.h"
#include "common/bus/TOdczyty.h"
#include "vyx/comm/commands/KomendyBezposrednie.h"
#include "vyx/comm/commands/KomendyZegara.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/logs/hls/HlsReader.h"
#include "vyx/comm/logs/tks/TksReader.h"
#include "vyx/comm/logs/hls/HlsReader.h"
#include "vyx/comm/logs/hls/HlsWriter.h"
#include "vyx/comm/logs/qvex700/Qvex700Writer.h"
#include "vyx/comm/logs/TMemPageIter.h"
#include "vyx/comm/logs/qvex700/Qvex700Reader.h"
#include "vyx/core/TextLogs.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/DeviceProfile.h"
#include "vyx/core/catalog/TextRoutines.h"
#include "vyx/core/controllers/StoreControllerRoutines.h"
#include "vyx/core/db/TDataModule1.h"

namespace vyx::reczny {

namespace {
// The iterator, the gauge and the stored next address share this step; with different values the
// stored address would no longer match the page the loop asks for next.
constexpr int kKrokQvex700 = 32;

// Calling an empty std::function throws, so an unset callback is skipped here.
void wywolaj(const std::function<void()>& f)
{
    if (f)
        f();
}
}  // namespace

const QStringList& typyOdczytuRecznego()
{
    // Built once on the first call; the returned reference stays valid for later callers.
    static const QStringList typy = [] {
        QStringList t;
        for (const QLatin1StringView kod :
             {kTypeTks026, kTypeTks150, kTypeTks2100, kTypeTks051n, kTypeTks106n, kTypeTks050n, kTypeHls2000,
              kTypeHlsmas, kTypeBelora, kTypeHls500, kTypeZiz500, kTypeVrl500, kTypeKonVq, kTypeKonVqQ500, kTypeQvx1000,
              kTypeQvex700})
            t << QString(kod);
        return t;
    }();
    return typy;
}

// The tests run in order: the profile's Qvex 700 reader wins over the HLS family, and a type that
// matches neither falls through to the register image.
Sciezka sciezkaOdczytu(const QString& typ)
{
    if (deviceProfile(typ).logReader == LogReaderFamily::Qvex700)
        return Sciezka::Qvex700;
    if (isHlsFamily(typ))
        return Sciezka::Hls;
    return Sciezka::Tks;
}

WynikQvex700 CzytajStronyQvex700Recznie(const TSterownikUstawienia& u, qint32 adresKontrolera,
                                        vyx::Qvex700Writer& store,
                                        const std::function<int(int, QByteArray&, int&)>& czytaj,
                                        const PostepReczny& postep)
{
    WynikQvex700 w;
    TMemPageIter it(kOstatniAdresQvex700, false, 1);
    it.UstawKoniec(adresKontrolera);
    it.Rozpocznij(u.READ_ADDRESSPREVREG);
    if (postep.maksimum)
        postep.maksimum(it.remaining + kKrokQvex700);
    while (!it.done) {
        QByteArray strona;
        int pierwszy = -1;
        w.wynik = czytaj(it.current, strona, pierwszy);
        if (w.wynik != 0)
            break;
        // Worked out before the store because the page and its next read address go into the same
        // call.
        const qint32 nastepny = NastepnaStronaOdczytu(kOstatniAdresQvex700, kKrokQvex700, it.end, it.current);
        // A failed store leaves w.wynik at 0 and puts the reason in w.blad, so a caller has to
        // look at both.
        if (!qvexlog::zapiszStroneQvex700(strona, pierwszy, nastepny, u, adresKontrolera, store, {}, w.blad))
            break;
        // The result grows only after the store succeeded, and before Krok moves it.current on to
        // the next position.
        w.adresy << it.current;
        w.wskaznik = nastepny;
        it.Krok(kKrokQvex700);
        if (postep.dodaj)
            postep.dodaj(kKrokQvex700);
        wywolaj(postep.zdarzenia);
    }
    return w;
}

WynikHls CzytajStronyHLSRecznie(int idSterownika, const hlslog::HlsParseOptions& opcje, hlslog::HlsPageStore& store,
                                const HlsRecznyIo& io, const PostepReczny& postep)
{
    WynikHls w;
    int W = 0;
    int R = 0;
    w.wynik = io.czytajWskazniki(W, R);
    if (w.wynik != 0)
        return w;
    // An unknown read page counts as the last of the ring, so reading starts at page 0.
    if (R == kStronaNieznana)
        R = kOstatniaStronaHls;
    w.zapis = W;
    w.odczyt = R;
    // Tested before the ring check, so W = 65535 counts as nothing to read and not as a bad
    // pointer.
    if (W <= 0 || W == kStronaNieznana || W == R)
        return w;
    // Pages beyond the ring would never meet the end of the loop.
    if (W > kOstatniaStronaHls || R > kOstatniaStronaHls || R < 0) {
        w.zleWskazniki = true;
        return w;
    }
    // The wrapped case adds one ring of 4096: W = 10 and R = 4090 give 16. The loop then reads
    // 4091 to 4095 and 0 to 8, 14 pages, so the gauge stops two short of its maximum.
    if (postep.maksimum)
        postep.maksimum(W > R ? W - R : W - R + 4096);
    // With W = R + 1 the start is already W. Without this return the loop would run round nearly
    // the whole ring before it met W - 1.
    int strona = R == kOstatniaStronaHls ? 0 : R + 1;
    if (strona == W)
        return w;
    // W is at least 1 here, so W - 1 is a page of the ring and the loop meets it. R = 10 and W =
    // 14 read pages 11 and 12.
    while (strona != W - 1) {
        if (postep.dodaj)
            postep.dodaj(1);
        wywolaj(postep.zdarzenia);
        hlslog::HlsReadIo krok;
        krok.czytajStrone = io.czytajStrone;
        krok.potwierdzStrone = io.potwierdzStrone;
        krok.zapiszZrzut = io.zapiszZrzut;
        int licznik = 0;
        // The reader takes the page before the one wanted, so page 0 is asked for through 4095.
        const int poprzednia = strona == 0 ? kOstatniaStronaHls : strona - 1;
        const hlslog::HlsReadOutcome o
            = hlslog::czytajNastepnaStroneHLS(poprzednia, store, idSterownika, opcje, krok, licznik);
        // A page that was stored but not acknowledged also lands here: it is missing from w.strony
        // and named in w.nieudana, although its data is already committed.
        if (o.wynikOdczytu != 0 || !o.zapisana || !o.potwierdzona) {
            // The pointer stays after the last stored page: the next read tries this one again.
            w.nieudana = strona;
            w.bladZapisu = o.wynikOdczytu == 0 && !o.zapisana;
            // The first step that failed gives the code: the read, then the store, then the
            // acknowledgement.
            w.wynik = o.wynikOdczytu != 0 ? o.wynikOdczytu : (o.zapisana ? o.wynikPotwierdzenia : bus::ResultNotStored);
            w.blad = o.blad;
            break;
        }
        w.strony << strona;
        strona = strona >= kOstatniaStronaHls ? 0 : strona + 1;
    }
    return w;
}

// The callbacks hold `kom` by reference and the other arguments by value, so the link must outlive
// the returned struct.
HlsRecznyIo HlsRecznyNaMagistrali(TFkomunikacja& kom, const QString& typ, quint8 adres, const TParamTrans& param,
                                  qint32 idSterownika)
{
    HlsRecznyIo io;
    io.czytajWskazniki = [&kom, typ, adres, param](int& zapis, int& odczyt) {
        if (typ == kTypeKonVq)
            return CzytajWskaznikiStron(kom, zapis, odczyt, adres, param);
        bus::TOdczyty o;
        const int wynik = CzytajBiezaceHLS2000(kom, o, adres, param);
        // On a failed read both pointers keep the caller's values; the code alone tells the
        // failure.
        if (wynik == 0) {
            zapis = o.AdresOstRej;
            odczyt = o.AdresPoprzRej;
        }
        return wynik;
    };
    io.czytajStrone = [&kom, adres, param](int strona, QByteArray& bajty) {
        return CzytajStroneRejestracji(kom, bajty, strona, adres, param);
    };
    io.potwierdzStrone = [&kom, adres, param](int strona) { return ZapiszStroneOdczytu(kom, strona, adres, param); };
    io.zapiszZrzut = [idSterownika](const QByteArray& bajty) {
        DopiszHexDoPliku(bajty, QString::number(idSterownika) + QStringLiteral(".txt"));
    };
    return io;
}

TParamTrans ParametryOdczytuRecznego(const TSterownikUstawienia& u)
{
    TParamTrans p;
    p.port = u.COM;
    p.predkosc = WezKodBaudRate(u.BAUDRATE, 1);
    return p;
}

WynikOdczytuRecznego OdczytajSterownikRecznie(TFkomunikacja& kom, const ZlecenieOdczytuRecznego& z,
                                              const PostepReczny& postep,
                                              const std::function<void(int, int)>& postepTks)
{
    WynikOdczytuRecznego w;
    const TSterownikUstawienia& u = z.u;
    // Set before the database is opened, so the path is known even when that fails.
    w.sciezka = sciezkaOdczytu(u.DEVICETYPE);
    std::unique_ptr<TDataModule1> baza;
    try {
        baza = std::make_unique<TDataModule1>(z.baza, db::AttachmentRole::Worker,
                                              [](const QString& t) { ZapiszRaportSystem(t); });
        baza->Polacz();
    } catch (const std::exception&) {
        // The TKS code is set whatever the path is, so that it does not read as success.
        w.bladBazy = true;
        w.wynikTks = bus::ResultNotStored;
        return w;
    }
    const TParamTrans p = ParametryOdczytuRecznego(u);
    try {
        switch (w.sciezka) {
        case Sciezka::Tks:
            CzytajRejestracjeTKS(kom, u.COM, u.ADDRESS485, u.BAUDRATE, w.wynikTks, postepTks, u.PROTOCOL, u.ID_LOGGER,
                                 u.DEVICETYPE, *baza, z.tks);
            break;
        case Sciezka::Qvex700: {
            // The result keeps its defaults: code 0, no addresses and pointer -1.
            if (z.adresKontrolera < 0)
                break;
            vyx::Qvex700Writer magazyn(*baza);
            const auto czytaj = [&](int adres, QByteArray& strona, int& pierwszy) {
                // A LAN controller without a callback gets a nonzero code, which ends the loop at
                // its first page with nothing stored.
                if (u.LAN_ACTIVE == 1)
                    return z.czytajLan ? z.czytajLan(u, adres, strona, pierwszy) : 334;
                return CzytajStroneQVEX700(kom, strona, adres, pierwszy, u.ADDRESS485, p);
            };
            w.qvex = CzytajStronyQvex700Recznie(u, z.adresKontrolera, magazyn, czytaj, postep);
            break;
        }
        case Sciezka::Hls: {
            // The parse options come from the settings read from the database by key, while the
            // device type still comes from the order.
            TSterownikUstawienia pelne;
            CzytajUstawieniaSterownika(*baza, u.ID_LOGGER, pelne);
            const hlslog::HlsParseOptions opcje = opcjeStronyHLS(pelne, u.DEVICETYPE);
            vyx::HlsWriter magazyn(*baza);
            w.hls = CzytajStronyHLSRecznie(u.ID_LOGGER, opcje, magazyn,
                                           HlsRecznyNaMagistrali(kom, u.DEVICETYPE, u.ADDRESS485, p, u.ID_LOGGER),
                                           postep);
            break;
        }
        }
    } catch (const std::exception&) {
        // An exception out of a page loop skips the assignment, so w.qvex or w.hls stays at its
        // defaults and this flag is the only sign of it.
        w.bladBazy = true;
        // A nonzero code already names an earlier failure and is kept; 0 would pass for success.
        if (w.sciezka == Sciezka::Tks && w.wynikTks == 0)
            w.wynikTks = bus::ResultNotStored;
    }
    return w;
}

}  // namespace vyx::reczny
