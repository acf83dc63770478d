#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include <QObject>

#include "vyx/config/controllers/pages/AlarmNames.h"
#include "vyx/config/technology/ZapisCzekajacy.h"
#include "vyx/core/db/Query.h"

class QProgressBar;
class QPushButton;
class QTableWidget;
class Tdm1;

namespace vyx {

class SettingsPageHost;
class DictionaryGrid;
class Tdm1Zdarzenia;

// The alarm levels page: the notification levels assigned to the controller (ALARM_SET
// with ALARM_LEVELS), added through the level picker and removed without a question.
class AlarmLevelsPage : public QObject {
    Q_OBJECT
public:
    AlarmLevelsPage(SettingsPageHost& okno, Tdm1& dm);
    ~AlarmLevelsPage() override;

    void odswiez();
    void dodaj();
    void usun();

    DictionaryGrid* siatka() const { return siatka_; }
    // The level picker (WybierzPoziom unless a test sets it): a level number, -1 cancelled.
    std::function<int()> wybierzPoziom;

private:
    SettingsPageHost& okno_;
    Tdm1& dm_;
    std::unique_ptr<Tdm1Zdarzenia> zdarzenia_;
    db::Query poziomy_;
    DictionaryGrid* siatka_ = nullptr;
};

// The alarm names page: 21 rows, row r the name of alarm r - 1; loaded on arriving at the
// page (not while names read wait for OK), stored on OK (in OK's transaction) and after a
// complete read from the controller.
class AlarmNamesPage : public QObject {
    Q_OBJECT
public:
    AlarmNamesPage(SettingsPageHost& okno, Tdm1& dm);

    void zaladuj();
    // The grid's names as a store of the controller's row, for OK's transaction.
    ZapisNazwAlarmow zapis() const;
    void domyslne();
    // "Считывать", as the program names read: asked first ("Отсчитать из установки"), parts 0
    // and 1 from the controller on the gauge ("Нет связи" on a failure; "Стоп" ends it and
    // nothing is stored), ended with what was read and stored. A controller holding only
    // empty texts is asked about before they replace the names (No keeps the page). Names
    // read while the form names another connection than the row's are stored only on OK.
    void czytaj();
    void zatrzymaj() { stop_ = true; }

    NazwyAlarmow nazwy() const;
    void pokaz(const NazwyAlarmow& n);

    QTableWidget* siatka() const { return siatka_; }
    QPushButton* przyciskCzytaj() const { return czytaj_; }
    QPushButton* przyciskStop() const { return stopPrzycisk_; }
    QProgressBar* wskaznik() const { return wskaznik_; }
    // Runs between the module polls (tests look at the page while it reads).
    std::function<void()> miedzyOdpytaniami;

private:
    // The grid's names with the controller's row: stored at once while the form names the
    // row's connection (true; `blad` gets what kept them from being stored), else kept for OK.
    bool zachowaj(QString* blad = nullptr);

    SettingsPageHost& okno_;
    Tdm1& dm_;
    QTableWidget* siatka_ = nullptr;
    QPushButton* czytaj_ = nullptr;
    QPushButton* stopPrzycisk_ = nullptr;
    QProgressBar* wskaznik_ = nullptr;
    std::atomic<bool> stop_{false};
};

}  // namespace vyx
