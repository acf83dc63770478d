/*
 * Carries out four commands of the registrations page: two change the controller, one reads its
 * pages into files, one parses such files into the database. The functions collect what they need
 * from the host on the GUI thread, pass the long part to naWatku and show the result once it
 * returns. The host's busy flag keeps two operations off the line. naWatku clears that flag itself
 * but leaves the buttons disabled, so its callers must enable them again.
 */
#include "vyx/config/controllers/pages/RegistrationBufferPage.h"

#include <QCoreApplication>
#include <QTimer>

#include <QDate>
#include <QPointer>
#include <QProgressBar>

#include "common/platform/WorkerThread.h"
#include "common/prompt/Prompt.h"
#include "common/ui/MessageBoxes.h"
#include "vyx/comm/link/ResultTexts.h"
#include "vyx/comm/workers/ServiceLogPages.h"
#include "vyx/comm/link/TransmitState.h"
#include "vyx/config/controllers/pages/ControllerDictionaryPages.h"
#include "vyx/config/controllers/pages/SettingsPageHost.h"
#include "vyx/config/technology/DeviceTest.h"
#include "vyx/config/controllers/pages/RegistrationBufferLink.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/TextLogs.h"
#include "vyx/core/db/TDataModule1.h"
#include "vyx/core/db/Tdm1.h"

namespace vyx {

namespace {

// The texts are the settings window's.
struct Teksty {
    Q_DECLARE_TR_FUNCTIONS(vyx::ControllerSettingsWindow)
};

constexpr int kZdarzenieBufor = 52;
constexpr int kPonownieMs = 50;

// Runs the device call on a worker with the buttons disabled; the result code.
template <typename F>
int naWatku(SettingsPageHost& okno, F&& praca)
{
    okno.ZablokujPrzyciski(true);
    okno.ustawLaczeZajete(true);
    clearBreakTransmit();
    // Zero means success to the callers, so the start value is non-zero: only a result that praca
    // has returned can count as success.
    int wynik = 200;
    // The lambda works on locals by reference, and wynik is read on the next line, so this call
    // must not return before praca has ended.
    platform::runOnWorker([&] { wynik = praca(); });
    okno.ustawLaczeZajete(false);
    return wynik;
}
}  // namespace

void KasujBuforZOkna(SettingsPageHost& okno)
{
    TFkomunikacja* kom = okno.uslugi().kom;
    if (!kom)
        return;
    // The command tries again every 50 ms until the line is free, and only then asks its question.
    // The window is the timer's context object: if it is destroyed first, the lambda and its
    // reference to okno are never used.
    if (okno.laczeZajete()) {
        // A clock read is on the line: the command follows it.
        QTimer::singleShot(kPonownieMs, okno.widget(), [&okno] { KasujBuforZOkna(okno); });
        return;
    }
    if (!ui::PytanieTakNie(Teksty::tr("Подтверждение"), Teksty::tr("Подтвердить удаление буфера регистрации")))
        return;
    ZlecenieKasowania z;
    // The order is filled completely before the worker starts, so the worker does not read the
    // form's controls. The false selects the record without the LAN connection.
    okno.UstawieniaDoTransmisji(z.u, false);
    z.param = okno.ParametryTestu();
    const OpcjeKasowaniaBufora opcje = okno.opcjeKasowaniaBufora();
    z.odswiezZaznaczony = opcje.odswiez;
    z.pozostaw = opcje.pozostaw;
    z.ileStron = opcje.ileStron;
    const int wynik = naWatku(okno, [&] { return KasujBuforRejestracji(*kom, z); });
    if (wynik != 0) {
        ui::PokazOstrzezenie(Teksty::tr("Предупреждение"),
                             OpisNieudanegoKroku(wynik, okno.typ(), Teksty::tr("удаление буфера регистрации")));
    } else {
        ui::PokazInformacje(Teksty::tr("Сообщение"), Teksty::tr("Выполнено удаление буфера"));
        // The callback may be unset, and calling an empty std::function throws. The event is
        // written only after a successful clear.
        if (okno.uslugi().zapiszZdarzenie)
            okno.uslugi().zapiszZdarzenie(kZdarzenieBufor, okno.kopia().ID_LOGGER);
    }
    // Enabled only after the box is closed, so no second device command can be started from the
    // buttons while it is shown.
    okno.ZablokujPrzyciski(false);
}

void ZerujLicznikZOkna(SettingsPageHost& okno)
{
    TFkomunikacja* kom = okno.uslugi().kom;
    if (!kom)
        return;
    if (okno.laczeZajete()) {
        // A clock read is on the line: the command follows it.
        QTimer::singleShot(kPonownieMs, okno.widget(), [&okno] { ZerujLicznikZOkna(okno); });
        return;
    }
    if (!ui::PytanieTakNie(Teksty::tr("Подтверждение"), Teksty::tr("Очистить счетчик PC ? ")))
        return;
    TSterownikUstawienia u;
    okno.UstawieniaDoTransmisji(u, false);
    const int wynik = naWatku(okno, [&] { return ZerujLicznikRejestracji(*kom, u); });
    if (wynik != 0)
        ui::PokazOstrzezenie(Teksty::tr("Предупреждение"),
                             OpisNieudanegoKroku(wynik, okno.typ(), Teksty::tr("обнуление счетчика PC")));
    else
        ui::PokazInformacje(Teksty::tr("Сообщение"), Teksty::tr("Очищено счетчик записей PC"));
    okno.ZablokujPrzyciski(false);
}

namespace {

// The registrations page's gauge, moved from a worker through the window's events.
serwis::PostepSerwisowy postepNaWskazniku(SettingsPageHost& okno)
{
    // The gauge may be missing or destroyed before a posted update runs. QPointer is null in both
    // cases, and the update is then dropped.
    QPointer<QProgressBar> wskaznik = qobject_cast<QProgressBar*>(okno.kontrolka(Kontrolka::WskaznikSerwisowy));
    serwis::PostepSerwisowy p;
    p.maksimum = [wskaznik](int m) {
        // The callback is called on the worker, but widgets may be touched only on the GUI thread,
        // so the change is posted there.
        platform::postToGuiThread([wskaznik, m] {
            if (wskaznik) {
                // A range of 0 to 0 would turn the bar into a busy indicator, so an empty job gets
                // a maximum of 1.
                wskaznik->setMaximum(qMax(m, 1));
                wskaznik->setValue(0);
            }
        });
    };
    p.pozycja = [wskaznik](int v) {
        platform::postToGuiThread([wskaznik, v] {
            // QProgressBar ignores a value above its maximum. With a maximum of 10, position 12 is
            // shown as 10 instead of leaving the bar where it was.
            if (wskaznik)
                wskaznik->setValue(qMin(v, wskaznik->maximum()));
        });
    };
    return p;
}

}  // namespace

void OdczytSerwisowyZOkna(SettingsPageHost& okno)
{
    TFkomunikacja* kom = okno.uslugi().kom;
    // Unlike the clear and the counter reset, this command does not wait for a busy line: it ends
    // without a message.
    if (!kom || okno.laczeZajete() || !NaPolaczeniuWiersza(okno))
        return;
    TSterownikUstawienia u;
    okno.UstawieniaDoTransmisji(u, false);
    const TParamTrans p = okno.ParametryTestu();
    const qint32 id = okno.kopia().ID_LOGGER;
    const serwis::PostepSerwisowy postep = postepNaWskazniku(okno);
    serwis::WynikOdczytuSerwisowego w;
    // The code naWatku returns is not needed here, because w carries it together with the folder
    // and the other results.
    naWatku(okno, [&] {
        w = serwis::OdczytSerwisowy(*kom, u.ADDRESS485, p, id, QDate::currentDate(), postep);
        return w.wynik;
    });
    okno.ZablokujPrzyciski(false);
    // The box shows over the gauge at its end; then the gauge is set back.
    if (w.wynik != 0)
        ui::PokazKomunikat(OpisNieudanegoKroku(w.wynik, okno.typ(), Teksty::tr("чтение текущих значений")));
    else
        ui::PokazKomunikat(serwis::OpisOdczytuSerwisowego(w, FolderPodkatalogu(w.folder)));
    if (auto* wskaznik = qobject_cast<QProgressBar*>(okno.kontrolka(Kontrolka::WskaznikSerwisowy)))
        wskaznik->setValue(0);
}

void AnalizaZOkna(SettingsPageHost& okno)
{
    if (okno.laczeZajete() || !dm1)
        return;
    const QString folder = ui::prompt().existingFolder(Teksty::tr("Старт верификации"),
                                                       processSettings().programFolder() + QStringLiteral("data"));
    if (folder.isEmpty())
        return;
    TSterownikUstawienia u = okno.kopia();
    u.DEVICETYPE = okno.typ();
    const db::ConnectionParams baza = dm1->parametryMagazynu();
    const serwis::PostepSerwisowy postep = postepNaWskazniku(okno);
    serwis::WynikAnalizy w;
    QString bladBazy;
    naWatku(okno, [&] {
        // The private process store lives on the worker that uses it.
        try {
            // The store is destroyed at the end of the try block, still on the worker. An
            // exception is caught there too and leaves only as text, since its box belongs to the
            // GUI thread.
            TDataModule1 magazyn(baza, db::AttachmentRole::Worker, [](const QString& t) { ZapiszRaportSystem(t); });
            magazyn.Polacz();
            w = serwis::AnalizujStrony(folder, u, magazyn, postep);
        } catch (const std::exception& e) {
            bladBazy = QString::fromUtf8(e.what());
        }
        return 0;
    });
    okno.ZablokujPrzyciski(false);
    // The order matters: a database error hides the counts, and skipped pages warn even if samples
    // were saved. For example, 12 pages with 1 skipped give a warning; 12 pages with none skipped
    // and no samples saved give "OK".
    if (!bladBazy.isEmpty())
        ui::PokazOstrzezenie(Teksty::tr("Предупреждение"), bladBazy);
    else if (w.strony == 0 || !w.pominiete.isEmpty())
        ui::PokazOstrzezenie(Teksty::tr("Предупреждение"), serwis::OpisAnalizy(w, folder));
    else if (w.probkiZapisane > 0)
        ui::PokazKomunikat(serwis::OpisAnalizy(w, folder));
    else
        ui::PokazKomunikat(QStringLiteral("OK"));
}

}  // namespace vyx
