#pragma once

#include <array>

#include <QFrame>

#include "vyx/core/history/ProcessCalendar.h"
#include "vyx/history/ChartSettings.h"

class QCustomPlot;
class QLabel;
class QTimer;

namespace vyx {

class DatabaseWorker;

// The season colour of a month and the day page's header colour.
QColor kolorPory(int miesiac);
QColor kolorNaglowkaDnia();

// A month calendar: title, weekday headings and 42 day cells "P1" .. "P42" (six rows of
// seven, Monday first), each with its day number (tag 1) and count (tag 2); the large one
// also shows the day's total time (tag 2) and the count as tag 3. A click on a cell or its
// labels reports the day.
class RamkaMiesiaca : public QFrame {
    Q_OBJECT
public:
    int rok() const { return rok_; }
    int miesiac() const { return miesiac_; }
    QString tytul() const;
    QWidget* komorka(int n) const { return komorki_[size_t(n - 1)]; }  // n: 1..42
    QLabel* dzienKomorki(int n) const;
    QLabel* liczbaKomorki(int n) const;
    QLabel* czasKomorki(int n) const;  // the large frame only

signals:
    // OnNAcisnietyDzien: Sender, Rok, Miesiac, dzien.
    void NAcisnietyDzien(QObject* sender, int rok, int miesiac, int dzien);

protected:
    RamkaMiesiaca(bool duza, QWidget* parent);
    // Shows the month: the cells of its days, the counts above 0 and (large frame) the
    // total times above 0.
    void wypelnij(int rok, int miesiac, const QVector<DzienKalendarza>& dni);
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool duza_;
    int rok_ = 0;
    int miesiac_ = 0;
    QLabel* tytul_;
    std::array<QWidget*, 42> komorki_{};
};

// The small month frame of the year view (331 by 267).
class TfMiesiac : public RamkaMiesiaca {
    Q_OBJECT
public:
    explicit TfMiesiac(QWidget* parent = nullptr);
    // The month with the counts of its days (read elsewhere: the year view reads a whole year
    // at once).
    void WypelnijMiesiac(int rok, int miesiac, const QVector<int>& liczby);
};

// The large month frame of the month view (760 by 532).
class Tfmiesiacduzy : public RamkaMiesiaca {
    Q_OBJECT
public:
    explicit Tfmiesiacduzy(QWidget* parent = nullptr);
    // The month with the numbers and times of its days (read elsewhere).
    void WypelnijMiesiacDuzy(int rok, int miesiac, const QVector<DzienKalendarza>& dni);
};

// The card of one process of a day page (320 by 238): controller, first and identifier
// lines and a mini chart of three curves loaded 100 ms after the card is started. The samples
// (a process may have very many) are read on the browser's worker and the chart shows once
// they came; the window never waits for them.
class Tframeproces : public QFrame {
    Q_OBJECT
public:
    Tframeproces(const KartaProcesu& karta, DatabaseWorker& watek, QWidget* parent = nullptr);

    const KartaProcesu& karta() const { return karta_; }
    int idProcesu() const { return karta_.idProces; }
    // UruchomRamkeProcesu: the axes from the chart settings, then the load timer.
    void UruchomRamkeProcesu(const UstawieniaWykresu& ustawienia);
    // The load (what the timer runs).
    void zaladuj();
    // The samples read: the chart shows them.
    void pokaz(const WykresKarty& w);
    QCustomPlot* wykres() const { return wykres_; }
    bool zaladowana() const { return zaladowana_; }
    QLabel* linia(int i) const { return linie_[size_t(i)]; }  // controller, first, identifiers

signals:
    // OnNAcisnietyWykres: Sender, id_procesu.
    void NAcisnietyWykres(QObject* sender, int idProcesu);

private:
    DatabaseWorker& watek_;
    KartaProcesu karta_;
    std::array<QLabel*, 3> linie_{};
    QCustomPlot* wykres_;
    QTimer* zegar_;
    bool zaladowana_ = false;
};

}  // namespace vyx
