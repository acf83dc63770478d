#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <QDateTime>
#include <QString>

#include "common/bus/ParamTrans.h"
#include "vyx/config/controllers/pages/ControllerSettingsForm.h"
#include "vyx/config/controllers/pages/SettingsPageLayout.h"
#include "vyx/config/technology/TransmissionPreCheck.h"
#include "vyx/config/technology/ZapisPrzyOk.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"

class QDialog;
class QWidget;
class TDataModule1;
class Tdm1;

namespace platform {
class Timing;
}

namespace vyx {
class TFkomunikacja;
class TFormLan;

class ControllerKnowledge;
class TechnologyFiles;
class Tdm1Sterowniki;
class TLockedTransmissionPrg;
struct DomyslneKanaly;

// The program's services the pages use, given to the settings window by its caller.
struct UslugiStron {
    // The bus master and the LAN runner of the device operations; the test buttons stay
    // disabled without a bus master (the LAN runner is the program's one unless set).
    TFkomunikacja* kom = nullptr;
    TFormLan* lan = nullptr;
    // The controller rows (the registration counter reads the stored row and writes the
    // read counter) and a process store of one operation on the main module's database
    // (the registration verification and the registrations from a file). Unset: those
    // commands do nothing.
    Tdm1Sterowniki* sterowniki = nullptr;
    std::function<std::unique_ptr<TDataModule1>()> utworzMagazyn;
    // Writes an event (MYEVENTS) with the logged-in user's operator id; status is the
    // controller number. Unset: nothing is written.
    std::function<void(int kod, qint32 status)> zapiszZdarzenie;
    // Shows a page's modal sub-window (value editor, difference list) and returns its
    // result (tests drive it here). Unset: exec().
    std::function<int(QDialog&)> pokazOkno;
    // The database of the name pages and of the window's stores (OK's one transaction runs
    // in its write transaction); without it they neither load nor store.
    Tdm1* dm = nullptr;
    // The technology records the window works on. Unset: the window's own, read from the
    // controller's files (SettingsPageHost::technologia()).
    TechnologyFiles* technologia = nullptr;
    // The read time-out the device is given to answer the device test; the reads of the
    // terminal and Prek-50 families get at most a second of it. A test on a simulated bus
    // that answers at once may shorten it.
    int czasOdczytuTestuMs = 2000;
};

// What the pages of the window run, registered by the pages' own parts: on arriving at a
// page (and for PN on leaving it), the loads of the layout, the alarm-name reset.
struct AkcjeStron {
    std::array<std::function<void()>, kLiczbaStron> przyWejsciu;
    std::function<void()> przyWyjsciuPN;         // stores the names before the next page shows
    std::function<void()> zaladujTechnologie;    // the controller's technology file
    std::function<void()> zaladujPlikTks2100;    // the TKS 2100 program file
    std::function<void()> domyslneNazwyAlarmow;  // the 21 alarm names back to their defaults
    // What OK stores, in order: each adds its stores (as values) to OK's one transaction and
    // the files written with it (ZapisPrzyOk.h).
    std::vector<std::function<void(ZapisPrzyOk&)>> poOk;
    std::function<void(ZapisPrzyOk&)> zapiszNazwyAlarmow;  // OK: the alarm names page's store
    // The fields of the form that the pages' own controls hold: loaded into them with the
    // form, and taken back from them by every store.
    std::function<void(const StanFormularzaSterownika&)> zaladujFormularz;
    std::function<void(StanFormularzaSterownika&)> wezFormularz;
};

// The RS-485 fields of the connection page as shown.
struct PolaRs485 {
    int indeksPortu = -1;      // -1: no port chosen
    int indeksPredkosci = -1;  // -1: no baud rate chosen
    QString predkosc;          // the baud rate's text
    int adres = 0;
};

enum class PoleRs485 { Port, Predkosc };

// The registrations page's choices for a buffer clear.
struct OpcjeKasowaniaBufora {
    bool odswiez = false;   // "Odswież odczyty", when the type shows it
    bool pozostaw = false;  // "Nie kasuj ostatnich rejestracji"
    int ileStron = 0;       // the pages to leave
};

// What the settings pages see of the window they sit in: the record copy and the form, the
// connection fields and the test parameters, the transmission lock and the busy flag, the
// program's services, and the registration of the pages' parts. The window implements it.
class SettingsPageHost {
public:
    virtual ~SettingsPageHost() = default;

    // The window, as the parent of the pages' objects, sub-windows and timers.
    virtual QWidget* widget() = 0;
    virtual const UslugiStron& uslugi() const = 0;
    // The PC's clock and the waits of the pages.
    virtual QDateTime teraz() const = 0;
    virtual platform::Timing& timing() const = 0;

    // The record the window edits (its copy) and its device type. The copy holds no SETUP
    // values: they are the knowledge's (wiedza().setup()).
    virtual const TSterownikUstawienia& kopia() const = 0;
    virtual TSterownikUstawienia& kopia() = 0;
    virtual const QString& typ() const = 0;
    virtual QString nazwaUrzadzenia() const = 0;
    // Fills the record from the form (fields without a control keep their values).
    virtual void UstawieniaZFormularza(TSterownikUstawienia& r) const = 0;
    // The record of a device operation (zeroed, filled, checked for LAN); false after a
    // warning.
    virtual bool UstawieniaDoTransmisji(TSterownikUstawienia& r, bool lan) const = 0;
    // The names pages were visited (their stores run on OK).
    virtual bool nazwyZmienione() const = 0;
    // What the window learned of the controller on the connection the form names: the code
    // page of its names, the SETUP values, the values as read, what waits for OK to be stored
    // (ControllerKnowledge.h). Every page and editor asks it.
    virtual ControllerKnowledge& wiedza() = 0;
    // The technology records the window works on (the service's, else its own): one
    // controller's, read again from the row's files when the connection changes.
    virtual TechnologyFiles& technologia() = 0;

    // The connection: the RS-485 fields, the focus to one of them, the LAN page chosen, and
    // the port descriptor of the device test (the selected port and baud rate, 3 tries,
    // 1,000 ms).
    virtual PolaRs485 polaRs485() const = 0;
    virtual void zaznaczPole(PoleRs485 pole) = 0;
    virtual bool stronaLanAktywna() const = 0;
    virtual TParamTrans ParametryTestu() const = 0;

    // The program-transmission lock of the window, and the check before a Qvex 700 program
    // transfer (TransmissionPreCheck.h) with it; -1 without a bus master.
    virtual TLockedTransmissionPrg& blokada() const = 0;
    virtual int SprawdzPrzedTransmisja(const TSterownikUstawienia& u, bool cichy, int prog = kProgHaslaSterownika) = 0;
    // A device call of a page runs (on a worker, the window's events running): the others
    // wait for it, and the connection (its fields, the test buttons, the page tabs) takes no
    // change until it ends.
    virtual bool laczeZajete() const = 0;
    virtual void ustawLaczeZajete(bool zajete) = 0;
    // Disables the device-operation buttons and the page control while one runs.
    virtual void ZablokujPrzyciski(bool zablokuj) = 0;
    // Disables the verification and data-from-file buttons (and with `stronyTez` the page
    // control) while a registration operation runs.
    virtual void ZablokujRejestracje(bool zablokuj, bool stronyTez) = 0;

    // The pages: their widgets, the controls that follow the device type, the page shown,
    // and the actions the pages' parts register.
    virtual QWidget* strona(Strona s) const = 0;
    virtual QWidget* kontrolka(Kontrolka k) const = 0;
    virtual bool stronaBiezaca(const QWidget* strona) const = 0;
    virtual AkcjeStron& akcje() = 0;

    // The registrations pages' own fields.
    virtual OpcjeKasowaniaBufora opcjeKasowaniaBufora() const = 0;
    virtual void pokazPanelWeryfikacji(bool widoczny) = 0;

    // What a device test changes: the type and its label, the converter mark, the terminal's
    // page limit, the new type's channel names, the pages of the type (after a test), the
    // activity box.
    virtual void ustawTyp(const QString& typ) = 0;
    virtual QString tekstTypu() const = 0;
    virtual void ustawTekstTypu(const QString& tekst) = 0;
    virtual void ustawKonwerter(bool konwerter) = 0;
    virtual void ustawLimitStronTerminala(quint16 limit) = 0;
    virtual void zastosujDomyslneKanaly(const DomyslneKanaly& d) = 0;
    virtual void ulozStrony(bool poTescie) = 0;
    virtual void ustawAktywnosc(bool aktywny) = 0;

protected:
    SettingsPageHost() = default;
    SettingsPageHost(const SettingsPageHost&) = default;
    SettingsPageHost& operator=(const SettingsPageHost&) = default;
};

}  // namespace vyx
