/*
 * Shows one process's samples as a chart with a table, and keeps the two in step under the mouse.
 * Pokaz records the current row of the process list and runs the window modally; FormShow then
 * loads settings, has BudujWykres read the samples on a worker and spreads the result over axes,
 * series, table and alarm icons. Phase, cycle and cursor marks are painted over the plot by
 * RysujZnaczniki, not stored in it. The flag gotowy_ gates painting, mouse and table handlers
 * while data is incomplete. Closing goes through done, which saves the switches and sizes.
 */
#include "vyx/history/TFormWykres.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include "common/ini/IniFile.h"
#include "common/text/DelphiTime.h"
#include "common/ui/ContentColumns.h"
#include "common/ui/WindowPlacement.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/background/DatabaseWorker.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/history/ProcessList.h"
#include "vyx/core/schema/SchemaSession.h"
#include "vyx/core/schema/SettingsRows.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "vyx/history/ChartCursor.h"
#include "vyx/history/ChartDrawing.h"
#include "vyx/history/ChartRead.h"
#include "vyx/history/ChartSamplesModel.h"
#include "vyx/history/ChartTableColumns.h"
#include "vyx/history/ChartWidget.h"
#include "vyx/history/ProcessPrintouts.h"
#include "vyx/history/ProcessSamples.h"
#include "vyx/history/TFUstawieniawykresu.h"
#include "vyx/history/Tfgrubosclinii.h"

namespace vyx {

namespace {

// Object names of the channel row frames, in row order. They also serve as style sheet selectors
// in ustawUklad, so they must stay unique within the window.
const char* const kNazwyWierszy[kLiczbaWierszyKanalow]
    = {"st_komory", "st_batonu", "st_wilgotnosc", "st_tempdymu", "st_tempplyty", "st_6",  "st_7",
       "st_8",      "st_9",      "st_10",         "st_11",       "st_12",        "st_13", "Panel19"};
// Object names of the check boxes, index for index with the row names above.
const char* const kNazwyZaznaczen[kLiczbaWierszyKanalow]
    = {"cb_tempK", "cb_tempB", "cb_wilg", "cb_dym", "cb_plyta", "cb_mokry", "cb_k6",
       "cb_k7",    "cb_k8",    "cb_k9",   "cb_k10", "cb_k11",   "cb_k12",   "cb_f0p0"};

// The two alarm pictures: a red (alarm) or green (alarm ended) warning sign.
QPixmap obrazekAlarmu(bool zakonczony)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(zakonczony ? QColor(0, 160, 0) : QColor(220, 0, 0));
    p.drawPolygon(QPolygonF({QPointF(8, 1), QPointF(15, 15), QPointF(1, 15)}));
    p.setPen(QPen(Qt::white, 2));
    // A white stroke with a dot below it makes the exclamation mark inside the triangle.
    p.drawLine(8, 6, 8, 10);
    p.drawPoint(8, 13);
    return pm;
}

// Decides whether a row needs white text. The weights add up to 1000, so the limit of 128000 is a
// brightness of 128 out of 255. Pure red gives 255 * 299 = 76245 and counts as dark; pure green
// gives 149685 and does not.
bool ciemny(quint32 kolor)
{
    const QColor c = kolorWindows(kolor);
    return c.red() * 299 + c.green() * 587 + c.blue() * 114 < 128000;
}

}  // namespace

// Builds the widgets and connects them, without reading any samples: those come with FormShow. The
// worker comes from the process list and serves both the chart read and the printouts.
TFormWykres::TFormWykres(ProcessList& lista, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , plikIni(plikUstawienWykresu())
    , lista_(lista)
    , watek_(lista.nowyWatek())
{
    setObjectName(QStringLiteral("FormWykres"));
    setWindowTitle(tr("Диаграмма"));
    setMinimumSize(500, 560);

    auto* naglowek = new QWidget(this);
    naglowek->setObjectName(QStringLiteral("Panel1"));
    // Runs before wykres1_ and tabela_ exist. The handlers connected inside reach them through
    // this, which works because no switch is toggled until the constructor is over.
    zbudujNaglowek(naglowek);

    wykres1_ = new ChartWidget(this);
    wykres1_->setObjectName(QStringLiteral("DBChart1"));
    wykres1_->setMinimumHeight(150);
    wykres1_->setNoAntialiasingOnDrag(true);
    // QCustomPlot hides the right axis by default, while ustawUklad may move series onto it.
    wykres1_->yAxis2->setVisible(true);
    const QColor bordowy(128, 0, 0);
    const QColor zielony(0, 128, 0);
    for (auto [os, kolor] : {std::pair{wykres1_->yAxis, bordowy}, std::pair{wykres1_->yAxis2, zielony}}) {
        os->setBasePen(QPen(kolor));
        os->setTickPen(QPen(kolor));
        os->setSubTickPen(QPen(kolor));
        os->setTickLabelColor(kolor);
        os->setLabelColor(kolor);
        os->setTickLabelFont(QFont(QStringLiteral("Arial"), 8));
        os->setLabelFont(QFont(QStringLiteral("Arial"), 9));
    }
    wykres1_->xAxis->setTickLabelFont(QFont(QStringLiteral("Arial"), 8));
    // This ticker reads axis keys as seconds, which is why pokazZTabel divides the sample times in
    // milliseconds by 1000. ustawUklad casts the ticker back to this type, so another kind cannot
    // be put here without changing that cast.
    auto ticker = QSharedPointer<QCPAxisTickerDateTime>::create();
    ticker->setDateTimeFormat(QStringLiteral("hh:mm"));
    ticker->setTickCount(8);
    wykres1_->xAxis->setTicker(ticker);
    wykres1_->xAxis->setSubTicks(true);
    // Graphs are created in the order of opisySerii, so an index such as Series1 addresses both
    // the description and the graph. They start on the left axis; ustawUklad assigns the final one
    // for the device.
    for (int i = 0; i < kLiczbaSerii; ++i) {
        const OpisSerii& o = opisySerii()[size_t(i)];
        QCPGraph* g = wykres1_->addGraph(wykres1_->xAxis, wykres1_->yAxis);
        g->setName(QLatin1String(o.nazwa));
        g->setAdaptiveSampling(true);
        QPen pen(kolorWindows(o.kolor));
        // Dotted series are drawn as steps: a value holds until the next point instead of sloping
        // towards it.
        if (o.kropkowana) {
            pen.setStyle(Qt::DotLine);
            g->setLineStyle(QCPGraph::lsStepLeft);
        }
        g->setPen(pen);
        serie_[size_t(i)] = g;
    }
    // Room under the time labels for the cycle texts and their lines.
    wykres1_->axisRect()->setMinimumMargins(QMargins(0, 8, 0, 4 * QFontMetrics(font()).height() + 12));
    wykres1_->poMalowaniu = [this](QPainter& p) { RysujZnaczniki(p); };
    wykres1_->ruchMyszy = [this](const QPoint& pt) { DBChart1MouseMove(pt); };
    // The cursor is kept as a pixel column, which means nothing once a replot has changed the
    // axes. Mouse moves and the marker switches therefore call update, which repaints without a
    // replot and leaves the cursor in place.
    connect(wykres1_, &QCustomPlot::afterReplot, this, [this] { kursorX_.reset(); });

    pasekAlarmow_ = new QWidget(this);
    pasekAlarmow_->setObjectName(QStringLiteral("Panel18"));
    pasekAlarmow_->setFixedHeight(33);

    auto* gora = new QWidget(this);
    auto* goraUklad = new QVBoxLayout(gora);
    goraUklad->setContentsMargins(0, 0, 0, 0);
    goraUklad->setSpacing(0);
    goraUklad->addWidget(wykres1_, 1);
    goraUklad->addWidget(pasekAlarmow_);

    panelProbek_ = new QWidget(this);
    panelProbek_->setObjectName(QStringLiteral("PanelProbek"));
    auto* probkiUklad = new QVBoxLayout(panelProbek_);
    probkiUklad->setContentsMargins(0, 0, 0, 0);
    auto* pasek = new QHBoxLayout;
    auto* drukTabeli = new QToolButton(panelProbek_);
    drukTabeli->setObjectName(QStringLiteral("RxSpeedButton1"));
    drukTabeli->setText(tr("печатай"));
    drukTabeli->setToolTip(tr("печатай"));
    connect(drukTabeli, &QToolButton::clicked, this, &TFormWykres::RxSpeedButton1Click);
    auto* ustaw = new QToolButton(panelProbek_);
    ustaw->setObjectName(QStringLiteral("BitBtn1"));
    ustaw->setText(tr("Настройки оси диафрагмы"));
    ustaw->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(ustaw, &QToolButton::clicked, this, &TFormWykres::BitBtn1Click);
    przyciski_ << drukTabeli << ustaw;
    pasek->addWidget(drukTabeli);
    pasek->addWidget(ustaw);
    pasek->addStretch();
    probkiUklad->addLayout(pasek);

    tabela_ = new QTableView(panelProbek_);
    tabela_->setObjectName(QStringLiteral("RxDBGridProbki"));
    // Installed before the model is set; the widths for the current device are applied later by
    // UstawKolumnyProbekWykresu.
    ui::ContentColumns::install(tabela_);
    tabela_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabela_->setSelectionBehavior(QAbstractItemView::SelectItems);
    tabela_->verticalHeader()->setDefaultSectionSize(18);
    tabela_->horizontalHeader()->setSectionsMovable(false);  // columns stay in place
    model_ = new ChartSamplesModel(wszystkie_, this);
    tabela_->setModel(model_);
    // Has to come after setModel, because setting a model gives the view a new selection model and
    // a connection to the old one would be lost.
    connect(tabela_->selectionModel(), &QItemSelectionModel::currentChanged, this, &TFormWykres::DataSource2DataChange);
    probkiUklad->addWidget(tabela_, 1);

    podzial_ = new QSplitter(Qt::Vertical, this);
    podzial_->addWidget(gora);
    podzial_->addWidget(panelProbek_);
    // Extra height goes to the chart, so the table keeps the height restored from the settings
    // when the window grows.
    podzial_->setStretchFactor(0, 1);
    podzial_->setChildrenCollapsible(false);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(2, 2, 2, 2);
    uklad->addWidget(naglowek);
    uklad->addWidget(podzial_, 1);
    ui::resizeWithinScreen(this, QSize(1200, 900));
}

TFormWykres::~TFormWykres() = default;

// Linear search by object name over the buttons collected in przyciski_; null when the name is not
// among them. A new button must be added to that list to be found here.
QToolButton* TFormWykres::przycisk(const char* nazwa) const
{
    for (QToolButton* b : przyciski_)
        if (b->objectName() == QLatin1String(nazwa))
            return b;
    return nullptr;
}

// Fills the member arrays that the rest of the class addresses by index: process fields, channel
// rows and identifier cells. Their order here is a contract with wypelnijNaglowek, ustawUklad and
// PokazIdentyfikatory.
void TFormWykres::zbudujNaglowek(QWidget* naglowek)
{
    auto* uklad = new QVBoxLayout(naglowek);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(2);

    // The process panel: the process data, then the toolbar.
    auto* proces = new QWidget(naglowek);
    proces->setObjectName(QStringLiteral("PanelProcesu"));
    auto* dane = new QGridLayout(proces);
    dane->setContentsMargins(4, 2, 4, 2);
    dane->setHorizontalSpacing(6);
    dane->setVerticalSpacing(2);
    // Captions in the order in which wypelnijNaglowek fills pola_. They are marked for translation
    // here and translated by tr in the loop.
    const char* podpisy[] = {QT_TR_NOOP("Процесс"),   QT_TR_NOOP("устройство управления"),
                             QT_TR_NOOP("Старт"),     QT_TR_NOOP("Конец"),
                             QT_TR_NOOP("Программа"), QT_TR_NOOP("Продукт"),
                             QT_TR_NOOP("Время"),     QT_TR_NOOP("Отклонение "),
                             QT_TR_NOOP("Оператор")};
    const auto pole = [proces](int szerokosc) {
        auto* l = new QLabel(proces);
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(szerokosc);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };
    // Grid row and column of each caption; its value goes one column to the right. Field 4, the
    // program, has its caption at row 0, column 4 and its value at column 5.
    const int pozycje[][2] = {{0, 0}, {1, 0}, {0, 2}, {1, 2}, {0, 4}, {1, 4}, {1, 7}, {2, 7}, {2, 0}};
    for (int i = 0; i < 9; ++i) {
        auto* p = new QLabel(tr(podpisy[i]), proces);
        pola_[i] = pole(i == 1 || i == 5 || i == 8 ? 150 : 90);
        if (i == 2 || i == 3) {
            // The start and the end read whole: as wide as the widest date and time.
            pola_[i]->setText(tekstWartosci(QDateTime(QDate(2026, 12, 28), QTime(23, 58, 58))));
            pola_[i]->setMinimumWidth(std::max(pola_[i]->minimumWidth(), pola_[i]->sizeHint().width()));
            pola_[i]->clear();
        }
        dane->addWidget(p, pozycje[i][0], pozycje[i][1]);
        dane->addWidget(pola_[i], pozycje[i][0], pozycje[i][1] + 1);
        // The operator's caption and value are remembered as a pair because ustawUklad shows or
        // hides them together.
        if (i == 8) {
            operator_[0] = p;
            operator_[1] = pola_[i];
        }
    }
    // Heading over the two time fields, which sit below it in rows 1 and 2 of columns 7 and 8.
    dane->addWidget(new QLabel(tr("Время суда "), proces), 0, 7, 1, 2, Qt::AlignCenter);

    // The toolbar: picture switches shown as checkable buttons.
    auto* narzedzia = new QHBoxLayout;
    // Each button is registered in przyciski_ under its name. For the checkable ones the checked
    // state is itself the current setting: przelacznik reads it while drawing, and FormClose reads
    // four of them back for saving.
    const auto dodaj = [&](const char* nazwa, const QString& tekst, const QString& podpowiedz, bool przelacznik) {
        auto* b = new QToolButton(proces);
        b->setObjectName(QLatin1String(nazwa));
        b->setText(tekst);
        b->setToolTip(podpowiedz);
        b->setCheckable(przelacznik);
        b->setAutoRaise(true);
        narzedzia->addWidget(b);
        przyciski_ << b;
        return b;
    };
    connect(dodaj("Image9", tr("печатай"), tr("печатай"), false), &QToolButton::clicked, this,
            &TFormWykres::Image9Click);
    connect(dodaj("ImgPunktyPomiar", QStringLiteral("•••"), tr("Видимые измерительные точки"), true),
            &QToolButton::toggled, this, &TFormWykres::przelaczPunkty);
    // Has no handler, since DBChart1MouseMove asks for its state at each move.
    dodaj("ImgWskaznik", QStringLiteral("┃"), tr("Показатель"), true);
    connect(dodaj("img3d", QStringLiteral("3D"), tr("трехмерный вид"), true), &QToolButton::toggled, this,
            &TFormWykres::przelacz3D);
    connect(dodaj("Image7", QStringLiteral("≡"), tr("Толщина линии"), false), &QToolButton::clicked, this,
            &TFormWykres::Image7Click);
    // A repaint is enough for phases and cycles, because RysujZnaczniki draws them on top of the
    // finished plot.
    connect(dodaj("ImgFazy", QStringLiteral("|F"), tr("показать фазы"), true), &QToolButton::toggled, this,
            [this] { wykres1_->update(); });
    connect(dodaj("ImgCykle", QStringLiteral("|Ш"), tr("Шаг"), true), &QToolButton::toggled, this,
            [this] { wykres1_->update(); });
    narzedzia->addStretch();
    connect(dodaj("Image8", QStringLiteral("✖"), QString(), false), &QToolButton::clicked, this, &QDialog::reject);
    dane->addLayout(narzedzia, 3, 0, 1, 9);
    // Free width goes to the names (controller, operator, product).
    dane->setColumnStretch(1, 1);
    dane->setColumnStretch(5, 1);
    uklad->addWidget(proces);

    // The channel rows: legend and switch at once.
    auto* kanaly = new QGridLayout;
    kanaly->setSpacing(2);
    for (int i = 0; i < kLiczbaWierszyKanalow; ++i) {
        auto* w = new QFrame(naglowek);
        w->setObjectName(QLatin1String(kNazwyWierszy[i]));
        w->setFrameShape(QFrame::StyledPanel);
        w->setAutoFillBackground(true);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(4, 0, 2, 0);
        podpisy_[size_t(i)] = new QLabel(i == WierszF0P0 ? QStringLiteral("F0/P0 ") : QString(), w);
        zaznaczenia_[size_t(i)] = new QCheckBox(w);
        zaznaczenia_[size_t(i)]->setObjectName(QLatin1String(kNazwyZaznaczen[i]));
        l->addWidget(podpisy_[size_t(i)], 1);
        l->addWidget(zaznaczenia_[size_t(i)]);
        connect(zaznaczenia_[size_t(i)], &QCheckBox::toggled, this, [this] { UstawWidocznoscSerii(); });
        wiersze_[size_t(i)] = w;
        // Seven rows to a line: row 8 lands on the second line, second place.
        kanaly->addWidget(w, i / 7, i % 7);
    }
    uklad->addLayout(kanaly);

    // The identifier panel.
    auto* ids = new QWidget(naglowek);
    ids->setObjectName(QStringLiteral("PanelId"));
    auto* idUklad = new QGridLayout(ids);
    idUklad->setContentsMargins(4, 0, 4, 0);
    idUklad->setVerticalSpacing(1);
    idUklad->addWidget(new QLabel(tr("Идентификация"), ids), 0, 0);
    auto* nastepny = new QToolButton(ids);
    nastepny->setObjectName(QStringLiteral("SpeedButton1"));
    nastepny->setArrowType(Qt::DownArrow);
    auto* poprzedni = new QToolButton(ids);
    poprzedni->setObjectName(QStringLiteral("SpeedButton2"));
    poprzedni->setArrowType(Qt::UpArrow);
    przyciski_ << nastepny << poprzedni;
    // Stepping past either end is harmless to the index: pokazWierszIdentyfikatorow clamps it to
    // the existing rows.
    connect(nastepny, &QToolButton::clicked, this, [this] { pokazWierszIdentyfikatorow(biezacyId_ + 1); });
    connect(poprzedni, &QToolButton::clicked, this, [this] { pokazWierszIdentyfikatorow(biezacyId_ - 1); });
    idUklad->addWidget(nastepny, 0, 1);
    idUklad->addWidget(poprzedni, 0, 2);
    for (int i = 0; i < 12; ++i) {
        idPodpisy_[size_t(i)] = new QLabel(ids);
        idPodpisy_[size_t(i)]->setObjectName(QStringLiteral("L_id%1").arg(i + 1));
        idWartosci_[size_t(i)] = new QLabel(ids);
        idWartosci_[size_t(i)]->setFrameShape(QFrame::StyledPanel);
        idWartosci_[size_t(i)]->setMinimumWidth(80);
        // Six identifiers to a line, caption above value. For i = 7 the caption goes to row 3 and
        // the value to row 4, both in column 5.
        idUklad->addWidget(idPodpisy_[size_t(i)], 1 + i / 6 * 2, i % 6 * 2 + 3);
        idUklad->addWidget(idWartosci_[size_t(i)], 2 + i / 6 * 2, i % 6 * 2 + 3);
    }
    uklad->addWidget(ids);
}

// Shows the process list's current row, or clears the fields when the query is closed or at its
// end. Plain columns come from the query; names and durations come from the calculated row with
// the same record number.
void TFormWykres::wypelnijNaglowek()
{
    ProcessListQuery& q = lista_.IBQueryMain;
    const bool jest = q.isOpen() && !q.eof();
    if (!jest) {
        for (QLabel* l : pola_)
            if (l)
                l->clear();
        return;
    }
    const WierszWyliczony& w = lista_.wyliczony(q.recNo());
    pola_[0]->setText(tekstWartosci(q.field(QStringLiteral("ID_PROCES"))));
    pola_[1]->setText(q.field(QStringLiteral("CAPTION_LOGGER")).toString());
    pola_[2]->setText(tekstWartosci(q.field(QStringLiteral("START_DT"))));
    pola_[3]->setText(tekstWartosci(q.field(QStringLiteral("END_DT"))));
    pola_[4]->setText(tekstWartosci(q.field(QStringLiteral("PROGRAM_NR"))));
    pola_[5]->setText(w.PRODUKT_NAME);
    pola_[6]->setText(w.czasProcesu);
    pola_[7]->setText(w.czasroznica);
    pola_[8]->setText(w.OperatorStr);
}

// Remembers which process the samples belong to. Before the window is shown that is all, as
// FormShow does the building; in a visible window the chart is rebuilt at once.
void TFormWykres::przeladujProbki()
{
    // Makes DBChart1MouseMove ignore the mouse until RysujZnaczniki has painted once.
    pierwszeMalowanie_ = true;
    ProcessListQuery& q = lista_.IBQueryMain;
    // Cleared first, so that without a current row the window holds no process rather than the
    // previous one.
    procesProbek_.reset();
    if (!q.isOpen() || q.eof())
        return;
    ProcesProbek p;
    p.typ = q.field(QStringLiteral("DEVICETYPE")).toString();
    p.idLogger = q.field(QStringLiteral("ID_LOGGER")).toInt();
    p.idProces = q.field(QStringLiteral("ID_PROCES")).toInt();
    p.programNr = q.field(QStringLiteral("PROGRAM_NR")).toInt();
    procesProbek_ = p;
    if (isVisible()) {
        BudujWykres();
        wykres1_->replot();
    }
}

// Runs the window modally and returns the dialog's result. The mask selects the identifiers to
// print.
int TFormWykres::Pokaz(quint8 maskaDrukowanychId)
{
    // Raises PokazOpisyProbek for as long as the window runs; the destructor lowers it on each way
    // out, an exception included. czytajNaWatku passes the flag on with the read request.
    struct Opisy {
        Opisy() { PokazOpisyProbek = true; }
        ~Opisy() { PokazOpisyProbek = false; }
    } opisy;
    // Two copies, since PokazIdentyfikatory may replace maskaId_, used for the chart printout,
    // while maskaListy_ keeps the caller's mask for the table printout.
    maskaId_ = maskaDrukowanychId;
    maskaListy_ = maskaDrukowanychId;
    przeladujProbki();
    setWindowState(windowState() | Qt::WindowMaximized);
    return exec();
}

// Prints the chart from the live widget. The window is disabled meanwhile, and the local guard
// enables it and the table's painting again even if printing throws.
void TFormWykres::Image9Click()
{
    struct Wlacz {
        TFormWykres* w;
        ~Wlacz()
        {
            w->tabela_->setUpdatesEnabled(true);
            w->setEnabled(true);
        }
    } wlacz{this};
    setEnabled(false);
    tabela_->setUpdatesEnabled(false);
    DrukujWykresProcesu(*wykres1_, lista_, typ_, maskaId_, uklad_.kolorKomory, paster_, kolorWindows(ust_.kolorTla),
                        this, *watek_);
}

void TFormWykres::RxSpeedButton1Click()
{
    // With the flag down, no markers are painted and mouse moves and cell changes are ignored
    // while the table prints. The guard raises it again and repaints to bring the markers back.
    gotowy_ = false;
    struct Gotowy {
        TFormWykres* w;
        ~Gotowy()
        {
            w->gotowy_ = true;
            w->wykres1_->update();
        }
    } gotowy{this};
    // The samples as the chart read them, every row with its calculated columns.
    ProbkiWydruku p;
    p.liczba = wszystkie_.liczba();
    // The printout asks by row and field name; the name is turned into a sample column here and
    // read from the same table the window shows.
    p.wartosc = [this](int w, const QString& pole) { return wszystkie_.wartosc(poleProbkiWykresu(pole), w); };
    DrukujTabeleProcesu(lista_, p, typ_, maskaListy_, this, *watek_);
}

void TFormWykres::showEvent(QShowEvent* e)
{
    // A spontaneous show event comes from the window system, for instance on restoring a minimised
    // window, and must not load everything again.
    QDialog::showEvent(e);
    // Run from the window's own event loop: the build lets events through (its progress
    // window), and a close among them must end that loop, not come before it.
    if (!e->spontaneous())
        QMetaObject::invokeMethod(this, &TFormWykres::FormShow, Qt::QueuedConnection);
}

// Loads and draws everything in a fixed order: settings, header, identifiers, samples, then names
// and line widths. UstawNazwyKanalow needs the device type and controller row that BudujWykres
// fills in, and UstawGruboscLinii comes after ZastosujUstawieniaWykresu so that the width of each
// channel wins over the common one.
void TFormWykres::FormShow()
{
    // The call was queued, so the window may have been closed before it ran.
    if (!isVisible())
        return;
    gotowy_ = false;
    kursorX_.reset();
    czasKursora_.reset();
    try {
        const ini::IniFile ini(plikIni);
        const auto z = CzytajZaznaczeniaKanalow(ini);
        for (int i = 0; i < kLiczbaWierszyKanalow; ++i) {
            // Without the blocker each changed box would run UstawWidocznoscSerii on data not
            // loaded yet; BudujWykres sets the visibility once at the end.
            const QSignalBlocker b(zaznaczenia_[size_t(i)]);
            zaznaczenia_[size_t(i)]->setChecked(z[size_t(i)]);
        }
        stan_ = czytajStanOknaWykresu(ini);
        ZastosujUstawieniaWykresu();
        wypelnijNaglowek();
        PokazIdentyfikatory();
        BudujWykres();
        UstawNazwyKanalow();
        UstawGruboscLinii();
        // Raised last, so a failure in any step above leaves it down.
        gotowy_ = true;
    } catch (const std::exception&) {
        // The window stays open without the ready flag: no cursor, no highlight.
    }
    wykres1_->replot(QCustomPlot::rpQueuedRefresh);
    // A cancelled read closes the window, but from the event loop, after this method has returned.
    if (przerwano_)
        QTimer::singleShot(0, this, &QDialog::reject);
}

// Builds the identifier rows for the process. Terminals get their eight captions from the settings
// KEV120_ID1_NAME to KEV120_ID8_NAME; other device types pass an empty list.
void TFormWykres::PokazIdentyfikatory()
{
    const QString typ = lista_.IBQueryMain.isOpen() && !lista_.IBQueryMain.eof()
        ? lista_.IBQueryMain.field(QStringLiteral("DEVICETYPE")).toString()
        : QString();
    QStringList nazwyKev;
    if (isTerminal(typ)) {
        schema::Tdm1SchemaSession session(lista_.dm());
        const schema::SettingsRows wiersze(session);
        for (int i = 1; i <= 8; ++i)
            nazwyKev << wiersze.CzytajUstawienie(QStringLiteral("KEV120_ID%1_NAME").arg(i));
    }
    panel_ = vyx::panelIdentyfikatorow(
        typ, nazwyKev, [this](int i, int j) { return lista_.czesc(i, j); }, lista_.RxMemoryData1());
    // A mask supplied by the panel overrides the one given to Pokaz, for the chart printout alone.
    if (panel_.maska)
        maskaId_ = *panel_.maska;
    for (int i = 0; i < 12; ++i)
        idPodpisy_[size_t(i)]->setText(panel_.podpisy[size_t(i)]);
    // Starts on the last row. With no rows this passes -1, which the callee handles by clearing
    // the cells.
    pokazWierszIdentyfikatorow(int(panel_.wiersze.size()) - 1);
}

void TFormWykres::pokazWierszIdentyfikatorow(int i)
{
    if (panel_.wiersze.isEmpty()) {
        biezacyId_ = -1;
        for (QLabel* l : idWartosci_)
            l->clear();
        return;
    }
    // With three rows, asking for 3 shows row 2 and asking for -1 shows row 0.
    biezacyId_ = std::clamp(i, 0, int(panel_.wiersze.size()) - 1);
    for (int k = 0; k < 12; ++k)
        idWartosci_[size_t(k)]->setText(panel_.wiersze[biezacyId_][size_t(k)]);
}

// Gathers what the worker needs to find phases, cycles and alarms. Without a process the ids keep
// their default values.
ZrodlaZnacznikow TFormWykres::procesZnacznikow() const
{
    ZrodlaZnacznikow zz;
    zz.typ = typ_;
    if (procesProbek_) {
        zz.idLogger = procesProbek_->idLogger;
        zz.idProces = procesProbek_->idProces;
        zz.programNr = procesProbek_->programNr;
    }
    zz.jestNazwaKroku = jestNazwaKroku;
    return zz;
}

// Reads the chart on the worker and has three outcomes. Cancelled returns false and leaves the
// members and both output parameters untouched; a failure throws db::Error; success moves the
// results in and returns true. BudujWykres must have set typ_, zamiana_ and paster_ beforehand, as
// they are part of the request.
bool TFormWykres::czytajNaWatku(int idLogger, UkladWykresu& uklad, PunktySerii& punkty)
{
    const ZadanieWykresu zadanie{idLogger,          typ_, procesProbek_, zamiana_, paster_, PokazOpisyProbek,
                                 procesZnacznikow()};
    OdczytWykresu o;
    const DatabaseWorker::Outcome w = CzytajWykres(*watek_, zadanie, o);
    if (w.cancelled)
        return false;
    if (!w.done)
        throw db::Error(w.error);
    sterownik_ = o.sterownik;
    liczbaProbek_ = o.liczba;
    wszystkie_ = std::move(o.wszystkie);
    wykres_ = std::move(o.wykres);
    znaczniki_ = std::move(o.znaczniki);
    uklad = o.uklad;
    punkty = std::move(o.punkty);
    return true;
}

// Reads the samples of the current process and shows them. It does not replot: FormShow and
// przeladujProbki do that afterwards. A database failure leaves through the exception before the
// widgets are touched.
void TFormWykres::BudujWykres()
{
    przerwano_ = false;
    paster_ = processSettings().pasteurisation.JESTPASTER;
    ProcessListQuery& q = lista_.IBQueryMain;
    const bool jest = q.isOpen() && !q.eof();
    typ_ = jest ? q.field(QStringLiteral("DEVICETYPE")).toString() : QString();
    const int idLogger = jest ? q.field(QStringLiteral("ID_LOGGER")).toInt() : 0;
    zamiana_ = jest && zamianaKanalow(typ_, q.field(QStringLiteral("QVEX700_K2K5_NOTSWAP")));
    // Emptied before the read, so that after a cancel the layout and channel names are not taken
    // from the previous controller.
    sterownik_.Wyczysc();

    UkladWykresu uklad;
    PunktySerii punkty;
    const bool przeczytane = czytajNaWatku(idLogger, uklad, punkty);
    // After a cancel the tables are emptied and a layout is worked out from the device type alone,
    // so the window shows an empty chart instead of old samples.
    if (!przeczytane) {
        przerwano_ = true;
        wszystkie_.wyczysc();
        wykres_.wyczysc();
        znaczniki_.wyczysc();
        uklad = ukladWykresu(typ_, sterownik_, paster_);
    }
    // The layout goes first, because the series values, their axes and their visibility in
    // pokazZTabel depend on uklad_.
    ustawUklad(uklad);
    UstawKolumnyProbekWykresu();  // the table takes the new rows
    pokazZTabel(przeczytane ? &punkty : nullptr);
}

// Applies the device's layout: axis titles, visible rows, colours and the axis of each series. It
// keeps the layout in uklad_, which later visibility changes, line width editing and printing
// read.
void TFormWykres::ustawUklad(const UkladWykresu& uklad)
{
    uklad_ = uklad;
    wykres1_->yAxis->setLabel(uklad_.tytulLewej);
    wykres1_->yAxis2->setLabel(uklad_.tytulPrawej);
    operator_[0]->setVisible(uklad_.operatorWidoczny);
    operator_[1]->setVisible(uklad_.operatorWidoczny);
    // An unchecked cast, valid because the constructor installed a ticker of this type.
    qSharedPointerCast<QCPAxisTickerDateTime>(wykres1_->xAxis->ticker())
        ->setDateTimeFormat(uklad_.czasZSekundami ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm"));
    // The buttons are used without a null test, so both names must stay registered in
    // zbudujNaglowek. Where the device has no such marks the switch is also turned off, otherwise
    // a hidden button could still make RysujZnaczniki draw them.
    for (const char* n : {"ImgFazy", "ImgCykle"}) {
        przycisk(n)->setVisible(uklad_.znacznikiFazICykli);
        if (!uklad_.znacznikiFazICykli)
            ustawPrzelacznik(n, false);
    }
    for (int i = 0; i < kLiczbaWierszyKanalow; ++i) {
        wiersze_[size_t(i)]->setVisible(uklad_.wierszWidoczny[size_t(i)]);
        const quint32 kolor = kolorWiersza(i, uklad_.kolorKomory);
        // The selector by object name limits the background to the row frame itself. QLabel
        // derives from QFrame, so a plain QFrame rule would also reach the caption inside.
        wiersze_[size_t(i)]->setStyleSheet(QStringLiteral("QFrame#%1 { background-color: %2; } QLabel { color: %3; }")
                                               .arg(wiersze_[size_t(i)]->objectName(), kolorWindows(kolor).name(),
                                                    ciemny(kolor) ? QStringLiteral("white") : QStringLiteral("black")));
    }
    podpisy_[WierszKomory]->setText(uklad_.podpisKomory);
    // These two series take the chamber colour of the layout, the same one passed to kolorWiersza
    // above, so line and legend agree.
    for (int s : {Series1, Series3}) {
        QPen pen = serie_[size_t(s)]->pen();
        pen.setColor(kolorWindows(uklad_.kolorKomory));
        serie_[size_t(s)]->setPen(pen);
    }
    for (int s = 0; s < kLiczbaSerii; ++s)
        serie_[size_t(s)]->setValueAxis(uklad_.naPrawejOsi[size_t(s)] ? wykres1_->yAxis2 : wykres1_->yAxis);
}

// Fills icons, series and time range from the tables. When gotowe is null, as after a cancelled
// read, the points are made here from wykres_ instead of being taken from the worker.
void TFormWykres::pokazZTabel(const PunktySerii* gotowe)
{
    // The alarm icons.
    for (QLabel* l : std::as_const(ikony_))
        delete l;
    ikony_.clear();
    const QPixmap alarm = obrazekAlarmu(false);
    const QPixmap koniecAlarmu = obrazekAlarmu(true);
    for (const AlarmWykresu& a : std::as_const(znaczniki_.alarmy)) {
        auto* l = new QLabel(pasekAlarmow_);
        l->setPixmap(a.zakonczony ? koniecAlarmu : alarm);
        l->resize(l->pixmap().size());
        l->move(0, 2);
        l->setToolTip(a.podpowiedz);
        // Icons stay hidden until RysujZnaczniki places them, as their position depends on the
        // drawn axis. They are kept in the order of znaczniki_.alarmy and matched by index there.
        l->hide();
        ikony_ << l;
    }

    // The series: the points made on the worker taken whole, else each written once from the
    // chart table.
    const std::vector<double> klucze = gotowe ? std::vector<double>() : kluczeWykresu(wykres_);
    for (int s = 0; s < kLiczbaSerii; ++s) {
        if (gotowe)
            serie_[size_t(s)]->setData((*gotowe)[size_t(s)]);
        else
            wpiszPunkty(*serie_[size_t(s)]->data(), klucze, wartosciSerii(wykres_, s, uklad_));
    }

    // Undo any zoom.
    const std::vector<double>& czasy = wykres_.kolumna(P_SAMPLE_DT);
    // Milliseconds become seconds, and the range covers at least one minute: samples from 10000 to
    // 40000 ms give 10 to 70 s. It also keeps a single sample from producing a range of zero
    // width. With no samples the range is left alone.
    if (!czasy.empty())
        wykres1_->xAxis->setRange(czasy.front() / 1000.0, std::max(czasy.back() / 1000.0, czasy.front() / 1000.0 + 60));
    // Passes false to skip the replot, which is left to the callers of BudujWykres.
    UstawWidocznoscSerii(false);
}

// The model is reloaded first, because hiding and sizing address columns by their new index.
void TFormWykres::UstawKolumnyProbekWykresu()
{
    const QList<KolumnaProbek> k = kolumnyTabeliWykresu(typ_, sterownik_, zamiana_, paster_);
    model_->przeladuj(k);
    for (int c = 0; c < k.size(); ++c) {
        tabela_->setColumnHidden(c, !k[c].widoczna);
        tabela_->setColumnWidth(c, k[c].szerokosc);
    }
}

// The bare check box states, including rows the layout hides. FormClose saves these, so a choice
// for a channel absent from this device is kept for another one.
std::array<bool, kLiczbaWierszyKanalow> TFormWykres::zaznaczeniaWierszy() const
{
    std::array<bool, kLiczbaWierszyKanalow> z{};
    for (int i = 0; i < kLiczbaWierszyKanalow; ++i)
        z[size_t(i)] = zaznaczenia_[size_t(i)]->isChecked();
    return z;
}

// The states that matter for drawing: a checked row hidden by the layout counts as false here,
// though true in zaznaczeniaWierszy.
std::array<bool, kLiczbaWierszyKanalow> TFormWykres::flagiWierszy() const
{
    std::array<bool, kLiczbaWierszyKanalow> f{};
    for (int i = 0; i < kLiczbaWierszyKanalow; ++i)
        f[size_t(i)] = uklad_.wierszWidoczny[size_t(i)] && zaznaczenia_[size_t(i)]->isChecked();
    return f;
}

// Turns row flags into series visibility, which also depends on the device type.
void TFormWykres::UstawWidocznoscSerii(bool odswiez)
{
    const auto s = widocznoscSerii(flagiWierszy(), typ_);
    for (int i = 0; i < kLiczbaSerii; ++i)
        serie_[size_t(i)]->setVisible(s[size_t(i)]);
    // Follows the visibility change because ustawPunkty skips hidden series; one just made visible
    // gets its point style here.
    ustawPunkty();
    if (odswiez)
        wykres1_->replot();
}

void TFormWykres::UstawNazwyKanalow()
{
    // The controller's row came with the chart's read (a cancelled read leaves the default names).
    const auto p = podpisyWierszy(typ_, sterownik_);
    // Stops at row 12; the rows after it keep the text given in zbudujNaglowek.
    for (int i = 0; i < 13; ++i)
        podpisy_[size_t(i)]->setText(p[size_t(i)]);
}

// Reads the settings file again and applies it to splitter, axes, grids, switches and background.
// Called on opening and after the settings dialog is confirmed; neither the samples nor the
// channel names are touched.
void TFormWykres::ZastosujUstawieniaWykresu()
{
    const int poprzedniaGrubosc = ust_.gruboscLinii;
    const ini::IniFile ini(plikIni);
    ust_ = CzytajUstawieniaWykresu(ini);
    // Just the panel sizes are refreshed. The line widths in stan_ may have been edited through
    // Image7Click and are not written until the window closes, so replacing the whole state would
    // lose them.
    stan_.wysokoscPanelu = czytajStanOknaWykresu(ini).wysokoscPanelu;
    stan_.szerokoscPanelu = czytajStanOknaWykresu(ini).szerokoscPanelu;
    const int wysokosc = std::max(40, stan_.wysokoscPanelu);
    // The table gets at least 40 pixels and the chart at least 100. With a splitter 700 high and a
    // saved height of 200 the sizes are 500 and 200.
    podzial_->setSizes({std::max(100, podzial_->height() - wysokosc), wysokosc});
    wykres1_->yAxis->setRange(ust_.tempOd, ust_.tempDo);
    wykres1_->yAxis2->setRange(ust_.wilgOd, ust_.wilgDo);
    wykres1_->yAxis2->grid()->setVisible(ust_.siatkaWilg);
    wykres1_->yAxis->grid()->setVisible(ust_.siatkaTemp);
    wykres1_->xAxis->grid()->setVisible(ust_.siatkaCzasu);
    ustawPrzelacznik("ImgPunktyPomiar", ust_.punkty);
    ustawPrzelacznik("ImgWskaznik", ust_.kursor);
    ustawPrzelacznik("img3d", ust_.widok3D);
    ustawPrzelacznik("ImgFazy", ust_.linieFaz);
    ustawPrzelacznik("ImgCykle", ust_.linieCykli);
    // The common width is applied when it has changed; doing it each time would wipe out the
    // widths set for single channels.
    if (ust_.gruboscLinii != poprzedniaGrubosc)
        for (int s : {Series1, Series2, Series5, Series6, Series7}) {
            QPen pen = serie_[size_t(s)]->pen();
            pen.setWidth(ust_.gruboscLinii);
            serie_[size_t(s)]->setPen(pen);
        }
    wykres1_->axisRect()->setBackground(kolorWindows(ust_.kolorTla));
    wykres1_->setBackground(kolorWindows(ust_.kolorTla));
}

// Gives each series the width stored for its channel row. Dotted series and those without a row
// keep their pen. The clamp turns a stored 0 into 1 and a 9 into 5.
void TFormWykres::UstawGruboscLinii()
{
    for (int s = 0; s < kLiczbaSerii; ++s) {
        const OpisSerii& o = opisySerii()[size_t(s)];
        if (o.kropkowana || o.wiersz < 0)
            continue;
        QPen pen = serie_[size_t(s)]->pen();
        pen.setWidth(std::clamp(stan_.grubosci[size_t(o.wiersz)], 1, 5));
        serie_[size_t(s)]->setPen(pen);
    }
    wykres1_->replot();
}

void TFormWykres::ustawPrzelacznik(const char* nazwa, bool stan)
{
    if (QToolButton* b = przycisk(nazwa))
        b->setChecked(stan);
}

// A name that is not found counts as switched off.
bool TFormWykres::przelacznik(const char* nazwa) const
{
    const QToolButton* b = przycisk(nazwa);
    return b && b->isChecked();
}

void TFormWykres::przelaczPunkty()
{
    ustawPunkty();
    wykres1_->replot();
}

// Shows or removes the measuring points. The loop relies on Series1 to Series8 being consecutive,
// and it passes over hidden series, which are handled when UstawWidocznoscSerii shows them.
void TFormWykres::ustawPunkty()
{
    const bool punkty = przelacznik("ImgPunktyPomiar");
    for (int s = Series1; s <= Series8; ++s)
        if (serie_[size_t(s)]->visible())
            serie_[size_t(s)]->setScatterStyle(punkty ? QCPScatterStyle(QCPScatterStyle::ssDisc, 4)
                                                      : QCPScatterStyle(QCPScatterStyle::ssNone));
}

void TFormWykres::przelacz3D()
{
    wykres1_->trojwymiar = przelacznik("img3d");
    wykres1_->replot();
}

// Paints the marks over the finished plot and moves the alarm icons. As it runs at painting time,
// the marks follow the current axis range without being part of the plot.
void TFormWykres::RysujZnaczniki(QPainter& p)
{
    if (!gotowy_)
        return;
    // From here on the axis pixels are valid and mouse moves are accepted.
    pierwszeMalowanie_ = false;
    const QRect obszar = wykres1_->axisRect()->rect();
    const int gora = obszar.top();
    const int dol = obszar.bottom();
    const int prawa = obszar.right();
    p.setPen(QPen(Qt::black, 1));
    const int h = p.fontMetrics().height();
    // Turns a time in axis seconds into a whole pixel column.
    const auto x = [this](double czas) { return int(std::lround(wykres1_->xAxis->coordToPixel(czas))); };
    if (przelacznik("ImgCykle"))
        for (const PoczatekCyklu& c : std::as_const(znaczniki_.cykle)) {
            const int xc = x(c.czas);
            // The line runs below the axis past the time labels. With a text height of 15 it ends
            // 68 pixels under the axis rectangle, within the 72 the constructor reserves at that
            // height.
            LiniaNaWykresie(p, xc, dol + 4 * h + 8, xc, gora, kolorWindows(ust_.kolorCyklu));
            TekstNaWykresie(p, xc + 2, dol + h + 6, prawa,
                            c.rzeczywistyCzas + QLatin1Char('(') + c.zadanyCzas + QLatin1Char(')'));
        }
    if (przelacznik("ImgFazy")) {
        QFont arial(QStringLiteral("Arial"));
        arial.setPixelSize(9);
        int k = 0;
        for (const PoczatekFazy& f : std::as_const(znaczniki_.fazy)) {
            p.setFont(QFont());
            const int xf = x(f.czas);
            // Phase names are staggered downwards so that close phases do not overprint. With the
            // top at 8 and a text height of 15 they start at 8, 25, 42 and so on, returning to the
            // top when the next would fall below the chart.
            int y = gora + (h + 2) * k;
            if (y > dol) {
                k = 0;
                y = gora;
            }
            LiniaNaWykresie(p, xf, dol, xf, gora, kolorWindows(ust_.kolorFazy));
            p.setFont(arial);
            p.setPen(kolorWindows(ust_.kolorNazwyFazy));
            TekstNaWykresie(p, xf + 1, y, prawa, f.nazwa);
            ++k;
        }
        p.setFont(QFont());
    }
    // The alarm icons, centred on their time on the strip under the chart.
    const int przesuniecie = wykres1_->mapTo(this, QPoint(0, 0)).x() - pasekAlarmow_->mapTo(this, QPoint(0, 0)).x();
    for (int i = 0; i < ikony_.size() && i < znaczniki_.alarmy.size(); ++i) {
        QLabel* l = ikony_[i];
        // Half the icon's width is taken off to centre it: a time at pixel 300 with no shift puts
        // a 16 pixel icon at 292.
        l->move(x(znaczniki_.alarmy[i].czas) + przesuniecie - l->width() / 2, 2);
        l->show();
    }
    // The cursor line.
    if (kursorX_) {
        // Yellow in XOR mode: seen on any background.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.setPen(QPen(QColor(255, 255, 0), 1));
        p.drawLine(*kursorX_, gora, *kursorX_, dol);
        // Restored so that later drawing with this painter is not done in XOR.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
}

// Moves the cursor line and selects the matching row in the table. Ignored while data is loading,
// with the cursor switch off, or before the first painting.
void TFormWykres::DBChart1MouseMove(const QPoint& punkt)
{
    if (!gotowy_ || !przelacznik("ImgWskaznik") || pierwszeMalowanie_)
        return;
    // Outside the axis rectangle the line disappears.
    kursorX_.reset();
    if (wykres1_->axisRect()->rect().contains(punkt))
        kursorX_ = punkt.x();
    wykres1_->update();
    // The time is snapped to the chart's samples within the visible range, and only while the
    // first series is shown. Otherwise, or when nothing is found, the last snapped time stays in
    // force.
    if (serie_[Series1]->visible()) {
        const QCPRange zakres = wykres1_->xAxis->range();
        if (const auto t
            = przyciagnijCzas(wykres_, wykres1_->xAxis->pixelToCoord(punkt.x()), zakres.lower, zakres.upper))
            czasKursora_ = t;
    }
    if (!czasKursora_ || wszystkie_.liczba() == 0)
        return;
    const int r = wierszCzasu(wszystkie_, *czasKursora_);
    // Keeps the column the user is in; with no current cell the column is -1 and becomes 0.
    const QModelIndex i = model_->index(r, std::max(0, tabela_->currentIndex().column()));
    // This changes the current cell and so runs DataSource2DataChange, which marks the row.
    tabela_->setCurrentIndex(i);
    tabela_->scrollTo(i, QAbstractItemView::PositionAtCenter);
}

void TFormWykres::DataSource2DataChange()
{
    if (!gotowy_)
        return;
    const QModelIndex i = tabela_->currentIndex();
    // The row is passed on by its ID_DATA value, not by its row number.
    if (i.isValid())
        model_->ustawBiezacy(wszystkie_.liczba(P_ID_DATA, i.row()));
}

// Edits the line widths on a copy, so cancelling leaves stan_ as it was. Accepted widths are
// applied at once and reach the settings file in FormClose.
void TFormWykres::Image7Click()
{
    TGruboscLinii g;
    for (int i = 0; i < 13; ++i) {
        auto& w = g.wiersze[size_t(i)];
        w.podpis = podpisy_[size_t(i)]->text();
        w.grubosc = stan_.grubosci[size_t(i)];
        w.kolor = kolorWiersza(i, uklad_.kolorKomory);
        w.widoczny = uklad_.wierszWidoczny[size_t(i)];
    }
    if (!Tfgrubosclinii::EdytujGruboscLinii(g, this))
        return;
    for (int i = 0; i < 13; ++i)
        stan_.grubosci[size_t(i)] = g.wiersze[size_t(i)].grubosc;
    UstawGruboscLinii();
}

// The dialog works on the settings file itself, hence the fresh read after it is accepted.
// Cancelling changes nothing in the chart.
void TFormWykres::BitBtn1Click()
{
    if (!TFUstawieniawykresu::PokazUstawieniaWykresu(plikIni, this))
        return;
    ZastosujUstawieniaWykresu();
    wykres1_->replot();
}

// Saves the state of the window. In view-only mode nothing is written.
void TFormWykres::FormClose()
{
    if (processSettings().TylkoPodglad)
        return;
    ini::IniFile ini(plikIni);
    // Starts from the settings in force and replaces the four switches that the toolbar may have
    // changed since they were read.
    UstawieniaWykresu u = ust_;
    u.punkty = przelacznik("ImgPunktyPomiar");
    u.kursor = przelacznik("ImgWskaznik");
    u.linieFaz = przelacznik("ImgFazy");
    u.linieCykli = przelacznik("ImgCykle");
    StanOknaWykresu s = stan_;
    // Takes the height as the user left the splitter, for the next opening to restore.
    s.wysokoscPanelu = panelProbek_->height();
    zapiszPrzyZamknieciu(ini, u, s, zaznaczeniaWierszy());  // a write failure is ignored
}

// Accepting, rejecting and closing the dialog all end here, so the state is saved on each of these
// ways. Saving comes before the base class hides the window, and lowering the flag stops late
// paint and mouse events from using the data.
void TFormWykres::done(int r)
{
    FormClose();
    gotowy_ = false;
    QDialog::done(r);
}

}  // namespace vyx
