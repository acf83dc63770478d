/*
 * Decides before a transfer whether the controller may receive it, by reading its status and
 * running the transmission lock. The firmware version chooses who compares the password, and that
 * choice has to be set on the lock before Check runs. Device calls go through NaWatkuLacza, which
 * keeps them on a worker.
 */
#include "vyx/config/technology/TransmissionPreCheck.h"

#include <QCoreApplication>

#include "common/bus/TOdczyty.h"
#include "common/platform/WorkerThread.h"
#include "common/prompt/Prompt.h"
#include "vyx/comm/readings/BiezaceDekodery.h"
#include "vyx/comm/commands/KomendyQvex700Multi.h"
#include "vyx/config/technology/TLockedTransmissionPrg.h"
#include "vyx/config/technology/LinkCall.h"

namespace vyx {

namespace {

// The warning box of the program's message boxes ("Uwaga"), through the prompt in use.
void uwaga(const QString& tekst)
{
    ui::prompt().message(ui::MessageIcon::Warning, QCoreApplication::translate("ui::MessageBoxes", "Uwaga"), tekst);
}

struct Teksty {
    Q_DECLARE_TR_FUNCTIONS(vyx::ControllerSettingsWindow)
};

}  // namespace

int NaWatkuLacza(const std::function<int()>& wywolanie)
{
    return WywolajNaLaczu(platform::runOnWorker, wywolanie);
}

qint32 HasloJakoLiczba(const QString& haslo)
{
    bool ok = false;
    // Surrounding blanks are dropped, so " 123 " gives 123, while "12a", an empty text and a
    // number too large for 32 bits give 0.
    const qint32 v = haslo.trimmed().toInt(&ok);
    return ok ? v : 0;
}

void ZainstalujWywolaniaBlokady(TLockedTransmissionPrg& blokada, TFkomunikacja& kom, TFormLan& lan)
{
    // The callbacks hold kom and lan by reference, so both have to outlive the lock or its use of
    // these callbacks.
    blokada.OnReadStatus = [&kom, &lan](const TSterownikUstawienia& u, int& status) {
        status = 0;
        bus::TOdczyty o{};
        const int r = NaWatkuLacza([&] { return CzytajStatusQVEX700Multi(kom, lan, u, o); });
        if (r != 0)
            return kStanNieodczytany;
        if (o.stan1 == 3 || o.stan1 == 4)
            status = 3;
        return 0;
    };
    blokada.OnAskPassword = [](QString& text) { text = ui::prompt().hiddenText(Teksty::tr("Пароль:")); };
    blokada.OnSendPassword = [&kom, &lan](const TSterownikUstawienia& u, const QString& haslo) {
        // The shorter tries and time-out apply to a copy, and the caller's settings stay as they
        // were.
        TSterownikUstawienia kopia = u;
        kopia.LiczbaProb = kProbyHasla;
        kopia.TimeoutOdczytu = kCzasOdczytuHaslaMs;
        const qint32 wartosc = HasloJakoLiczba(haslo);
        return NaWatkuLacza([&] { return WyslijHasloTransmisjiMulti(kom, lan, kopia, wartosc); });
    };
}

int SprawdzPrzedTransmisja(TLockedTransmissionPrg& blokada, TFkomunikacja& kom, TFormLan& lan,
                           const TSterownikUstawienia& u, bool cichy, int prog)
{
    // 1. The status and its firmware version.
    bus::TOdczyty o{};
    // With prog at 2116, version 2115 takes the setup read and 2116 the controller's own check. A
    // failed read sets neither LocalCheck nor ExpectedPassword, and control still goes on to
    // Check.
    int r = NaWatkuLacza([&] { return CzytajStatusQVEX700Multi(kom, lan, u, o); });
    // 2. Older firmware: the access code is read and the password compared here.
    if (r == 0 && o.wersja < prog) {
        TSetupQvex700 wartosci{};
        r = NaWatkuLacza([&] { return CzytajKomSetupQvex700Multi(kom, lan, u, wartosci); });
        if (r != 0) {
            uwaga(Teksty::tr("Требуемая версия прошивки ") + WezOpisWersji(prog) + Teksty::tr(" контроллера"));
            return -1;
        }
        blokada.LocalCheck = true;
        blokada.ExpectedPassword = QString::number(wartosci[kWartoscKoduDostepu]);
        // Clears the local copy of the setup values, the access code among them, once the code has
        // been handed to the lock.
        wartosci.fill(0);
    } else if (r == 0) {
        // Firmware that checks the password itself: the older command letters and a local
        // comparison would be wrong for it.
        blokada.LocalCheck = false;
        blokada.ExpectedPassword.clear();
    }
    // 3. and 4. The lock.
    const int wynik = blokada.Check(u);
    // A failure code takes precedence over Check's own answer and also skips the busy warning.
    if (blokada.LastResult != 0)
        return blokada.LastResult;
    // 5. The busy warning.
    QCoreApplication::processEvents();
    if (!cichy && blokada.Busy)
        uwaga(Teksty::tr("Контроллер в процессе  Отправка настроек будет невозможна "));
    return wynik;
}

}  // namespace vyx
