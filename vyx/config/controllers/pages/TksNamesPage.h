#pragma once

#include <functional>

#include <QObject>
#include <QString>

#include "vyx/core/db/Query.h"

class QProgressBar;
class QPushButton;
class Tdm1;

namespace vyx {

class SettingsPageHost;
class TechnologyFiles;
class Tks2100Record;
class DictionaryGrid;

// The program names page of the TKS-type controllers ("Названия процессов"): the
// controller's NAZWY_PROGRAMOW rows, added, edited, deleted (every process key of the
// number), copied from a program group, for a TKS 2100 read from the controller, and for
// "tks2100" and "kon-vq" a program opened in the TKS 2100 program editor. Names of programs
// below 55 go into the TKS 2100 program record too.
class TksNamesPage : public QObject {
    Q_OBJECT
public:
    TksNamesPage(SettingsPageHost& okno, Tdm1& dm);

    void odswiez();
    void dodaj();
    void usun();
    void edytuj();
    void zGrupy();
    // "Считывать": programs 1..50 of the TKS 2100 into the record, each name stored.
    void czytaj();
    // "Издание": the current program (1..50) in the TKS 2100 program editor.
    void edytujProgram();

    DictionaryGrid* siatka() const { return siatka_; }
    QPushButton* przyciskDodaj() const { return dodaj_; }
    QPushButton* przyciskEdytuj() const { return edytuj_; }
    QPushButton* przyciskUsun() const { return usun_; }
    QPushButton* przyciskGrupy() const { return grupa_; }
    QPushButton* przyciskCzytaj() const { return czytaj_; }
    QPushButton* przyciskProgramu() const { return program_; }
    QProgressBar* wskaznik() const { return wskaznik_; }

    // The program dialog and the group choice (EdytujDaneProgramu and PokazGrupyProgramow
    // unless a test sets them).
    std::function<bool(int& numer, QString& nazwa, int& minuty, int& odchylka, bool numerTylkoDoOdczytu)> edytor;
    std::function<int()> wybierzGrupe;

private:
    TechnologyFiles& pliki() const;
    Tks2100Record& rekord() const;
    // The names of the rows below 55 into their slots of the record.
    void nazwyDoRekordu();
    void pokazBlad(const QString& tekst) const;
    // Program n's name as the controller gave it (a read, the program editor): stored with
    // the row at once while the form names its connection (true), else at OK.
    bool nazwaZeSterownika(int n, const QString& nazwa, QString* blad);

    SettingsPageHost& okno_;
    Tdm1& dm_;
    db::Query programy_;
    DictionaryGrid* siatka_ = nullptr;
    QPushButton* dodaj_ = nullptr;
    QPushButton* edytuj_ = nullptr;
    QPushButton* usun_ = nullptr;
    QPushButton* grupa_ = nullptr;
    QPushButton* czytaj_ = nullptr;
    QPushButton* program_ = nullptr;
    QProgressBar* wskaznik_ = nullptr;
};

}  // namespace vyx
