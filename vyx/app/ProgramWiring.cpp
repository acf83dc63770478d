#include "vyx/app/ProgramWiring.h"

#include <QWidget>

#include "vyx/acquisition/CycleAssembly.h"
#include "vyx/app/FirebirdDatabaseParts.h"
#include "vyx/app/ProgramBody.h"
#include "vyx/comm/TransmitState.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Tdm2.h"
#include "vyx/ui/TMainForm.h"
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

void ProgramWiring::attach(ProgramBody& body)
{
    body.onRunning = [this](ProgramBody& b) { wire(b); };
}

void ProgramWiring::release()
{
    polling_.reset();
    tiles_.reset();
    menu_ = vyx::MenuInstalacja();
}

void ProgramWiring::wire(ProgramBody& b)
{
    TMainForm* form = b.mainForm();
    if (!dm1 || !form)
        return;
    menu_ = vyx::zainstalujMenu(*form, *dm1, b.busMaster());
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
        tiles_ = std::make_unique<vyx::FabrykaKafelkowWidzetow>(board);
        tiles_->pokazWykresKafelka = [this](int idLogger) {
            if (menu_.pokazWykresKafelka)
                menu_.pokazWykresKafelka(idLogger);
        };
        polling_ = std::make_unique<vyx::ZestawCyklu>(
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
        polling_->cykl().setOkno(w);
        polling_->uruchom(form->TimerMain, board ? board->width() : 1000, 248, 207);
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
        }
    }
    form->onClose = [previous = form->onClose, this] {
        if (previous)
            previous();
        release();
    };
}

}  // namespace vyxapp
