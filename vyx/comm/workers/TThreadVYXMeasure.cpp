/*
 * Polls one controller on the worker thread and builds its live-state record. RunDevice loads the
 * settings, corrects the clock if they ask for it, then clears the record and fills it through the
 * branch for the device type. The family methods return the code of their main read; follow-up
 * reads for identifiers, counters or step names do not change it. That code ends in
 * StatusTransmisji, which also decides whether the serial port is closed.
 */
#include "vyx/comm/workers/TThreadVYXMeasure.h"

#include <cstdlib>
#include <exception>

#include "common/bus/Frame.h"
#include "common/platform/Timing.h"
#include "vyx/comm/readings/BiezaceDekodery.h"
#include "vyx/comm/readings/BiezaceTerminala.h"
#include "vyx/comm/readings/BiezaceTks.h"
#include "vyx/comm/commands/KomendyBezposrednie.h"
#include "vyx/comm/commands/KomendyModulu.h"
#include "vyx/comm/commands/ModuleConversation.h"
#include "vyx/comm/commands/KomendyQvex700.h"
#include "vyx/comm/commands/KomendyVq02.h"
#include "vyx/comm/commands/KomendyZegara.h"
#include "vyx/comm/readings/OdczytyNaDane.h"
#include "vyx/comm/link/ResultTexts.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/commands/TFormLan.h"
#include "vyx/comm/commands/ZegarSterownika.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/db/Error.h"

namespace vyx {

namespace {

// The extra time-out of each register read of a TKS-type controller.
constexpr int kCzasTks = 500;

}  // namespace

TThreadVYXMeasure::TThreadVYXMeasure(const Polaczenie& polaczenie, TFkomunikacja& port, const vyx::TDaneBiezace& dane,
                                     FabrykaMagazynuPomiaru fabrykaMagazynu, Opcje opcje, QObject* parent)
    : TThreadVYX(polaczenie, port, parent)
    , dane_(dane)
    , fabryka_(std::move(fabrykaMagazynu))
    , opcje_(std::move(opcje))
{
    // A queued signal can carry the record to another thread only if its type is registered with
    // Qt.
    qRegisterMetaType<vyx::TDaneBiezace>();
}

int TThreadVYXMeasure::DozwolonaRoznicaCzasu(const QString& typ)
{
    return typ == vyx::kTypeTkr023 ? 180 : 60;
}

void TThreadVYXMeasure::zamknijPort(const QString& tekstDebug)
{
    // The next transaction opens the port again with the settings it needs.
    zapiszDebug(QStringLiteral(" if L_ComPort.Connected then "));
    // RunDevice calls this outside its try block, before it stores the record in dane_. If a
    // std::exception from the close escaped, the receiver would get the old record.
    try {
        port_.ZamknijPort();
    } catch (const std::exception& e) {
        zapiszDebug(QStringLiteral(" if L_ComPort.Connected then  e: ") + QString::fromLocal8Bit(e.what()));
    }
    zapiszDebug(tekstDebug);
}

// Sets the controller's clock to PC time when the two differ by more than the limit. The starting
// values, no answer and pracuje true, make a PrzezLan other than 0 or 1 end without a write.
void TThreadVYXMeasure::synchronizujZegar(const vyx::TDaneBiezace& d0, const vyx::TSterownikUstawienia& u)
{
    const Polaczenie& k = polaczenie();
    const bool przezLan = d0.PrzezLan == 1;
    QDateTime czasUrzadzenia;
    int status = bus::ResultNoAnswer;
    bool pracuje = true;
    if (przezLan)
        status = TFormLan::instance().CzytajCzas(u, 1, czasUrzadzenia, pracuje);
    else if (d0.PrzezLan == 0)
        CzytajCzasSterownika(port_, k.NumerCom, k.AdresRS, k.Predkosc, 1, 400, d0.TypUrzadzenia, czasUrzadzenia, status,
                             pracuje);
    if (status != 0 || pracuje)
        return;
    const QDateTime teraz = opcje_.zegarPC();
    // The limit is inclusive and works both ways: 60 s gives 60000 ms, so a clock 60000 ms fast or
    // slow is left alone and one 60001 ms off is set. For kTypeTkr023 it is 180000 ms.
    const qint64 dozwoloneMs = qint64(DozwolonaRoznicaCzasu(d0.TypUrzadzenia)) * 1000;
    // A clock that gives no valid date is as wrong as can be.
    if (czasUrzadzenia.isValid() && std::llabs(czasUrzadzenia.msecsTo(teraz)) <= dozwoloneMs)
        return;
    if (przezLan) {
        TFormLan::instance().ZapiszCzas(u, 2, teraz);
        return;
    }
    // The result code is not passed on: a clock that could not be set leaves the poll's status as
    // it is.
    int wynikZapisu = bus::ResultNoAnswer;
    ZapiszCzasSterownika(port_, k.NumerCom, k.AdresRS, teraz, d0.TypUrzadzenia, u.PROTOCOL, 0, k.Predkosc, wynikZapisu,
                         opcje_.limitPaneluMs);
}

void TThreadVYXMeasure::CzytajIdentyfikatoryPomiaru(vyx::TDaneBiezace& d, const TParamTrans& pelny)
{
    // Takes over just the port and baud rate; the other transmission settings keep the defaults of
    // TParamTrans for the identifier commands.
    TParamTrans p;
    p.port = pelny.port;
    p.predkosc = pelny.predkosc;
    const auto adres = polaczenie().AdresRS;
    const QString& typ = d.TypUrzadzenia;
    if (typ == vyx::kTypeKonVq) {
        d.Identyfikatory.fill(QString());
        CzytajIdentyfikatorCyfrowy(port_, d, adres, p);
    } else if (typ == vyx::kTypeBelora) {
        d.Identyfikatory.fill(QString());
    } else if (typ == vyx::kTypeQvex700) {
        CzytajIdentyfikatory(port_, d, adres, p);
    } else if (typ == vyx::kTypeHls500 || typ == vyx::kTypeKonVqQ500) {
        ModulOdbierzIdentyfikatory(port_, d, adres, p);
    } else {
        // Types not named above need a conversation of two commands, bounded by the panel time
        // limit; the branch before this one calls the second command alone.
        ModuleConversationOptions rozmowa;
        rozmowa.limitMs = opcje_.limitPaneluMs;
        rozmowa.timing = &czas();
        moduleConversation(
            port_, adres, p, [&] { return ModulCzytajIdentyfikatory(port_, adres, p); },
            [&] { return ModulOdbierzIdentyfikatory(port_, d, adres, p); }, rozmowa);
    }
}

int TThreadVYXMeasure::CzytajBiezaceHls2000(vyx::TDaneBiezace& d, const vyx::TSterownikUstawienia& u,
                                            const TParamTrans& p, MagazynPomiaru* baza)
{
    const QString typ = d.TypUrzadzenia;
    const auto adres = polaczenie().AdresRS;
    bus::TOdczyty o;
    const int wynik
        = typ == vyx::kTypeVrl500 ? CzytajBiezaceVRL500(port_, o, adres, p) : CzytajBiezaceHLS2000(port_, o, adres, p);
    if (wynik == 0) {
        PrzepiszOdczytyHls(o, typ, d);
        // Stan has just come from PrzepiszOdczytyHls, so that copy must run first. Identifiers are
        // extra bus traffic, spent in states 2, 10 and 11.
        if ((d.Stan == 2 || d.Stan == 10 || d.Stan == 11) && typ != vyx::kTypeVrl500)
            CzytajIdentyfikatoryPomiaru(d, p);
        // Splits the first identifier, so it has to follow the identifier read. HLS_IDENT_STARY is
        // enough by itself.
        if (u.HLS_IDENT_STARY || (typ == vyx::kTypeKonVq && u.PODZIEL_ID_WYROBU))
            PodzielIdentyfikator(d.Identyfikatory[0], u, d);
    } else if (typ == vyx::kTypeKonVq) {
        // After a failed value read the two page pointers are still asked for. The failure code is
        // returned either way.
        int zapis = 0, odczyt = 0;
        if (CzytajWskaznikiStron(port_, zapis, odczyt, adres, p) == 0) {
            d.AdresOstatniejStrony = zapis;
            d.AdresPoprzedniejStrony = odczyt;
        }
    }
    // Runs whatever the value read returned. The name is read from the controller first and the
    // store turns it into a number; without a store Faza keeps its value.
    if (typ == vyx::kTypeBelora) {
        QByteArray tekst;
        if (CzytajNazweKrokuBELORA(port_, tekst, adres, p) == 0 && baza)
            d.Faza = baza->NumerKrokuPoNazwie(d.IdLoggera, NazwaKrokuBelora(tekst));
    }
    return wynik;
}

int TThreadVYXMeasure::CzytajBiezaceTkr(vyx::TDaneBiezace& d, const vyx::TSterownikUstawienia& u, const TParamTrans& p)
{
    const auto adres = polaczenie().AdresRS;
    bus::TOdczyty o;
    const int wynik = CzytajBiezaceTKR023(port_, o, adres, p);
    if (wynik != 0)
        return wynik;
    PrzepiszOdczytyTkr(o, d);
    std::int32_t licznik = 0;
    // The counter is secondary: if it cannot be read, both addresses become 65535 and the poll
    // still succeeds with the readings already copied.
    if (CzytajLicznikTKR023(port_, licznik, adres, p) == 0) {
        d.AdresOstatniejStrony = licznik;
        d.AdresPoprzedniejStrony = u.READ_ADDRESSPREVREG;
    } else {
        d.AdresOstatniejStrony = 65535;
        d.AdresPoprzedniejStrony = 65535;
    }
    if (u.HLS_IDENT_STARY)
        PodzielIdentyfikator(d.Identyfikatory[0], u, d);
    return wynik;
}

int TThreadVYXMeasure::CzytajBiezacePrek(vyx::TDaneBiezace& d, const TParamTrans& pelny)
{
    TParamTrans p;
    p.port = pelny.port;
    p.predkosc = pelny.predkosc;
    const auto adres = polaczenie().AdresRS;
    QByteArray odpowiedz;
    const int wynik = CzytajOdczytyPREK50(port_, odpowiedz, adres, p);
    if (wynik != 0)
        return wynik;
    TDanePrek prek;
    DekodujBiezacePrek(prek, odpowiedz);
    std::uint32_t rozmiar = 0;
    // Integer division drops a remainder, so a size of two and a half records gives 2. A failed
    // size read counts as 0 records and does not fail the poll.
    const int rekordy
        = CzytajRozmiarRejestracjiPREK50(port_, rozmiar, adres, p) == 0 ? int(rozmiar / kRozmiarRekorduPREK50) : 0;
    PrzepiszDanePrek(prek, rekordy, d);
    return 0;
}

int TThreadVYXMeasure::CzytajBiezaceQvex700Pomiar(vyx::TDaneBiezace& d, const vyx::TSterownikUstawienia& u,
                                                  const TParamTrans& p)
{
    const bool przezLan = d.PrzezLan == 1;
    const auto adres = polaczenie().AdresRS;
    bus::TOdczyty o;
    int wynik = 0;
    if (przezLan) {
        TFormLan& lan = TFormLan::instance();
        // Status and current values go into the same o, in this order, and a failed status read
        // skips the second one. The serial branch follows the same pattern.
        wynik = lan.CzytajOdczyty(d, 2, LanCzytajStatus, o);
        if (wynik == 0)
            wynik = lan.CzytajOdczyty(d, 2, LanCzytajBiezace, o);
    } else {
        wynik = CzytajStatusQVEX700(port_, o, adres, p);
        if (wynik == 0)
            wynik = CzytajBiezaceQVEX700(port_, o, adres, p);
    }
    if (wynik != 0)
        return wynik;
    PrzepiszOdczytyQvex700(o, u.READ_ADDRESSPREVREG, d);
    // The identifiers are read over the serial bus only.
    if (!przezLan && (d.Stan == 2 || d.Stan == 10))
        CzytajIdentyfikatoryPomiaru(d, p);
    // Unlike the HLS and kTypeTkr023 methods, this one splits when both flags are set.
    if (u.HLS_IDENT_STARY && u.PODZIEL_ID_WYROBU)
        PodzielIdentyfikator(d.Identyfikatory[0], u, d);
    return wynik;
}

void TThreadVYXMeasure::RunDevice(int& Wynik)
{
    const Polaczenie& k = polaczenie();
    const TParamTrans p = UstawParametryTransmisji(k.NumerCom, k.Predkosc);
    vyx::TDaneBiezace d = dane_;
    const vyx::TDaneBiezace d0 = d;
    std::unique_ptr<MagazynPomiaru> baza;
    try {
        // Opened inside the try, so a db::Error here ends the poll with kWynikBazaNiedostepna
        // before a command is sent to the controller.
        if (fabryka_)
            baza = fabryka_();
        vyx::TSterownikUstawienia u;
        // Without a settings row u goes back to its defaults, whatever the call left in it;
        // without a factory it never leaves them.
        if (baza && !baza->CzytajUstawienia(d0.IdLoggera, u))
            u = vyx::TSterownikUstawienia{};
        if (u.AUTO_SYNCHR_TIME)
            synchronizujZegar(d0, u);

        Wynik = 0;
        // A nonzero probe result, such as 200, skips the HLS, kTypeQvex700 and kTypeTkr023 reads
        // and becomes the poll's result. The remaining branches read without looking at it and
        // overwrite it.
        if (d0.PrzezLan == 0 && u.DEVICECODE == QLatin1String("VQ") && opcje_.sondaKonwertera)
            Wynik = opcje_.sondaKonwertera(port_, k.AdresRS, p);

        zapiszDebug(QStringLiteral(" : Biezace "));
        czas().waitMs(100);
        zapiszDebug(QStringLiteral(" : FillChar(d, sizeof(d),0); "));
        // Cleared so that old readings cannot pass for new ones after a failed read. The fields
        // put back below are needed during the read: IdLoggera for the step lookup, PrzezLan to
        // choose the link.
        d = vyx::TDaneBiezace{};
        zapiszDebug(QStringLiteral(" : END FillChar(d, sizeof(d),0); "));
        d.IdLoggera = d0.IdLoggera;
        d.TypUrzadzenia = d0.TypUrzadzenia;
        d.PrzezLan = d0.PrzezLan;
        d.NumerSeryjny = d0.NumerSeryjny;
        d.AdresLan = d0.AdresLan;

        const QString& typ = d0.TypUrzadzenia;
        if (typ == vyx::kTypePrek50) {
            Wynik = CzytajBiezacePrek(d, p);
        } else if (vyx::isHlsFamily(typ)) {
            zapiszDebug(QStringLiteral(" L_Status:=CzytajBiezaceHls2000(L_Com, L_AdresRS, L_Vtrans,d); "));
            if (Wynik == 0)
                Wynik = CzytajBiezaceHls2000(d, u, p, baza.get());
            zapiszDebug(QStringLiteral(" END L_Status:=CzytajBiezaceHls2000(L_Com, L_AdresRS, L_Vtrans,d); "));
        } else if (typ == vyx::kTypeQvex700) {
            if (Wynik == 0)
                Wynik = CzytajBiezaceQvex700Pomiar(d, u, p);
        } else if (typ == vyx::kTypeTkr023) {
            if (Wynik == 0)
                Wynik = CzytajBiezaceTkr(d, u, p);
        } else if (vyx::isTerminal(typ)) {
            Wynik = CzytajBiezaceTerminala(port_, ukladTerminala(typ), k.NumerCom, k.AdresRS, k.Predkosc, d);
        } else if (typ == vyx::kTypeVq026) {
            Wynik = CzytajBiezaceVQ026(port_, d, k.AdresRS, p);
            // The converter counts its programs from 0.
            d.NumerProgramu += 1;
        } else {
            // The TKS types and any code no other family claims.
            Wynik = CzytajBiezaceTKS(port_, k.NumerCom, k.AdresRS, k.Predkosc, k.Protokol, kCzasTks, typ, d);
        }
        d.StatusTransmisji = Wynik;
    } catch (const db::Error&) {
        // The process store failed: the database's failure, never the controller's link.
        d.StatusTransmisji = kWynikBazaNiedostepna;
        // Still null when the factory itself threw.
        if (baza)
            baza->odrzuc();
    } catch (...) {
        // A caught failure is reported through StatusTransmisji; Wynik keeps what it held when the
        // exception came.
        d.StatusTransmisji = bus::ResultNoAnswer;
        if (baza)
            baza->odrzuc();
    }
    // The port stays open from one poll to the next; after a failed poll it is closed, so
    // the next one opens it afresh (a device unplugged and back, a line in a bad state).
    if (d.StatusTransmisji != 0 && d0.PrzezLan == 0)
        zamknijPort(QStringLiteral("PO if L_ComPort.Connected then "));
    zapiszDebug(QStringLiteral(" : Odczytal Biezace "));
    // The connection part comes from the input again, whatever the read or an exception left in d.
    // OstatniOdczytRejestracji was lost with the clearing and returns here too.
    d.IdLoggera = d0.IdLoggera;
    d.NumerCom = d0.NumerCom;
    d.AdresRS = d0.AdresRS;
    d.Protokol = d0.Protokol;
    d.Predkosc = d0.Predkosc;
    d.TypUrzadzenia = d0.TypUrzadzenia;
    d.OstatniOdczytRejestracji = d0.OstatniOdczytRejestracji;
    dane_ = d;
    zapiszDebug(QStringLiteral(" : Odczytal Biezace koniec move "));
    baza.reset();
}

void TThreadVYXMeasure::oddajWynik(int wynik)
{
    emit pomiarZakonczony(dane_, wynik);
}

}  // namespace vyx
