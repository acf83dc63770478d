#pragma once

#include <functional>

#include <QObject>
#include <QPointer>

#include "vyx/core/events/ProcessAlarmSettings.h"
#include "vyx/core/users/UserLogin.h"
#include "vyx/history/ProcessEndVerification.h"
#include "vyx/ui/ModalPattern.h"

#include <functional>
#include <memory>

class TMainForm;
class Tdm1;

namespace vyx {
class TFkomunikacja;

class DiagnosticExport;
class TFormProcesyLista;
class TFormProbki;
class TFormWykres;
class TFormFiltrProcesow;
class ProcessList;
class Tdm1Sterowniki;
class Tdm1Zdarzenia;

// The login prompts of the running program: the login dialog and the warning box
// "Введен неправильный пароль" (caption "Warning") through the program's prompt.
LoginPrompts programLoginPrompts(QWidget* parent = nullptr);

// The silent login of the start with the login and password of "vyx3.ini" (the
// program body's login routine): the same check as a typed login; a failed read of the
// database throws (db::Error).
int zalogujPrzyStarcie(Tdm1& dm, const QString& login, const QString& haslo, int& idOperatora, QString& nazwa);

// The main menu's commands of users, login and the process list, wired to the main
// window's actions: Logowanie1 (log in or out, pattern D), Listauytkownikw1 (event 30, the
// user list, pattern D), Procesy1 (the process list, pattern D; traffic goes on), the top
// panel's process button sb_procesy (the calendar process browser, pattern C), Listasterownikw1 and the side pane's button of it (the
// controller list with the logged-in user's rights, pattern A, event 33 once stopped),
// Weryfikacjarejestracji1 (the data verification window, pattern B), Listazdarze1 and the
// side pane's button of it (the events list, pattern D), the check item
// KasowabuforsterownikwTKS1 (the TKS readers' EraseBuffer and its "vyx3.ini" key), and the
// alarm settings: Ustawieniapocztyelektronicznej1 (mail settings, pattern D),
// Poziomypowiadamianiaoalarmach1 (notification levels, pattern D) and
// Bdyrealizacjiprocesu1 (the process deviation alarm, no pattern); Nagwek1 (the printout
// header and footers, pattern D, event 38 once stored) and Narzdziakonfiguracyjne1 (the
// service programs, pattern B), and Wystawdanediagnostyczne1 (the diagnostics export, pattern A with both database
// connections closed while it is open); the dictionaries Rodzajeidentyfikatorw1,
// Grupyidentyfikatorw1, Grupyoperatorw1 and Grupyprogramw1 (opened for viewing, pattern D);
// Konfiguracja2 with the side pane's button of it (the KEV-120 configuration) and Programy1.
class MainMenuCommands : public QObject {
    Q_OBJECT
public:
    // `bus`: the bus master of the settings window's device operations (none: its test
    // buttons stay disabled).
    MainMenuCommands(TMainForm& form, Tdm1& dm, SterowanieTransmisja sterowanie, TFormProcesyLista* procesy,
                     Tdm1Sterowniki* sterowniki = nullptr, TFkomunikacja* bus = nullptr);
    ~MainMenuCommands() override;

    LoginPrompts prompts;
    SterowanieTransmisja& sterowanie() { return sterowanie_; }

    void Logowanie1Click();
    void Listauytkownikw1Click();
    void Procesy1Click();
    // The top panel's process button: the calendar process browser (pattern C).
    void sb_procesyClick();
    void Listasterownikw1Click();
    void Weryfikacjarejestracji1Click();
    void Listazdarze1Click();
    void KasowabuforsterownikwTKS1Click(bool checked);
    void Ustawieniapocztyelektronicznej1Click();
    void Poziomypowiadamianiaoalarmach1Click();
    void Bdyrealizacjiprocesu1Click();
    void Nagwek1Click();
    void Narzdziakonfiguracyjne1Click();
    // Program settings: the working mode into vyx3.ini, then the program closes.
    void Ustawieniaprogramu2Click();
    void Wystawdanediagnostyczne1Click();
    void Rodzajeidentyfikatorw1Click();
    void Grupyidentyfikatorw1Click();
    void Grupyoperatorw1Click();
    void Grupyprogramw1Click();
    // The top panel's read-out button "Отсчёт": the manual read-out (pattern B, the
    // active-controller list reopened at its row before the traffic resumes).
    void SpeedButton2Click();
    // The KEV-120 configuration (event 34, pattern B), then the identifier lengths read
    // again; the hidden product list.
    void Konfiguracja2Click();
    void Programy1Click();

    // Told once the identifier lengths were read again after the KEV-120 configuration.
    std::function<void()> ilosciZnakowIdZmienione;

    // The DATALOG module's release and reconnection around the diagnostics export (unset:
    // only the main database is released).
    std::function<void()> rozlaczDatalog;
    std::function<bool()> polaczDatalog;
    // The export's program starter and clock for tests (unset: the real ones).
    std::function<void(DiagnosticExport&)> przygotujEksport;

    // The process list's open-one-process sequence with the chart (the browser's cards).
    std::function<void(int idProces)> otworzProces;

    // Told the process deviation alarm settings after they were stored (the tiles use them).
    std::function<void(const UstawieniaAlarmuProcesu&)> alarmProcesuZmieniony;

private:
    TMainForm& form_;
    Tdm1& dm_;
    SterowanieTransmisja sterowanie_;
    TFormProcesyLista* procesy_;
    Tdm1Sterowniki* sterowniki_;
    TFkomunikacja* bus_;
    std::unique_ptr<Tdm1Zdarzenia> zdarzenia_;
};

// What the program body installs once the main database is up: the resident process list
// and its window, and the menu commands, with the traffic control of the main window
// completed by the wait for the workers and the closing of the bus port.
// Release it before the main database module goes (the lists' queries live on its
// connection): the commands, the list window, the filter, the list and the controller
// routines, in that order.
struct MenuInstalacja {
    MenuInstalacja();
    MenuInstalacja(MenuInstalacja&&) noexcept;
    MenuInstalacja& operator=(MenuInstalacja&& other) noexcept;
    ~MenuInstalacja();

    std::unique_ptr<Tdm1Sterowniki> sterowniki;  // when the program body set none
    std::unique_ptr<ProcessList> procesy;
    std::unique_ptr<TFormFiltrProcesow> filtrProcesow;
    std::unique_ptr<TFormProcesyLista> oknoProcesow;
    std::unique_ptr<TFormProbki> oknoProbek;
    std::unique_ptr<TFormWykres> oknoWykresu;
    // The tile's chart button: the chart of the controller's newest process.
    std::function<void(int idLogger)> pokazWykresKafelka;
    QPointer<MainMenuCommands> polecenia;  // a child of the main window

private:
    void zwolnij();
};
MenuInstalacja zainstalujMenu(TMainForm& form, Tdm1& dm, TFkomunikacja* bus);

// The end-of-process verification's finder and import of the register images (the TKS
// image import on the main database module).
ProcessEndVerification::Uslugi uslugiWeryfikacjiKonca(Tdm1& dm);

}  // namespace vyx
