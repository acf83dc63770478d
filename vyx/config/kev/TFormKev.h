#pragma once

#include <array>
#include <functional>

#include <QDialog>

#include "vyx/config/kev/KevConfiguration.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class Tdm1;

namespace vyx {
class TFkomunikacja;

class Tdm1Sterowniki;

// What the configuration window needs from the program.
struct KontekstKev {
    Tdm1Sterowniki* sterowniki = nullptr;
    TFkomunikacja* kom = nullptr;  // none: nothing can be sent or read
    // One event with the logged-in operator for the controller given.
    std::function<void(int kod, qint32 idLogger)> zdarzenie;
    bool trybSieciowy = false;  // network mode: nothing is sent
};

// The KEV-120 terminal configuration (`TFormKev`): the settings rows, the operator and
// identifier lists, the send to one terminal or all and the read from one.
class TFormKev : public QDialog {
    Q_OBJECT
public:
    TFormKev(Tdm1& dm, KontekstKev kontekst, QWidget* parent = nullptr);
    ~TFormKev() override;

    // The settings rows into the fields; a read that fails shows a warning, leaves the fields
    // empty and keeps the rows from being stored (ZapiszUstawieniaKev refuses).
    void WczytajUstawieniaKev();
    // The fields into the settings rows, all or none; `blad` gets the database's message. False
    // without a store when the rows could not be read at the window's opening.
    bool ZapiszUstawieniaKev(QString* blad = nullptr);
    UstawieniaKev pola() const;
    void ustawPola(const UstawieniaKev& u);

    void wyslij();
    void czytaj();
    void otworzListeId(int n);
    void UstawPrzyciski();

    // The send dialog (unset: WybierzDoWyslania); tests replace it.
    std::function<bool(const QString&, const std::array<QString, 8>&, quint16&)> wyborDoWyslania;

    QComboBox* ComboUrzadzenia;
    QLineEdit* EditFirma;
    QGroupBox* GroupUrzadzenie;
    QLineEdit* EditNazwaUrzadzenia;
    QLineEdit* EditNumer;
    QCheckBox* CheckZListy;
    std::array<QLineEdit*, 8> EditNazwaId{};
    std::array<QLineEdit*, 8> EditDlugosc{};
    std::array<QSpinBox*, 8> UpDownDlugosc{};
    std::array<QPushButton*, 8> BtnListaId{};
    QPushButton* BtnOperatorzy;
    QPushButton* BtnZapisz;
    QPushButton* BtnCzytaj;
    QPushButton* BtnOK;
    QPushButton* BtnAnuluj;
    QTabWidget* Strony;

    void accept() override;

private:
    QList<UrzadzenieKev> urzadzenia_;  // the chooser's entries after the first
    void poprawDlugosc(int i);
    void pokazDlugosc(int i);
    void wlaczPrzyciski(bool wl);

    Tdm1& dm_;
    KontekstKev kontekst_;
    bool trwa_ = false;
    bool odczytane_ = false;  // the settings rows were read
};

// PokazKonfiguracjeKev: creates the window, shows it modally and frees it.
void PokazKonfiguracjeKev(Tdm1& dm, KontekstKev kontekst, QWidget* parent = nullptr);

}  // namespace vyx
