#include "vyx/app/ProgramWiring.h"

#include <QScopeGuard>
#include <QWidget>

#include <utility>

#include "common/prompt/Prompt.h"
#include "vyx/acquisition/CycleAssembly.h"
#include "vyx/app/FirebirdDatabaseParts.h"
#include "vyx/app/ProgramBody.h"
#include "vyx/comm/TransmitState.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Tdm2.h"
#include "vyx/ui/MaintenanceCommands.h"
#include "vyx/ui/TMainForm.h"
#include "vyx/ui/details/DbDetailViewServices.h"
#include "vyx/ui/details/DbTerminalServices.h"
#include "vyx/ui/details/Hls500DetailWindows.h"
#include "vyx/ui/details/TFDzialaniaOperatora.h"
#include "vyx/ui/details/TForm0026.h"
#include "vyx/ui/details/TFormKev120.h"
#include "vyx/ui/details/TFszczegolyHls.h"
#include "vyx/ui/details/TfHistoriaqvex700.h"
#include "vyx/ui/details/Tfszczegolyprek50.h"
#include "vyx/ui/details/Tfszczegolyqvex700.h"
#include "vyx/ui/details/Tfszczegolytkr023.h"
#include "vyx/ui/details/TileDetails.h"
#include "vyx/ui/details/TksDetailWindow.h"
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

vyx::PoleceniaKonserwacji* ProgramWiring::maintenance() const
{
    return maintenance_.data();
}

void ProgramWiring::attach(ProgramBody& body)
{
    body.onRunning = [this](ProgramBody& b) { wire(b); };
}

void ProgramWiring::release()
{
    polling_.reset();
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
    details_ = std::make_unique<vyx::SzczegolyKafelka>();
    details_->znajdzKafelek = [this](int id) -> vyx::KafelekModel* {
        if (!polling_)
            return nullptr;
        auto* k = dynamic_cast<vyx::KafelekNaModelu*>(polling_->kafelki().kafelekSterownika(id));
        return k ? &k->model() : nullptr;
    };
    details_->ustawPriorytet = [this](int id) {
        if (polling_)
            polling_->cykl().UstawSterownikPriorytetowy(id);
    };
    TMainForm* okno = &form;
    details_->dodajWidok(QStringLiteral("TFszczegolyHls"),
                         [okno, tylkoPodglad](vyx::KafelekModel& kafelek, const vyx::WidokSzczegolow&) {
                             vyx::OpcjeOknaHls o;
                             o.tylkoPodglad = tylkoPodglad;
                             // The operator actions hold off the database release while open.
                             o.pokazDzialaniaOperatora = [okno](int id, bool qvx1000) {
                                 bool& mozna = okno->state().moznaZamknacBaze;
                                 const bool przedtem = std::exchange(mozna, false);
                                 auto przywroc = qScopeGuard([&] { mozna = przedtem; });
                                 vyx::PokazDzialaniaOperatora(*dm1, id, qvx1000, okno);
                             };
                             vyx::PokazSzczegolyHls(kafelek, vyx::UslugiWidokuZBazy(*dm1), o, okno);
                         });
    // The TKS family and the Belora: one window per member.
    for (const vyx::CzlonTks czlon : {vyx::CzlonTks::Tks050n, vyx::CzlonTks::Tks051n, vyx::CzlonTks::Tks106n,
                                      vyx::CzlonTks::Tks150, vyx::CzlonTks::Tks2100, vyx::CzlonTks::Belora})
        details_->dodajWidok(vyx::KlasaWidokuTks(czlon),
                             [okno, czlon, tylkoPodglad](vyx::KafelekModel& kafelek, const vyx::WidokSzczegolow&) {
                                 vyx::PokazSzczegolyTks(kafelek, vyx::UslugiWidokuZBazy(*dm1), czlon, tylkoPodglad,
                                                        okno);
                             });
    details_->dodajWidok(QStringLiteral("Tfszczegolytkr023"),
                         [okno, tylkoPodglad](vyx::KafelekModel& kafelek, const vyx::WidokSzczegolow&) {
                             vyx::PokazSzczegolyTkr023(kafelek, vyx::UslugiWidokuZBazy(*dm1), tylkoPodglad, okno);
                         });
    details_->dodajWidok(QStringLiteral("TForm0026"), [okno](vyx::KafelekModel& kafelek, const vyx::WidokSzczegolow&) {
        vyx::PokazMonitor0026(kafelek, vyx::UslugiWidokuZBazy(*dm1), okno);
    });
    details_->dodajWidok(QStringLiteral("TFormKev120"),
                         [okno](vyx::KafelekModel& kafelek, const vyx::WidokSzczegolow& w) {
                             vyx::PokazMonitorKev(kafelek, vyx::UslugiWidokuZBazy(*dm1),
                                                  vyx::UslugiTerminalaZBazy(*dm1), w.trybRav, w.trybFyn, okno);
                         });
    details_->dodajWidok(QStringLiteral("Tfszczegolyprek50"),
                         [okno, tylkoPodglad](vyx::KafelekModel& kafelek, const vyx::WidokSzczegolow&) {
                             vyx::PokazSzczegolyPrek50(kafelek, vyx::UslugiWidokuZBazy(*dm1), tylkoPodglad, okno);
                         });
    details_->dodajWidok(QStringLiteral("Tfszczegolyqvex700"),
                         [okno, tylkoPodglad](vyx::KafelekModel& kafelek, const vyx::WidokSzczegolow&) {
                             vyx::OpcjeOknaQvex700 o;
                             o.tylkoPodglad = tylkoPodglad;
                             // The view holds off the database release while the history is open.
                             o.moznaZamknacBaze = &okno->state().moznaZamknacBaze;
                             // A database error is reported and the view stays.
                             o.pokazHistorie = [okno](int id) {
                                 try {
                                     vyx::PokazHistorieQvex700(*dm1, id, okno);
                                 } catch (const std::exception& e) {
                                     ui::prompt().message(ui::MessageIcon::Error, QString(),
                                                          QString::fromLocal8Bit(e.what()));
                                 }
                             };
                             vyx::PokazSzczegolyQvex700(kafelek, vyx::UslugiWidokuZBazy(*dm1), o, okno);
                         });
    // The HLS 500 family: F11 opens the operator actions and leaves the database release alone.
    const auto opcjeHls500 = [okno, tylkoPodglad] {
        vyx::OpcjeOknaHls500 o;
        o.tylkoPodglad = tylkoPodglad;
        o.pokazDzialaniaOperatora
            = [okno](int id, bool qvx1000) { vyx::PokazDzialaniaOperatora(*dm1, id, qvx1000, okno); };
        return o;
    };
    details_->dodajWidok(QStringLiteral("Tfszczegolyhls500"),
                         [okno, opcjeHls500](vyx::KafelekModel& kafelek, const vyx::WidokSzczegolow& w) {
                             vyx::PokazSzczegolyHls500(kafelek, w.trybMas, vyx::UslugiWidokuZBazy(*dm1), opcjeHls500(),
                                                       okno);
                         });
    details_->dodajWidok(QStringLiteral("TFszczegolyHlsmas"),
                         [okno, opcjeHls500](vyx::KafelekModel& kafelek, const vyx::WidokSzczegolow&) {
                             vyx::PokazSzczegolyHlsmas(kafelek, vyx::UslugiWidokuZBazy(*dm1), opcjeHls500(), okno);
                         });
    details_->dodajWidok(QStringLiteral("Tfszczegolymiesiarka"),
                         [okno, opcjeHls500](vyx::KafelekModel& kafelek, const vyx::WidokSzczegolow&) {
                             vyx::PokazSzczegolyMiesiarki(kafelek, vyx::UslugiWidokuZBazy(*dm1), opcjeHls500(), okno);
                         });
    tiles_->pokazSzczegolyKafelka = [this](int id) {
        if (details_)
            details_->PokazSzczegolyKafelka(id);
    };
    tiles_->szczegolyDostepne = [this](const vyx::KafelekModel& k) {
        return details_ && details_->maWidok(k.typSterownika(), k.Konwerter026);
    };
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
    maintenance_ = new vyx::PoleceniaKonserwacji(*form, *dm1, sterowanie);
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
        wireDetails(*form, p.TylkoPodglad);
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
        vyx::ObowiazkiCyklu obowiazki = polling_->cykl().obowiazki();
        maintenance_->ustawObowiazki(obowiazki);
        polling_->cykl().setObowiazki(obowiazki);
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
