// vyx: the supervision program.

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QWidget>

#include "vyx/app/FirebirdDatabaseParts.h"
#include "vyx/app/ProgramBody.h"
#include "vyx/app/ProgramTranslations.h"
#include "vyx/app/StopSignals.h"
#include "vyx/comm/TransmitState.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/ui/TMainForm.h"
#include "vyx/ui/datalog/Tdm2.h"
#include "vyx/ui/cycle/CycleAssembly.h"
#include "vyx/ui/cycle/TileWidgetFactory.h"
#include "vyx/ui/users/MainMenuCommands.h"

int main(int argc, char** argv)
{
    // Before any thread starts: the stop signals are taken by one thread of ours.
    vyxapp::StopSignals::blockStopSignals();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vyx"));
    if (!vyxapp::loadProgramTranslations(app))
        std::fputs("vyx: the Russian texts could not be loaded\n", stderr);

    vyxapp::FirebirdDatabaseParts database;
    vyxapp::ProgramOptions options;
    options.arguments = QApplication::arguments();
    // The user kept in "vyx3.ini" logs in as a typed one would.
    options.login = [](const QString& login, const QString& password, int& operatorId, QString& userName) {
        return dm1 ? vyx::zalogujPrzyStarcie(*dm1, login, password, operatorId, userName) : 0;
    };
    vyxapp::ProgramBody body(options, database);
    // The menu's user, login and process list commands; released as the window closes,
    // before the database goes.
    vyx::MenuInstalacja menu;
    // The polling cycle on the main window's timer and tile board; released with the
    // menu, after the wait for the workers.
    std::unique_ptr<vyx::FabrykaKafelkowWidzetow> tiles;
    std::unique_ptr<vyx::ZestawCyklu> polling;
    body.onRunning = [&menu, &tiles, &polling, &database](vyxapp::ProgramBody& b) {
        TMainForm* form = b.mainForm();
        if (!dm1 || !form)
            return;
        menu = vyx::zainstalujMenu(*form, *dm1, b.busMaster());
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
            QWidget* board = form->findChild<QWidget*>(QStringLiteral("Tiles"));
            tiles = std::make_unique<vyx::FabrykaKafelkowWidzetow>(board);
            polling = std::make_unique<vyx::ZestawCyklu>(
                *dm1, *b.busMaster(), vyx::BreakTransmit, vyx::TX_ThreadsRunning, o, tiles.get(),
                [&database] {
                    if (Tdm2* d = database.datalogModule())
                        d->Rozlacz();
                },
                [&database] {
                    if (Tdm2* d = database.datalogModule())
                        d->Polacz();
                });
            vyx::OknoCyklu w;
            w.moznaZamknacBaze = [form] { return form->state().moznaZamknacBaze; };
            polling->cykl().setOkno(w);
            polling->uruchom(form->TimerMain, board ? board->width() : 1000, 248, 207);
            // The menu's modal windows stop the traffic around them and then reopen the
            // list and rebuild the tiles of this cycle.
            if (menu.polecenia) {
                vyx::SterowanieTransmisja& s = menu.polecenia->sterowanie();
                s.listaAktywnychPusta = [&polling] { return !polling || polling->listaPusta(); };
                s.odswiezListeAktywnych = [&polling] {
                    if (polling)
                        polling->odswiezListe();
                };
                s.usunKafelki = [&polling] {
                    if (polling)
                        polling->usunKafelki();
                };
                s.zbudujKafelki = [&polling] {
                    if (polling)
                        polling->zbudujKafelki();
                };
            }
        }
        form->onClose = [previous = form->onClose, &menu, &tiles, &polling] {
            if (previous)
                previous();
            polling.reset();
            tiles.reset();
            menu = vyx::MenuInstalacja();
        };
    };
    vyxapp::StopSignals stop([&body] { body.requestClose(); });

    const int status = body.run();
    if (body.workersStillRunning()) {
        // A worker still uses the bus port: end here, before anything it uses is destroyed.
        std::fflush(nullptr);
        std::quick_exit(status);
    }
    return status;
}
