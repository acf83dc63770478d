#include <QtTest>

#include <atomic>
#include <memory>

#include "CycleFakes.h"
#include "common/bus/Frame.h"
#include "common/text/DelphiTime.h"
#include "vyx/comm/commands/CurrentValueForwarding.h"
#include "vyx/acquisition/PollingCycle.h"
#include "vyx/acquisition/TileBoard.h"
#include "vyx/acquisition/TileModelAdapter.h"
#include "vyx/comm/link/ResultTexts.h"
#include "tests/common/platform/HelperPrograms.h"

using namespace vyx;

namespace {

const QDateTime kStart(QDate(2026, 3, 2), QTime(8, 0, 0));

// One cycle over in-memory rows, fake threads and placeholder tiles, with a clock
// the test moves.
struct Stanowisko {
    ListaWPamieci lista;
    FabrykaKafelkowZastepczych fabrykaKafelkow;
    TileBoard kafelki{fabrykaKafelkow};
    FabrykaReczna watki;
    std::atomic<bool> breakTransmit{false};
    std::atomic<int> threads{0};
    QDateTime zegar = kStart;
    // TimerMain: the cycle switches it and sets its interval; no event loop runs it here.
    QTimer timer;
    bool polaczona = true;
    bool zerwane = false;
    bool serwerDziala = true;  // false: a reconnect fails as with the server down
    bool moznaZamknac = true;
    bool jestOpty = false;
    int zegarySerwera = 0;
    int zegaryBezBazy = 0;
    bool zegarRzuca = false;        // the server clock's read fails
    bool zapisOdmawia = false;      // writes fail (a row another writer holds), using the time
    bool zegarZabieraCzas = false;  // the server clock's read uses the window's whole time
    bool czasMinal = false;         // the window's present stand-still has used its time
    int postoje = 0;                // stand-stills opened
    int ponownePolaczenia = 0;
    std::vector<TDaneBiezace> zapisaneStany;
    std::vector<std::pair<int, QDateTime>> stemple;
    QStringList dziennik;
    std::unique_ptr<PollingCycle> cykl;

    explicit Stanowisko(int liczba, const QString& typ = "hls2000", OpcjeCyklu opcje = {})
    {
        for (int i = 1; i <= liczba; ++i)
            lista.wiersze.push_back(ListaWPamieci::wiersz(i, typ));
        utworz(std::move(opcje));
    }

    void utworz(OpcjeCyklu opcje)
    {
        cykl = std::make_unique<PollingCycle>(lista, kafelki, watki, breakTransmit, threads, std::move(opcje));
        cykl->setZegar([this] { return zegar; });
        cykl->setDziennik([this](const QString& linia) { dziennik << linia; });
        BazaCyklu b;
        b.polaczona = [this] { return polaczona; };
        b.polaczenieZerwane = [this](QString& przyczyna) {
            if (zerwane)
                przyczyna = QStringLiteral("connection shut down");
            return zerwane;
        };
        b.polaczPonownie = [this] {
            ++ponownePolaczenia;
            if (!serwerDziala) {
                polaczona = false;
                throw std::runtime_error("Unable to complete network request to host \"localhost\".");
            }
            polaczona = true;
            zerwane = false;
        };
        b.zapiszStanBiezacy = [this](const TDaneBiezace& d, const QDateTime&) {
            czasMinal = czasMinal || zapisOdmawia;
            if (zapisOdmawia)
                return false;
            zapisaneStany.push_back(d);
            return true;
        };
        b.zapiszCzasOdczytu = [this](int id, const QDateTime& t) {
            czasMinal = czasMinal || zapisOdmawia;
            if (zapisOdmawia)
                return false;
            stemple.emplace_back(id, t);
            return true;
        };
        b.postojOkna = [this] {
            ++postoje;
            czasMinal = false;
            return std::shared_ptr<void>();
        };
        b.czasOknaMinal = [this] { return czasMinal; };
        cykl->setBaza(b);
        ObowiazkiCyklu o;
        o.obslugaZegaraSerwera = [this] {
            ++zegarySerwera;
            czasMinal = czasMinal || zegarZabieraCzas;
            if (zegarRzuca)
                throw std::runtime_error("connection lost");
        };
        o.zegarBezBazy = [this] { ++zegaryBezBazy; };
        cykl->setObowiazki(o);
        cykl->przylaczTimer(timer);
        timer.start();
        OknoCyklu w;
        w.moznaZamknacBaze = [this] { return moznaZamknac; };
        w.jestOpty = [this] { return jestOpty; };
        cykl->setOkno(w);
        lista.otworz();
        kafelki.ZbudujKafelki(lista, 1000, 200, 150);
    }

    // One pass of the timer and, when a measurement started, its end.
    void przebieg(int status = 0, const std::function<void(TDaneBiezace&)>& zmien = {})
    {
        zegar = zegar.addMSecs(1200);
        const size_t przed = watki.pomiary.size();
        cykl->TimerMainTimer();
        if (watki.pomiary.size() > przed)
            watki.zakonczPomiar(status, zmien);
    }

    KafelekZastepczy* kafelek(int id) { return static_cast<KafelekZastepczy*>(kafelki.kafelekSterownika(id)); }
};

}  // namespace

class TestPollingCycle : public QObject {
    Q_OBJECT
private slots:
    void jedenWatekNaraz();
    void kolejnoscZPriorytetem();
    void piecdziesiatSterownikow();
    void przebiegBezCzynnosci_data();
    void przebiegBezCzynnosci();
    void ponownePolaczenieTylkoPoUtracie();
    void utrataBazy();
    void zapisyOdlozone();
    void czasOknaMinal();
    void liniePolaczeniaSterownika();
    void listaNieOtwiera();
    void kafelkiZbudowaneGdyBazaOdpowie();
    void odczytRejestracji();
    void bladZapisuRejestracji();
    void odczytPoBledzieTransmisji_data();
    void odczytPoBledzieTransmisji();
    void watekBezKonca();
    void wyjatekWZakonczeniu();
    void trybSieciowy();
    void przekazywanieBiezacych();
    void przekazanaDziesieciokrotnosc_data();
    void przekazanaDziesieciokrotnosc();
    void ukladKafelkow();
    void linieDebugowania();
    void kafelekNaModelu();
    void timerPoCyklu();
};

void TestPollingCycle::jedenWatekNaraz()
{
    Stanowisko s(3);
    // Passes while a measurement runs start nothing and only keep the server clock.
    s.cykl->TimerMainTimer();
    QCOMPARE(s.watki.wizyty.size(), size_t(1));
    QCOMPARE(s.threads.load(), 1);
    for (int i = 0; i < 3; ++i)
        s.cykl->TimerMainTimer();
    QCOMPARE(s.watki.wizyty.size(), size_t(1));
    QCOMPARE(s.zegarySerwera, 4);
    QVERIFY(s.timer.isActive());
    s.watki.zakonczPomiar();
    QCOMPARE(s.threads.load(), 0);
    for (int i = 0; i < 8; ++i)
        s.przebieg();
    QCOMPARE(s.watki.wizyty, (std::vector<int>{1, 2, 3, 1, 2, 3, 1, 2, 3}));
    QCOMPARE(s.watki.najwiecejNaraz, 1);
    QCOMPARE(s.zapisaneStany.size(), size_t(9));
    QCOMPARE(s.kafelek(2)->odswiezenia, 3);
    QVERIFY(s.kafelek(2)->online);
    QCOMPARE(s.threads.load(), 0);
}

void TestPollingCycle::kolejnoscZPriorytetem()
{
    Stanowisko s(0);
    s.lista.wiersze = {ListaWPamieci::wiersz(10, "hls2000", "A"), ListaWPamieci::wiersz(20, "hls2000", "P"),
                       ListaWPamieci::wiersz(30, "hls2000", "B")};
    s.lista.otworz();
    s.cykl->UstawSterownikPriorytetowy(20);
    for (int i = 0; i < 8; ++i)
        s.przebieg();
    QCOMPARE(s.watki.wizyty, (std::vector<int>{10, 20, 30, 20, 10, 20, 30, 20}));

    // The view closes: the ordinary rotation takes P again.
    s.cykl->UstawSterownikPriorytetowy(0);
    s.watki.wizyty.clear();
    for (int i = 0; i < 4; ++i)
        s.przebieg();
    QCOMPARE(s.watki.wizyty.size(), size_t(4));
    QVERIFY(std::count(s.watki.wizyty.begin(), s.watki.wizyty.end(), 20) == 1);
}

void TestPollingCycle::piecdziesiatSterownikow()
{
    Stanowisko s(50);
    QCOMPARE(s.kafelki.liczbaKafelkow(), 49);
    QCOMPARE(s.kafelki.ZnajdzKafelek(50), 0);
    QCOMPARE(s.kafelki.ZnajdzKafelek(49), 49);
    for (int i = 0; i < 100; ++i)
        s.przebieg();
    QCOMPARE(std::count(s.watki.wizyty.begin(), s.watki.wizyty.end(), 50), 2);
    // Its live state is kept although nothing of it is shown.
    QVERIFY(std::any_of(s.zapisaneStany.begin(), s.zapisaneStany.end(),
                        [](const TDaneBiezace& d) { return d.IdLoggera == 50; }));
}

void TestPollingCycle::przebiegBezCzynnosci_data()
{
    QTest::addColumn<int>("przypadek");
    QTest::addColumn<bool>("zegarSerwera");
    QTest::addColumn<bool>("zegarBezBazy");
    QTest::newRow("no connection") << 0 << false << true;
    QTest::newRow("BreakTransmit") << 1 << false << false;
    QTest::newRow("archive mode") << 2 << false << false;
    QTest::newRow("JestOpty") << 3 << false << false;
    QTest::newRow("no active controller") << 4 << true << false;
}

void TestPollingCycle::przebiegBezCzynnosci()
{
    QFETCH(int, przypadek);
    QFETCH(bool, zegarSerwera);
    QFETCH(bool, zegarBezBazy);
    OpcjeCyklu o;
    o.tylkoPodglad = przypadek == 2;
    Stanowisko s(przypadek == 4 ? 0 : 2, "hls2000", o);
    s.polaczona = przypadek != 0;
    s.serwerDziala = przypadek != 0;  // no connection, and none to be made
    s.breakTransmit = przypadek == 1;
    s.jestOpty = przypadek == 3;
    s.cykl->TimerMainTimer();
    QVERIFY(s.watki.wizyty.empty());
    QCOMPARE(s.zegarySerwera > 0, zegarSerwera);
    QVERIFY(s.timer.isActive());
    QCOMPARE(s.zegaryBezBazy > 0, zegarBezBazy);
    QCOMPARE(s.threads.load(), 0);
}

void TestPollingCycle::ponownePolaczenieTylkoPoUtracie()
{
    Stanowisko s(2);
    for (int i = 0; i < 5; ++i)
        s.przebieg();
    QCOMPARE(s.ponownePolaczenia, 0);
    s.zerwane = true;
    s.przebieg();
    QCOMPARE(s.ponownePolaczenia, 1);
    QCOMPARE(s.watki.wizyty.size(), size_t(6));
    // Forbidden by a dialog: not even a lost connection is made again.
    s.zerwane = true;
    s.moznaZamknac = false;
    s.przebieg();
    QCOMPARE(s.ponownePolaczenia, 1);
    s.moznaZamknac = true;
    s.przebieg();
    QCOMPARE(s.ponownePolaczenia, 2);
    QCOMPARE(s.cykl->liczbaPonownychPolaczen(), 2);
}

void TestPollingCycle::utrataBazy()
{
    Stanowisko s(2);
    for (int i = 0; i < 2; ++i)
        s.przebieg();
    // A server clock that cannot be read: the clock runs on its own time.
    s.zegarRzuca = true;
    s.przebieg();
    QCOMPARE(s.zegaryBezBazy, 1);
    s.zegarRzuca = false;

    // The server goes away during a measurement, which fails with it: that is no
    // failure of the controller's link.
    s.cykl->TimerMainTimer();
    s.zerwane = true;
    s.serwerDziala = false;
    s.watki.zakonczPomiar(200);
    QVERIFY(s.dziennik.isEmpty());
    const int odswiezenia = s.kafelek(1)->odswiezenia;

    // Every pass tries once, nothing is visited, the loss is logged once and the
    // tiles show it once.
    const int zegarySerwera = s.zegarySerwera;
    for (int i = 0; i < 5; ++i)
        s.przebieg();
    QCOMPARE(s.ponownePolaczenia, 5);
    QCOMPARE(s.watki.wizyty.size(), size_t(4));
    // The clock keeps running: the first pass still read the server's, the others their own.
    QCOMPARE(s.zegarySerwera, zegarySerwera + 1);
    QCOMPARE(s.zegaryBezBazy, 1 + 4);
    QVERIFY(s.cykl->bazaUtracona());
    QVERIFY(s.timer.isActive());
    QCOMPARE(s.dziennik,
             QStringList{"database connection lost: Unable to complete network request to host \"localhost\"."});
    for (int id : {1, 2}) {
        QCOMPARE(s.kafelek(id)->dane.StatusTransmisji, kWynikBazaNiedostepna);
        QCOMPARE(s.kafelek(id)->dane.TypUrzadzenia, QString("hls2000"));
    }
    QCOMPARE(s.kafelek(1)->odswiezenia, odswiezenia + 1);

    // Back: the same pass visits again, and the next passes do not reconnect.
    s.serwerDziala = true;
    s.przebieg();
    QCOMPARE(s.ponownePolaczenia, 6);
    QCOMPARE(s.watki.wizyty.size(), size_t(5));
    QVERIFY(!s.cykl->bazaUtracona());
    s.przebieg();
    QCOMPARE(s.ponownePolaczenia, 6);
    QCOMPARE(s.dziennik, (QStringList{s.dziennik.first(), "database connection restored"}));
}

// Writes the database refuses (a row another writer holds, each such write using the window's
// time) are kept, the newest per controller, and made at the next passes once it takes them,
// while the controllers are polled on: the rows end with the newest live state and read time,
// and nothing is written twice.
void TestPollingCycle::zapisyOdlozone()
{
    Stanowisko s(2);
    s.zapisOdmawia = true;
    const auto pomiar = [](int n) { return [n](TDaneBiezace& d) { d.NumerProgramu = n * 10 + d.IdLoggera; }; };
    for (int n = 0; n < 4; ++n)
        s.przebieg(0, pomiar(n));
    QVERIFY(s.zapisaneStany.empty());
    QCOMPARE(s.cykl->liczbaOczekujacychZapisow(), 2);
    QCOMPARE(s.watki.wizyty, (std::vector<int>{1, 2, 1, 2}));

    // The next pass writes what was kept once its visit started; the visit's state follows.
    s.zapisOdmawia = false;
    s.przebieg(0, pomiar(4));
    std::vector<int> zapisane;
    for (const TDaneBiezace& d : s.zapisaneStany)
        zapisane.push_back(d.NumerProgramu);
    QCOMPARE(zapisane, (std::vector<int>{21, 32, 41}));
    QCOMPARE(s.cykl->liczbaOczekujacychZapisow(), 0);

    // A read time that could not be stamped is stamped at a later pass, once.
    Stanowisko r(1);
    r.cykl->stanDecyzji().opoznienieBramkiSek = 0;
    const auto nowe = [](TDaneBiezace& d) {
        d.AdresPoprzedniejStrony = 3;
        d.AdresOstatniejStrony = 5;
    };
    for (int i = 0; i < 20 && r.watki.odczyty.empty(); ++i)
        r.przebieg(0, nowe);
    QCOMPARE(r.watki.odczyty.size(), size_t(1));
    const QDateTime poczatek = r.zegar;
    r.zapisOdmawia = true;
    r.watki.zakonczOdczyt();
    r.przebieg();
    QVERIFY(r.stemple.empty());
    QCOMPARE(r.cykl->liczbaOczekujacychZapisow(), 2);
    r.zapisOdmawia = false;
    r.przebieg();
    r.przebieg();
    QCOMPARE(r.stemple, (std::vector<std::pair<int, QDateTime>>{{1, poczatek}}));
    QCOMPARE(r.cykl->liczbaOczekujacychZapisow(), 0);
}

// Once a pass has used the window's time it makes no further database call: the rest (the
// list, the visit) is taken up by the next pass, which does not read the clock or check the
// connection again; a live state written when no time is left waits for the next pass.
void TestPollingCycle::czasOknaMinal()
{
    Stanowisko s(2);
    s.przebieg();
    QCOMPARE(s.watki.wizyty.size(), size_t(1));
    QCOMPARE(s.postoje, 2);  // the pass and the measurement's end

    s.zegarZabieraCzas = true;
    s.zerwane = true;
    const int zegary = s.zegarySerwera;
    s.cykl->TimerMainTimer();
    QCOMPARE(s.watki.wizyty.size(), size_t(1));
    QCOMPARE(s.ponownePolaczenia, 0);
    QVERIFY(s.timer.isActive());
    // The next pass goes on from the connection check: a lost connection is found and made
    // again there once the time allows.
    s.zegarZabieraCzas = false;
    s.przebieg();
    QCOMPARE(s.ponownePolaczenia, 1);
    QCOMPARE(s.watki.wizyty.size(), size_t(2));
    QCOMPARE(s.zegarySerwera, zegary + 2);

    // Stopped after the connection check: the next pass visits without the clock and check.
    int sprawdzenia = 0;
    BazaCyklu b = s.cykl->baza();
    b.polaczenieZerwane = [&](QString&) {
        ++sprawdzenia;
        s.czasMinal = true;
        return false;
    };
    s.cykl->setBaza(b);
    s.przebieg();
    QCOMPARE(s.watki.wizyty.size(), size_t(2));
    QCOMPARE(sprawdzenia, 1);
    const int zegaryPrzed = s.zegarySerwera;
    s.przebieg();
    QCOMPARE(s.watki.wizyty.size(), size_t(3));
    QCOMPARE(sprawdzenia, 1);
    QCOMPARE(s.zegarySerwera, zegaryPrzed);

    // No time left at the measurement's end: its state is written by the next pass.
    const size_t stany = s.zapisaneStany.size();
    b.polaczenieZerwane = [](QString&) { return false; };
    b.postojOkna = [&] {
        // The measurement's end: its worker still counts as running.
        s.czasMinal = s.threads.load() > 0;
        return std::shared_ptr<void>();
    };
    s.cykl->setBaza(b);
    s.przebieg();
    QCOMPARE(s.zapisaneStany.size(), stany);
    QCOMPARE(s.cykl->liczbaOczekujacychZapisow(), 1);
    b.postojOkna = [&] {
        s.czasMinal = false;
        return std::shared_ptr<void>();
    };
    s.cykl->setBaza(b);
    s.przebieg();
    QCOMPARE(s.zapisaneStany.size(), stany + 2);
    QCOMPARE(s.cykl->liczbaOczekujacychZapisow(), 0);
}

void TestPollingCycle::liniePolaczeniaSterownika()
{
    Stanowisko s(2);
    // Controller 1 stops answering for four visits (with another failure among them),
    // then answers again; controller 2 answers throughout.
    const std::vector<int> wyniki1{0, 200, 200, 3, 200, 0, 0};
    for (int wynik : wyniki1) {
        for (int i = 0; i < 2; ++i)
            s.przebieg(0, [wynik](TDaneBiezace& d) {
                if (d.IdLoggera == 1)
                    d.StatusTransmisji = wynik;
            });
    }
    QCOMPARE(s.watki.wizyty.size(), size_t(14));
    QCOMPARE(s.dziennik,
             (QStringList{"controller link lost: S001, address 1: Отсутствие связи (result 200)",
                          "controller link back: S001, address 1: правильная трансмиссия (result 0)"}));
}

void TestPollingCycle::listaNieOtwiera()
{
    Stanowisko s(2);
    s.lista.bladOtwarcia = true;
    s.cykl->TimerMainTimer();
    QVERIFY(s.watki.wizyty.empty());
    QVERIFY(s.timer.isActive());
    s.lista.bladOtwarcia = false;
    s.przebieg();
    QCOMPARE(s.watki.wizyty.size(), size_t(1));
}

// Tiles the start could not build (the database did not answer in time) are built at the first
// pass that has the database and the list, tried again at each pass until they are, and not
// again after; the visits go on meanwhile.
void TestPollingCycle::kafelkiZbudowaneGdyBazaOdpowie()
{
    Stanowisko s(2);
    s.kafelki.UsunKafelki();
    int proby = 0;
    bool bazaOdpowiada = false;
    s.cykl->zbudujKafelkiPrzyPrzebiegu([&] {
        ++proby;
        if (!bazaOdpowiada)
            throw std::runtime_error("the database did not answer within 2 s");
        s.kafelki.ZbudujKafelki(s.lista, 1000, 200, 150);
        return true;
    });
    // No database: not tried.
    s.polaczona = false;
    s.serwerDziala = false;
    s.przebieg();
    QCOMPARE(proby, 0);
    // The database back, the build still cut: tried once a pass, the visit made.
    s.serwerDziala = true;
    s.przebieg();
    s.przebieg();
    QCOMPARE(proby, 2);
    QVERIFY(s.cykl->kafelkiCzekaja());
    QCOMPARE(s.kafelki.liczbaKafelkow(), 0);
    QCOMPARE(s.watki.wizyty.size(), size_t(2));
    const int ostatni = s.watki.wizyty.back();
    bazaOdpowiada = true;
    s.przebieg();
    QCOMPARE(proby, 3);
    QVERIFY(!s.cykl->kafelkiCzekaja());
    QCOMPARE(s.kafelki.liczbaKafelkow(), 2);
    QVERIFY(s.kafelek(1) && s.kafelek(2));
    // The rotation goes on from where it was, not from the list's top the build left.
    QCOMPARE(s.watki.wizyty.size(), size_t(3));
    QVERIFY(s.watki.wizyty.back() != ostatni);
    s.przebieg();
    QCOMPARE(proby, 3);
    QCOMPARE(s.watki.wizyty.back(), ostatni);
}

void TestPollingCycle::odczytRejestracji()
{
    Stanowisko s(1);
    const auto nowe = [](TDaneBiezace& d) {
        d.AdresPoprzedniejStrony = 3;
        d.AdresOstatniejStrony = 5;
    };
    // Within the first 15 seconds no read starts.
    for (int i = 0; i < 12; ++i)
        s.przebieg(0, nowe);
    QVERIFY(s.watki.odczyty.empty());
    s.przebieg(0, nowe);
    QCOMPARE(s.watki.odczyty.size(), size_t(1));
    QCOMPARE(s.threads.load(), 1);
    const auto& o = s.watki.odczyty.front();
    QCOMPARE(o.rekord.IdSterownika, 1);
    QCOMPARE(o.rekord.WskaznikOdczytu, 3);
    QCOMPARE(o.rekord.WskaznikZapisu, 5);
    QCOMPARE(o.dane.TypUrzadzenia, QString("hls2000"));
    // The read time is stamped once the read has stored what it read.
    QVERIFY(s.stemple.empty());
    const QDateTime poczatek = s.zegar;
    KafelekZastepczy* k = s.kafelek(1);
    QVERIFY(k->online2);
    QCOMPARE(k->liniaCzasu, QString("Считывание "));
    QCOMPARE(k->readlogProcent, 0);

    // While the reader runs, no measurement starts.
    const size_t wizyty = s.watki.wizyty.size();
    s.cykl->TimerMainTimer();
    QCOMPARE(s.watki.wizyty.size(), wizyty);

    s.watki.odczyty.front().postep(50, 1);
    QCOMPARE(k->readlogProcent, 50);
    QVERIFY(k->zapis);
    s.watki.odczyty.front().postep(100, 0);
    QVERIFY(!k->zapis);
    s.watki.zakonczOdczyt();
    QCOMPARE(s.stemple, (std::vector<std::pair<int, QDateTime>>{{1, poczatek}}));
    QCOMPARE(k->historiaProcentow, (std::vector<int>{0, 50, 100, -1}));
    QVERIFY(!k->online2);
    QCOMPARE(k->zapelnienieBufora, 0);
    QCOMPARE(s.threads.load(), 0);

    // The next pass measures before a read starts again.
    s.cykl->TimerMainTimer();
    QCOMPARE(s.watki.wizyty.size(), wizyty + 1);
    QVERIFY(s.watki.odczyty.empty());
    QCOMPARE(s.watki.najwiecejNaraz, 1);
}

// A read whose store failed: one run-log line and the tile's note, kept over further failed
// reads (a line each time would fill the log) and over a read that failed on the link; a read
// that stores clears the note with one more line. A tile made anew meanwhile shows the note at
// the controller's next visit.
void TestPollingCycle::bladZapisuRejestracji()
{
    Stanowisko s(1);
    s.lista.wiersze[0]["CAPTION_LOGGER"] = "Komora TKR";
    s.lista.otworz();
    const auto nowe = [](TDaneBiezace& d) {
        d.AdresPoprzedniejStrony = 3;
        d.AdresOstatniejStrony = 5;
    };
    const auto odczyt = [&](bool zapisano, const QString& blad) {
        for (int i = 0; i < 20 && s.watki.odczyty.empty(); ++i)
            s.przebieg(0, nowe);
        QCOMPARE(s.watki.odczyty.size(), size_t(1));
        s.watki.zakonczOdczyt(zapisano, blad);
    };
    const QString blad = "TKR 023 record not stored: lock conflict on no wait transaction";
    odczyt(false, blad);
    QCOMPARE(s.dziennik, QStringList{"log not stored: Komora TKR: " + blad + "; the read is tried again"});
    QCOMPARE(s.kafelek(1)->bladZapisu, blad);
    QCOMPARE(s.cykl->bledyZapisu().at(1), blad);
    QVERIFY(s.stemple.empty());
    odczyt(false, blad + " (again)");
    odczyt(false, QString());
    QCOMPARE(s.dziennik.size(), 1);
    QCOMPARE(s.kafelek(1)->bladZapisu, blad + " (again)");

    s.kafelki.UsunKafelki();
    s.kafelki.ZbudujKafelki(s.lista, 1000, 200, 150);
    QVERIFY(s.kafelek(1)->bladZapisu.isEmpty());
    s.przebieg(0, nowe);
    QCOMPARE(s.kafelek(1)->bladZapisu, blad + " (again)");
    if (!s.watki.odczyty.empty())
        s.watki.zakonczOdczyt(false, blad);

    odczyt(true, QString());
    QCOMPARE(s.dziennik, (QStringList{s.dziennik.first(), "log stored again: Komora TKR"}));
    QVERIFY(s.kafelek(1)->bladZapisu.isEmpty());
    QVERIFY(s.cykl->bledyZapisu().empty());
    QCOMPARE(s.stemple.size(), size_t(1));
}

void TestPollingCycle::odczytPoBledzieTransmisji_data()
{
    QTest::addColumn<QString>("typ");
    QTest::addColumn<bool>("czyta");
    QTest::newRow("hls2000") << "hls2000" << false;
    QTest::newRow("kon-vq") << "kon-vq" << true;
    QTest::newRow("vq-026") << "vq-026" << true;
}

void TestPollingCycle::odczytPoBledzieTransmisji()
{
    QFETCH(QString, typ);
    QFETCH(bool, czyta);
    Stanowisko s(1, typ);
    s.zegar = kStart.addSecs(60);
    s.przebieg(200, [](TDaneBiezace& d) { d.AdresOstatniejStrony = 9; });
    s.przebieg(200, [](TDaneBiezace& d) { d.AdresOstatniejStrony = 9; });
    QCOMPARE(!s.watki.odczyty.empty(), czyta);
}

void TestPollingCycle::watekBezKonca()
{
    Stanowisko s(3);
    s.cykl->TimerMainTimer();  // a measurement that never ends
    for (int i = 0; i < 20; ++i)
        s.cykl->TimerMainTimer();
    QCOMPARE(s.watki.wizyty.size(), size_t(1));
    QCOMPARE(s.zegarySerwera, 21);
    QVERIFY(s.timer.isActive());
    // Closing: traffic stops; the passes do nothing more and the cycle goes away
    // although its worker never answered.
    s.breakTransmit = true;
    s.cykl->TimerMainTimer();
    QCOMPARE(s.zegarySerwera, 21);
    s.cykl.reset();
    QCOMPARE(s.threads.load(), 1);
}

void TestPollingCycle::wyjatekWZakonczeniu()
{
    Stanowisko s(2);
    BazaCyklu b;
    b.polaczona = [] { return true; };
    b.zapiszStanBiezacy
        = [](const TDaneBiezace&, const QDateTime&) -> bool { throw std::runtime_error("write failed"); };
    s.cykl->setBaza(b);
    s.przebieg();
    QCOMPARE(s.threads.load(), 0);
    s.przebieg();
    QCOMPARE(s.watki.wizyty.size(), size_t(2));
}

void TestPollingCycle::trybSieciowy()
{
    OpcjeCyklu o;
    o.trybSieciowy = true;
    Stanowisko s(2, "hls2000", o);
    int przerwy = 0;
    OknoCyklu w;
    w.przerwaSieciowa = [&](int ms) { przerwy += ms; };
    s.cykl->setOkno(w);
    const QDateTime zapis = kStart.addSecs(-3600);
    for (auto& r : s.lista.wiersze) {
        r["READ_TEMPCHAMBER"] = 755;
        r["READ_SETHUMIDITY"] = 659;
        r["READ_SOFTVER"] = "HLS 2000 v1";
        r["READ_LASTREADED"] = zapis;
        r["READ_ADDRESSLASTREG"] = 12;
    }
    s.lista.otworz();
    s.cykl->TimerMainTimer();
    QVERIFY(s.watki.wizyty.empty());   // no thread in network mode
    QVERIFY(s.zapisaneStany.empty());  // nothing written back
    QCOMPARE(s.threads.load(), 0);
    QCOMPARE(s.timer.interval(), 2000);
    QCOMPARE(przerwy, 200);
    KafelekZastepczy* k = s.kafelek(1);
    QCOMPARE(k->dane.Kanaly[0], 75.5f);
    QCOMPARE(k->dane.WilgotnoscZadana, 65);
    QCOMPARE(k->dane.AdresOstatniejStrony, 12);
    QCOMPARE(k->dane.StatusTransmisji, 0);  // first sight of this value
    s.cykl->TimerMainTimer();
    s.cykl->TimerMainTimer();  // controller 1 again: the server has not written it for an hour
    QCOMPARE(k->dane.StatusTransmisji, 200);
    QVERIFY(s.watki.odczyty.empty());
}

void TestPollingCycle::przekazywanieBiezacych()
{
    TDaneBiezace d;
    d.Kanaly[0] = 72.39f;
    d.Kanaly[1] = -5.5f;
    d.Kanaly[2] = 0;
    d.Wilgotnosc = 80;
    QCOMPARE(BajtyPrzekazaniaBiezacych(0x1234, d), QByteArray::fromHex("3402d3ffc900000320"));
    d.StatusTransmisji = 200;
    QCOMPARE(BajtyPrzekazaniaBiezacych(7, d), QByteArray::fromHex("07f448f448f448f448"));
    QCOMPARE(KodPredkosciPrzekazania(9600), 6);
    QCOMPARE(KodPredkosciPrzekazania(19200), 8);

    // Through the cycle: only "rav120", with the port number less one.
    OpcjeCyklu o;
    o.przekazywanie.wlaczone = true;
    o.przekazywanie.adres = 17;
    o.przekazywanie.port = 3;
    o.przekazywanie.baud = 9600;
    QByteArray wyslane;
    int adres = 0, port = 0, kod = 0;
    PrzekazywanieBiezacych::Wynik wynik;
    o.przekazywanie.wyslij = [&](const QByteArray& b, int a, int p, int k) {
        wyslane = b;
        adres = a;
        port = p;
        kod = k;
        return wynik;
    };
    Stanowisko s(1, "rav120", o);
    BazaCyklu b;
    b.polaczona = [] { return true; };
    b.czytajSterownik = [](int, TSterownikUstawienia& u) {
        u.DEVICETYPEINT = 21;
        return true;
    };
    s.cykl->setBaza(b);
    s.przebieg(200);
    QCOMPARE(wyslane, QByteArray::fromHex("15f448f448f448f448"));
    QCOMPARE(adres, 17);
    QCOMPARE(port, 2);
    QCOMPARE(kod, 6);

    // A port that cannot be opened: one run-log line while it stays so, one more after a
    // send got through and the port failed again.
    QStringList dziennik;
    s.cykl->setDziennik([&](const QString& linia) { dziennik << linia; });
    wynik = {bus::ResultPortMissing, QStringLiteral("No such file or directory")};
    for (int i = 0; i < 3; ++i)
        s.przebieg(200);
    const QStringList porty = dziennik.filter(QStringLiteral("forwarding"));
    QCOMPARE(porty.size(), 1);
    QCOMPARE(porty.first(),
             QStringLiteral("current-value forwarding: cannot open port COM2 (AutSendPort=3): No such "
                            "file or directory (result 300)"));
    wynik = {};
    s.przebieg(200);
    wynik = {bus::ResultPortError, QStringLiteral("Permission denied")};
    s.przebieg(200);
    s.przebieg(200);
    QCOMPARE(dziennik.filter(QStringLiteral("forwarding")).size(), 2);
}

// The forwarded tenfold is that of the reading as the controller sent it: floats such
// as 72.7f (72.69999...) must not lose a tenth on the cut.
void TestPollingCycle::przekazanaDziesieciokrotnosc_data()
{
    QTest::addColumn<float>("wartosc");
    QTest::addColumn<int>("dziesiate");
    QTest::newRow("72.7") << 72.7f << 727;
    QTest::newRow("0.7") << 0.7f << 7;
    QTest::newRow("-0.7") << -0.7f << -7;
    QTest::newRow("-5.5") << -5.5f << -55;
    QTest::newRow("72.39 cut") << 72.39f << 723;
    QTest::newRow("-72.39 cut toward zero") << -72.39f << -723;
    QTest::newRow("0.05") << 0.05f << 0;
    QTest::newRow("3276.7") << 3276.7f << 32767;
    QTest::newRow("100") << 100.0f << 1000;
}

void TestPollingCycle::przekazanaDziesieciokrotnosc()
{
    QFETCH(float, wartosc);
    QFETCH(int, dziesiate);
    TDaneBiezace d;
    for (float& k : d.Kanaly)
        k = wartosc;
    d.Wilgotnosc = wartosc;
    const QByteArray b = BajtyPrzekazaniaBiezacych(1, d);
    QCOMPARE(b.size(), 9);
    for (int i = 1; i < 9; i += 2)
        QCOMPARE(qint16(quint8(b[i]) << 8 | quint8(b[i + 1])), qint16(dziesiate));
}

void TestPollingCycle::ukladKafelkow()
{
    Stanowisko s(5);
    // Room for two tiles a row: 5 + 2 x 200 + 5 <= 420.
    s.kafelki.UlozKafelki(420, 200, 150);
    QCOMPARE(QPoint(s.kafelek(1)->left, s.kafelek(1)->top), QPoint(5, 4));
    QCOMPARE(QPoint(s.kafelek(2)->left, s.kafelek(2)->top), QPoint(210, 4));
    QCOMPARE(QPoint(s.kafelek(3)->left, s.kafelek(3)->top), QPoint(5, 164));
    QCOMPARE(QPoint(s.kafelek(5)->left, s.kafelek(5)->top), QPoint(5, 324));
    QCOMPARE(s.kafelek(3)->opis.nazwaSterownika, QString("S003"));
    QCOMPARE(s.kafelek(3)->opis.typSterownika, QString("hls2000"));
    s.kafelki.UsunKafelki();
    QCOMPARE(s.kafelki.liczbaKafelkow(), 0);
    QCOMPARE(s.kafelki.ZnajdzKafelek(1), 0);
}

void TestPollingCycle::linieDebugowania()
{
    QLocale::setDefault(QLocale::c());
    for (bool debug : {false, true}) {
        OpcjeCyklu o;
        o.trybDebug = debug;
        Stanowisko s(1, "hls2000", o);
        QStringList linie;
        OknoCyklu w;
        w.zapiszLogStart = [&](const QString& l) { linie << l; };
        s.cykl->setOkno(w);
        s.cykl->TimerMainTimer();
        s.cykl->TimerMainTimer();  // the worker still runs
        if (!debug) {
            QVERIFY(linie.isEmpty());
            continue;
        }
        const QString czas = text::DataCzasTekst(kStart);
        QCOMPARE(linie.first(), czas + ": TimerMain wchodze 0");
        QVERIFY(linie.contains(czas + " : przed nowym watkiem hls2000"));
        QVERIFY(linie.contains(czas + ": TimerMain wychodze"));
        QCOMPARE(linie.last(), czas + ": if (TX_ThreadsRunning>0) then\tCount = 1");
    }
}

void TestPollingCycle::kafelekNaModelu()
{
    ListaWPamieci lista;
    lista.wiersze = {ListaWPamieci::wiersz(7, "hls2000", "Komora 7")};
    lista.wiersze[0]["FORMAT_TEMPERATURE"] = "%3.0f";
    lista.otworz();
    FabrykaKafelkowModelu fabryka;
    TileBoard kafelki(fabryka);
    kafelki.ZbudujKafelki(lista, 1000, 248, 207);
    auto* k = dynamic_cast<KafelekModelu*>(kafelki.kafelekSterownika(7));
    QVERIFY(k);
    QCOMPARE(k->model().Tag, 7);
    QCOMPARE(k->model().nazwaSterownika(), QString("Komora 7"));
    QCOMPARE(k->model().typSterownika(), QString("hls2000"));
    QCOMPARE(k->model().FormatTemperatury, QString("%3.0f"));

    FabrykaReczna watki;
    std::atomic<bool> br{false};
    std::atomic<int> th{0};
    PollingCycle cykl(lista, kafelki, watki, br, th);
    cykl.setZegar([] { return kStart; });
    BazaCyklu b;
    b.polaczona = [] { return true; };
    cykl.setBaza(b);
    cykl.TimerMainTimer();
    QVERIFY(k->model().online());
    watki.zakonczPomiar(0, [](TDaneBiezace& d) { d.Kanaly[0] = 81.5f; });
    QCOMPARE(k->model().DaneBiezace.IdLoggera, 7);
    QCOMPARE(k->model().DaneBiezace.Kanaly[0], 81.5f);
    k->setReadlogProcent(40);
    QCOMPARE(k->model().ReadlogProcent, 40);
    k->setOnline2(true);
    QVERIFY(k->model().online2());
}

void TestPollingCycle::timerPoCyklu()
{
    QTimer timer;
    {
        Stanowisko s(2);
        s.cykl->przylaczTimer(timer);
        QCOMPARE(timer.interval(), 1200);
        timer.setInterval(1);
        timer.start();
        QTRY_VERIFY_WITH_TIMEOUT(!s.watki.wizyty.empty(), helpers::testLimitMs());  // the timer runs passes
        timer.stop();
    }
    // The cycle is gone: the timer's ticks reach nothing.
    timer.start();
    QTest::qWait(20);
}

QTEST_GUILESS_MAIN(TestPollingCycle)
#include "tst_polling_cycle.moc"
