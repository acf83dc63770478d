/*
 * Connects the main window's menu items and buttons to their handlers and builds the objects those
 * handlers need. zainstalujMenu creates the process list, then the filter, list, samples and chart
 * windows on top of it, joins them by callbacks and gives them to a MenuInstalacja, which releases
 * them in an order that suits the raw pointers between them. Many handlers hold a modal pattern,
 * made from the transmission control, while their window is open. The settings handlers read
 * first, edit a local copy and store it only when the editor was accepted. Rights, operator id and
 * program folder come from the form's state.
 */
#include "vyx/ui/MainMenuCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QToolButton>

#include "common/ini/IniFile.h"
#include "common/prompt/Prompt.h"
#include "vyx/core/db/Error.h"
#include "common/ui/MessageBoxes.h"
#include "common/ui/ReportPreview.h"
#include "common/ui/MenuCommand.h"
#include "common/ui/UnbuiltControls.h"
#include "vyx/comm/commands/TFormLan.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/config/controllers/list/ControllerListWindow.h"
#include "vyx/config/dictionaries/TFGrupyIdent.h"
#include "vyx/config/dictionaries/TFGrupyOperatorow.h"
#include "vyx/config/dictionaries/TFGrupyProgramow.h"
#include "vyx/config/kev/TFormKev.h"
#include "vyx/config/kev/TFormListaOperKev120.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/commands/TFormLan.h"
#include "vyx/config/controllers/list/ControllerListWindow.h"
#include "vyx/config/dictionaries/TFGrupyIdent.h"
#include "vyx/config/dictionaries/TFGrupyOperatorow.h"
#include "vyx/config/dictionaries/TFGrupyProgramow.h"
#include "vyx/config/kev/TFormKev.h"
#include "vyx/config/kev/TFormListaOperKev120.h"
#include "vyx/config/readout/TFormTransmisja.h"
#include "vyx/core/MainWindowSettings.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/VersionText.h"
#include "vyx/core/background/DatabaseWorker.h"
#include "vyx/core/controllers/Tdm1Sterowniki.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/diagnostics/DiagnosticExport.h"
#include "vyx/core/events/EventTexts.h"
#include "vyx/core/events/ProcessAlarmSettingsDb.h"
#include "vyx/core/events/Tdm1Zdarzenia.h"
#include "vyx/core/history/ProcessList.h"
#include "vyx/core/history/ProcessListStore.h"
#include "vyx/core/mail/MailSettingsDb.h"
#include "vyx/core/schema/IdentifierLengths.h"
#include "vyx/core/schema/SettingsRows.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "vyx/core/store/PrintoutTexts.h"
#include "vyx/core/users/EventLog.h"
#include "vyx/core/history/ProcessList.h"
#include "vyx/history/FValueRecalculation.h"
#include "vyx/history/ProcessListCommands.h"
#include "vyx/history/ProcessPrintouts.h"
#include "vyx/history/TFormFiltrProcesow.h"
#include "vyx/history/TFormProbki.h"
#include "vyx/history/TFormProcesyLista.h"
#include "vyx/history/TFormWykres.h"
#include "vyx/history/TfprocesBrowser.h"
#include "vyx/ui/ModalPatternBusPause.h"
#include "vyx/ui/TFKonfiguracja.h"
#include "vyx/ui/TMainForm.h"
#include "vyx/ui/WorkerWait.h"
#include "vyx/ui/alarms/TForm5.h"
#include "vyx/ui/alarms/TFormUstawMail.h"
#include "vyx/ui/alarms/TForm2.h"
#include "vyx/ui/diagnostics/TFdanediag.h"
#include "vyx/ui/events/TFormZdarzenia.h"
#include "vyx/ui/header/TForm1.h"
#include "vyx/ui/service/TfProgramySerwisowe.h"
#include "vyx/ui/users/TFormUserList.h"
#include "vyx/ui/users/TPasswordDlg.h"
#include "vyx/ui/verification/RegistrationImageImport.h"
#include "vyx/ui/verification/RegistrationVerification.h"
#include "vyx/ui/verification/TFormWeryfikacja.h"

namespace vyx {

// Bundles the questions and messages that the login code calls back for. Only pytaj keeps parent,
// so that widget must live as long as the returned struct is used.
LoginPrompts programLoginPrompts(QWidget* parent)
{
    LoginPrompts p;
    p.pytaj = [parent](QString& login, QString& haslo) { return TPasswordDlg::pytaj(login, haslo, parent); };
    p.zleHaslo = [] {
        ui::prompt().message(ui::MessageIcon::Warning, QCoreApplication::translate("vyx::TPasswordDlg", "Warning"),
                             QCoreApplication::translate("vyx::TPasswordDlg", "Введен неправильный пароль"));
    };
    p.noUserYet = [] {
        ui::prompt().message(ui::MessageIcon::Warning, QCoreApplication::translate("vyx::TPasswordDlg", "Warning"),
                             QCoreApplication::translate("vyx::TPasswordDlg",
                                                         "В базе данных ещё нет ни одного пользователя.\n"
                                                         "Первого администратора создаёт команда установки:\n"
                                                         "vyxfolder <папка программы> --admin <логин>"));
    };
    // An older database's user without a password chooses one, typed twice, before the
    // login goes on; an empty answer cancels.
    p.noweHaslo = [](const QString& login) -> QString {
        // Runs until two entries agree or the first one is blank. The trimming serves the blank
        // test alone: the password is returned as typed, with its outer blanks. A second entry
        // that differs, an empty one included, shows the warning and starts again at the first
        // question.
        for (;;) {
            const QString nowe = ui::prompt().hiddenText(
                QCoreApplication::translate("vyx::TPasswordDlg",
                                            "У пользователя %1 нет пароля. Задайте пароль для входа:")
                    .arg(login));
            if (nowe.trimmed().isEmpty())
                return {};
            if (ui::prompt().hiddenText(QCoreApplication::translate("vyx::TPasswordDlg", "Повторите пароль:")) == nowe)
                return nowe;
            ui::prompt().message(ui::MessageIcon::Warning, QCoreApplication::translate("vyx::TPasswordDlg", "Warning"),
                                 QCoreApplication::translate("vyx::TPasswordDlg", "Пароли не совпадают."));
        }
    };
    return p;
}

// The arguments change places on the way: ZalogujPrzyStarcie takes the name and the operator id
// before the login and the password.
int zalogujPrzyStarcie(Tdm1& dm, const QString& login, const QString& haslo, int& idOperatora, QString& nazwa)
{
    return ZalogujPrzyStarcie(dm, nazwa, idOperatora, login, haslo, programLoginPrompts());
}

// The form is the QObject parent and deletes this object with itself unless MenuInstalacja does so
// earlier. procesy, sterowniki and bus are borrowed and may be null; the handlers that cannot work
// without the list or the controllers return at once.
MainMenuCommands::MainMenuCommands(TMainForm& form, Tdm1& dm, SterowanieTransmisja sterowanie,
                                   TFormProcesyLista* procesy, Tdm1Sterowniki* sterowniki, TFkomunikacja* bus)
    : QObject(&form)
    , prompts(programLoginPrompts(&form))
    , form_(form)
    , dm_(dm)
    , sterowanie_(std::move(sterowanie))
    , procesy_(procesy)
    , sterowniki_(sterowniki)
    , bus_(bus)
    , zdarzenia_(std::make_unique<Tdm1Zdarzenia>(dm))
{
    // Finds the action by its name in the form and connects it to the member function. A name the
    // form does not have is passed over without a message, so the names below must match the
    // form's exactly.
    const auto wire = [this](const char* name, void (MainMenuCommands::*handler)()) {
        if (QAction* a = form_.menuAction(QString::fromLatin1(name)))
            ui::connectCommand(a, this, [this, handler] { (this->*handler)(); });
    };
    wire("Logowanie1", &MainMenuCommands::Logowanie1Click);
    wire("Listauytkownikw1", &MainMenuCommands::Listauytkownikw1Click);
    wire("Procesy1", &MainMenuCommands::Procesy1Click);
    wire("Listasterownikw1", &MainMenuCommands::Listasterownikw1Click);
    wire("Weryfikacjarejestracji1", &MainMenuCommands::Weryfikacjarejestracji1Click);
    wire("Ustawieniapocztyelektronicznej1", &MainMenuCommands::Ustawieniapocztyelektronicznej1Click);
    wire("Poziomypowiadamianiaoalarmach1", &MainMenuCommands::Poziomypowiadamianiaoalarmach1Click);
    wire("Bdyrealizacjiprocesu1", &MainMenuCommands::Bdyrealizacjiprocesu1Click);
    wire("Ustawieniaprogramu2", &MainMenuCommands::Ustawieniaprogramu2Click);
    wire("Wystawdanediagnostyczne1", &MainMenuCommands::Wystawdanediagnostyczne1Click);
    // Without the controllers module this item stays unconnected; the handler checks the pointer
    // again for callers that reach it another way.
    if (sterowniki_)
        wire("Listazdarze1", &MainMenuCommands::Listazdarze1Click);
    wire("Nagwek1", &MainMenuCommands::Nagwek1Click);
    wire("Rodzajeidentyfikatorw1", &MainMenuCommands::Rodzajeidentyfikatorw1Click);
    wire("Grupyidentyfikatorw1", &MainMenuCommands::Grupyidentyfikatorw1Click);
    wire("Grupyoperatorw1", &MainMenuCommands::Grupyoperatorw1Click);
    wire("Grupyprogramw1", &MainMenuCommands::Grupyprogramw1Click);
    wire("Narzdziakonfiguracyjne1", &MainMenuCommands::Narzdziakonfiguracyjne1Click);
    if (sterowniki_)
        wire("Konfiguracja2", &MainMenuCommands::Konfiguracja2Click);
    wire("Programy1", &MainMenuCommands::Programy1Click);
    if (QAction* a = form_.menuAction(QStringLiteral("KasowabuforsterownikwTKS1"))) {
        // The check mark is set before toggled is connected, so showing the stored value does not
        // write it back to the file.
        a->setChecked(processSettings().EraseBuffer.load());
        connect(a, &QAction::toggled, this, &MainMenuCommands::KasowabuforsterownikwTKS1Click);
        ui::markBuilt(a);
    }
    if (QToolButton* b = form_.processesButton()) {
        ui::connectCommand(b, this, [this] { sb_procesyClick(); });
        b->setEnabled(true);
    }
    if (QToolButton* b = form_.readOutButton(); b && sterowniki_) {
        ui::connectCommand(b, this, [this] { SpeedButton2Click(); });
        b->setEnabled(true);
    }
    // The wired items take their enabled state by the rights.
    form_.UstawUprawnienia();
}

// Defaulted here, where Tdm1Zdarzenia is a complete type, as the unique_ptr zdarzenia_ needs to
// delete it.
MainMenuCommands::~MainMenuCommands() = default;

void MainMenuCommands::Logowanie1Click()
{
    MainWindowState& s = form_.state();
    {
        // The inner block ends the pattern before the rights are applied to the menu. That step
        // runs whatever the login ended with, so the items follow the state as it now stands.
        ModalPattern wzor(sterowanie_, WzorOkna::D);
        PrzelaczLogowanie(dm_, s.rightsLevel, s.operatorId, s.userName, prompts);
    }
    form_.UstawUprawnienia();
}

// The event is written before the window opens, so a look at the user list is recorded even when
// nothing is changed in it.
void MainMenuCommands::Listauytkownikw1Click()
{
    ZapiszZdarzenie(dm_, kZdarzenieListaUzytkownikow, form_.state().operatorId);
    ModalPattern wzor(sterowanie_, WzorOkna::D);
    TFormUserList::PokazListeUzytkownikow(dm_, &form_);
}

void MainMenuCommands::Procesy1Click()
{
    if (!procesy_)
        return;
    ModalPattern wzor(sterowanie_, WzorOkna::D);
    procesy_->Pokaz();
}

// The chart settings are read from their ini file at each opening, so a change made there counts
// the next time. otworzProces is set by zainstalujMenu after this object is built and opens the
// process of a chosen card.
void MainMenuCommands::sb_procesyClick()
{
    ModalPattern wzor(sterowanie_, WzorOkna::C);
    const ini::IniFile ini(plikUstawienWykresu());
    PokazPrzegladarkeProcesow(dm_, otworzProces, CzytajUstawieniaWykresu(ini), &form_);
}

void MainMenuCommands::Listasterownikw1Click()
{
    if (!sterowniki_)
        return;
    KontekstListySterownikow kontekst;
    // A callable and not a number: the rights level is read from the form at the moment it is
    // asked for, and the device window below gets a copy of the same callable.
    kontekst.poziomUprawnien = [this] { return form_.state().rightsLevel; };
    // The settings window: the device test on the program's bus and LAN, with the
    // logged-in user's rights and operator id.
    kontekst.oknoSterownika.kom = bus_;
    kontekst.oknoSterownika.lan = &TFormLan::instance();
    kontekst.oknoSterownika.poziomUprawnien = kontekst.poziomUprawnien;
    kontekst.oknoSterownika.zapiszZdarzenie
        = [this](int kod, qint32 status) { ZapiszZdarzenie(dm_, kod, form_.state().operatorId, status); };
    // The window is declared before the pattern, so the pattern is destroyed first, while the
    // window still exists. The context is moved in here and must not be used afterwards.
    ControllerListWindow okno(dm_, *sterowniki_, std::move(kontekst), &form_);
    // The opening is logged through a callback given to the pattern, not directly as for the user
    // list.
    ModalPatternBusPause wzor(sterowanie_, WzorOkna::A,
                              [this] { ZapiszZdarzenie(dm_, kZdarzenieListaSterownikow, form_.state().operatorId); });
    PokazListeSterownikow(okno, wzor);
}

void MainMenuCommands::SpeedButton2Click()
{
    if (!sterowniki_)
        return;
    KontekstOdczytuRecznego k;
    k.dm = &dm_;
    k.sterowniki = sterowniki_;
    k.kom = bus_;
    k.lan = &TFormLan::instance();
    ModalPattern wzor(sterowanie_, WzorOkna::B);
    TFormTransmisja okno(std::move(k), &form_);
    okno.Pokaz();
    // Runs once the read-out window's Pokaz has returned, still inside the modal pattern; the
    // callback may be unset.
    if (sterowanie_.odswiezListeAktywnych)
        sterowanie_.odswiezListeAktywnych();
}

void MainMenuCommands::Weryfikacjarejestracji1Click()
{
    ModalPattern wzor(sterowanie_, WzorOkna::B);
    TFormWeryfikacja::PokazWeryfikacjeRejestracji(dm_, form_.state().operatorId, &form_);
}

void MainMenuCommands::Listazdarze1Click()
{
    if (!sterowniki_)
        return;
    ModalPattern wzor(sterowanie_, WzorOkna::D);
    TFormZdarzenia::PokazZdarzenia(dm_, &form_);
}

// This handler and the three after it have the same shape and differ only in the dictionary they
// open.
void MainMenuCommands::Rodzajeidentyfikatorw1Click()
{
    ModalPattern wzor(sterowanie_, WzorOkna::D);
    PokazRodzajeIdent(dm_, false, &form_);
}

void MainMenuCommands::Grupyidentyfikatorw1Click()
{
    ModalPattern wzor(sterowanie_, WzorOkna::D);
    PokazGrupyIdent(dm_, false, &form_);
}

void MainMenuCommands::Grupyoperatorw1Click()
{
    ModalPattern wzor(sterowanie_, WzorOkna::D);
    PokazGrupyOperatorow(dm_, false, &form_);
}

void MainMenuCommands::Grupyprogramw1Click()
{
    ModalPattern wzor(sterowanie_, WzorOkna::D);
    PokazGrupyProgramow(dm_, false, &form_);
}

// The identifier lengths are read again after the terminal window has returned, still under the
// pattern; whoever depends on them is told once the pattern has ended.
void MainMenuCommands::Konfiguracja2Click()
{
    if (!sterowniki_)
        return;
    ZapiszZdarzenie(dm_, kZdarzenieKonfiguracjaTerminala, form_.state().operatorId);
    {
        ModalPattern wzor(sterowanie_, WzorOkna::B);
        KontekstKev k;
        k.sterowniki = sterowniki_;
        k.kom = bus_;
        k.trybSieciowy = processSettings().TrybSieciowy;
        k.zdarzenie
            = [this](int kod, qint32 idLogger) { ZapiszZdarzenie(dm_, kod, form_.state().operatorId, idLogger); };
        PokazKonfiguracjeKev(dm_, std::move(k), &form_);
        CzytajIlosciZnakowId(dm_);
    }
    // Called after every return from the window, without asking whether a length changed.
    // zainstalujMenu uses it to copy the lengths into the process list.
    if (ilosciZnakowIdZmienione)
        ilosciZnakowIdZmienione();
}

void MainMenuCommands::Programy1Click()
{
    TFormProgram f(dm_, form_.state().programFolder, &form_);
    f.exec();
}

// The value in memory changes before the file is written, so code that reads EraseBuffer does not
// wait for the disk; the file keeps the choice in the program folder.
void MainMenuCommands::KasowabuforsterownikwTKS1Click(bool checked)
{
    processSettings().EraseBuffer = checked;
    writeEraseBuffer(processSettings().programFolder(), checked);
}

// Two of the settings come from the process settings and one from the database. All are read into
// u, edited there, and written only after the editor was accepted: the network mode inside the
// pattern, the database switch after it. Accepting closes the program even when nothing was
// changed; cancelling or a failed read writes nothing.
void MainMenuCommands::Ustawieniaprogramu2Click()
{
    // One spelling serves the reading and the writing, double L included; with another one the
    // rows already stored would no longer be found.
    const QString klucz = QStringLiteral("QVEX700_USTER_PRG_OFFLLINE");
    TKonfigUstaw u;
    bool zamknij = false;
    {
        ModalPattern wzor(sterowanie_, WzorOkna::D);
        const ProcessSettings& p = processSettings();
        u.trybSieciowy = p.TrybSieciowy;
        u.sciezkaBazy = p.databaseFolder;
        {
            // The block ends this session before the editor opens, so it is not held while the
            // user thinks.
            schema::Tdm1SchemaSession session(dm_);
            // Only the text "1" means on; any other text counts as off.
            u.offlineQvex700 = schema::SettingsRows(session).CzytajUstawienie(klucz) == QLatin1String("1");
            // A switch that could not be read is not shown as off, to be stored over the real one.
            if (session.anyFailure()) {
                try {
                    // The session gathers failures instead of throwing them. Throwing the kept one
                    // here turns it into an exception whose text can be shown.
                    session.rethrowFailure(QString());
                } catch (const std::exception& e) {
                    ui::prompt().message(ui::MessageIcon::Error, QString(), db::errorText(e));
                }
                return;
            }
        }
        // Kept for the comparison after the editing: the network mode is written only when
        // trzebaZapisacTrybPracy asks for it.
        const TKonfigUstaw przed = u;
        if (EdytujKonfiguracje(u, &form_)) {
            if (trzebaZapisacTrybPracy(przed, u))
                writeNetworkMode(p.programFolder(), u.trybSieciowy, u.sciezkaBazy);
            ui::PokazKomunikat(tr("Программа закроется  чтобы изменения вступили в силу "));
            // Only noted here, so that the closing is started after the pattern has been released.
            zamknij = true;
        }
    }
    if (!zamknij)
        return;
    // The setting is written after the window was told to close (while the database is
    // still open: the program ends once this handler returns).
    QMetaObject::invokeMethod(&form_, &QWidget::close, Qt::QueuedConnection);
    schema::Tdm1SchemaSession session(dm_);
    schema::SettingsRows(session).ZapiszUstawienie(klucz, u.offlineQvex700 ? QStringLiteral("1") : QStringLiteral("0"));
}

void MainMenuCommands::Ustawieniapocztyelektronicznej1Click()
{
    MainWindowState& s = form_.state();
    ModalPattern wzor(sterowanie_, WzorOkna::D);
    TMailUstaw u;
    // Settings that could not be read are not shown as empty ones, to be stored over the others.
    try {
        CzytajUstawieniaPoczty(dm_, u);
    } catch (const std::exception& e) {
        ui::prompt().message(ui::MessageIcon::Error, QString(), db::errorText(e));
        return;
    }
    OpcjeOknaPoczty o;
    o.folderProgramu = s.programFolder;
    o.tylkoPodglad = processSettings().TylkoPodglad;
    // Handed to the editor, which calls it for a change; the operator id is read at that moment,
    // not now.
    o.zdarzenieZmiany = [this] { ZapiszZdarzenie(dm_, kod_zdarzenia::UstawieniaPoczty, form_.state().operatorId); };
    if (!EdytujUstawieniaPoczty(u, std::move(o), &form_))
        return;
    ZapiszUstawieniaPoczty(dm_, u);
    // Read afresh from the program folder, which the editor was given too, so the running state
    // agrees with the stored switch after the window was accepted.
    s.settings.main.TimerAlarmSend_Enabled = readAlarmMailSwitch(s.programFolder);
}

void MainMenuCommands::Poziomypowiadamianiaoalarmach1Click()
{
    ModalPattern wzor(sterowanie_, WzorOkna::D);
    PokazPoziomy(*zdarzenia_, &form_);
}

void MainMenuCommands::Bdyrealizacjiprocesu1Click()
{
    UstawieniaAlarmuProcesu u;
    // Settings that could not be read are not shown as defaults, to be stored over the others.
    try {
        u = CzytajAlarmProcesu(dm_);
    } catch (const std::exception& e) {
        ui::prompt().message(ui::MessageIcon::Error, QString(), db::errorText(e));
        return;
    }
    if (!EdytujAlarmProcesu(u, &form_))
        return;
    ZapiszAlarmProcesu(dm_, u);
    // The receiver gets the values just stored and need not read the database again; the callback
    // may be unset.
    if (alarmProcesuZmieniony)
        alarmProcesuZmieniony(u);
}

void MainMenuCommands::Nagwek1Click()
{
    ModalPattern wzor(sterowanie_, WzorOkna::D);
    TNaglowekStopka t;
    try {
        t = CzytajNaglowekStopke(dm_);
    } catch (const std::exception& e) {
        ui::prompt().message(ui::MessageIcon::Error, QString(), QString::fromUtf8(e.what()));
        return;
    }
    if (!EdytujNaglowekStopke(t, processSettings().pasteurisation.JESTPASTER, &form_))
        return;
    QString blad;
    // The store reports a failure by its return value and the text in blad. The event is written
    // only after it succeeded, so the log never names a change that was refused.
    if (!ZapiszNaglowekStopke(dm_, t, &blad)) {
        ui::prompt().message(ui::MessageIcon::Error, QString(), blad);
        return;
    }
    ZapiszZdarzenie(dm_, kod_zdarzenia::Naglowek, form_.state().operatorId);
}

void MainMenuCommands::Narzdziakonfiguracyjne1Click()
{
    ModalPattern wzor(sterowanie_, WzorOkna::B);
    PokazProgramySerwisowe(form_.state().programFolder, &form_);
}

namespace {

// Both database connections closed while the database file is copied: the DATALOG module
// let go, the read transaction rolled back, the main database closed; reopened in
// reverse order on every way out.
class ZwolnienieBaz {
public:
    // Both callbacks may be empty. dm is kept by reference for the reopening, so it must outlive
    // this object.
    ZwolnienieBaz(Tdm1& dm, std::function<void()> rozlacz, std::function<bool()> polacz)
        : dm_(dm)
        , polacz_(std::move(polacz))
    {
        if (rozlacz)
            rozlacz();
        // The rollback and the closing are tried separately, so an error in the first does not
        // keep the second from running.
        try {
            if (dm_.IBTransactionGet.isActive())
                dm_.IBTransactionGet.rollback();
        } catch (const std::exception&) {
        }
        try {
            dm_.RozlaczBaze();
        } catch (const std::exception&) {
        }
    }
    // The error of attach is caught because an exception leaving a destructor ends the program.
    // polacz_ is called whether or not the main database came back.
    ~ZwolnienieBaz()
    {
        try {
            dm_.IBDatabaseVyx.attach();
        } catch (const std::exception&) {
            // The polling timer connects again.
        }
        if (polacz_)
            polacz_();
    }
    // Not copyable: the copy's destructor would open the connections a second time, perhaps while
    // the other object still needs them closed.
    ZwolnienieBaz(const ZwolnienieBaz&) = delete;
    ZwolnienieBaz& operator=(const ZwolnienieBaz&) = delete;

private:
    Tdm1& dm_;
    std::function<bool()> polacz_;
};

}  // namespace

void MainMenuCommands::Wystawdanediagnostyczne1Click()
{
    const QString folder = form_.state().programFolder;
    // The database name and the settings are asked for before the connections are let go further
    // down.
    DiagnosticExport eksport(folder, dm_.IBDatabaseVyx.databaseName(), TekstWersji());
    eksport.ustawienia = CzytajUstawieniaDiagnostyki(folder);
    // An optional hook that may adjust the export before its window is shown.
    if (przygotujEksport)
        przygotujEksport(eksport);
    ModalPattern wzor(sterowanie_, WzorOkna::A);
    // Declared after the pattern, so on the way out the databases are opened again before the
    // pattern ends. Until then both connections are closed, and nothing called from the window may
    // count on dm_ being connected.
    ZwolnienieBaz zwolnienie(dm_, rozlaczDatalog, polaczDatalog);
    PokazDaneDiagnostyczne(eksport, &form_);
}

MenuInstalacja::MenuInstalacja() = default;
MenuInstalacja::MenuInstalacja(MenuInstalacja&&) noexcept = default;

// What this object holds is released first, in the order zwolnij keeps. Plain moves one after
// another would destroy the old list and windows while the old commands still pointed at them. The
// check for self-assignment keeps zwolnij from destroying the very members that are to be moved.
MenuInstalacja& MenuInstalacja::operator=(MenuInstalacja&& other) noexcept
{
    if (this != &other) {
        zwolnij();
        sterowniki = std::move(other.sterowniki);
        procesy = std::move(other.procesy);
        filtrProcesow = std::move(other.filtrProcesow);
        oknoProcesow = std::move(other.oknoProcesow);
        oknoProbek = std::move(other.oknoProbek);
        oknoWykresu = std::move(other.oknoWykresu);
        pokazWykresKafelka = std::move(other.pokazWykresKafelka);
        // Copied and then cleared in the source, so that only one of the two objects deletes the
        // commands.
        polecenia = other.polecenia;
        other.polecenia.clear();
    }
    return *this;
}

// Goes through zwolnij, so the order of release does not hang on the order in which the members
// are declared.
MenuInstalacja::~MenuInstalacja()
{
    zwolnij();
}

void MenuInstalacja::zwolnij()
{
    // The commands first: they use the windows and the list.
    delete polecenia.data();
    // This callback holds raw pointers to the list and the windows, so it is dropped before they
    // are.
    pokazWykresKafelka = nullptr;
    // The windows and the filter were built on a reference to the process list, so procesy is
    // reset only after all of them.
    oknoWykresu.reset();
    oknoProbek.reset();
    oknoProcesow.reset();
    filtrProcesow.reset();
    procesy.reset();
    sterowniki.reset();
}

// Gives the end-of-process verification its two services: finding the image files and checking one
// of them. dm is captured by reference and must outlive the returned struct; the importer is held
// by a shared pointer, so every copy of the callable works with the same one.
ProcessEndVerification::Uslugi uslugiWeryfikacjiKonca(Tdm1& dm)
{
    ProcessEndVerification::Uslugi u;
    u.znajdzPliki = &ListaPlikowRejestracji;
    // Each image is read again on a worker, in a transaction of the worker's own: the window
    // answers meanwhile, and its connections hold no write while its events run. A cancelled
    // wait leaves that image unread (named in the closing message).
    auto import = std::make_shared<RegistrationImageImport>(dm.config());
    u.weryfikujPlik = [&dm, import](const QString& sciezka, int idLogger, int nrProcesu) {
        TSterownikUstawienia s;
        Tdm1Sterowniki(dm).CzytajSterownikKrotko(idLogger, s);
        // The id in s matches only when the controller's row was read. For an unknown controller
        // -1 is returned before any import starts, because its device type would not be known.
        if (s.ID_LOGGER != idLogger)
            return -1;
        return import->importuj(sciezka, idLogger, s.DEVICETYPE, true, nrProcesu);
    };
    return u;
}

// Builds from the inside out: the process list, the windows on it, the callbacks between them and
// last the commands. The callbacks hold raw pointers to objects owned by m; these stay valid when
// m is moved, since a moved unique_ptr hands over the same object. form, dm and bus are not owned
// and must outlive the result.
MenuInstalacja zainstalujMenu(TMainForm& form, Tdm1& dm, TFkomunikacja* bus)
{
    MenuInstalacja m;
    m.procesy = std::make_unique<ProcessList>(dm);
    m.procesy->pokazBlad = [](const QString& tekst) { ui::prompt().message(ui::MessageIcon::Error, QString(), tekst); };
    m.procesy->ilosciZnakowId = CzytajIlosciZnakowId(dm);
    m.filtrProcesow = std::make_unique<TFormFiltrProcesow>(dm, *m.procesy);
    // An archive is looked at over its own days.
    if (const ProcessSettings& p = processSettings();
        p.TylkoPodglad && p.archiveStart.isValid() && p.archiveEnd.isValid())
        m.filtrProcesow->ustawDatyArchiwum(p.archiveStart, p.archiveEnd);
    m.oknoProcesow = std::make_unique<TFormProcesyLista>(*m.procesy);
    // The callbacks capture the plain pointer and not m, which is a local of this function and
    // gone once it returns.
    m.oknoProcesow->filtr = [f = m.filtrProcesow.get()] { return f->Wykonaj(); };
    m.oknoProcesow->poziomUprawnien = [&form] { return form.state().rightsLevel; };
    // The F-value of a process is brought up to date (unforced) before it is shown.
    const PasteurisationSettings paster = processSettings().pasteurisation;
    // Decides whether the chart and the printout refresh the F-value at all. paster is a copy
    // taken now, so the callbacks below go on using these values.
    m.procesy->jestPaster = paster.JESTPASTER;
    // The F-values of a process of many samples are written on a worker, the window waiting.
    std::shared_ptr<DatabaseWorker> watekF0 = m.procesy->nowyWatek();
    // Serves both the unforced and the forced count. The worker is captured by shared pointer and
    // so lives as long as any callback that uses it.
    const auto przeliczF0 = [watekF0, paster](int idProces, bool wymus, QString* blad) {
        const DatabaseWorker::Outcome o = PrzeliczF0NaWatku(*watekF0, idProces, wymus, paster);
        if (o.cancelled) {
            // Left as it was (its transaction undone): counted again next time.
            if (blad)
                *blad = QCoreApplication::translate("vyx::MainMenuCommands", "Расчёт F0/P0 прерван.");
            // True for an unforced count, so its caller goes on with the old value and shows no
            // error. False for a forced one: there the user asked for the new value and is told
            // through blad that it was not made.
            return !wymus;
        }
        if (blad)
            *blad = o.error;
        return o.done;
    };
    // The unforced way shows an error itself and returns nothing, so a chart or printout that
    // asked for it goes on afterwards.
    m.procesy->przeliczF0 = [przeliczF0](int idProces) {
        QString blad;
        if (!przeliczF0(idProces, false, &blad))
            ui::prompt().message(ui::MessageIcon::Error, QString(), blad);
    };
    m.oknoProbek = std::make_unique<TFormProbki>(*m.procesy);
    // The list's own commands: the approval names the logged-in user's login, the forced
    // F-value, the end-of-process verification of the register images, the detailed report.
    m.oknoProcesow->zalogowany = [&form, &dm] { return loginOperatora(dm, form.state().operatorId); };
    // The forced way leaves the message to the list window, which gets the text through blad.
    m.oknoProcesow->przeliczF0Wymuszone
        = [przeliczF0](int idProces, QString* blad) { return przeliczF0(idProces, true, blad); };
    m.oknoProcesow->uslugiWeryfikacji = uslugiWeryfikacjiKonca(dm);
    m.oknoProcesow->oknoProbek = m.oknoProbek.get();
    m.oknoProcesow->probki = [okno = m.oknoProbek.get()] {
        // A cancelled reading gives false and a failed one throws. In both cases the window stays
        // closed, so it does not appear with samples that were not reloaded.
        try {
            if (!okno->sb_detalRefreshClick())
                return;  // the reading was cancelled
        } catch (const std::exception& e) {
            ui::prompt().message(ui::MessageIcon::Error, QString(), QString::fromUtf8(e.what()));
            return;
        }
        okno->exec();
    };
    // The table printout of the current process: the F-value brought up to date, the samples
    // reloaded as the samples window reads them, then the print-mode dialog and the report.
    m.oknoProcesow->drukujProces
        = [lista = m.procesy.get(), okno = m.oknoProbek.get(), parent = m.oknoProcesow.get()](int maska) {
              const ProcessListQuery& q = lista->IBQueryMain;
              // False when the query is closed or has no current row; its fields are then not
              // read, and the report gets an empty device type.
              const bool jest = q.isOpen() && !q.eof();
              if (jest && lista->jestPaster && lista->przeliczF0)
                  lista->przeliczF0(q.field(QStringLiteral("ID_PROCES")).toInt());
              try {
                  if (!okno->sb_detalRefreshClick())
                      return;  // the reading was cancelled
              } catch (const std::exception& e) {
                  // The samples could not be read: the database's failure, not the printer's.
                  ui::prompt().message(ui::MessageIcon::Error, QString(), QString::fromUtf8(e.what()));
                  return;
              }
              // The report uses the samples held by the samples window and that window's worker,
              // though the window itself is not shown.
              DrukujTabeleProcesu(*lista, probkiWydruku(okno->probki()),
                                  jest ? q.field(QStringLiteral("DEVICETYPE")).toString() : QString(), maska, parent,
                                  *okno->probki().watek());
          };
    // The chart: the list's chart command (the F-value brought up to date first) and the
    // tile's chart button (the controller's newest process, opened through the list).
    m.oknoWykresu = std::make_unique<TFormWykres>(*m.procesy);
    // Shared by the chart command, the tile's button and the process browser. It shows its own
    // errors, and it asks the list window for the mask at each call, passing on the lowest eight
    // bits.
    const auto pokazWykres = [okno = m.oknoWykresu.get(), lista = m.oknoProcesow.get()] {
        try {
            okno->Pokaz(quint8(lista->MaskaDrukowanychId()));
        } catch (const std::exception& e) {
            ui::prompt().message(ui::MessageIcon::Error, QString(), QString::fromUtf8(e.what()));
        }
    };
    m.oknoProcesow->wykres = [lista = m.procesy.get(), pokazWykres] {
        const ProcessListQuery& q = lista->IBQueryMain;
        // Tested from left to right, so the current row is looked at only on an open query and the
        // field only when there is a row.
        if (lista->jestPaster && lista->przeliczF0 && q.isOpen() && !q.eof())
            lista->przeliczF0(q.field(QStringLiteral("ID_PROCES")).toInt());
        pokazWykres();
    };
    m.pokazWykresKafelka = [&form, &dm, lista = m.procesy.get(), pokazWykres](int idLogger) {
        MainWindowState& st = form.state();
        // False from here until the guard below puts it back to true, which covers the whole
        // opening of the process and the chart.
        st.moznaZamknacBaze = false;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // Its destructor undoes both changes on every way out, also after the catch block has run.
        // Override cursors are stacked in Qt, so the one set above needs exactly one restore.
        struct Przywroc {
            MainWindowState& st;
            ~Przywroc()
            {
                QGuiApplication::restoreOverrideCursor();
                st.moznaZamknacBaze = true;
            }
        } przywroc{st};
        try {
            // The chart is passed in as a callback instead of being called afterwards, so
            // OtworzProces decides when it is shown.
            lista->OtworzProces(NajnowszyProces(dm, idLogger), pokazWykres);
        } catch (const std::exception& e) {
            ui::prompt().message(ui::MessageIcon::Error, QString(), QString::fromUtf8(e.what()));
        }
    };
    // The form's control, here completed with the wait for the workers and, when there is a bus,
    // with the closing of its port. It is moved into the commands below.
    SterowanieTransmisja s = form.sterowanieTransmisja();
    s.czekajNaWatki = [] { CzekajNaWatki(true); };
    if (bus)
        s.zamknijPort = [bus] { bus->ZamknijPort(); };
    // The program's shared module is borrowed when there is one; otherwise m makes and owns its
    // own. The commands therefore get a controllers pointer that is not null, whichever way was
    // taken.
    Tdm1Sterowniki* sterowniki = dmSterowniki;
    if (!sterowniki) {
        m.sterowniki = std::make_unique<Tdm1Sterowniki>(dm);
        sterowniki = m.sterowniki.get();
    }
    // Created with a plain new because the form becomes its parent. m.polecenia serves to delete
    // it sooner, before the windows it points to.
    m.polecenia = new MainMenuCommands(form, dm, std::move(s), m.oknoProcesow.get(), sterowniki, bus);
    // IlosciZnakowId is read when the callback runs and not now, so the list gets the lengths as
    // they stand after the terminal window.
    m.polecenia->ilosciZnakowIdZmienione = [lista = m.procesy.get()] { lista->ilosciZnakowId = IlosciZnakowId; };
    // The browser's cards open their process through the list, as the tile's chart button.
    m.polecenia->otworzProces = [lista = m.procesy.get(), pokazWykres](int idProces) {
        // Errors end here as a message, so no exception passes from this callback into the browser
        // window that called it.
        try {
            lista->OtworzProces(idProces, pokazWykres);
        } catch (const std::exception& e) {
            ui::prompt().message(ui::MessageIcon::Error, QString(), QString::fromUtf8(e.what()));
        }
    };
    return m;
}

}  // namespace vyx
