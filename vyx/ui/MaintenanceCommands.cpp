/*
 * Wires database backup, optimisation, periodic chores and the deadlock watchdog to the main
 * window. The constructor fills unset options and passes them on as callbacks to kopia_, which
 * does the backup work, and to obowiazki_, which handles the chores. The menu commands and the
 * hooks given to the polling cycle work mainly through these two objects and share the backup
 * settings in V_KopiaBezpieczenstwa. The window's state must have been created first, since its
 * folder and settings are read here.
 */
#include "vyx/ui/MaintenanceCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include "common/ui/MenuCommand.h"
#include "common/ui/UnbuiltControls.h"
#include "vyx/comm/link/TransmitState.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/TextLogs.h"
#include "vyx/core/backup/ToolProcesses.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/events/Tdm1Zdarzenia.h"
#include "vyx/core/schema/SettingsRows.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "vyx/ui/MainWindowState.h"
#include "vyx/ui/TFormUstawKopia.h"
#include "vyx/ui/TMainForm.h"

namespace vyx {

MaintenanceCommands::MaintenanceCommands(TMainForm& form, Tdm1& dm, SterowanieTransmisja* sterowanie,
                                         OpcjeKonserwacji opcje)
    : QObject(&form)
    , form_(form)
    , dm_(dm)
    , sterowanie_(sterowanie)
    , opcje_(std::move(opcje))
{
    // Unset parts alone get the real clock and starters, so a caller can replace one and keep the
    // others.
    if (!opcje_.teraz)
        opcje_.teraz = [] { return QDateTime::currentDateTime(); };
    if (!opcje_.uruchomICzekaj)
        opcje_.uruchomICzekaj = [](const QString& program, const QStringList& argumenty) {
            // The window paints and says what it waits for meanwhile; its cancel ends the tool.
            return uruchomICzekajNaProgram(
                program, argumenty,
                QCoreApplication::translate("vyx::MaintenanceCommands",
                                            "Создание резервной копии базы данных: ожидание программы %1")
                    .arg(QFileInfo(program).fileName()));
        };
    if (!opcje_.uruchomWTle)
        opcje_.uruchomWTle = uruchomProgramWTle;
    if (!opcje_.uruchom)
        opcje_.uruchom = uruchomProgramOdlaczony;
    if (opcje_.sciezkaProgramu.isEmpty())
        opcje_.sciezkaProgramu = QCoreApplication::applicationFilePath();

    const ProcessSettings& p = processSettings();
    const QString folder = form_.state().programFolder;
    UslugiKopii u;
    u.folderProgramu = folder;
    u.nazwaBazy = dm_.config().databaseName;
    u.trybSieciowy = p.TrybSieciowy;
    u.tylkoPodglad = p.TylkoPodglad;
    u.teraz = opcje_.teraz;
    u.czytajUstawienie = [this](const QString& nazwa) {
        schema::Tdm1SchemaSession session(dm_);
        return schema::SettingsRows(session).CzytajUstawienie(nazwa);
    };
    u.zapiszUstawienie = [this](const QString& nazwa, const QString& wartosc) {
        schema::Tdm1SchemaSession session(dm_);
        return schema::SettingsRows(session).ZapiszUstawienie(nazwa, wartosc);
    };
    // operatorId is read when the event is written, so it names whoever is logged in then, not at
    // construction.
    u.dodajZdarzenie
        = [this](int kod) { Tdm1Zdarzenia(dm_).DodajZdarzenie(kod, form_.state().operatorId, 0, opcje_.teraz()); };
    // Copied, not moved: the chores below and the menu commands use the callables in opcje_ again.
    u.uruchomICzekaj = opcje_.uruchomICzekaj;
    u.uruchomWTle = opcje_.uruchomWTle;
    u.uruchom = opcje_.uruchom;
    // Must come before u is moved into KopiaBazy, because it reads through u's own callback.
    CzytajKopieBezpieczenstwa(u.czytajUstawienie, V_KopiaBezpieczenstwa);
    kopia_ = std::make_unique<KopiaBazy>(std::move(u));

    UslugiObowiazkow o;
    o.folderProgramu = folder;
    o.trybSieciowy = p.TrybSieciowy;
    o.pominAutomatyczneOpty = form_.state().settings.main.PominAutomatyczneOpty == 1;
    o.teraz = opcje_.teraz;
    o.uruchom = opcje_.uruchom;
    o.uruchomWTle = opcje_.uruchomWTle;
    o.optymalizuj = [this] { return optymalizuj(); };
    o.zamknijOkno = [this] { zamknijOkno(); };
    // Runs the backup on the stored settings; a Czestotliwosc of 0 or less turns the periodic copy
    // off.
    o.kopiaOkresowa = [this] {
        if (V_KopiaBezpieczenstwa.Czestotliwosc <= 0)
            return;
        // A failed backup is logged and ends here, so the exception does not reach the chores that
        // called.
        try {
            kopia_->WykonajKopie(V_KopiaBezpieczenstwa, false);
        } catch (const std::exception& e) {
            DopiszDoLogu(QLatin1String(kRunLogFile),
                         QStringLiteral("periodic backup: ") + QString::fromLocal8Bit(e.what()));
        }
    };
    o.dziennik = [](const QString& linia) { DopiszDoLogu(QLatin1String(kRunLogFile), linia); };
    obowiazki_ = std::make_unique<PeriodicChores>(std::move(o));

    // A menu name without an action is skipped, so the window may lack any of these items.
    const auto podlacz = [this](const char* nazwa, void (MaintenanceCommands::*polecenie)()) {
        if (QAction* a = form_.menuAction(QLatin1String(nazwa)))
            ui::connectCommand(a, this, [this, polecenie] { (this->*polecenie)(); });
    };
    podlacz("Kopiabezpieczestwa1", &MaintenanceCommands::Kopiabezpieczestwa1Click);
    podlacz("Optymalizacjabazy1", &MaintenanceCommands::Optymalizacjabazy1Click);
    podlacz("Ustawieniaautomatycznegoarchiwum1", &MaintenanceCommands::Ustawieniaautomatycznegoarchiwum1Click);
    connect(&form_.TimerDeadlock, &QTimer::timeout, this, &MaintenanceCommands::TimerDeadlockTimer);
    form_.UstawUprawnienia();
}

void MaintenanceCommands::ustawObowiazki(ObowiazkiCyklu& o)
{
    // An interval of 0 or less (TimerDeadlock=0 in "vyx3.ini") leaves the watchdog off, as
    // such a timer never fired in the program this one follows; Qt would fire it at once.
    o.restartWatchdoga = [this] {
        // Starting a running QTimer begins its interval again: with 60 minutes set, a call at
        // minute 50 moves the time-out to minute 110.
        if (form_.TimerDeadlock.interval() > 0)
            form_.TimerDeadlock.start();
        else
            form_.TimerDeadlock.stop();
    };
    // The hooks hold this and reach obowiazki_ at call time, so the cycle must not call them after
    // this object is gone.
    o.cofnijCzasGodzinowy = [this] { obowiazki_->cofnijCzasGodzinowy(); };
    o.sprawdzZipDanych = [this] { obowiazki_->sprawdzZipDanych(); };
    o.chmuraCoMinute = [this] { obowiazki_->chmuraCoMinute(); };
    o.obowiazkiGodzinowe = [this] { return obowiazki_->obowiazkiGodzinowe(); };
}

bool MaintenanceCommands::optymalizuj()
{
    return kopia_->OptymalizujBaze(V_KopiaBezpieczenstwa, opcje_.sciezkaProgramu);
}

// form_ is the timer's context object, so the pending close is dropped if the window is destroyed
// first.
void MaintenanceCommands::zamknijOkno()
{
    // Later, outside the polling pass that asked for it: closing releases the cycle.
    QTimer::singleShot(0, &form_, [f = &form_] { f->close(); });
}

void MaintenanceCommands::Kopiabezpieczestwa1Click()
{
    // Declared first, so it is destroyed last: the database release stays held off until the
    // settings are saved. Without sterowanie_ there is no guard.
    std::unique_ptr<ModalPattern> wzor;
    if (sterowanie_)
        wzor = std::make_unique<ModalPattern>(*sterowanie_, WzorOkna::D);
    const auto wykonaj = [this](TKopiaBezpieczenstwa& k) { return kopia_->WykonajKopie(k, true); };
    // Settings rows are written just when the window returns true.
    if (EdytujKopieBezpieczenstwa(V_KopiaBezpieczenstwa, wykonaj, &form_)) {
        schema::Tdm1SchemaSession session(dm_);
        schema::SettingsRows wiersze(session);
        ZapiszKopieBezpieczenstwa(
            [&wiersze](const QString& n, const QString& w) { return wiersze.ZapiszUstawienie(n, w); },
            V_KopiaBezpieczenstwa);
    }
}

void MaintenanceCommands::Optymalizacjabazy1Click()
{
    bool& mozna = form_.state().moznaZamknacBaze;
    // Remembered rather than assumed true, since the flag may already be false when the command
    // starts.
    const bool przedtem = mozna;
    mozna = false;
    // On success the flag stays false, because the window is about to close; otherwise the polling
    // timer gets back what it had.
    if (!obowiazki_->optymalizujIZamknij(QStringLiteral("database optimisation")))
        mozna = przedtem;
}

void MaintenanceCommands::Ustawieniaautomatycznegoarchiwum1Click()
{
    std::unique_ptr<ModalPattern> wzor;
    if (sterowanie_)
        wzor = std::make_unique<ModalPattern>(*sterowanie_, WzorOkna::D);
    const QString program = QDir(form_.state().programFolder).filePath(QLatin1String(kAutoArchiveProgram));
    if (QFileInfo::exists(program))
        opcje_.uruchom(program, {QStringLiteral("/K")});
}

void MaintenanceCommands::TimerDeadlockTimer()
{
    // ZatrzymajTransmisje starts this watchdog when it stops the traffic, so the chores are told
    // whether BreakTransmit is set as well as whether the database is connected.
    obowiazki_->TimerDeadlockTimer(dm_.isConnected(), BreakTransmit.load());
}

}  // namespace vyx
