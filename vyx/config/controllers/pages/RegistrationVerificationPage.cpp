/*
 * Runs three registration commands: it verifies the controller's log against the database, imports
 * registrations from a file, and sets the registration counter. The first two open a store of
 * their own, fill an io structure with callbacks for reading, progress and cancelling, let a
 * shared routine do the work, and choose the report from the ending it returns. Zajetosc holds the
 * busy flag and the disabled buttons for the length of a block. The progress window and its cancel
 * flag are shared, so the flag is cleared before and after a run.
 */
#include "vyx/config/controllers/pages/RegistrationVerificationPage.h"

#include <exception>

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>

#include "common/prompt/Prompt.h"
#include "common/ui/MessageBoxes.h"
#include "common/ui/TpasekPostepu.h"
#include "vyx/comm/link/ControllerPortParams.h"
#include "vyx/comm/commands/KomendyBezposrednie.h"
#include "vyx/comm/commands/KomendyQvex700Multi.h"
#include "vyx/comm/link/ResultTexts.h"
#include "vyx/comm/commands/TFormLan.h"
#include "vyx/comm/logs/qvex700/Qvex700Writer.h"
#include "vyx/config/controllers/pages/ControllerDictionaryPages.h"
#include "vyx/config/controllers/pages/SettingsPageHost.h"
#include "vyx/config/controllers/pages/TFormSterSetLicznik.h"
#include "vyx/config/readout/RegistrationAddress.h"
#include "vyx/config/controllers/settings/RegistrationVerification.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/TextLogs.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/TextRoutines.h"
#include "vyx/core/controllers/Tdm1Sterowniki.h"
#include "vyx/core/db/TDataModule1.h"

namespace vyx {

namespace {

// The texts are the settings window's.
struct Teksty {
    Q_DECLARE_TR_FUNCTIONS(vyx::ControllerSettingsWindow)
};

constexpr int kDomyslnyKodPredkosci = 12;
constexpr int kProby = 3;
constexpr int kCzasStatusuMs = 1500;
constexpr int kCzasStronyMs = 2000;
constexpr int kProbyLan = 2;
constexpr int kMaksimumImportu = 100;

TFormLan& lanOkna(SettingsPageHost& okno)
{
    // The runner given by the caller of the window comes first; without one the program's single
    // instance is used.
    return okno.uslugi().lan ? *okno.uslugi().lan : TFormLan::instance();
}

// The process store of one operation, connected to the main module's database; null after
// a warning.
std::unique_ptr<TDataModule1> otworzMagazyn(SettingsPageHost& okno)
{
    // An unset factory gives null without a message, a failing one gives null after its warning.
    // Callers need only stop on null.
    if (!okno.uslugi().utworzMagazyn)
        return nullptr;
    try {
        return okno.uslugi().utworzMagazyn();
    } catch (const std::exception& e) {
        ui::PokazOstrzezenie(Teksty::tr("Предупреждение"), QString::fromUtf8(e.what()));
        return nullptr;
    }
}

void debugLinia(const QString& linia)
{
    // The mode is checked for each line, not when the callback is set, so switching it for one run
    // takes effect at once.
    if (processSettings().debugMode())
        ZapiszLogTrDebug(linia);
}

// An operation's run on the shared progress window: its cancel flag, `postep` and the
// debug trace.
void naPaskuPostepu(PrzebiegRejestracji& io, ui::TpasekPostepu& pasek, std::function<void(int)> postep)
{
    // The callback keeps a reference to the window, not the flag's present value, so a cancel
    // pressed during the run is seen at the next check.
    io.przerwano = [&pasek] { return pasek.przerwano(); };
    io.postep = std::move(postep);
    io.debug = debugLinia;
}

void pokazBladBazy(const QString& blad)
{
    ui::PokazOstrzezenie(Teksty::tr("Предупреждение"),
                         Teksty::tr("Ошибка записи в базу данных")
                             + (blad.isEmpty() ? QString() : QStringLiteral("\n") + blad));
}

// Disables the registration buttons and keeps the window open while an operation runs.
class Zajetosc {
public:
    // The destructor undoes the lock on every way out of the block, early returns and exceptions
    // included. stronyTez is kept so that the unlock covers the same controls as the lock.
    Zajetosc(SettingsPageHost& okno, bool stronyTez)
        : okno_(okno)
        , strony_(stronyTez)
    {
        ustaw(true);
    }
    ~Zajetosc() { ustaw(false); }

private:
    void ustaw(bool zajete)
    {
        okno_.ustawLaczeZajete(zajete);
        okno_.ZablokujRejestracje(zajete, strony_);
    }
    SettingsPageHost& okno_;
    bool strony_;
};

}  // namespace

void WeryfikacjaZOkna(SettingsPageHost& okno)
{
    TFkomunikacja* kom = okno.uslugi().kom;
    if (!kom || okno.laczeZajete() || !NaPolaczeniuWiersza(okno))
        return;
    if (!ui::PytanieTakNie(Teksty::tr("Подтверждение"), Teksty::tr("Отсчитать из установки")))
        return;
    TSterownikUstawienia u;
    const bool lan = okno.stronaLanAktywna();
    // On false the user has already been warned, so the command ends without another box.
    if (!okno.UstawieniaDoTransmisji(u, lan))
        return;
    u.ID_LOGGER = okno.kopia().ID_LOGGER;
    // Opened before the lock, the panel and the progress window, so a failure here leaves nothing
    // to undo.
    std::unique_ptr<TDataModule1> modul = otworzMagazyn(okno);
    if (!modul)
        return;
    WynikRejestracji w;
    {
        Zajetosc zajetosc(okno, true);
        okno.pokazPanelWeryfikacji(true);
        ui::TpasekPostepu& pasek = ui::pasekPostepu();
        // io.przerwano reads this shared flag; a cancel left over from an earlier operation would
        // count against this run.
        pasek.wyczyscPrzerwanie();
        const QString tekst = Teksty::tr("Верификаци");
        ui::PokazPostep(0, kStronyLoguQvex700, tekst);
        // The debug trace is on for the verification and given back as it was found.
        const bool sladPrzedtem = processSettings().debugMode();
        processSettings().setDebugMode(true);
        // The guard restores the earlier mode even if the verification throws. If the trace was
        // already on, it stays on.
        const auto oddajSlad = qScopeGuard([sladPrzedtem] { processSettings().setDebugMode(sladPrzedtem); });

        TParamTrans status;
        TParamTrans strona;
        const PolaRs485 pola = okno.polaRs485();
        const int kodPredkosci = WezIndeksBaudRate(pola.predkosc, kDomyslnyKodPredkosci);
        // The port list counts from 0 and port numbers from 1: index 2 is COM 3. The two
        // descriptors differ only in the time-out, 1,500 ms for the status and 2,000 ms for a
        // page.
        UstawParamTrans(status, pola.indeksPortu + 1, kodPredkosci, kProby, kCzasStatusuMs);
        UstawParamTrans(strona, pola.indeksPortu + 1, kodPredkosci, kProby, kCzasStronyMs);
        const auto adres = static_cast<std::uint8_t>(pola.adres);
        TFormLan& lanRunner = lanOkna(okno);

        WeryfikacjaIo io;
        // Both reads run on a worker and choose LAN or RS-485 by the page that was active at the
        // start. They capture locals by reference, which holds because io is used only inside this
        // block.
        io.czytajStatus = [&](bus::TOdczyty& o) {
            return CzytajNaWatkuRoboczym([&] {
                return lan ? CzytajStatusQVEX700Multi(*kom, lanRunner, u, o)
                           : CzytajStatusQVEX700(*kom, o, adres, status);
            });
        };
        io.czytajStrone = [&](int a, QByteArray& s, int& pierwszy) {
            return CzytajNaWatkuRoboczym([&] {
                return lan ? lanRunner.CzytajStrone(u, kProbyLan, a, s, pierwszy)
                           : CzytajStroneQVEX700(*kom, s, a, pierwszy, adres, strona);
            });
        };
        naPaskuPostepu(io, pasek, [&tekst](int gotowe) { ui::PokazPostep(gotowe, kStronyLoguQvex700, tekst); });
        {
            // The writer uses *modul, so this inner block ends it before modul is reset.
            vyx::Qvex700Writer magazyn(*modul);
            w = WeryfikujRejestracje(magazyn, u, io);
        }
        pasek.hide();
        // Both transmission endings share one message built from the result code, while a database
        // error shows its own text. Other endings close without a box.
        switch (w.koniec) {
        case WynikRejestracji::Koniec::BladStatusu:
        case WynikRejestracji::Koniec::BladStrony:
            ui::PokazInformacje(Teksty::tr("Предупреждение"), OpisBleduTransmisji(w.kod, QString(kTypeQvex700)));
            break;
        case WynikRejestracji::Koniec::BladBazy:
            pokazBladBazy(w.blad);
            break;
        default:
            break;
        }
        okno.pokazPanelWeryfikacji(false);
        pasek.wyczyscPrzerwanie();
    }
    modul.reset();
}

void DaneZPlikuZOkna(SettingsPageHost& okno)
{
    // No bus master is needed for a file, but the busy flag is still respected because the import
    // sets it too.
    if (okno.laczeZajete())
        return;
    const QString plik = ui::prompt().openFileName(QString(), QString(), QString());
    if (plik.isEmpty())
        return;
    TSterownikUstawienia u;
    okno.UstawieniaZFormularza(u);
    u.ID_LOGGER = okno.kopia().ID_LOGGER;
    ui::TpasekPostepu& pasek = ui::pasekPostepu();
    pasek.wyczyscPrzerwanie();
    const QString tekst = Teksty::tr("Жди ...");
    ui::PokazPostep(0, kMaksimumImportu, tekst);
    WynikRejestracji w;
    {
        // Declared before the store, so it is destroyed after it: the buttons come back only when
        // the store is closed. The false leaves the page control enabled.
        Zajetosc zajetosc(okno, false);
        std::unique_ptr<TDataModule1> modul = otworzMagazyn(okno);
        if (!modul) {
            // The progress window is already showing at this point, so this early return has to
            // hide it itself.
            pasek.hide();
            return;
        }
        ImportIo io;
        naPaskuPostepu(io, pasek, [&tekst](int n) { ui::PokazPostep(PostepImportu(n), kMaksimumImportu, tekst); });
        vyx::Qvex700Writer magazyn(*modul);
        w = ImportujRejestracjeZPliku(plik, magazyn, u, io);
    }
    const QString nicNieImportowano
        = Teksty::tr("В файле %1 нет ни одной целой записи: ничего не импортировано.").arg(QFileInfo(plik).fileName());
    switch (w.koniec) {
    case WynikRejestracji::Koniec::Gotowe:
        // A run that finished without storing a page is reported as a warning, not as success.
        // After a cancel with some pages done no box appears; the flag is read here, so it must
        // not be cleared before the switch.
        if (w.strony == 0)
            ui::PokazOstrzezenie(Teksty::tr("Предупреждение"), nicNieImportowano);
        else if (!pasek.przerwano())
            ui::PokazKomunikat(Teksty::tr("Конец"));
        break;
    case WynikRejestracji::Koniec::BladPliku:
        // The error text is added only if there is one. The line about nothing imported is added
        // only when no page came through before the failure.
        ui::PokazBlad(Teksty::tr("Ошибка ввода-вывода") + (w.blad.isEmpty() ? QString() : QStringLiteral(": ") + w.blad)
                      + (w.strony == 0 ? QLatin1Char('\n') + nicNieImportowano : QString()));
        break;
    case WynikRejestracji::Koniec::BladBazy:
        pokazBladBazy(w.blad);
        break;
    default:
        break;
    }
    pasek.hide();
    pasek.wyczyscPrzerwanie();
}

void UstawLicznikZOkna(SettingsPageHost& okno)
{
    TFkomunikacja* kom = okno.uslugi().kom;
    Tdm1Sterowniki* sterowniki = okno.uslugi().sterowniki;
    if (!kom || !sterowniki || okno.laczeZajete())
        return;
    TSterownikUstawienia zapisany;
    try {
        // The stored row is read again because the counters below must be the database's present
        // values; the window's copy may be older.
        sterowniki->CzytajSterownik(okno.kopia().ID_LOGGER, zapisany, false);
    } catch (const std::exception& e) {
        ui::PokazOstrzezenie(Teksty::tr("Предупреждение"), QString::fromUtf8(e.what()));
        return;
    }
    const auto pusto = [](const QString& pole) {
        return Teksty::tr("Поля не могут быть пустыми ").trimmed() + QStringLiteral(": ") + pole;
    };
    const bool lan = okno.stronaLanAktywna();
    TSterownikUstawienia sprawdzenie;
    // The record sprawdzenie serves only for this check and is then dropped. The one sent to the
    // device is built further down from the window's copy.
    if (!okno.UstawieniaDoTransmisji(sprawdzenie, lan))
        return;  // the LAN value at fault has been named
    const PolaRs485 pola = okno.polaRs485();
    // An index of -1 means nothing is chosen. The field is selected before the box, so the user
    // returns to the one to fill in. Over LAN these fields do not matter.
    if (!lan) {
        if (pola.indeksPortu < 0) {
            okno.zaznaczPole(PoleRs485::Port);
            ui::PokazKomunikat(pusto(Teksty::tr("Порт COM")));
            return;
        }
        if (pola.indeksPredkosci < 0) {
            okno.zaznaczPole(PoleRs485::Predkosc);
            ui::PokazKomunikat(pusto(Teksty::tr("Скорость передачи")));
            return;
        }
    }
    // The read pointer is the row's controller's: read on another one it would move the
    // row's reads to that one's log.
    if (!NaPolaczeniuWiersza(okno))
        return;
    // The connection kind and the LAN values stay those the window was opened with.
    TSterownikUstawienia u = okno.kopia();
    // Only the RS-485 values and the type are taken from the window as it is now; as in the
    // verification, the port number is the index plus 1.
    u.COM = pola.indeksPortu + 1;
    u.BAUDRATE = pola.predkosc.toInt();
    u.ADDRESS485 = pola.adres;
    u.DEVICETYPE = okno.typ();

    TStanLicznika stan;
    stan.ID_LOGGER = okno.kopia().ID_LOGGER;
    stan.adresSterownika = zapisany.READ_ADDRESSLASTREG;
    stan.licznikProgramu = zapisany.READ_ADDRESSPREVREG;

    TFormSterSetLicznik licznik(okno.widget());
    const auto& pokazOkno = okno.uslugi().pokazOkno;
    // The sub-window goes through the service's function if one is set, otherwise through exec().
    licznik.pokaz = [&pokazOkno](TFormSterSetLicznik& d) { return pokazOkno ? pokazOkno(d) : d.exec(); };
    int r = -1;
    {
        Zajetosc zajetosc(okno, false);
        // The counter is written to the database through the lambda, so UstawLicznikRejestracji
        // does not need to know the row store.
        r = UstawLicznikRejestracji(licznik, stan, u, *kom, lanOkna(okno), [sterowniki](qint32 id, qint32 v) {
            return sterowniki->UstawPoziomRejestracji(id, v);
        });
    }
    // Zero means changed and a positive value is a transmission error code. A negative value,
    // which is also the start value, ends without a box.
    if (r == 0)
        ui::PokazKomunikat(Teksty::tr("Произошло изменение"));
    else if (r > 0)
        ui::PokazOstrzezenie(Teksty::tr("Предупреждение"), OpisBleduTransmisji(r, u.DEVICETYPE));
}

}  // namespace vyx
