#include "vyx/config/controllers/pages/RegistrationVerificationPage.h"

#include <exception>

#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>

#include "common/prompt/Prompt.h"
#include "common/ui/MessageBoxes.h"
#include "common/ui/TpasekPostepu.h"
#include "vyx/comm/link/ControllerPortParams.h"
#include "vyx/comm/commands/KomendyBezposrednie.h"
#include "vyx/comm/commands/KomendyQvex700Multi.h"
#include "vyx/comm/link/ResultTexts.h"
#include "vyx/comm/commands/TFormLan.h"
#include "vyx/comm/logs/qvex700/Qvex700Writer.h"
#include "vyx/config/controllers/pages/ControllerSettingsWindow.h"
#include "vyx/config/controllers/pages/TFormSterSetLicznik.h"
#include "vyx/config/controllers/pages/RegistrationAddress.h"
#include "vyx/config/controllers/pages/RegistrationVerification.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/TextLogs.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/TextRoutines.h"
#include "vyx/core/controllers/Tdm1Sterowniki.h"
#include "vyx/core/db/TDataModule1.h"

namespace vyx {

namespace {

constexpr int kDomyslnyKodPredkosci = 12;
constexpr int kProby = 3;
constexpr int kCzasStatusuMs = 1500;
constexpr int kCzasStronyMs = 2000;
constexpr int kProbyLan = 2;
constexpr int kMaksimumImportu = 100;

TFormLan& lanOkna(ControllerSettingsWindow& okno)
{
    return okno.kontekst().lan ? *okno.kontekst().lan : TFormLan::instance();
}

// The process store of one operation, connected to the main module's database; null after
// a warning.
std::unique_ptr<TDataModule1> otworzMagazyn(ControllerSettingsWindow& okno)
{
    if (!okno.kontekst().utworzMagazyn)
        return nullptr;
    try {
        return okno.kontekst().utworzMagazyn();
    } catch (const std::exception& e) {
        ui::PokazOstrzezenie(ControllerSettingsWindow::tr("Предупреждение"), QString::fromUtf8(e.what()));
        return nullptr;
    }
}

void debugLinia(const QString& linia)
{
    if (processSettings().debugMode())
        ZapiszLogTrDebug(linia);
}

// An operation's run on the shared progress window: its cancel flag, `postep` and the
// debug trace.
void naPaskuPostepu(PrzebiegRejestracji& io, ui::TpasekPostepu& pasek, std::function<void(int)> postep)
{
    io.przerwano = [&pasek] { return pasek.przerwano(); };
    io.postep = std::move(postep);
    io.debug = debugLinia;
}

void pokazBladBazy(const QString& blad)
{
    ui::PokazOstrzezenie(ControllerSettingsWindow::tr("Предупреждение"),
                         ControllerSettingsWindow::tr("Ошибка записи в базу данных")
                             + (blad.isEmpty() ? QString() : QStringLiteral("\n") + blad));
}

// Disables the registration buttons and keeps the window open while an operation runs.
class Zajetosc {
public:
    Zajetosc(ControllerSettingsWindow& okno, bool stronyTez)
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
        okno_.przyciskWeryfikacji()->setEnabled(!zajete);
        if (QWidget* plik = okno_.kontrolka(Kontrolka::DaneZPliku))
            plik->setEnabled(!zajete);
        if (strony_)
            okno_.strony()->setEnabled(!zajete);
    }
    ControllerSettingsWindow& okno_;
    bool strony_;
};

}  // namespace

void WeryfikacjaZOkna(ControllerSettingsWindow& okno)
{
    TFkomunikacja* kom = okno.kontekst().kom;
    if (!kom || okno.laczeZajete())
        return;
    if (!ui::PytanieTakNie(ControllerSettingsWindow::tr("Подтверждение"),
                           ControllerSettingsWindow::tr("Отсчитать из установки")))
        return;
    TSterownikUstawienia u;
    const bool lan = okno.stronaLanAktywna();
    if (!okno.UstawieniaDoTransmisji(u, lan))
        return;
    u.ID_LOGGER = okno.kopia().ID_LOGGER;
    std::unique_ptr<TDataModule1> modul = otworzMagazyn(okno);
    if (!modul)
        return;
    WynikRejestracji w;
    {
        Zajetosc zajetosc(okno, true);
        okno.panelWeryfikacji()->setVisible(true);
        ui::TpasekPostepu& pasek = ui::pasekPostepu();
        pasek.wyczyscPrzerwanie();
        const QString tekst = ControllerSettingsWindow::tr("Верификаци");
        ui::PokazPostep(0, kStronyLoguQvex700, tekst);
        // The debug trace is on for the verification and given back as it was found.
        const bool sladPrzedtem = processSettings().debugMode();
        processSettings().setDebugMode(true);
        const auto oddajSlad = qScopeGuard([sladPrzedtem] { processSettings().setDebugMode(sladPrzedtem); });

        TParamTrans status;
        TParamTrans strona;
        const int kodPredkosci = WezIndeksBaudRate(okno.predkosc()->currentText(), kDomyslnyKodPredkosci);
        UstawParamTrans(status, okno.port()->currentIndex() + 1, kodPredkosci, kProby, kCzasStatusuMs);
        UstawParamTrans(strona, okno.port()->currentIndex() + 1, kodPredkosci, kProby, kCzasStronyMs);
        const auto adres = static_cast<std::uint8_t>(okno.adres()->value());
        TFormLan& lanRunner = lanOkna(okno);

        WeryfikacjaIo io;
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
            vyx::Qvex700Writer magazyn(*modul);
            w = WeryfikujRejestracje(magazyn, u, io);
        }
        pasek.hide();
        switch (w.koniec) {
        case WynikRejestracji::Koniec::BladStatusu:
        case WynikRejestracji::Koniec::BladStrony:
            ui::PokazInformacje(ControllerSettingsWindow::tr("Предупреждение"),
                                OpisBleduTransmisji(w.kod, QString(kTypeQvex700)));
            break;
        case WynikRejestracji::Koniec::BladBazy:
            pokazBladBazy(w.blad);
            break;
        default:
            break;
        }
        okno.panelWeryfikacji()->setVisible(false);
        pasek.wyczyscPrzerwanie();
    }
    modul.reset();
}

void DaneZPlikuZOkna(ControllerSettingsWindow& okno)
{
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
    const QString tekst = ControllerSettingsWindow::tr("Жди ...");
    ui::PokazPostep(0, kMaksimumImportu, tekst);
    WynikRejestracji w;
    {
        Zajetosc zajetosc(okno, false);
        std::unique_ptr<TDataModule1> modul = otworzMagazyn(okno);
        if (!modul) {
            pasek.hide();
            return;
        }
        ImportIo io;
        naPaskuPostepu(io, pasek, [&tekst](int n) { ui::PokazPostep(PostepImportu(n), kMaksimumImportu, tekst); });
        vyx::Qvex700Writer magazyn(*modul);
        w = ImportujRejestracjeZPliku(plik, magazyn, u, io);
    }
    const QString nicNieImportowano
        = ControllerSettingsWindow::tr("В файле %1 нет ни одной целой записи: ничего не импортировано.")
              .arg(QFileInfo(plik).fileName());
    switch (w.koniec) {
    case WynikRejestracji::Koniec::Gotowe:
        if (w.strony == 0)
            ui::PokazOstrzezenie(ControllerSettingsWindow::tr("Предупреждение"), nicNieImportowano);
        else if (!pasek.przerwano())
            ui::PokazKomunikat(ControllerSettingsWindow::tr("Конец"));
        break;
    case WynikRejestracji::Koniec::BladPliku:
        ui::PokazBlad(ControllerSettingsWindow::tr("Ошибка ввода-вывода")
                      + (w.blad.isEmpty() ? QString() : QStringLiteral(": ") + w.blad)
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

void UstawLicznikZOkna(ControllerSettingsWindow& okno)
{
    TFkomunikacja* kom = okno.kontekst().kom;
    Tdm1Sterowniki* sterowniki = okno.kontekst().sterowniki;
    if (!kom || !sterowniki || okno.laczeZajete())
        return;
    TSterownikUstawienia zapisany;
    try {
        sterowniki->CzytajSterownik(okno.kopia().ID_LOGGER, zapisany, false);
    } catch (const std::exception& e) {
        ui::PokazOstrzezenie(ControllerSettingsWindow::tr("Предупреждение"), QString::fromUtf8(e.what()));
        return;
    }
    const auto pusto = [](const QString& pole) {
        return ControllerSettingsWindow::tr("Поля не могут быть пустыми ").trimmed() + QStringLiteral(": ") + pole;
    };
    const bool lan = okno.stronaLanAktywna();
    TSterownikUstawienia sprawdzenie;
    if (!okno.UstawieniaDoTransmisji(sprawdzenie, lan))
        return;  // the LAN value at fault has been named
    if (!lan) {
        if (okno.port()->currentIndex() < 0) {
            okno.port()->setFocus();
            ui::PokazKomunikat(pusto(ControllerSettingsWindow::tr("Порт COM")));
            return;
        }
        if (okno.predkosc()->currentIndex() < 0) {
            okno.predkosc()->setFocus();
            ui::PokazKomunikat(pusto(ControllerSettingsWindow::tr("Скорость передачи")));
            return;
        }
    }
    // The connection kind and the LAN values stay those the window was opened with.
    TSterownikUstawienia u = okno.kopia();
    u.COM = okno.port()->currentIndex() + 1;
    u.BAUDRATE = okno.predkosc()->currentText().toInt();
    u.ADDRESS485 = okno.adres()->value();
    u.DEVICETYPE = okno.typ();

    TStanLicznika stan;
    stan.ID_LOGGER = okno.kopia().ID_LOGGER;
    stan.adresSterownika = zapisany.READ_ADDRESSLASTREG;
    stan.licznikProgramu = zapisany.READ_ADDRESSPREVREG;

    TFormSterSetLicznik licznik(&okno);
    const auto& pokazOkno = okno.kontekst().pokazOkno;
    licznik.pokaz = [&pokazOkno](TFormSterSetLicznik& d) { return pokazOkno ? pokazOkno(d) : d.exec(); };
    int r = -1;
    {
        Zajetosc zajetosc(okno, false);
        r = UstawLicznikRejestracji(licznik, stan, u, *kom, lanOkna(okno), [sterowniki](qint32 id, qint32 v) {
            return sterowniki->UstawPoziomRejestracji(id, v);
        });
    }
    if (r == 0)
        ui::PokazKomunikat(ControllerSettingsWindow::tr("Произошло изменение"));
    else if (r > 0)
        ui::PokazOstrzezenie(ControllerSettingsWindow::tr("Предупреждение"), OpisBleduTransmisji(r, u.DEVICETYPE));
}

}  // namespace vyx
