/*
 * Runs two device commands for the settings window, each as one chain: wait until the link is
 * free, ask the user, copy the form's values, make the device call on a worker and show the
 * result. The window's link-busy flag, which naWatku sets around the call, keeps these commands
 * and other reads off the line at the same time. The form is read before the worker starts, so the
 * worker has only the copied record to deal with.
 */
#include "vyx/config/controllers/RegistrationBufferPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QSpinBox>
#include <QTimer>

#include "common/platform/WorkerThread.h"
#include "common/ui/MessageBoxes.h"
#include "vyx/comm/ResultTexts.h"
#include "vyx/comm/TransmitState.h"
#include "vyx/config/controllers/ControllerSettingsWindow.h"
#include "vyx/config/controllers/DeviceTest.h"
#include "vyx/config/controllers/RegistrationBufferLink.h"

namespace vyx {

namespace {
constexpr int kCzasOdczytuMs = 1000;
constexpr int kZdarzenieBufor = 52;
// Delay before a command that found the link busy is tried again.
constexpr int kPonownieMs = 50;

struct TekstyRejestracji {
    Q_DECLARE_TR_FUNCTIONS(vyx::OknoUstawienSterownika)
};

// Runs the device call on a worker with the buttons disabled; the result code.
template <typename F>
int naWatku(OknoUstawienSterownika& okno, F&& praca)
{
    // The buttons stay disabled on return: the caller enables them after its result box, so no
    // second command can start while that box is open.
    okno.ZablokujPrzyciski(true);
    okno.ustawLaczeZajete(true);
    BreakTransmit = false;
    // Starts non-zero, so a call that left no result would be reported as a failure and not as
    // success.
    int wynik = 200;
    platform::runOnWorker([&] { wynik = praca(); });
    okno.ustawLaczeZajete(false);
    return wynik;
}
}  // namespace

void KasujBuforZOkna(OknoUstawienSterownika& okno)
{
    TFkomunikacja* kom = okno.kontekst().kom;
    if (!kom)
        return;
    // The retry runs the whole function again, so the question appears only once the link is free.
    // The window is the timer's context object, so a pending retry is dropped if the window is
    // destroyed.
    if (okno.laczeZajete()) {
        // A clock read is on the line: the command follows it.
        QTimer::singleShot(kPonownieMs, &okno, [&okno] { KasujBuforZOkna(okno); });
        return;
    }
    if (!ui::PytanieTakNie(TekstyRejestracji::tr("Подтверждение"),
                           TekstyRejestracji::tr("Подтвердить удаление буфера регистрации")))
        return;
    ZlecenieKasowania z;
    okno.UstawieniaDoTransmisji(z.u, false);
    z.param = ParametryTestu(okno.port()->currentIndex(), okno.predkosc()->currentText(), kCzasOdczytuMs);
    // A tick in a box that the current layout does not show counts as not set.
    z.odswiezZaznaczony = okno.uklad().widoczna(Kontrolka::Odswiez) && okno.odswiez()->isChecked();
    z.pozostaw = okno.pozostawStrony()->isChecked();
    z.ileStron = okno.ileStron()->value();
    const int wynik = naWatku(okno, [&] { return KasujBuforRejestracji(*kom, z); });
    if (wynik != 0) {
        ui::PokazOstrzezenie(TekstyRejestracji::tr("Предупреждение"), OpisBleduTransmisji(wynik, okno.typ()));
    } else {
        ui::PokazInformacje(TekstyRejestracji::tr("Сообщение"), TekstyRejestracji::tr("Выполнено удаление буфера"));
        if (okno.kontekst().zapiszZdarzenie)
            okno.kontekst().zapiszZdarzenie(kZdarzenieBufor, okno.kopia().ID_LOGGER);
    }
    okno.ZablokujPrzyciski(false);
}

void ZerujLicznikZOkna(OknoUstawienSterownika& okno)
{
    TFkomunikacja* kom = okno.kontekst().kom;
    if (!kom)
        return;
    if (okno.laczeZajete()) {
        // A clock read is on the line: the command follows it.
        QTimer::singleShot(kPonownieMs, &okno, [&okno] { ZerujLicznikZOkna(okno); });
        return;
    }
    if (!ui::PytanieTakNie(TekstyRejestracji::tr("Подтверждение"), TekstyRejestracji::tr("Очистить счетчик PC ? ")))
        return;
    // Filled here, before the worker starts, because widgets may be read only on the GUI thread.
    TSterownikUstawienia u;
    okno.UstawieniaDoTransmisji(u, false);
    const int wynik = naWatku(okno, [&] { return ZerujLicznikRejestracji(*kom, u); });
    if (wynik != 0)
        ui::PokazOstrzezenie(TekstyRejestracji::tr("Предупреждение"), OpisBleduTransmisji(wynik, okno.typ()));
    else
        ui::PokazInformacje(TekstyRejestracji::tr("Сообщение"), TekstyRejestracji::tr("Очищено счетчик записей PC"));
    okno.ZablokujPrzyciski(false);
}

}  // namespace vyx
