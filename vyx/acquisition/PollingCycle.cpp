/*
 * Polls the controllers of a list one at a time, driven by a timer. A tick checks the connection,
 * reopens the list at its old row, starts a measurement for that row and moves the list on; the
 * completion refreshes the tile, stores the state and may start a log read. The shared worker
 * count links these steps: it is raised before each start and lowered when the completion ends,
 * and a tick that finds it above 0 starts nothing. Writes that fail wait in maps for later passes,
 * and a lost database stops the visits until it is back.
 */
#include "vyx/acquisition/PollingCycle.h"

#include <cmath>
#include <exception>
#include <utility>

#include <QCoreApplication>
#include <QTimer>

#include "common/bus/Frame.h"
#include "common/platform/ProgramEnd.h"
#include "common/text/DelphiTime.h"
#include "vyx/acquisition/ActiveControllerList.h"
#include "vyx/comm/commands/CurrentValueForwarding.h"
#include "vyx/acquisition/TileBoard.h"
#include "vyx/comm/link/ResultTexts.h"
#include "vyx/core/TextLogs.h"
#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

namespace {

// Calling an empty std::function throws, so this check is what makes the hooks optional.
template <typename F, typename... A>
void wywolaj(const F& f, A&&... a)
{
    if (f)
        f(std::forward<A>(a)...);
}

// Lowers the running-worker count when it leaves its scope, also on an exception.
class ZmniejszLicznik {
public:
    // Takes over a count already raised by whoever started the work; it raises nothing itself.
    explicit ZmniejszLicznik(std::atomic<int>& licznik)
        : licznik_(licznik)
    {
    }
    ~ZmniejszLicznik() { licznik_.fetch_sub(1); }
    ZmniejszLicznik(const ZmniejszLicznik&) = delete;
    ZmniejszLicznik& operator=(const ZmniejszLicznik&) = delete;

private:
    std::atomic<int>& licznik_;
};

// For these types the log read is considered even when the measurement ended with an error.
bool typOdczytuMimoBledu(const QString& typ)
{
    return isOneOf(typ, {kTypeKonVq, kTypeVq026});
}

}  // namespace

PollingCycle::PollingCycle(ActiveControllerList& lista, TileBoard& kafelki, CycleThreadFactory& watki,
                           std::atomic<bool>& breakTransmit, std::atomic<int>& threadsRunning, OpcjeCyklu opcje)
    : lista_(lista)
    , kafelki_(kafelki)
    , watki_(watki)
    , break_(breakTransmit)
    , watkiDzialajace_(threadsRunning)
    , opcje_(std::move(opcje))
    , zegar_([] { return QDateTime::currentDateTime(); })
    , dziennik_([](const QString& linia) { DopiszDoLogu(QLatin1String(kRunLogFile), linia); })
{
    zacznijBramke();
}

PollingCycle::~PollingCycle()
{
    // The connected lambda holds this object's address, and the timer may live longer than the
    // cycle.
    QObject::disconnect(polaczenieTimera_);
}

void PollingCycle::setZegar(std::function<QDateTime()> zegar)
{
    zegar_ = std::move(zegar);
    // The gate's start time came from the old clock, so it is taken again from the new one.
    zacznijBramke();
}

void PollingCycle::zacznijBramke()
{
    decyzja_.startBramki = teraz();
    decyzja_.licznikPominiec = 1;
}

void PollingCycle::przylaczTimer(QTimer& timer)
{
    timer.setInterval(opcje_.interwalMs);
    // Dropping the earlier connection keeps a second call from making each tick run two passes.
    QObject::disconnect(polaczenieTimera_);
    polaczenieTimera_ = QObject::connect(&timer, &QTimer::timeout, &timer, [this] { TimerMainTimer(); });
    // The two hooks below keep this plain pointer, so the timer must live as long as the cycle may
    // use them.
    QTimer* t = &timer;
    timerWlacz_ = [t](bool on) {
        if (on)
            t->start();
        else
            t->stop();
    };
    timerInterwal_ = [t](int ms) { t->setInterval(ms); };
}

void PollingCycle::debug(const QString& tekst) const
{
    if (opcje_.trybDebug && okno_.zapiszLogStart)
        okno_.zapiszLogStart(text::DataCzasTekst(teraz()) + QStringLiteral(": ") + tekst);
}

void PollingCycle::debugWizyty(const QString& tekst) const
{
    debugOdczytu(tekst + dane_.TypUrzadzenia);
}

void PollingCycle::debugOdczytu(const QString& tekst) const
{
    if (opcje_.trybDebug && okno_.zapiszLogStart)
        okno_.zapiszLogStart(text::DataCzasTekst(teraz()) + tekst);
}

void PollingCycle::wlaczTimer(bool on) const
{
    // Once the program ends no pass follows.
    wywolaj(timerWlacz_, on && !platform::programEnding());
}

void PollingCycle::ustawInterwal(int ms) const
{
    wywolaj(timerInterwal_, ms);
}

// One pass of the cycle. It runs in a fixed order: early exits, clock, running workers,
// connection, list, visit, postponed writes. When the window's time runs out between these steps
// the pass stops, and the next one may resume without repeating the clock and the connection
// check.
void PollingCycle::TimerMainTimer()
{
    debug(QStringLiteral("TimerMain wchodze ") + QString::number(watkiDzialajace_.load()));
    if (platform::programEnding()) {
        wlaczTimer(false);
        return;
    }
    if (!baza_.polaczona)
        return;
    // Held in a local variable so that it is released on every way out of the pass.
    const std::shared_ptr<void> postoj = baza_.postojOkna ? baza_.postojOkna() : nullptr;
    // The pass stops for the window's time; `wznowienie`: the next one takes it up at the list.
    const auto przerwij = [this](bool wznowienie) {
        przebiegPrzerwany_ = wznowienie;
        wlaczTimer(true);
    };
    try {
        const bool jestOpty = okno_.jestOpty && okno_.jestOpty();
        // While transmission is broken off, or in view-only mode, the timer goes on ticking and
        // nothing else is done, so polling resumes by itself.
        if (break_.load()) {
            debug(QStringLiteral("TimerMain if BreakTransmit then "));
            wlaczTimer(true);
            return;
        }
        if (opcje_.tylkoPodglad || jestOpty) {
            debug(QStringLiteral("TimerMain if TylkoPodglad or JestOpty then "));
            wlaczTimer(true);
            return;
        }
        // Stopped while the pass works, so that events handled inside it cannot start a second
        // one. Each way out below asks for the timer again, the exception handlers included.
        wlaczTimer(false);
        bool polaczona = baza_.polaczona();
        // The last pass stopped after its connection check: its clock and check are not made
        // again, so that a slow database still gets its visits.
        const bool wznowienie = std::exchange(przebiegPrzerwany_, false) && polaczona && !bazaUtracona_;
        if (polaczona && !bazaUtracona_) {
            if (!wznowienie) {
                try {
                    debug(QStringLiteral("ObslugaZegaraSerwera wchodze"));
                    wywolaj(obowiazki_.obslugaZegaraSerwera);
                    debug(QStringLiteral("ObslugaZegaraSerwera wychodze"));
                } catch (...) {
                    // A server clock step that throws falls back to the clock that needs no
                    // database, as a lost connection does.
                    wywolaj(obowiazki_.zegarBezBazy);
                }
            }
        } else {
            wywolaj(obowiazki_.zegarBezBazy);
        }
        // One worker at a time: while a measurement or log read runs, the tick only tries the
        // postponed writes. The list is left alone, so its row stays the next one to visit.
        if (watkiDzialajace_.load() >= 1) {
            debug(QStringLiteral("if (TX_ThreadsRunning>0) then\tCount = ") + QString::number(watkiDzialajace_.load()));
            if (polaczona && !bazaUtracona_)
                zapiszOczekujace();
            wlaczTimer(true);
            return;
        }

        // Not reached while a worker is running, so a tick that finds one does not restart the
        // watchdog.
        wywolaj(obowiazki_.restartWatchdoga);
        // Where the list stands, also when the last pass could not open it again.
        const int zapamietany = lista_.otwarta() ? lista_.idBiezacego() : pozycjaListy_;
        // Passes wznowienie on: a resumed pass that stops here again is still resumed next time,
        // and one that has not checked the connection yet is not.
        if (czasMinal()) {
            przerwij(wznowienie);
            return;
        }

        // The connection is made again only when it is lost: a reconnect on every
        // pass would cost every copy a round trip per tick. A lost one is tried once
        // a pass until it is back; meanwhile nothing is visited.
        if (okno_.moznaZamknacBaze && okno_.moznaZamknacBaze()) {
            debug(QStringLiteral("if moznaZamknacBaze then"));
            QString przyczyna;
            // There are three cases: known to be disconnected, so connect again; found broken by
            // the check, which a resumed pass skips; or in order, when only the DATALOG module is
            // tried again.
            if (!polaczona) {
                polaczPonownie(polaczona);
            } else if (!wznowienie && baza_.polaczenieZerwane && baza_.polaczenieZerwane(przyczyna)) {
                // No time left to connect again: the loss is said now, the next pass connects.
                if (czasMinal()) {
                    if (!bazaUtracona_)
                        oznaczUtrate(liniaUtraty(przyczyna), false);
                    // False makes the next pass start from the beginning, with the clock and the
                    // connection check, instead of at the list.
                    przerwij(false);
                    return;
                }
                polaczPonownie(polaczona, przyczyna);
            } else {
                wywolaj(baza_.ponowDatalog);
            }
            debug(QStringLiteral(" END if moznaZamknacBaze then"));
        } else if (!polaczona && !bazaUtracona_) {
            // The database may not be closed now, so the loss is only reported and no reconnect is
            // tried.
            oznaczUtrate(QStringLiteral("database connection lost"), false);
        }
        if (!polaczona) {
            wlaczTimer(true);
            return;
        }
        // The connection is up here. After a loss and a reconnect within the same pass, this adds
        // the restored line right after the lost one.
        if (bazaUtracona_) {
            bazaUtracona_ = false;
            zapiszDziennik(QStringLiteral("database connection restored"));
        }
        if (czasMinal()) {
            przerwij(true);
            return;
        }

        // Reopening brings in rows changed since the last pass. If it fails, the id is kept in
        // pozycjaListy_, since a closed list has no current row to read it from next time.
        try {
            lista_.zamknij();
            lista_.otworz();
            pozycjaListy_ = 0;
        } catch (...) {
            pozycjaListy_ = zapamietany;
        }
        if (kafelkiDoZbudowania_ && lista_.otwarta()) {
            try {
                // The builder is dropped only when it returns true; after false or an exception it
                // stays for a later pass.
                if (kafelkiDoZbudowania_())
                    kafelkiDoZbudowania_ = nullptr;
            } catch (...) {
                // Tried again at the next pass.
            }
        }
        // If that controller has left the list, the list ends past its last row. Fields are then
        // still read from the last row, so that controller is visited, and the next ordinary step
        // starts again at the first row.
        if (zapamietany != 0 && lista_.otwarta())
            lista_.przejdzDo(zapamietany);
        debug(QStringLiteral(" END dm1.IBQuerySterownikiMonitor.Open;"));

        if (lista_.otwarta() && !lista_.pusta()) {
            if (czasMinal()) {
                przerwij(true);
                return;
            }
            wywolaj(obowiazki_.cofnijCzasGodzinowy);
            if (!opcje_.trybSieciowy)
                wywolaj(obowiazki_.sprawdzZipDanych);
            wywolaj(obowiazki_.chmuraCoMinute);
            debug(QStringLiteral(" InitMeasure;"));
            // If the start throws, the step to the next controller is skipped and the next pass
            // tries the same one again.
            InitMeasure();
            debug(QStringLiteral(" END InitMeasure;"));
            // The list moves on as soon as the visit is started, so a completion that comes later
            // must find its controller by the id in the result, not by the current row.
            NastepnySterownik();
            debug(QStringLiteral(" END NastepnySterownik;"));
            // A true result ends the pass here, and the postponed writes wait for another one.
            if (!opcje_.trybSieciowy && obowiazki_.obowiazkiGodzinowe && obowiazki_.obowiazkiGodzinowe()) {
                wlaczTimer(true);
                return;
            }
        }
        // What earlier passes could not write, after the visit: a write that meets a lock again
        // does not keep the controllers from being polled.
        zapiszOczekujace();
        wlaczTimer(true);
        debug(QStringLiteral("TimerMain wychodze"));
    } catch (const std::exception& e) {
        debug(QStringLiteral(" timermain except ") + QString::fromLocal8Bit(e.what()));
        wlaczTimer(true);
    } catch (...) {
        wlaczTimer(true);
    }
}

// Tries the connection once and hands its state back through polaczona. Nothing is thrown by a
// failed attempt: its error text becomes the cause of the loss in the run log.
void PollingCycle::polaczPonownie(bool& polaczona, const QString& przyczyna)
{
    QString blad;
    try {
        wywolaj(baza_.polaczPonownie);
    } catch (const std::exception& e) {
        blad = QString::fromLocal8Bit(e.what()).simplified();
    } catch (...) {
        blad = QStringLiteral("unknown error");
    }
    ++ponownePolaczenia_;
    // The connection itself is asked, since an attempt that did not throw proves nothing.
    polaczona = baza_.polaczona();
    // The loss was reported by an earlier pass, so repeated attempts add no further lines.
    if (bazaUtracona_)
        return;
    // A connection broken and made again within one pass is logged too (both lines).
    oznaczUtrate(liniaUtraty(blad.isEmpty() ? przyczyna : blad), polaczona);
}

QString PollingCycle::liniaUtraty(const QString& przyczyna)
{
    // Folds line breaks and runs of blanks in the error text into single blanks, so that it takes
    // one line of the log.
    const QString p = przyczyna.simplified();
    return p.isEmpty() ? QStringLiteral("database connection lost") : QStringLiteral("database connection lost: ") + p;
}

// No time left, a false result and an exception all come back as false, which tells the caller to
// keep the value for later.
bool PollingCycle::zapiszGdyCzas(const std::function<bool()>& zapis) const
{
    if (czasMinal())
        return false;
    try {
        return zapis();
    } catch (...) {
        return false;
    }
}

bool PollingCycle::zapiszStan(const TDaneBiezace& d, const QDateTime& czas)
{
    // With no write hook there is nothing to keep, so this counts as done.
    if (!baza_.zapiszStanBiezacy)
        return true;
    // The newest state replaces one kept before.
    if (zapiszGdyCzas([&] { return baza_.zapiszStanBiezacy(d, czas); })) {
        stanyDoZapisu_.erase(d.IdLoggera);
        return true;
    }
    // One entry per controller: a newer state overwrites the waiting one, so the map cannot grow
    // beyond one state for each controller.
    stanyDoZapisu_[d.IdLoggera] = {d, czas};
    return false;
}

bool PollingCycle::zapiszCzas(int idLoggera, const QDateTime& czas)
{
    if (!baza_.zapiszCzasOdczytu)
        return true;
    if (zapiszGdyCzas([&] { return baza_.zapiszCzasOdczytu(idLoggera, czas); })) {
        czasyDoZapisu_.erase(idLoggera);
        return true;
    }
    // Kept apart from the states, because a log's read time may fail to be written when the state
    // did not.
    czasyDoZapisu_[idLoggera] = czas;
    return false;
}

void PollingCycle::zapiszOczekujace()
{
    // A copy each: a write that fails keeps its entry; one that succeeds removes it. The first
    // that fails ends them for this pass: the next would most likely wait on the same lock, each
    // for the lock's whole time-out, while the window stands still.
    for (const auto& [id, stan] : std::map(stanyDoZapisu_)) {
        if (czasMinal() || !zapiszStan(stan.first, stan.second))
            return;
    }
    // Reached only when the kept states have all been written; otherwise the read times wait as
    // well.
    for (const auto& [id, czas] : std::map(czasyDoZapisu_)) {
        if (czasMinal() || !zapiszCzas(id, czas))
            return;
    }
}

void PollingCycle::oznaczUtrate(const QString& linia, bool polaczona)
{
    // The flag is set first, so the loss stays recorded whatever the hook below does. It is
    // cleared by the pass that finds the connection up again.
    bazaUtracona_ = true;
    zapiszDziennik(linia);
    try {
        wywolaj(baza_.utraconoPolaczenie);
    } catch (...) {
    }
    // When the reconnect has already succeeded, the tiles keep their values and are not marked.
    if (!polaczona)
        pokazBrakBazy();
}

void PollingCycle::pokazBrakBazy()
{
    // Every tile is refreshed as by a measurement without an answer: what it shows
    // is no longer current, and nothing refreshes it until the database is back.
    for (int gniazdo = 1; gniazdo <= TileBoard::kLiczbaGniazd; ++gniazdo) {
        // Slots are numbered from 1, and those without a tile are skipped.
        KafelekCyklu* k = kafelki_.kafelek(gniazdo);
        if (!k)
            continue;
        TDaneBiezace d;
        d.IdLoggera = k->tag();
        d.TypUrzadzenia = k->typSterownika();
        d.StatusTransmisji = kWynikBazaNiedostepna;
        // One tile that throws must not keep the others from being marked.
        try {
            k->odswiez(d);
        } catch (...) {
        }
    }
}

void PollingCycle::zapiszDziennik(const QString& linia) const
{
    if (dziennik_)
        dziennik_(linia);
}

// Logs changes of a controller's link, not each result. Starting from a good link, the results 0,
// 5, 5, 0 write two lines: lost at the first 5 and back at the last 0.
void PollingCycle::sledzLacze(const TDaneBiezace& wynik)
{
    // A visit that failed on the database tells nothing of the controller's link.
    if (wynik.StatusTransmisji == kWynikBazaNiedostepna)
        return;
    StanLacza& lacze = lacza_[wynik.IdLoggera];
    const bool zerwane = wynik.StatusTransmisji != 0;
    if (zerwane == lacze.zerwane)
        return;
    // A measurement whose own connection to the database failed ends with a failure as
    // well; that is the database's loss (logged by the next pass), not the controller's.
    QString przyczyna;
    // Returns before the state is changed, so the link is judged afresh at the next visit.
    if (zerwane && baza_.polaczenieZerwane && baza_.polaczenieZerwane(przyczyna))
        return;
    lacze.zerwane = zerwane;
    const QString adres = wynik.PrzezLan != 0 ? wynik.AdresLan : QString::number(wynik.AdresRS);
    zapiszDziennik(QStringLiteral("%1: %2, address %3: %4 (result %5)")
                       .arg(zerwane ? QStringLiteral("controller link lost") : QStringLiteral("controller link back"),
                            lacze.nazwa, adres, OpisBleduTransmisji(wynik.StatusTransmisji, wynik.TypUrzadzenia))
                       .arg(wynik.StatusTransmisji));
}

QVariant PollingCycle::pole(const char* nazwa) const
{
    return lista_.pole(QString::fromLatin1(nazwa));
}

double PollingCycle::poleDaty(const char* nazwa) const
{
    const QVariant v = pole(nazwa);
    // A null column gives 0.0, the zero day of Delphi dates (30 December 1899), not an invalid
    // time.
    return v.isNull() ? 0.0 : text::toDelphiDate(v.toDateTime());
}

// Copies the connection data of the current row into dane_ and starts the visit. In network mode
// the values come from the same row and the visit is finished within this call; otherwise a worker
// measures and MeasureDone follows later.
void PollingCycle::InitMeasure()
{
    dane_.IdLoggera = pole("ID_LOGGER").toInt();
    dane_.NumerCom = pole("COM").toInt();
    dane_.AdresRS = pole("ADDRESS485").toInt();
    dane_.Protokol = pole("PROTOCOL").toInt();
    dane_.Predkosc = pole("BAUDRATE").toInt();
    dane_.NumerSeryjny = pole("NUMER_SERYJNY").toInt();
    dane_.PrzezLan = pole("LAN_ACTIVE").toInt();
    // Texts are cut to the field length set in TDaneBiezace, here and for the other texts copied
    // from the row.
    dane_.AdresLan = pole("LAN_IP").toString().left(TDaneBiezace::kDlugoscAdresuLan);
    dane_.OstatniOdczytRejestracji = poleDaty("OSTATNI_ODCZYT_REJ");
    if (auto* k = kafelki_.kafelekSterownika(dane_.IdLoggera))
        k->setOnline(true);
    ++wizyty_;

    if (opcje_.trybSieciowy) {
        // No thread runs here, but MeasureDone lowers the count on leaving, so it has to be raised
        // first.
        watkiDzialajace_.fetch_add(1);
        wczytajWartosciSieciowe();
        ustawInterwal(opcje_.interwalSieciowyMs);
        wywolaj(okno_.przerwaSieciowa, 200);
        MeasureDone(dane_);
        return;
    }

    debugWizyty(QStringLiteral(" : przed online "));
    const QString nazwa = pole("CAPTION_LOGGER").toString();
    // Kept by id for the log lines written after the list has moved on to another row.
    lacza_[dane_.IdLoggera].nazwa = nazwa;
    wywolaj(okno_.panelStatusu, nazwa);
    dane_.TypUrzadzenia = pole("DEVICETYPE").toString().left(TDaneBiezace::kDlugoscTypu);
    // Raised before the start, so that the completion always has a count to lower.
    watkiDzialajace_.fetch_add(1);
    debugWizyty(QStringLiteral(" : przed nowym watkiem "));
    try {
        watki_.uruchomPomiar(dane_, [this](const TDaneBiezace& wynik, int) { MeasureDone(wynik); });
    } catch (...) {
        // No thread started: nothing will end it.
        watkiDzialajace_.fetch_sub(1);
        // Passed on to the pass, whose handler starts the timer again.
        throw;
    }
    debugWizyty(QStringLiteral(" : po nowym watku "));
}

void PollingCycle::wczytajWartosciSieciowe()
{
    // The row holds these values in tenths: 235 becomes 23.5.
    const auto dziesiata = [this](const char* n) { return float(pole(n).toDouble() / 10.0); };
    TDaneBiezace& d = dane_;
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
    // The set humidity is a whole number, cut and not rounded: 655 gives 65.
    d.WilgotnoscZadana = qint32(std::trunc(pole("READ_SETHUMIDITY").toDouble() / 10.0));
    d.WersjaOprogramowania = pole("READ_SOFTVER").toString().left(TDaneBiezace::kDlugoscWersji);
    d.CzasCyklu = pole("READ_CYCLETIME_INT").toInt();
    d.CzasZadany = pole("READ_SETCYCLETIME_INT").toInt();
    d.Faza = pole("READ_PHASE").toInt();
    d.FazaMinuty = pole("READ_PHASEMIN").toInt();
    d.FazaZadanaMinuty = pole("READ_SETPHASEMIN").toInt();
    // Read as 64 bits and then cut to 32, so a mask with its top bit set comes out the same
    // whether the column holds it as negative or positive: -1 and 4294967295 both give all bits
    // set.
    d.Przekazniki = quint32(pole("READ_RELAYS32").toLongLong());
    d.AdresOstatniejStrony = pole("READ_ADDRESSLASTREG").toInt();
    d.AdresPoprzedniejStrony = pole("READ_ADDRESSPREVREG").toInt();
    d.NumerAlarmu = pole("READ_ALARM_NUMBER").toInt();
    d.Alarm = pole("READ_ALARM").toInt() != 0;
    d.OstatniOdczyt = poleDaty("READ_LASTREADED");
    d.Operator = pole("READ_OPERATOR_KEV").toString().left(TDaneBiezace::kDlugoscOperatora);
    // The casts to quint8 keep the low 8 bits: 258 would become 2.
    d.WybraneId = quint8(pole("READ_ID_SELECTED").toInt());
    d.Id1 = quint16(pole("READ_ID1").toInt());
    d.Id2 = quint8(pole("READ_ID2").toInt());
    d.Id3 = quint8(pole("READ_ID3").toInt());
    d.Id4 = quint8(pole("READ_ID4").toInt());
    d.Id5 = quint8(pole("READ_ID5").toInt());
    d.Id6 = quint8(pole("READ_ID6").toInt());
    d.Id7 = quint8(pole("READ_ID7").toInt());
    d.Id8 = quint8(pole("READ_ID8").toInt());
    // Columns count from 1 and the array from 0: READ_KEV_ID1 goes to index 0.
    for (int i = 0; i < TDaneBiezace::kLiczbaIdentyfikatorow; ++i)
        d.Identyfikatory[i] = lista_.pole(QStringLiteral("READ_KEV_ID%1").arg(i + 1))
                                  .toString()
                                  .left(TDaneBiezace::kDlugoscIdentyfikatora);

    // The server copy has not written this controller since the last visit.
    if (auto* k = kafelki_.kafelekSterownika(d.IdLoggera)) {
        // Both conditions are needed. With a last read at 10:00, a clock at 10:06 and a tile that
        // also holds 10:00, the status becomes 200; if the tile holds an older time, the row is
        // new to it and keeps its status. The comparison has to come before MeasureDone refreshes
        // the tile.
        const double teraz = text::toDelphiDate(this->teraz());
        if (std::fabs(teraz - d.OstatniOdczyt) > 5 * text::JednaMinuta() && k->ostatniOdczyt() == d.OstatniOdczyt)
            d.StatusTransmisji = 200;
    }
}

// Ends a visit: refreshes the tile, then outside network mode follows the link, stores the state,
// forwards the values and decides on a log read. Exceptions stop here, as the call comes from the
// event loop or from the pass itself.
void PollingCycle::MeasureDone(const TDaneBiezace& wynik)
{
    // Lowered only on leaving. If a log read is started below, the count goes 1, 2, 1 and never
    // touches 0, so no tick can start another visit in between.
    ZmniejszLicznik koniec(watkiDzialajace_);
    // A measurement the program's end broke off says nothing of the controller: nothing is
    // shown, stored or logged of it.
    if (wynik.StatusTransmisji != 0 && platform::programEnding())
        return;
    const std::shared_ptr<void> postoj = baza_.postojOkna ? baza_.postojOkna() : nullptr;
    try {
        // The later steps, InitReadLog among them, work from dane_. In network mode wynik is dane_
        // itself and this changes nothing.
        dane_ = wynik;
        debugWizyty(QStringLiteral(" : pocztatek mesuredone "));
        KafelekCyklu* kafelek = kafelki_.kafelekSterownika(dane_.IdLoggera);
        if (kafelek) {
            debugWizyty(QStringLiteral(" : przed wypisaniem panela"));
            kafelek->odswiez(dane_);
            // A tile made anew since (the tiles rebuilt) says it too.
            const auto blad = bledyZapisu_.find(dane_.IdLoggera);
            if (blad != bledyZapisu_.end())
                kafelek->setBladZapisu(blad->second);
        }
        if (opcje_.trybSieciowy) {
            // Reopened at the same row, so that the following visits read what the server copy has
            // written meanwhile.
            if (kafelek && lista_.otwarta())
                lista_.otworzPonownieNa(lista_.idBiezacego());
        } else if (dane_.StatusTransmisji != kWynikBazaNiedostepna) {
            // A visit whose store failed read nothing that could be kept.
            sledzLacze(dane_);
            // The live state and the log of a controller without a tile (more than 49
            // active ones) are kept as well: only the showing needs a tile.
            zapiszStan(dane_, teraz());
            przekazBiezace();
            // An error status normally rules out a log read; the types named in
            // typOdczytuMimoBledu are the exception.
            if (dane_.StatusTransmisji == 0 || typOdczytuMimoBledu(dane_.TypUrzadzenia)) {
                WejscieDecyzjiOdczytu we;
                we.aktywny = dane_.Pracuje;
                we.trzeci = dane_.TrzeciAdresRej;
                we.typ = dane_.TypUrzadzenia;
                we.poprzedni = dane_.AdresPoprzedniejStrony;
                we.ostatni = dane_.AdresOstatniejStrony;
                we.ostatniOdczyt = text::fromDelphiDate(dane_.OstatniOdczytRejestracji);
                // The time of the last failed forced read goes into the decision, so that it can
                // hold back another one.
                const auto nieudane = nieudaneWymuszenia_.find(dane_.IdLoggera);
                if (nieudane != nieudaneWymuszenia_.end())
                    we.nieudaneWymuszenie = nieudane->second;
                if (CzyCzytacRejestracje(we, decyzja_, opcje_.odczyt, teraz())) {
                    // The decision may have changed both addresses, so they are taken back from
                    // it; InitReadLog copies them into the read's record.
                    dane_.AdresOstatniejStrony = we.ostatni;
                    dane_.AdresPoprzedniejStrony = we.poprzedni;
                    // Kept until LogsDone, which treats the failure of a forced read differently
                    // from that of an ordinary one.
                    odczytWymuszony_ = we.wymuszony;
                    InitReadLog();
                }
            }
        }
        if (kafelek) {
            wywolaj(okno_.panelStatusu, QString());
            // The list has already moved on, so without a priority controller its first row means
            // that a round has just ended. The e-mail alarms are thus checked after a round, not
            // after each visit.
            if (!opcje_.trybSieciowy && lista_.naPierwszym())
                wywolaj(obowiazki_.sprawdzAlarmyEmail);
        }
        debugWizyty(QStringLiteral(" : koniec mesuredone "));
    } catch (...) {
    }
}

// Sends the current values of a controller of one device type on to another port. It does so only
// when forwarding is on and a send function is set, and skips the send when the settings cannot be
// read.
void PollingCycle::przekazBiezace()
{
    const PrzekazywanieBiezacych& p = opcje_.przekazywanie;
    if (!p.wlaczone || dane_.TypUrzadzenia != kTypeRav120 || !p.wyslij)
        return;
    TSterownikUstawienia u;
    if (baza_.czytajSterownik && !baza_.czytajSterownik(dane_.IdLoggera, u))
        return;
    // The setting is one higher than the port's number: 5 means COM4. The log line below shows
    // both.
    const int numerPortu = p.port - 1;
    const PrzekazywanieBiezacych::Wynik w = p.wyslij(BajtyPrzekazaniaBiezacych(u.DEVICETYPEINT, dane_), p.adres,
                                                     numerPortu, KodPredkosciPrzekazania(p.baud));
    // A port that cannot be opened gives one run-log line until a send gets through again.
    const bool zamkniety = w.kod == bus::ResultPortError || w.kod == bus::ResultPortMissing;
    // Written only when the port goes from usable to closed; another result clears the flag, so a
    // later failure is logged again.
    if (zamkniety && !portPrzekazaniaZamkniety_)
        zapiszDziennik(
            QStringLiteral("current-value forwarding: cannot open port COM%1 (AutSendPort=%2): %3 (result %4)")
                .arg(numerPortu)
                .arg(p.port)
                .arg(w.przyczyna.isEmpty() ? QStringLiteral("no cause given") : w.przyczyna)
                .arg(w.kod));
    portPrzekazaniaZamkniety_ = zamkniety;
}

void PollingCycle::InitReadLog()
{
    // Asked again here, because transmission may have been broken off while the measurement was
    // running.
    if (break_.load())
        return;
    debugOdczytu(QStringLiteral(" : init read log "));
    // Starts from an empty record, so nothing of the previous controller's read stays in it. The
    // completion and the progress calls use it to find the controller.
    rekord_ = TRekordOdczytu{};
    rekord_.IdSterownika = dane_.IdLoggera;
    rekord_.WskaznikZapisu = dane_.AdresOstatniejStrony;
    rekord_.WskaznikOdczytu = dane_.AdresPoprzedniejStrony;
    KafelekCyklu* kafelek = kafelki_.kafelekSterownika(rekord_.IdSterownika);
    if (kafelek) {
        kafelek->setZapis(false);
        kafelek->setReadlogProcent(0);
        kafelek->setLiniaCzasu(QCoreApplication::translate("vyx::TileModel", "Считывание "));
    }
    // The start of the read becomes the stored read time, so what the controller records during
    // the read is later than it.
    poczatekOdczytu_ = teraz();

    watkiDzialajace_.fetch_add(1);
    if (kafelek)
        kafelek->setOnline2(true);
    try {
        watki_.uruchomOdczyt(
            rekord_, dane_, [this](int procent, int zapis) { PostepOdczytu(procent, zapis); },
            [this](bool zapisano, const QString& bladZapisu) { LogsDone(zapisano, bladZapisu); });
    } catch (...) {
        // The count has been raised already, so a failed start goes through the ordinary end of a
        // read, which lowers it and resets the tile.
        LogsDone(false);
    }
}

// Ends a log read, whether it stored anything or not: notes the read time, the failed forced read
// and the store error, then clears the progress on the tile.
void PollingCycle::LogsDone(bool zapisano, const QString& bladZapisu)
{
    ZmniejszLicznik koniec(watkiDzialajace_);
    const std::shared_ptr<void> postoj = baza_.postojOkna ? baza_.postojOkna() : nullptr;
    // Sets the countdown used by the read decision back to 1; the next ordinary step of the list
    // lowers it to 0.
    decyzja_.licznikPominiec = 1;
    debugOdczytu(QStringLiteral(" : pocztatek logs done ") + QString::number(rekord_.IdSterownika));
    // The last-read time says when the log was last read: a read that stored
    // nothing (no reader, a failed read or write) leaves it. A failed stamp is
    // rolled back by its writer and made again at a later pass.
    if (zapisano)
        zapiszCzas(rekord_.IdSterownika, poczatekOdczytu_);
    if (zapisano) {
        nieudaneWymuszenia_.erase(rekord_.IdSterownika);
    } else if (odczytWymuszony_) {
        // Only the first failure in a row is logged, but the time is renewed at each, so the pause
        // counts from the latest. The seconds are divided as whole numbers for the text: 1800
        // gives 30 minutes, 90 gives 1.
        const bool pierwsze = nieudaneWymuszenia_.count(rekord_.IdSterownika) == 0;
        nieudaneWymuszenia_[rekord_.IdSterownika] = teraz();
        if (pierwsze)
            zapiszDziennik(QStringLiteral("forced log read failed: %1; no forced read of it for %2 minutes")
                               .arg(lacza_[rekord_.IdSterownika].nazwa)
                               .arg(opcje_.odczyt.przerwaPoNieudanymWymuszeniuSek / 60));
    }
    odczytWymuszony_ = false;
    // Comes before the tile is updated, since the tile shows what this call leaves in
    // bledyZapisu_.
    zapamietajBladZapisu(rekord_.IdSterownika, zapisano, bladZapisu);
    try {
        if (KafelekCyklu* k = kafelki_.kafelekSterownika(rekord_.IdSterownika)) {
            const auto blad = bledyZapisu_.find(rekord_.IdSterownika);
            // An empty text takes the error off the tile once a read has stored its data.
            k->setBladZapisu(blad != bledyZapisu_.end() ? blad->second : QString());
            k->setZapelnienieBufora(0);
            k->setReadlogProcent(-1);
            k->setOnline2(false);
        }
    } catch (...) {
    }
    debugOdczytu(QStringLiteral(" : koniec logs done ") + QString::number(rekord_.IdSterownika));
}

// Logs the change into and out of a store error, not each repeat. A failed read that brings no
// error text leaves an earlier error standing, since it did not show that storing works again.
void PollingCycle::zapamietajBladZapisu(int idLoggera, bool zapisano, const QString& bladZapisu)
{
    const auto byl = bledyZapisu_.find(idLoggera);
    if (!bladZapisu.isEmpty()) {
        if (byl == bledyZapisu_.end())
            zapiszDziennik(QStringLiteral("log not stored: %1: %2; the read is tried again")
                               .arg(lacza_[idLoggera].nazwa, bladZapisu.simplified()));
        bledyZapisu_[idLoggera] = bladZapisu;
    } else if (zapisano && byl != bledyZapisu_.end()) {
        bledyZapisu_.erase(byl);
        zapiszDziennik(QStringLiteral("log stored again: %1").arg(lacza_[idLoggera].nazwa));
    }
}

void PollingCycle::PostepOdczytu(int procent, int zapis)
{
    if (KafelekCyklu* k = kafelki_.kafelekSterownika(rekord_.IdSterownika))
        k->setReadlogProcent(procent);
    // The progress comes without an id. dane_ still belongs to the same controller, because no
    // visit starts while the read holds the worker count.
    if (KafelekCyklu* k = kafelki_.kafelekSterownika(dane_.IdLoggera))
        k->setZapis(zapis > 0);
}

void PollingCycle::UstawSterownikPriorytetowy(int idLoggera)
{
    priorytet_ = idLoggera;
    // Off, so the next step switches it on and goes straight to the priority controller.
    przelacznik_ = false;
}

void PollingCycle::wyczyscRotacje()
{
    przelacznik_ = false;
    priorytet_ = 0;
    zapamietanyId_ = 0;
}

// With a priority controller, each second visit is its own. For controllers 1, 2, 3 with 2 as
// priority, the order from 1 on is 1, 2, 3, 2, 1, 2, 3, 2.
void PollingCycle::NastepnySterownik()
{
    if (priorytet_ == 0) {
        przesun();
        return;
    }
    przelacznik_ = !przelacznik_;
    if (przelacznik_) {
        // Remembers where the ordinary round stood, so that it can go on from there after the
        // priority visit.
        zapamietanyId_ = lista_.idBiezacego();
        lista_.otworzPonownieNa(priorytet_);
        return;
    }
    lista_.otworzPonownieNa(zapamietanyId_);
    przesun();
}

void PollingCycle::przesun()
{
    const auto krok = [this] {
        lista_.nastepny();
        // Past the last row the list is reopened, which brings it back to the first one with fresh
        // rows.
        if (lista_.koniec()) {
            lista_.zamknij();
            lista_.otworz();
        }
    };
    krok();
    // The priority controller gets its own turns, so the ordinary round steps over it once; when
    // it is the only row, the second step comes back to it.
    if (priorytet_ != 0 && !lista_.koniec() && lista_.idBiezacego() == priorytet_)
        krok();
    // Counts ordinary steps only, as the jump to the priority controller does not pass here, and
    // stops at 0.
    if (decyzja_.licznikPominiec > 0)
        --decyzja_.licznikPominiec;
}

}  // namespace vyx
