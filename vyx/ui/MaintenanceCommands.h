#pragma once

#include <functional>
#include <memory>

#include <QObject>

#include "vyx/acquisition/PollingCycle.h"
#include "vyx/core/backup/TKopiaBezpieczenstwa.h"
#include "vyx/core/chores/PeriodicChores.h"
#include "vyx/ui/ModalPattern.h"

class TMainForm;
class Tdm1;

namespace vyx {

// What the maintenance commands start programs with and read the time from; unset parts
// take the real ones (the clock, the program starters of vyx/core/backup ToolProcesses).
struct OpcjeKonserwacji {
    std::function<QDateTime()> teraz;
    std::function<int(const QString&, const QStringList&)> uruchomICzekaj;
    std::function<bool(const QString&, const QStringList&, std::function<void(int)>)> uruchomWTle;
    std::function<bool(const QString&, const QStringList&)> uruchom;
    QString sciezkaProgramu;  // empty: this executable
};

// The main window's database maintenance: the backup settings (read at start), the menu
// items Kopiabezpieczestwa1 (the backup window, pattern D), Optymalizacjabazy1 (the
// database tool, then the window closes) and Ustawieniaautomatycznegoarchiwum1
// ("Zalmoro.exe /K", pattern D), the periodic chores on the polling cycle's hooks and the
// deadlock watchdog on TimerDeadlock. A child of the main window.
class MaintenanceCommands : public QObject {
    Q_OBJECT
public:
    MaintenanceCommands(TMainForm& form, Tdm1& dm, SterowanieTransmisja* sterowanie, OpcjeKonserwacji opcje = {});

    // The chore hooks of the polling cycle (the caller keeps the other hooks).
    void ustawObowiazki(ObowiazkiCyklu& o);

    void Kopiabezpieczestwa1Click();
    void Optymalizacjabazy1Click();
    void Ustawieniaautomatycznegoarchiwum1Click();
    void TimerDeadlockTimer();

    TKopiaBezpieczenstwa V_KopiaBezpieczenstwa;
    KopiaBazy& kopia() { return *kopia_; }
    PeriodicChores& obowiazki() { return *obowiazki_; }

private:
    bool optymalizuj();
    void zamknijOkno();

    TMainForm& form_;
    Tdm1& dm_;
    SterowanieTransmisja* sterowanie_;
    OpcjeKonserwacji opcje_;
    std::unique_ptr<KopiaBazy> kopia_;
    std::unique_ptr<PeriodicChores> obowiazki_;
};

}  // namespace vyx
