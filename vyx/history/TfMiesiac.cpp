/*
 * Shows month calendars and process cards. The frame constructor builds 42 cells once; wypelnij
 * then rewrites their labels and stores the day number in the cell's "tag" property, which
 * eventFilter reads to turn a click into NAcisnietyDzien. The small and the large month frame
 * share this code and differ in the duza_ flag, their size and their input. A card starts with its
 * chart hidden: UruchomRamkeProcesu sets the value axes and starts zegar_, whose timeout runs
 * zaladuj, and the samples come back to pokaz, which fills and shows the chart.
 */
#include "vyx/history/TfMiesiac.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <qcustomplot.h>

#include "vyx/core/catalog/TextRoutines.h"
#include "vyx/core/history/ProcessCalendarReads.h"
#include "vyx/history/ChartDrawing.h"

namespace vyx {

namespace {

// Monday comes first, so an index here is also the grid column, and 5 and 6 are the weekend that
// the constructor colours red.
QStringList naglowkiKrotkie()
{
    return {QCoreApplication::translate("vyx::TfMiesiac", "Пон"), QCoreApplication::translate("vyx::TfMiesiac", "Вто"),
            QCoreApplication::translate("vyx::TfMiesiac", "Сре"), QCoreApplication::translate("vyx::TfMiesiac", "Чет"),
            QCoreApplication::translate("vyx::TfMiesiac", "Пят"), QCoreApplication::translate("vyx::TfMiesiac", "Суб"),
            QCoreApplication::translate("vyx::TfMiesiac", "Вос")};
}

QStringList naglowkiDlugie()
{
    return {QCoreApplication::translate("vyx::Tfmiesiacduzy", "Понедельник"),
            QCoreApplication::translate("vyx::Tfmiesiacduzy", "Вторник"),
            QCoreApplication::translate("vyx::Tfmiesiacduzy", "Среда"),
            QCoreApplication::translate("vyx::Tfmiesiacduzy", "Четверг"),
            QCoreApplication::translate("vyx::Tfmiesiacduzy", "Пятница"),
            QCoreApplication::translate("vyx::Tfmiesiacduzy", "Суббота"),
            QCoreApplication::translate("vyx::Tfmiesiacduzy", "Воскресенье")};
}

QLabel* etykieta(QWidget* rodzic, int tag)
{
    auto* l = new QLabel(rodzic);
    l->setProperty("tag", tag);
    // The event filter sits on the cells, not on their labels. Mouse events have to pass through a
    // label, or a click on the number would miss the cell.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

// Looks at direct children only and gives null when no label has the tag.
QLabel* etykietaTagu(QWidget* komorka, int tag)
{
    for (QLabel* l : komorka->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->property("tag").toInt() == tag)
            return l;
    return nullptr;
}

}  // namespace

QColor kolorPory(int miesiac)
{
    return kolorWindows(kolorPoryWindows(miesiac));
}

QColor kolorNaglowkaDnia()
{
    return kolorWindows(kKolorNaglowkaDnia);
}

RamkaMiesiaca::RamkaMiesiaca(bool duza, QWidget* parent)
    : QFrame(parent)
    , duza_(duza)
{
    // Transparent: the view's colour shows through.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    auto* uklad = new QGridLayout(this);
    uklad->setContentsMargins(2, 2, 2, 2);
    uklad->setSpacing(duza ? 3 : 2);
    tytul_ = new QLabel(this);
    tytul_->setObjectName(QStringLiteral("Tytul"));
    tytul_->setAlignment(Qt::AlignCenter);
    QFont f = tytul_->font();
    f.setBold(true);
    f.setPointSize(duza ? 16 : 11);
    tytul_->setFont(f);
    uklad->addWidget(tytul_, 0, 0, 1, 7);
    const QStringList naglowki = duza ? naglowkiDlugie() : naglowkiKrotkie();
    for (int i = 0; i < 7; ++i) {
        auto* n = new QLabel(naglowki[i], this);
        n->setAlignment(Qt::AlignCenter);
        if (i >= 5)
            n->setStyleSheet(QStringLiteral("color: #b00000;"));
        uklad->addWidget(n, 1, i);
    }
    for (int n = 1; n <= 42; ++n) {
        auto* k = new QFrame(this);
        k->setObjectName(QStringLiteral("P%1").arg(n));
        k->setFrameShape(QFrame::Box);
        // The rule names the cell's object because QLabel is itself a QFrame: a plain QFrame rule
        // would also draw the border and background on the labels inside the cell.
        k->setStyleSheet(
            QStringLiteral("QFrame#P%1 { border: 1px solid #a0a0a0; background: rgba(255,255,255,110); }").arg(n));
        k->setCursor(Qt::PointingHandCursor);
        auto* v = new QVBoxLayout(k);
        v->setContentsMargins(3, 1, 3, 1);
        v->setSpacing(0);
        QLabel* dzien = etykieta(k, 1);
        QFont fd = dzien->font();
        fd.setBold(true);
        dzien->setFont(fd);
        v->addWidget(dzien, 0, Qt::AlignLeft | Qt::AlignTop);
        if (duza) {
            QLabel* czas = etykieta(k, 2);
            czas->setStyleSheet(QStringLiteral("color: #004080;"));
            v->addWidget(czas, 0, Qt::AlignRight);
        }
        // Tag 2 is the count in the small frame but the time in the large one, where the count
        // moves to 3. liczbaKomorki and czasKomorki choose by duza_ and must change together with
        // this.
        QLabel* liczba = etykieta(k, duza ? 3 : 2);
        liczba->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
        v->addWidget(liczba, 1, Qt::AlignRight | Qt::AlignBottom);
        k->installEventFilter(this);
        komorki_[size_t(n - 1)] = k;
        // Rows 0 and 1 hold the title and the headings. Cell 10, for example, goes to row 2 + 9 /
        // 7 = 3 and column 9 % 7 = 2, a Wednesday.
        uklad->addWidget(k, 2 + (n - 1) / 7, (n - 1) % 7);
    }
    // The six week rows share the spare height equally, while the title and heading rows get no
    // stretch.
    for (int r = 2; r < 8; ++r)
        uklad->setRowStretch(r, 1);
}

QString RamkaMiesiaca::tytul() const
{
    return tytul_->text();
}

QLabel* RamkaMiesiaca::dzienKomorki(int n) const
{
    return etykietaTagu(komorka(n), 1);
}

QLabel* RamkaMiesiaca::liczbaKomorki(int n) const
{
    return etykietaTagu(komorka(n), duza_ ? 3 : 2);
}

QLabel* RamkaMiesiaca::czasKomorki(int n) const
{
    return duza_ ? etykietaTagu(komorka(n), 2) : nullptr;
}

void RamkaMiesiaca::wypelnij(int rok, int miesiac, const QVector<DzienKalendarza>& dni)
{
    rok_ = rok;
    miesiac_ = miesiac;
    tytul_->setText(MonthName(miesiac) + QStringLiteral("  ") + QString::number(rok));
    const std::array<int, 42> k = komorkiMiesiaca(rok, miesiac);
    for (int n = 1; n <= 42; ++n) {
        QWidget* c = komorka(n);
        const int d = k[size_t(n - 1)];
        // A cell outside the month gets tag 0 and is hidden. Its labels keep their old texts,
        // which do no harm because the cell is filled again before it is next shown.
        c->setProperty("tag", d);
        c->setVisible(d > 0);
        if (d == 0)
            continue;
        // value() gives a default-constructed entry when the list is shorter than the month, so a
        // short or empty list does not read out of range.
        const DzienKalendarza& dzien = dni.value(d - 1);
        dzienKomorki(n)->setText(QString::number(d));
        liczbaKomorki(n)->setText(QString::number(dzien.liczba));
        liczbaKomorki(n)->setVisible(dzien.liczba > 0);
        if (QLabel* czas = czasKomorki(n)) {
            czas->setText(tekstCzasu(dzien.minuty));
            czas->setVisible(dzien.minuty > 0);
        }
    }
}

bool RamkaMiesiaca::eventFilter(QObject* o, QEvent* e)
{
    // Reports on release, whichever mouse button it was, and consumes the event. The tag holds the
    // day last set by wypelnij, and 0 reports nothing.
    if (e->type() == QEvent::MouseButtonRelease) {
        const int d = o->property("tag").toInt();
        if (d > 0)
            emit NAcisnietyDzien(this, rok_, miesiac_, d);
        return true;
    }
    return QFrame::eventFilter(o, e);
}

TfMiesiac::TfMiesiac(QWidget* parent)
    : RamkaMiesiaca(false, parent)
{
    setFixedSize(331, 267);
}

// Wraps the plain counts in day entries with 0 minutes so that both frame sizes go through
// wypelnij; the small frame has no time label to show them.
void TfMiesiac::WypelnijMiesiac(int rok, int miesiac, const QVector<int>& liczby)
{
    QVector<DzienKalendarza> dni;
    for (int liczba : liczby)
        dni << DzienKalendarza{liczba, 0};
    wypelnij(rok, miesiac, dni);
}

Tfmiesiacduzy::Tfmiesiacduzy(QWidget* parent)
    : RamkaMiesiaca(true, parent)
{
    setFixedSize(760, 532);
}

void Tfmiesiacduzy::WypelnijMiesiacDuzy(int rok, int miesiac, const QVector<DzienKalendarza>& dni)
{
    wypelnij(rok, miesiac, dni);
}

Tframeproces::Tframeproces(const KartaProcesu& karta, DatabaseWorker& watek, QWidget* parent)
    : QFrame(parent)
    , watek_(watek)
    , karta_(karta)
{
    setFixedSize(UkladKart::kSzerokosc, UkladKart::kWysokosc);
    setObjectName(QStringLiteral("Tframeproces"));
    setFrameShape(QFrame::Box);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(6, 4, 6, 4);
    v->setSpacing(1);
    const QStringList teksty{karta.sterownik, karta.pierwszaLinia, karta.identyfikatory};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(teksty[i], this);
        if (i == 0) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        l->setToolTip(teksty[i]);
        // Plain text keeps markup characters in the process data from being read as rich text in
        // the label.
        l->setTextFormat(Qt::PlainText);
        // The 12 pixels are the left and right margins of 6 each. A longer line is cut off at the
        // card, and the tooltip carries the full text.
        l->setMaximumWidth(UkladKart::kSzerokosc - 12);
        linie_[size_t(i)] = l;
        v->addWidget(l);
    }
    wykres_ = new QCustomPlot(this);
    wykres_->setObjectName(QStringLiteral("PanelWykresu"));
    wykres_->setVisible(false);
    // QCustomPlot hides the right axis by default, and pokaz puts the third curve, and sometimes
    // the second, on it.
    wykres_->yAxis2->setVisible(true);
    wykres_->xAxis->setTicks(false);
    wykres_->xAxis->setTickLabels(false);
    QFont mala = wykres_->yAxis->tickLabelFont();
    mala.setPointSize(7);
    wykres_->yAxis->setTickLabelFont(mala);
    wykres_->yAxis2->setTickLabelFont(mala);
    const QColor kolory[3]{Qt::blue, Qt::red, QColor(0, 128, 0)};
    for (int i = 0; i < 3; ++i) {
        QCPGraph* g = wykres_->addGraph();
        QPen p(kolory[i]);
        p.setWidth(i < 2 ? 2 : 1);
        g->setPen(p);
    }
    wykres_->setCursor(Qt::PointingHandCursor);
    connect(wykres_, &QCustomPlot::mousePress, this,
            [this](QMouseEvent*) { emit NAcisnietyWykres(this, idProcesu()); });
    v->addWidget(wykres_, 1);
    zegar_ = new QTimer(this);
    // A single shot gives one load per start; starting again before the 100 ms are over restarts
    // the wait instead of adding a second load.
    zegar_->setSingleShot(true);
    zegar_->setInterval(100);
    connect(zegar_, &QTimer::timeout, this, &Tframeproces::zaladuj);
}

void Tframeproces::UruchomRamkeProcesu(const UstawieniaWykresu& u)
{
    // The timeout is delivered from the event loop, so the ranges below are set before zaladuj can
    // run.
    zegar_->start();
    wykres_->yAxis->setRange(u.tempOd, u.tempDo);
    wykres_->yAxis2->setRange(u.wilgOd, u.wilgDo);
}

// The reply may come after the card was deleted. The QPointer is null by then and the samples are
// dropped.
void Tframeproces::zaladuj()
{
    // A card whose samples could not be read stays empty.
    CzytajWykresKarty(watek_, idProcesu(), karta_.typ, [karta = QPointer<Tframeproces>(this)](const WykresKarty& w) {
        if (karta)
            karta->pokaz(w);
    });
}

// Clears the curves first, so a repeated call replaces the samples instead of adding to them.
void Tframeproces::pokaz(const WykresKarty& w)
{
    for (int i = 0; i < 3; ++i)
        wykres_->graph(i)->data()->clear();
    // The first curve stays on the left axis that addGraph gave it, the third goes to the right
    // one, and the second follows seria2Prawa.
    wykres_->graph(1)->setValueAxis(w.seria2Prawa ? wykres_->yAxis2 : wykres_->yAxis);
    wykres_->graph(2)->setValueAxis(wykres_->yAxis2);
    double od = 0, doo = 0;
    bool jest = false;
    for (int i = 0; i < 3; ++i) {
        for (const QPointF& p : w.seria[i]) {
            wykres_->graph(i)->addData(p.x(), p.y());
            // The first sample sets both ends, so the initial 0 never enters the range. X values
            // 5, 9 and 7 give 5 to 9.
            od = jest ? std::min(od, p.x()) : p.x();
            doo = jest ? std::max(doo, p.x()) : p.x();
            jest = true;
        }
    }
    // Samples that all share x = 5 would give an axis of no width, so the range becomes 5 to 6.
    // Without samples the range stays as it was and the chart is shown empty.
    if (jest)
        wykres_->xAxis->setRange(od, doo > od ? doo : od + 1);
    wykres_->replot();
    wykres_->setVisible(true);
    zaladowana_ = true;
}

}  // namespace vyx
