#include "vyx/app/ProgramWiring.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QWidget>

#include <cstdint>
#include <utility>

#include "common/platform/ProgramEnd.h"
#include "common/platform/Timing.h"
#include "common/prompt/Prompt.h"
#include "common/ui/AlarmBeeper.h"
#include "vyx/acquisition/ActiveControllerList.h"
#include "vyx/acquisition/CycleAssembly.h"
#include "vyx/acquisition/TileBoard.h"
#include "vyx/acquisition/TileModelAdapter.h"
#include "vyx/app/FirebirdDatabaseParts.h"
#include "vyx/app/ProgramBody.h"
#include "vyx/comm/commands/KomendyBezposrednie.h"
#include "vyx/comm/link/ResultTexts.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/link/TransmitState.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/TextLogs.h"
#include "vyx/core/chores/AlarmSignals.h"
#include "vyx/core/chores/ServerClock.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Tdm2.h"
#include "vyx/core/events/Tdm1Zdarzenia.h"
#include "vyx/core/mail/AlarmMail.h"
#include "vyx/core/mail/MailSettingsDb.h"
#include "vyx/core/mail/MailTaskWriter.h"
#include "vyx/ui/MaintenanceCommands.h"
#include "vyx/ui/TMainForm.h"
#include "vyx/ui/TfOczekiwanieopty.h"
#include "vyx/ui/TileBoardPanel.h"
#include "vyx/ui/details/DbDetailViewServices.h"
#include "vyx/ui/details/DbTerminalServices.h"
#include "vyx/ui/details/DetailWindow.h"
#include "vyx/ui/details/TFDzialaniaOperatora.h"
#include "vyx/ui/details/TFormKev120.h"
#include "vyx/ui/details/TfHistoriaqvex700.h"
#include "vyx/ui/details/TileDetails.h"
#include "vyx/ui/tiles/TileWidgetFactory.h"

namespace vyxapp {

ProgramWiring::ProgramWiring(FirebirdDatabaseParts& database)
    : database_(database)
{
}

ProgramWiring::~ProgramWiring()
{
    release();
}

vyx::MaintenanceCommands* ProgramWiring::maintenance() const
{
    return maintenance_.data();
}

void ProgramWiring::attach(ProgramBody& body)
{
    body.onRunning = [this](ProgramBody& b) { wire(b); };
    body.onUnwound = [this](ProgramBody&) { release(); };
}

void ProgramWiring::quiet()
{
    if (form_) {
        form_->TimerAlarmSend1.stop();
        form_->TimerAlarm.stop();
        form_->TimerLog.stop();
        QObject::disconnect(&form_->TimerLog, nullptr, nullptr, nullptr);
        QObject::disconnect(&form_->TimerAlarmSend1, nullptr, nullptr, nullptr);
        QObject::disconnect(&form_->TimerAlarm, nullptr, nullptr, nullptr);
        if (vyx::TileBoardPanel* panel = form_->tilePanel())
            panel->ulozKafelki = nullptr;
    }
}

void ProgramWiring::release()
{
    quiet();
    form_.clear();
    alarmSignals_.reset();
    alarmMail_.reset();
    alarmEvents_.reset();
    mailWriter_.reset();
    polling_.reset();
    clock_.reset();
    delete maintenance_.data();
    details_.reset();
    tiles_.reset();
    menu_ = vyx::MenuInstalacja();
}

void ProgramWiring::wireDetails(TMainForm& form, bool tylkoPodglad)
{
    // The tile's details button: the view of its device type, while the cycle visits
    // that controller every second step. A type whose view is not built keeps the
    // button disabled.
    details_ = std::make_unique<vyx::TileDetails>();
    details_->znajdzKafelek = [this](int id) -> vyx::TileModel* {
        if (!polling_)
            return nullptr;
        auto* k = dynamic_cast<vyx::TileModelAdapter*>(polling_->kafelki().kafelekSterownika(id));
        return k ? &k->model() : nullptr;
    };
    details_->ustawPriorytet = [this](int id) {
        if (polling_)
            polling_->cykl().UstawSterownikPriorytetowy(id);
    };
    TMainForm* okno = &form;
    // Every described view opens the one detail window; F11 opens the operator actions
    // (the HLS 2000 view holds off the database release meanwhile) or the Qvex 700 event
    // history (the view itself holds it off).
    for (const QString& klasa : vyx::KlasyWidokow())
        details_->dodajWidok(
            klasa, [okno, tylkoPodglad, klasa](vyx::TileModel& kafelek, const vyx::WidokSzczegolow& w) {
                vyx::OpcjeWidoku o;
                o.tylkoPodglad = tylkoPodglad;
                const bool wstrzymajBaze = klasa == QLatin1String("TFszczegolyHls");
                o.pokazDzialaniaOperatora = [okno, wstrzymajBaze](int id, bool qvx1000) {
                    bool& mozna = okno->state().moznaZamknacBaze;
                    const bool przedtem = wstrzymajBaze ? std::exchange(mozna, false) : mozna;
                    auto przywroc = qScopeGuard([&] {
                        if (wstrzymajBaze)
                            mozna = przedtem;
                    });
                    vyx::PokazDzialaniaOperatora(dm1->config(), id, qvx1000, okno->state().rightsLevel, okno);
                };
                o.moznaZamknacBaze = &okno->state().moznaZamknacBaze;
                // A database error is reported and the view stays.
                o.pokazHistorie = [okno](int id) {
                    try {
                        vyx::PokazHistorieQvex700(*dm1, id, okno);
                    } catch (const std::exception& e) {
                        ui::prompt().message(ui::MessageIcon::Error, QString(), QString::fromLocal8Bit(e.what()));
                    }
                };
                vyx::PokazSzczegoly(kafelek, w, vyx::UslugiWidokuZBazy(*dm1), o, okno);
            });
    details_->dodajWidok(QStringLiteral("TFormKev120"), [okno](vyx::TileModel& kafelek, const vyx::WidokSzczegolow& w) {
        vyx::PokazMonitorKev(kafelek, vyx::UslugiWidokuZBazy(*dm1), vyx::UslugiTerminalaZBazy(*dm1), w.trybRav,
                             w.trybFyn, okno);
    });
    tiles_->pokazSzczegolyKafelka = [this](int id) {
        if (details_)
            details_->PokazSzczegolyKafelka(id);
    };
    tiles_->szczegolyDostepne
        = [this](const vyx::TileModel& k) { return details_ && details_->maWidok(k.typSterownika(), k.Konwerter026); };
}

bool ProgramWiring::tileAlarm() const
{
    if (!polling_)
        return false;
    for (int slot = 1; slot <= vyx::TileBoard::kLiczbaGniazd; ++slot)
        if (auto* k = dynamic_cast<vyx::TileModelAdapter*>(polling_->kafelki().kafelek(slot)))
            if (k->model().alarmJest() || k->model().transmitStatus() > 0)
                return true;
    return false;
}

void ProgramWiring::wireAlarms(TMainForm& form)
{
    const vyx::ProcessSettings& p = vyx::processSettings();
    form_ = &form;
    mailWriter_ = std::make_unique<vyx::MailTaskWriter>(p.programFolder());
    mailWriter_->czytajUstawienia = [](vyx::TMailUstaw& u) { vyx::CzytajUstawieniaPoczty(*dm1, u); };
    alarmEvents_ = std::make_unique<vyx::Tdm1Zdarzenia>(*dm1);
    vyx::UslugiAlarmowEmail u;
    u.zapiszZadanie
        = [w = mailWriter_.get()](const QString& to, const QString& subject, bool& ok, const QStringList* body) {
              w->ZapiszZadanieEmail(to, subject, ok, body);
          };
    u.opisBleduTransmisji = [](int kod, const QString& typ) { return vyx::OpisBleduTransmisji(kod, typ); };
    u.krotkiTemat = p.alarmSendShort;
    u.ostatniMonitoring = &vyx::processSettings().lastPing;
    alarmMail_ = std::make_unique<vyx::AlarmMail>(*dm1, *alarmEvents_, std::move(u));
    if (!beeper_) {
        beeper_ = new ui::AlarmBeeper(&form);
        // Without an audio output the alarm signal sounds on the bell; the run log says so.
        ui::setSoundLog([](const QString& line) { vyx::DopiszDoLogu(QLatin1String(vyx::kRunLogFile), line); });
    }

    vyx::WarunkiAlarmow w;
    w.bazaPolaczona = [] { return dm1 && dm1->isConnected(); };
    w.tylkoPodglad = p.TylkoPodglad;
    w.trybSieciowy = p.TrybSieciowy;
    w.pocztaWlaczona = [f = &form] { return f->state().settings.main.TimerAlarmSend_Enabled; };
    w.ruchWlaczony = [f = &form] { return f->TimerMain.isActive(); };
    w.dzwiekWlaczony = [f = &form] { return f->state().settings.main.AlarmDzwiek; };
    w.alarmNaKafelku = [this] { return tileAlarm(); };
    w.panelStatusu = [f = &form](const QString& t) { f->pokazStatus(t); };
    w.przetworzZdarzenia = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    w.wyslijAlarmyEmail = [this] {
        if (alarmMail_)
            alarmMail_->WyslijAlarmyEmail();
    };
    w.uruchomSygnal = [this] { return beeper_ && beeper_->start(); };
    alarmSignals_ = std::make_unique<vyx::AlarmSignals>(std::move(w));
    QObject::connect(&form.TimerAlarmSend1, &QTimer::timeout, &form, [this] {
        if (alarmSignals_)
            alarmSignals_->TimerAlarmSend1Timer();
    });
    QObject::connect(&form.TimerAlarm, &QTimer::timeout, &form, [this] {
        if (alarmSignals_)
            alarmSignals_->TimerAlarmTimer();
    });
    if (polling_)
        polling_->cykl().obowiazki().sprawdzAlarmyEmail = [this] {
            if (alarmSignals_)
                alarmSignals_->poPrzejsciuListy();
        };
    // The window has been shown: the mail check runs from now on; the sound alarm
    // follows the polling timer.
    form.TimerAlarmSend1.start();
    if (form.TimerMain.isActive())
        form.TimerAlarm.start();
}

void ProgramWiring::wire(ProgramBody& b)
{
    TMainForm* form = b.mainForm();
    if (!dm1 || !form)
        return;
    menu_ = vyx::zainstalujMenu(*form, *dm1, b.busMaster());
    // The maintenance items run inside the menu's modal patterns, which start the
    // watchdog while the traffic is stopped.
    vyx::SterowanieTransmisja* sterowanie = menu_.polecenia ? &menu_.polecenia->sterowanie() : nullptr;
    if (sterowanie && form->TimerDeadlock.interval() > 0)
        sterowanie->timerDeadlock = &form->TimerDeadlock;
    maintenance_ = new vyx::MaintenanceCommands(*form, *dm1, sterowanie);
    // The diagnostics export copies the database file with both connections closed (and
    // the log readers' kept one).
    if (menu_.polecenia) {
        menu_.polecenia->rozlaczDatalog = [this] {
            if (Tdm2* d = database_.datalogModule())
                d->Rozlacz();
            if (polling_)
                polling_->zwolnijBazeCzytnikow();
        };
        menu_.polecenia->polaczDatalog = [this] {
            Tdm2* d = database_.datalogModule();
            return !d || d->Polacz();
        };
    }
    if (b.busMaster()) {
        const vyx::MainWindowSettings& s = form->state().settings;
        const vyx::ProcessSettings& p = vyx::processSettings();
        vyx::OpcjeCyklu o;
        o.trybSieciowy = p.TrybSieciowy;
        o.tylkoPodglad = p.TylkoPodglad;
        o.trybDebug = p.debugMode();
        o.odczyt.coIleWymusOdczytRej = s.parametry.CoIleWymusOdczytRej;
        o.odczyt.readLogLevel = s.main.ReadLogLevel;
        o.przekazywanie.wlaczone = s.main.AutSendCurrent == 1;
        o.przekazywanie.adres = s.main.AutSendAddr;
        o.przekazywanie.port = s.main.AutSendPort;
        o.przekazywanie.baud = s.main.AutSendBaud;
        // One try, no reply awaited, on the bus master's port (the cycle's worker has ended).
        o.przekazywanie.wyslij
            = [master = b.busMaster()](const QByteArray& bajty, int adres, int numerPortu, int kodPredkosci) {
                  TParamTrans port;
                  port.port = numerPortu;
                  port.predkosc = kodPredkosci;
                  vyx::PrzekazywanieBiezacych::Wynik w;
                  w.kod = vyx::WyslijBiezace(*master, bajty, std::uint8_t(adres), port);
                  if (w.kod != 0)
                      w.przyczyna = master->ComPort1().errorString();
                  return w;
              };
        QWidget* board = form->findChild<QWidget*>(QStringLiteral("Tiles"));
        tiles_ = std::make_unique<vyx::TileWidgetFactory>(board);
        wireDetails(*form, p.TylkoPodglad);
        tiles_->pokazWykresKafelka = [this](int idLogger) {
            if (menu_.pokazWykresKafelka)
                menu_.pokazWykresKafelka(idLogger);
        };
        polling_ = std::make_unique<vyx::CycleAssembly>(
            *dm1, *b.busMaster(), vyx::BreakTransmit, vyx::TX_ThreadsRunning, o, tiles_.get(),
            [this] {
                if (Tdm2* d = database_.datalogModule())
                    d->Rozlacz();
            },
            [this] {
                Tdm2* d = database_.datalogModule();
                return !d || d->Polacz();
            });
        vyx::OknoCyklu w;
        w.moznaZamknacBaze = [form] { return form->state().moznaZamknacBaze; };
        w.panelStatusu = [form](const QString& t) { form->pokazStatus(t); };
        w.jestOpty = [this] { return jestOpty_; };
        w.zapiszLogStart = [](const QString& linia) { vyx::ZapiszLogStart(linia); };
        // The network copy's pause after reading a controller's stored values: pending
        // events run (user input waits for the pass to end, so no window opens in the
        // middle of a visit), then it sleeps.
        w.przerwaSieciowa = [](int ms) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            platform::Timing::real().sleepMs(ms);
        };
        polling_->cykl().setOkno(w);
        vyx::ObowiazkiCyklu obowiazki = polling_->cykl().obowiazki();
        maintenance_->ustawObowiazki(obowiazki);
        // The clock label: black, then the server clock's reading; while the database cannot
        // be read, the program's own time.
        clock_ = std::make_unique<vyx::ServerClock>(vyx::konfiguracjaZegaraZBazy(*dm1), p.TrybSieciowy);
        obowiazki.obslugaZegaraSerwera = [this, form] {
            QLabel* l = form->clockLabel();
            if (!l || !clock_)
                return;
            l->setStyleSheet(QStringLiteral("color: black;"));
            const vyx::WskazanieZegara z = clock_->ObslugaZegaraSerwera();
            l->setText(z.tekst);
            if (z.czerwony)
                l->setStyleSheet(QStringLiteral("color: red;"));
        };
        obowiazki.zegarBezBazy = [this, form] {
            QLabel* l = form->clockLabel();
            if (!l || !clock_)
                return;
            const vyx::WskazanieZegara z = clock_->BezBazy();
            l->setStyleSheet(z.czerwony ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
            l->setText(z.tekst);
        };
        // While an open window holds the traffic, the clock goes on by itself.
        form->onPausedClockTick = [handler = obowiazki.obslugaZegaraSerwera, ownClock = obowiazki.zegarBezBazy] {
            try {
                handler();
            } catch (...) {
                // Without the database the clock runs on the computer's own time, as in the cycle.
                ownClock();
            }
        };
        polling_->cykl().setObowiazki(obowiazki);
        polling_->uruchom(form->TimerMain, board ? board->width() : 1000, 248, 207);
        // The board lays the tiles out again whenever its width changes.
        if (vyx::TileBoardPanel* panel = form->tilePanel()) {
            panel->ulozKafelki = [this](int width) {
                if (polling_)
                    polling_->ulozKafelki(width);
            };
            panel->uloz();
        }
        // The menu's modal windows stop the traffic around them and then reopen the
        // list and rebuild the tiles of this cycle.
        if (menu_.polecenia) {
            vyx::SterowanieTransmisja& st = menu_.polecenia->sterowanie();
            st.listaAktywnychPusta = [this] { return !polling_ || polling_->listaPusta(); };
            st.odswiezListeAktywnych = [this] {
                if (polling_)
                    polling_->odswiezListe();
            };
            st.usunKafelki = [this] {
                if (polling_)
                    polling_->usunKafelki();
            };
            st.zbudujKafelki = [this] {
                if (polling_)
                    polling_->zbudujKafelki();
            };
            menu_.polecenia->alarmProcesuZmieniony = [this](const vyx::UstawieniaAlarmuProcesu& u) {
                if (tiles_)
                    tiles_->ustawienia.alarmProcesu = u;
            };
        }
    }
    wireAlarms(*form);
    wireNetworkWatch(*form);
    // The close may come from inside a wait or a window of the menu (a stop signal): the
    // timers go quiet now, what the wiring made is released once every loop has returned.
    form->onClose = [previous = form->onClose, this] {
        if (previous)
            previous();
        quiet();
    };
}

void ProgramWiring::wireNetworkWatch(TMainForm& form)
{
    // Only a network copy (outside archive mode) watches DATALOG.gdb.
    const vyx::ProcessSettings& p = vyx::processSettings();
    if (!form.state().timerLogEnabled || p.TylkoPodglad || !database_.datalogModule())
        return;
    QObject::connect(&form.TimerLog, &QTimer::timeout, &form, [this] { TimerLogTimer(); });
    form.TimerLog.start();
}

void ProgramWiring::TimerLogTimer()
{
    TMainForm* form = form_.data();
    Tdm2* dm2 = database_.datalogModule();
    if (!form || !dm2 || !dm1 || !dm1->isConnected() || vyx::processSettings().TylkoPodglad)
        return;
    form->TimerLog.stop();
    int postep = 0;
    if (dm2->SprawdzZamykanie(postep)) {
        form->TimerMain.stop();
        form->TimerAlarm.stop();
        jestOpty_ = true;
        if (polling_) {
            polling_->lista().zamknij();
            polling_->zwolnijBazeCzytnikow();
        }
        vyx::UslugiOczekiwania u;
        u.rozlaczBaze = [] { dm1->RozlaczBaze(); };
        u.polaczBaze = [] {
            if (!dm1->isConnected())
                dm1->IBDatabaseVyx.attach();
        };
        u.zamykanieTrwa = [dm2] {
            int p = 0;
            return dm2->SprawdzZamykanie(p);
        };
        u.ustawZamykanie = [dm2](int z) { dm2->UstawZamykanie(z); };
        if (timerMaxCzekanieMs > 0)
            u.maksCzekanieMs = timerMaxCzekanieMs;
        vyx::PokazOczekiwanie(u, form);
        // The window may have been closed meanwhile (the program ends).
        if (!form_ || platform::programEnding())
            return;
        try {
            if (polling_ && dm1->isConnected())
                polling_->odswiezListe();
        } catch (const std::exception&) {
            // The polling passes reconnect and reopen it.
        }
        jestOpty_ = false;
        form->TimerMain.start();
        form->TimerAlarm.start();
    }
    form->TimerLog.start();
}

}  // namespace vyxapp
