#include "vyx/acquisition/PollingCycle.h"

#include <cmath>
#include <exception>

#include <QCoreApplication>
#include <QTimer>

#include "common/text/DelphiTime.h"
#include "vyx/acquisition/ActiveControllerList.h"
#include "vyx/acquisition/CurrentValueForwarding.h"
#include "vyx/acquisition/TileBoard.h"
#include "vyx/comm/ResultTexts.h"
#include "vyx/core/TextLogs.h"
#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

namespace {

template <typename F, typename... A>
void wywolaj(const F& f, A&&... a)
{
    if (f)
        f(std::forward<A>(a)...);
}

// Lowers the running-worker count when it leaves its scope, also on an exception.
class ZmniejszLicznik {
public:
    explicit ZmniejszLicznik(std::atomic<int>& licznik) : m_licznik(licznik) {}
    ~ZmniejszLicznik() { m_licznik.fetch_sub(1); }
    ZmniejszLicznik(const ZmniejszLicznik&) = delete;
    ZmniejszLicznik& operator=(const ZmniejszLicznik&) = delete;

private:
    std::atomic<int>& m_licznik;
};

bool typOdczytuMimoBledu(const QString& typ)
{
    return isOneOf(typ, {kTypeKonVq, kTypeVq026});
}

}  // namespace

PollingCycle::PollingCycle(ListaSterownikowAktywnych& lista, TablicaKafelkow& kafelki, FabrykaWatkowCyklu& watki,
                           std::atomic<bool>& breakTransmit, std::atomic<int>& threadsRunning, OpcjeCyklu opcje)
    : m_lista(lista),
      m_kafelki(kafelki),
      m_watki(watki),
      m_break(breakTransmit),
      m_watkiDzialajace(threadsRunning),
      m_opcje(std::move(opcje)),
      m_zegar([] { return QDateTime::currentDateTime(); }),
      m_dziennik([](const QString& linia) { DopiszDoLogu(QLatin1String(kRunLogFile), linia); })
{
    zacznijBramke();
}

PollingCycle::~PollingCycle() { QObject::disconnect(m_polaczenieTimera); }

void PollingCycle::setZegar(std::function<QDateTime()> zegar)
{
    m_zegar = std::move(zegar);
    zacznijBramke();
}

void PollingCycle::zacznijBramke()
{
    m_decyzja.startBramki = teraz();
    m_decyzja.licznikPominiec = 1;
}

void PollingCycle::przylaczTimer(QTimer& timer)
{
    timer.setInterval(m_opcje.interwalMs);
    QObject::disconnect(m_polaczenieTimera);
    m_polaczenieTimera = QObject::connect(&timer, &QTimer::timeout, &timer, [this] { TimerMainTimer(); });
    QTimer* t = &timer;
    m_timerWlacz = [t](bool on) {
        if (on)
            t->start();
        else
            t->stop();
    };
    m_timerInterwal = [t](int ms) { t->setInterval(ms); };
}

void PollingCycle::debug(const QString& tekst) const
{
    if (m_opcje.trybDebug && m_okno.zapiszLogStart)
        m_okno.zapiszLogStart(text::DataCzasTekst(teraz()) + QStringLiteral(": ") + tekst);
}

void PollingCycle::debugWizyty(const QString& tekst) const { debugOdczytu(tekst + m_dane.TypUrzadzenia); }

void PollingCycle::debugOdczytu(const QString& tekst) const
{
    if (m_opcje.trybDebug && m_okno.zapiszLogStart)
        m_okno.zapiszLogStart(text::DataCzasTekst(teraz()) + tekst);
}

void PollingCycle::wlaczTimer(bool on) const
{
    wywolaj(m_timerWlacz, on);
    wywolaj(m_okno.wlaczTimer, on);
}

void PollingCycle::ustawInterwal(int ms) const
{
    wywolaj(m_timerInterwal, ms);
    wywolaj(m_okno.ustawInterwal, ms);
}

void PollingCycle::TimerMainTimer()
{
    debug(QStringLiteral("TimerMain wchodze ") + QString::number(m_watkiDzialajace.load()));
    if (!m_baza.polaczona)
        return;
    try {
        const bool jestOpty = m_okno.jestOpty && m_okno.jestOpty();
        if (m_break.load()) {
            debug(QStringLiteral("TimerMain if BreakTransmit then "));
            wlaczTimer(true);
            return;
        }
        if (m_opcje.tylkoPodglad || jestOpty) {
            debug(QStringLiteral("TimerMain if TylkoPodglad or JestOpty then "));
            wlaczTimer(true);
            return;
        }
        wlaczTimer(false);
        bool polaczona = m_baza.polaczona();
        if (polaczona) {
            try {
                debug(QStringLiteral("ObslugaZegaraSerwera wchodze"));
                wywolaj(m_obowiazki.obslugaZegaraSerwera);
                debug(QStringLiteral("ObslugaZegaraSerwera wychodze"));
            } catch (...) {
            }
        }
        if (m_watkiDzialajace.load() >= 1) {
            debug(QStringLiteral("if (TX_ThreadsRunning>0) then\tCount = ") + QString::number(m_watkiDzialajace.load()));
            wlaczTimer(true);
            return;
        }

        wywolaj(m_obowiazki.restartWatchdoga);
        const bool bylaOtwarta = m_lista.otwarta();
        const int zapamietany = bylaOtwarta ? m_lista.idBiezacego() : 0;

        // The connection is made again only when it is lost: a reconnect on every
        // pass would cost every copy a round trip per tick. A lost one is tried once
        // a pass until it is back; meanwhile nothing is visited.
        if (m_okno.moznaZamknacBaze && m_okno.moznaZamknacBaze()) {
            debug(QStringLiteral("if moznaZamknacBaze then"));
            if (!polaczona || (m_baza.polaczenieZerwane && m_baza.polaczenieZerwane()))
                polaczPonownie(polaczona);
            else
                wywolaj(m_baza.ponowDatalog);
            debug(QStringLiteral(" END if moznaZamknacBaze then"));
        } else if (!polaczona && !m_bazaUtracona) {
            m_bazaUtracona = true;
            zapiszDziennik(QStringLiteral("database connection lost"));
            pokazBrakBazy();
        }
        if (!polaczona) {
            wlaczTimer(true);
            return;
        }
        if (m_bazaUtracona) {
            m_bazaUtracona = false;
            zapiszDziennik(QStringLiteral("database connection restored"));
        }

        try {
            m_lista.zamknij();
            m_lista.otworz();
        } catch (...) {
        }
        if (bylaOtwarta && m_lista.otwarta())
            m_lista.przejdzDo(zapamietany);
        debug(QStringLiteral(" END dm1.IBQuerySterownikiMonitor.Open;"));

        if (m_lista.otwarta() && !m_lista.pusta()) {
            wywolaj(m_obowiazki.cofnijCzasGodzinowy);
            if (!m_opcje.trybSieciowy)
                wywolaj(m_obowiazki.sprawdzZipDanych);
            wywolaj(m_obowiazki.chmuraCoMinute);
            debug(QStringLiteral(" InitMeasure;"));
            InitMeasure();
            debug(QStringLiteral(" END InitMeasure;"));
            NastepnySterownik();
            debug(QStringLiteral(" END NastepnySterownik;"));
            if (!m_opcje.trybSieciowy && m_obowiazki.obowiazkiGodzinowe && m_obowiazki.obowiazkiGodzinowe()) {
                wlaczTimer(true);
                return;
            }
        }
        wlaczTimer(true);
        debug(QStringLiteral("TimerMain wychodze"));
    } catch (const std::exception& e) {
        debug(QStringLiteral(" timermain except ") + QString::fromLocal8Bit(e.what()));
        wlaczTimer(true);
    } catch (...) {
        wlaczTimer(true);
    }
}

void PollingCycle::polaczPonownie(bool& polaczona)
{
    QString blad;
    try {
        wywolaj(m_baza.polaczPonownie);
    } catch (const std::exception& e) {
        blad = QString::fromLocal8Bit(e.what()).simplified();
    } catch (...) {
        blad = QStringLiteral("unknown error");
    }
    ++m_ponownePolaczenia;
    polaczona = m_baza.polaczona();
    if (m_bazaUtracona)
        return;
    // A connection broken and made again within one pass is logged too (both lines).
    m_bazaUtracona = true;
    zapiszDziennik(blad.isEmpty() ? QStringLiteral("database connection lost")
                                  : QStringLiteral("database connection lost: ") + blad);
    if (!polaczona)
        pokazBrakBazy();
}

void PollingCycle::pokazBrakBazy()
{
    // Every tile is refreshed as by a measurement without an answer: what it shows
    // is no longer current, and nothing refreshes it until the database is back.
    for (int gniazdo = 1; gniazdo <= TablicaKafelkow::kLiczbaGniazd; ++gniazdo) {
        KafelekCyklu* k = m_kafelki.kafelek(gniazdo);
        if (!k)
            continue;
        TDaneBiezace d;
        d.IdLoggera = k->tag();
        d.TypUrzadzenia = k->typSterownika();
        d.StatusTransmisji = 200;
        try {
            k->odswiez(d);
        } catch (...) {
        }
    }
}

void PollingCycle::zapiszDziennik(const QString& linia) const
{
    if (m_dziennik)
        m_dziennik(linia);
}

void PollingCycle::sledzLacze(const TDaneBiezace& wynik)
{
    StanLacza& lacze = m_lacza[wynik.IdLoggera];
    const bool zerwane = wynik.StatusTransmisji != 0;
    if (zerwane == lacze.zerwane)
        return;
    // A measurement whose own connection to the database failed ends with a failure as
    // well; that is the database's loss (logged by the next pass), not the controller's.
    if (zerwane && m_baza.polaczenieZerwane && m_baza.polaczenieZerwane())
        return;
    lacze.zerwane = zerwane;
    const QString adres = wynik.PrzezLan != 0 ? wynik.AdresLan : QString::number(wynik.AdresRS);
    zapiszDziennik(QStringLiteral("%1: %2, address %3: %4 (result %5)")
                       .arg(zerwane ? QStringLiteral("controller link lost") : QStringLiteral("controller link back"),
                            lacze.nazwa, adres,
                            OpisBleduTransmisji(wynik.StatusTransmisji, wynik.TypUrzadzenia))
                       .arg(wynik.StatusTransmisji));
}

QVariant PollingCycle::pole(const char* nazwa) const { return m_lista.pole(QString::fromLatin1(nazwa)); }

double PollingCycle::poleDaty(const char* nazwa) const
{
    const QVariant v = pole(nazwa);
    return v.isNull() ? 0.0 : text::toDelphiDate(v.toDateTime());
}

void PollingCycle::InitMeasure()
{
    m_dane.IdLoggera = pole("ID_LOGGER").toInt();
    m_dane.NumerCom = pole("COM").toInt();
    m_dane.AdresRS = pole("ADDRESS485").toInt();
    m_dane.Protokol = pole("PROTOCOL").toInt();
    m_dane.Predkosc = pole("BAUDRATE").toInt();
    m_dane.NumerSeryjny = pole("NUMER_SERYJNY").toInt();
    m_dane.PrzezLan = pole("LAN_ACTIVE").toInt();
    m_dane.AdresLan = pole("LAN_IP").toString().left(TDaneBiezace::kDlugoscAdresuLan);
    m_dane.OstatniOdczytRejestracji = poleDaty("OSTATNI_ODCZYT_REJ");
    if (auto* k = m_kafelki.kafelekSterownika(m_dane.IdLoggera))
        k->setOnline(true);
    ++m_wizyty;

    if (m_opcje.trybSieciowy) {
        m_watkiDzialajace.fetch_add(1);
        wczytajWartosciSieciowe();
        ustawInterwal(m_opcje.interwalSieciowyMs);
        wywolaj(m_okno.przerwaSieciowa, 200);
        MeasureDone(m_dane);
        return;
    }

    debugWizyty(QStringLiteral(" : przed online "));
    const QString nazwa = pole("CAPTION_LOGGER").toString();
    m_lacza[m_dane.IdLoggera].nazwa = nazwa;
    wywolaj(m_okno.panelStatusu, nazwa);
    m_dane.TypUrzadzenia = pole("DEVICETYPE").toString().left(TDaneBiezace::kDlugoscTypu);
    m_watkiDzialajace.fetch_add(1);
    debugWizyty(QStringLiteral(" : przed nowym watkiem "));
    try {
        m_watki.uruchomPomiar(m_dane, [this](const TDaneBiezace& wynik, int) { MeasureDone(wynik); });
    } catch (...) {
        // No thread started: nothing will end it.
        m_watkiDzialajace.fetch_sub(1);
        throw;
    }
    debugWizyty(QStringLiteral(" : po nowym watku "));
}

void PollingCycle::wczytajWartosciSieciowe()
{
    const auto dziesiata = [this](const char* n) { return float(pole(n).toDouble() / 10.0); };
    TDaneBiezace& d = m_dane;
    d.StatusTransmisji = pole("READ_STATUSTRANSMISJI").toInt();
    d.NumerProgramu = pole("READ_PROGRAMNUMER").toInt();
    d.NumerCyklu = pole("READ_CYKLNUMER").toInt();
    d.Stan = pole("READ_STAN_STEROWNIKA").toInt();
    d.CzasSterownika = poleDaty("READ_DEVICEDATETIME");
    d.Kanaly[0] = dziesiata("READ_TEMPCHAMBER");
    d.Kanaly[1] = dziesiata("READ_TEMPBAR");
    d.TempZadanaBatonu = dziesiata("READ_SETTEMPBAR");
    d.Wilgotnosc = dziesiata("READ_HUMIDITY");
    d.TempZadanaKomory = dziesiata("READ_SETTEMPCHAMBER");
    d.WilgotnoscZadana = qint32(std::trunc(pole("READ_SETHUMIDITY").toDouble() / 10.0));
    d.WersjaOprogramowania = pole("READ_SOFTVER").toString().left(TDaneBiezace::kDlugoscWersji);
    d.CzasCyklu = pole("READ_CYCLETIME_INT").toInt();
    d.CzasZadany = pole("READ_SETCYCLETIME_INT").toInt();
    d.Faza = pole("READ_PHASE").toInt();
    d.FazaMinuty = pole("READ_PHASEMIN").toInt();
    d.FazaZadanaMinuty = pole("READ_SETPHASEMIN").toInt();
    d.Przekazniki = quint32(pole("READ_RELAYS32").toLongLong());
    d.AdresOstatniejStrony = pole("READ_ADDRESSLASTREG").toInt();
    d.AdresPoprzedniejStrony = pole("READ_ADDRESSPREVREG").toInt();
    d.NumerAlarmu = pole("READ_ALARM_NUMBER").toInt();
    d.Alarm = pole("READ_ALARM").toInt() != 0;
    d.OstatniOdczyt = poleDaty("READ_LASTREADED");
    d.Operator = pole("READ_OPERATOR_KEV").toString().left(TDaneBiezace::kDlugoscOperatora);
    d.WybraneId = quint8(pole("READ_ID_SELECTED").toInt());
    d.Id1 = quint16(pole("READ_ID1").toInt());
    d.Id2 = quint8(pole("READ_ID2").toInt());
    d.Id3 = quint8(pole("READ_ID3").toInt());
    d.Id4 = quint8(pole("READ_ID4").toInt());
    d.Id5 = quint8(pole("READ_ID5").toInt());
    d.Id6 = quint8(pole("READ_ID6").toInt());
    d.Id7 = quint8(pole("READ_ID7").toInt());
    d.Id8 = quint8(pole("READ_ID8").toInt());
    for (int i = 0; i < TDaneBiezace::kLiczbaIdentyfikatorow; ++i)
        d.Identyfikatory[i] = m_lista.pole(QStringLiteral("READ_KEV_ID%1").arg(i + 1))
                                  .toString()
                                  .left(TDaneBiezace::kDlugoscIdentyfikatora);

    // The server copy has not written this controller since the last visit.
    if (auto* k = m_kafelki.kafelekSterownika(d.IdLoggera)) {
        const double teraz = text::toDelphiDate(this->teraz());
        if (std::fabs(teraz - d.OstatniOdczyt) > 5 * text::JednaMinuta() && k->ostatniOdczyt() == d.OstatniOdczyt)
            d.StatusTransmisji = 200;
    }
}

void PollingCycle::MeasureDone(const TDaneBiezace& wynik)
{
    ZmniejszLicznik koniec(m_watkiDzialajace);
    try {
        m_dane = wynik;
        debugWizyty(QStringLiteral(" : pocztatek mesuredone "));
        KafelekCyklu* kafelek = m_kafelki.kafelekSterownika(m_dane.IdLoggera);
        if (kafelek) {
            debugWizyty(QStringLiteral(" : przed wypisaniem panela"));
            kafelek->odswiez(m_dane);
        }
        if (m_opcje.trybSieciowy) {
            if (kafelek && m_lista.otwarta())
                m_lista.otworzPonownieNa(m_lista.idBiezacego());
        } else {
            sledzLacze(m_dane);
            // The live state and the log of a controller without a tile (more than 49
            // active ones) are kept as well: only the showing needs a tile.
            wywolaj(m_baza.zapiszStanBiezacy, m_dane);
            przekazBiezace();
            if (m_dane.StatusTransmisji == 0 || typOdczytuMimoBledu(m_dane.TypUrzadzenia)) {
                WejscieDecyzjiOdczytu we;
                we.aktywny = m_dane.Pracuje;
                we.trzeci = m_dane.TrzeciAdresRej;
                we.typ = m_dane.TypUrzadzenia;
                we.poprzedni = m_dane.AdresPoprzedniejStrony;
                we.ostatni = m_dane.AdresOstatniejStrony;
                we.ostatniOdczyt = text::fromDelphiDate(m_dane.OstatniOdczytRejestracji);
                if (CzyCzytacRejestracje(we, m_decyzja, m_opcje.odczyt, teraz())) {
                    m_dane.AdresOstatniejStrony = we.ostatni;
                    m_dane.AdresPoprzedniejStrony = we.poprzedni;
                    InitReadLog();
                }
            }
        }
        if (kafelek) {
            wywolaj(m_okno.panelStatusu, QString());
            if (!m_opcje.trybSieciowy && m_lista.naPierwszym())
                wywolaj(m_obowiazki.sprawdzAlarmyEmail);
        }
        debugWizyty(QStringLiteral(" : koniec mesuredone "));
    } catch (...) {
    }
}

void PollingCycle::przekazBiezace()
{
    const PrzekazywanieBiezacych& p = m_opcje.przekazywanie;
    if (!p.wlaczone || m_dane.TypUrzadzenia != kTypeRav120 || !p.wyslij)
        return;
    TSterownikUstawienia u;
    if (m_baza.czytajSterownik && !m_baza.czytajSterownik(m_dane.IdLoggera, u))
        return;
    p.wyslij(BajtyPrzekazaniaBiezacych(u.DEVICETYPEINT, m_dane), p.adres, p.port - 1, KodPredkosciPrzekazania(p.baud));
}

void PollingCycle::InitReadLog()
{
    if (m_break.load())
        return;
    debugOdczytu(QStringLiteral(" : init read log "));
    m_rekord = TRekordOdczytu{};
    m_rekord.IdSterownika = m_dane.IdLoggera;
    m_rekord.WskaznikZapisu = m_dane.AdresOstatniejStrony;
    m_rekord.WskaznikOdczytu = m_dane.AdresPoprzedniejStrony;
    KafelekCyklu* kafelek = m_kafelki.kafelekSterownika(m_rekord.IdSterownika);
    if (kafelek) {
        kafelek->setZapis(false);
        kafelek->setReadlogProcent(0);
        kafelek->setLiniaCzasu(QCoreApplication::translate("vyx::KafelekModel", "Считывание "));
    }
    m_poczatekOdczytu = teraz();

    m_watkiDzialajace.fetch_add(1);
    if (kafelek)
        kafelek->setOnline2(true);
    try {
        m_watki.uruchomOdczyt(
            m_rekord, m_dane, [this](int procent, int zapis) { PostepOdczytu(procent, zapis); },
            [this](bool zapisano) { LogsDone(zapisano); });
    } catch (...) {
        LogsDone(false);
    }
}

void PollingCycle::LogsDone(bool zapisano)
{
    ZmniejszLicznik koniec(m_watkiDzialajace);
    m_decyzja.licznikPominiec = 1;
    debugOdczytu(QStringLiteral(" : pocztatek logs done ") + QString::number(m_rekord.IdSterownika));
    // The last-read time says when the log was last read: a read that stored
    // nothing (no reader, a failed read or write) leaves it. A failed stamp is
    // rolled back by its writer.
    try {
        if (zapisano && m_baza.zapiszCzasOdczytu)
            m_baza.zapiszCzasOdczytu(m_rekord.IdSterownika, m_poczatekOdczytu);
    } catch (...) {
    }
    try {
        if (KafelekCyklu* k = m_kafelki.kafelekSterownika(m_rekord.IdSterownika)) {
            k->setZapelnienieBufora(0);
            k->setReadlogProcent(-1);
            k->setOnline2(false);
        }
    } catch (...) {
    }
    debugOdczytu(QStringLiteral(" : koniec logs done ") + QString::number(m_rekord.IdSterownika));
}

void PollingCycle::PostepOdczytu(int procent, int zapis)
{
    if (KafelekCyklu* k = m_kafelki.kafelekSterownika(m_rekord.IdSterownika))
        k->setReadlogProcent(procent);
    if (KafelekCyklu* k = m_kafelki.kafelekSterownika(m_dane.IdLoggera))
        k->setZapis(zapis > 0);
}

void PollingCycle::UstawSterownikPriorytetowy(int idLoggera)
{
    m_priorytet = idLoggera;
    m_przelacznik = false;
}

void PollingCycle::wyczyscRotacje()
{
    m_przelacznik = false;
    m_priorytet = 0;
    m_zapamietanyId = 0;
}

void PollingCycle::NastepnySterownik()
{
    if (m_priorytet == 0) {
        przesun();
        return;
    }
    m_przelacznik = !m_przelacznik;
    if (m_przelacznik) {
        m_zapamietanyId = m_lista.idBiezacego();
        m_lista.otworzPonownieNa(m_priorytet);
        return;
    }
    m_lista.otworzPonownieNa(m_zapamietanyId);
    przesun();
}

void PollingCycle::przesun()
{
    const auto krok = [this] {
        m_lista.nastepny();
        if (m_lista.koniec()) {
            m_lista.zamknij();
            m_lista.otworz();
        }
    };
    krok();
    if (m_priorytet != 0 && !m_lista.koniec() && m_lista.idBiezacego() == m_priorytet)
        krok();
    if (m_decyzja.licznikPominiec > 0)
        --m_decyzja.licznikPominiec;
}

}  // namespace vyx
