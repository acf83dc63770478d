#pragma once

#include <functional>
#include <memory>

#include <QDialog>
#include <QStringList>
#include <QTimer>

#include "vyx/comm/workers/ManualLogRead.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class Tdm1;

namespace db {
class Query;
}

namespace vyx {
class TFkomunikacja;
class TFormLan;

class Tdm1Sterowniki;

// What the manual read-out works with: the main database and its controller routines, the
// bus master, the LAN runner, and the reader of a Qvex 700's current address.
struct KontekstOdczytuRecznego {
    Tdm1* dm = nullptr;
    Tdm1Sterowniki* sterowniki = nullptr;
    TFkomunikacja* kom = nullptr;
    TFormLan* lan = nullptr;  // none: the program's one
    // A Qvex 700's current registration address: 0 read, -1 failed (it has shown why);
    // unset: CzytajAdresRejestracji on the bus master and the LAN runner.
    std::function<int(qint32& adres, const TSterownikUstawienia& u)> czytajAdres;
    int startMs = 1000;  // from "Передача" to the first controller
    int pauzaMs = 500;   // after each controller and before closing
};

// The manual read-out of registrations ("Отсчёт"): one chosen active controller, or
// "< все >" of them one after the other, read while the main window's polling is stopped.
// The work of each controller runs on a worker (ManualLogRead.h) while the window's
// events go on; the next controller follows as a queued call. "Przerwij" or closing the
// window ends the read after the controller being read. At the end the window says what
// was read (the pages of each controller, or that it had no new registrations), which
// controllers failed, with the result's text, and whether the read was broken off.
class TFormTransmisja : public QDialog {
    Q_OBJECT
public:
    explicit TFormTransmisja(KontekstOdczytuRecznego kontekst, QWidget* parent = nullptr);
    ~TFormTransmisja() override;

    // Fills the list and shows the window modally; with no controller to offer only the
    // note "Контроллеры, активные в программе, не требуют ручного считывания!". The
    // dialog's result, or -1 when only the note was shown.
    int Pokaz();

    // The progress of the TKS reader (message 1036): a count and its phase (0 reading,
    // above 0 writing).
    void PostepOdczytu(int wParam, int lParam);

    void sb_transmisjaClick();
    void PrzerwijClick();
    void CzytajSterownikRecznie();
    void NastepnySterownik();
    void Zakoncz();

    QListWidget* lista() const { return lista_; }
    QPushButton* przyciskTransmisji() const { return sb_transmisja_; }
    QPushButton* przerwijOdczyt() const { return przerwij1_; }
    QProgressBar* gauge1() const { return gauge1_; }
    QProgressBar* gauge2() const { return gauge2_; }
    QStackedWidget* strony() const { return strony_; }
    QTimer& timer() { return timer_; }
    int wynikTks() const { return wynikTks_; }
    // "<name>: <text>" of each controller whose read failed in this showing.
    const QStringList& nieudane() const { return nieudane_; }
    // "<name>: <what was read>" of each controller read in this showing.
    const QStringList& odczytane() const { return odczytane_; }

signals:
    // A controller's read begins (its name) and has ended.
    void sterownikRozpoczety(const QString& nazwa);
    void sterownikZakonczony(const QString& nazwa);

private:
    void odswiezPrzycisk();
    void TimerTimer();
    // Moves the query to the next row the list offers (its current row when `biezacy`).
    bool doWiersza(bool biezacy);
    void dodajNieudany(const QString& nazwa, const QString& tekst);
    void dodajOdczytany(const QString& nazwa, int strony);
    // The closing message of a read.
    void pokazPodsumowanie();

    KontekstOdczytuRecznego k_;
    std::unique_ptr<db::Query> zapytanie_;  // IBQuerySterownikiMonitor's text
    QTimer timer_;                          // the 1,000 ms start
    QTimer nastepny_;                       // the pause before the next controller
    QTimer zamknij_;                        // the pause before closing
    int wynikTks_ = 0;
    bool trwa_ = false;  // a chain of controllers runs
    QStringList nieudane_;
    QStringList odczytane_;
    bool przerwano_ = false;  // "Przerwij", or the window closed, during a chain

    QStackedWidget* strony_ = nullptr;
    QListWidget* lista_ = nullptr;
    QPushButton* sb_transmisja_ = nullptr;
    QLineEdit* nazwa1_ = nullptr;
    QLineEdit* nazwa2_ = nullptr;
    QProgressBar* gauge1_ = nullptr;
    QProgressBar* gauge2_ = nullptr;
    QPushButton* przerwij1_ = nullptr;
    QPushButton* przerwij2_ = nullptr;
};

}  // namespace vyx
