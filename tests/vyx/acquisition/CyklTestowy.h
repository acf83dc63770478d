#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <QTimer>

#include "StronaNaZatrzymanie.h"
#include "sim/MemoryPort.h"
#include "sim/SimBus.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/vyx/core/db/PrivateServer.h"
#include "vyx/acquisition/CycleAssembly.h"
#include "vyx/acquisition/PollingCycle.h"
#include "vyx/comm/link/PortOptions.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/core/db/CallBound.h"
#include "vyx/core/db/Tdm1.h"

// The simulated controller's log: kStrony pages.
inline constexpr int kStrony = 5;
// hlsProcessPages: full pages of 27 samples; the last one ends the process, three fewer.
inline constexpr int kProbki = 27 * (kStrony - 1) + 24;

// The main database module on "vyx3.gdb" of the test's server, reached at `port` (the
// server's own or a relay's); null when it does not connect. Its attach is made as the
// program's start makes it: with the watch's whole limit, not the window's bound.
inline std::unique_ptr<Tdm1> modulNaSerwerze(const dbtest::PrivateServer& serwer, int port)
{
    const db::CallBound::StartUp setUp;
    Tdm1Config c;
    c.databaseName = QStringLiteral("localhost/%1:%2/data/%3").arg(port).arg(serwer.dir(), Tdm1::nazwaPlikuBazy());
    c.login.user = QStringLiteral("SYSDBA");
    c.login.password = serwer.password();
    auto dm = std::make_unique<Tdm1>(c);
    if (dm->DataModuleCreate() != Tdm1::StartStatus::Connected)
        return nullptr;
    return dm;
}

// The simulated HLS controller of a test in the database: `id` at bus address `adres`, the
// only active controller (`jedyny`) or one more.
inline bool nowySterownik(Tdm1& dm, int id, int adres, bool jedyny = true)
{
    // The test's set-up: its writes have the watch's whole limit, not the window's bound.
    const db::CallBound::StartUp setUp;
    db::Query q(dm.IBTransactionSet, {"update LOGGERS set ACTIVE_STATUS = 0"});
    db::Query w(dm.IBTransactionSet,
                {"insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, PROTOCOL,",
                 " DEVICETYPE, ACTIVE_STATUS) values (:ID, 'Komora', 1, :ADRES, 9600, 1, 'hls2000', 1)"});
    w.setParam("ID", id);
    w.setParam("ADRES", adres);
    return (!jedyny || dm.WykonajZapis(q)) && dm.WykonajZapis(w);
}

// The polling cycle as the program builds it on a module, polling one simulated HLS controller
// at `adres` with a log of kStrony pages, its timer not started yet; the DATALOG module's
// disconnect and connect are the given ones. Going, it lets a held page go and waits for the
// workers to end.
struct CyklTestowy {
    CyklTestowy(Tdm1& dm, std::uint8_t adres, std::function<void()> rozlaczDatalog = {},
                std::function<bool()> polaczDatalog = {})
        : adres(adres)
    {
        sterownik = dodajSterownik(adres);
        kom = std::make_unique<vyx::TFkomunikacja>(vyx::PortOptions{}, std::make_unique<sim::MemoryPort>(bus));
        vyx::OpcjeCyklu o;
        o.interwalMs = 400;
        zestaw = std::make_unique<vyx::CycleAssembly>(dm, *kom, br, tx, o, nullptr, std::move(rozlaczDatalog),
                                                      std::move(polaczDatalog));
        zestaw->cykl().stanDecyzji().opoznienieBramkiSek = 0;
        vyx::OknoCyklu okno;
        okno.moznaZamknacBaze = [] { return true; };
        zestaw->cykl().setOkno(okno);
    }
    ~CyklTestowy() { zakoncz(); }
    CyklTestowy(const CyklTestowy&) = delete;
    CyklTestowy& operator=(const CyklTestowy&) = delete;

    // One more simulated HLS controller on the bus, at `adresSterownika`, with the same log.
    StronaNaZatrzymanie* dodajSterownik(std::uint8_t adresSterownika)
    {
        auto wlasna = std::make_unique<StronaNaZatrzymanie>();
        StronaNaZatrzymanie* d = wlasna.get();
        d->configure(QJsonObject{{"writePage", 0},
                                 {"readPage", 0},
                                 {"log",
                                  QJsonArray{QJsonObject{{"start", "2026-03-14T06:00:00"},
                                                         {"pages", kStrony},
                                                         {"program", 2},
                                                         {"process", 7},
                                                         {"interval", 1}}}}});
        bus.addDevice(adresSterownika, std::move(wlasna));
        return d;
    }

    // The log page the controller (by default the first one) will send next.
    int przeczytane() { return przeczytane(adres); }
    int przeczytane(std::uint8_t adresSterownika)
    {
        int strona = -1;
        bus.withDevice<StronaNaZatrzymanie>(adresSterownika,
                                            [&](StronaNaZatrzymanie& d) { strona = d.hls.state().readPage; });
        return strona;
    }
    // No pass any more; true once no worker runs.
    bool zakoncz()
    {
        sterownik->zwolnij();
        br = true;
        timer.stop();
        QElapsedTimer t;
        t.start();
        while (tx.load() != 0 && t.elapsed() < helpers::testLimitMs())
            QTest::qWait(50);
        return tx.load() == 0;
    }

    sim::SimBus bus;
    StronaNaZatrzymanie* sterownik = nullptr;
    const std::uint8_t adres;
    std::unique_ptr<vyx::TFkomunikacja> kom;
    std::atomic<bool> br{false};
    std::atomic<int> tx{0};
    std::unique_ptr<vyx::CycleAssembly> zestaw;
    QTimer timer;
};
