/*
 * Runs the process browser: a tree of years and months on the left, and on the right a year view,
 * a month view and day pages that share one grid cell and are switched by visibility. The first
 * showEvent schedules start, which makes the month frames and the tree; after that
 * PokazWybranyWezel serves the tree and WybranoDzien the clicks on days. Reads go through
 * odczyty_, and przeczytano sorts their outcomes. Several steps process events in the middle of
 * their work, so wTrakcie_ keeps a second choice from starting inside the first.
 */
#include "vyx/history/TfprocesBrowser.h"

#include <algorithm>

#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "common/prompt/Prompt.h"
#include "vyx/core/background/DatabaseWorker.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/catalog/TextRoutines.h"
#include "vyx/history/TfMiesiac.h"

namespace vyx {

namespace {

// Tree node data: kind (1 year, 2 month), number, year of a month.
constexpr int kRodzaj = Qt::UserRole;
constexpr int kNumer = Qt::UserRole + 1;
constexpr int kRok = Qt::UserRole + 2;

// The four pictures of the tree: year, selected year, month, selected month.
QIcon obrazek(bool rok, bool wybrany)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QColor(60, 60, 60));
    g.setBrush(rok ? (wybrany ? QColor(0xF0, 0xA0, 0x30) : QColor(0xC0, 0x90, 0x50))
                   : (wybrany ? QColor(0x40, 0x90, 0xE0) : QColor(0xA0, 0xC0, 0xE0)));
    g.drawRect(1, 2, 13, 12);
    g.setBrush(Qt::white);
    g.drawRect(3, 6, 9, 6);
    return QIcon(p);
}

// The palette colour alone would not show on a plain child widget; autoFillBackground makes Qt
// paint it.
void kolor(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void zerujPaski(QScrollArea* a)
{
    a->horizontalScrollBar()->setValue(0);
    a->verticalScrollBar()->setValue(0);
}

}  // namespace

// odczyty_ takes the worker that watek_ owns, and members are initialised in the order of their
// declaration, so watek_ has to stay declared ahead of odczyty_.
TfprocesBrowser::TfprocesBrowser(Tdm1& dm, std::function<void(int)> otworzProces, const UstawieniaWykresu& ustawienia,
                                 QWidget* parent)
    : QDialog(parent)
    , otworzProces_(std::move(otworzProces))
    , ustawienia_(ustawienia)
    , watek_(std::make_unique<DatabaseWorker>(dm.config()))
    , odczyty_(*watek_)
{
    setObjectName(QStringLiteral("fprocesBrowser"));
    setWindowTitle(tr("Процесы"));
    setWindowState(Qt::WindowMaximized);
    setSizeGripEnabled(true);
    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    auto* podzial = new QSplitter(this);
    uklad->addWidget(podzial);

    drzewo_ = new QTreeWidget(podzial);
    drzewo_->setObjectName(QStringLiteral("TreeView1"));
    drzewo_->setHeaderHidden(true);
    drzewo_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    drzewo_->setMinimumWidth(180);
    // The first signal covers keyboard moves, the second a click on the node that is already
    // current, such as going back from a day page. When one click raises both, the second call
    // finds the same node and just shows its view.
    connect(drzewo_, &QTreeWidget::currentItemChanged, this, [this] { PokazWybranyWezel(); });
    connect(drzewo_, &QTreeWidget::itemClicked, this, [this] { PokazWybranyWezel(); });

    prawy_ = new QWidget(podzial);
    prawy_->setObjectName(QStringLiteral("PanelPrawy"));
    kolor(prawy_, Qt::white);
    auto* siatka = new QGridLayout(prawy_);
    siatka->setContentsMargins(0, 0, 0, 0);
    podzial->setStretchFactor(1, 1);
    podzial->setSizes({220, 1200});

    rok_ = new QScrollArea(prawy_);
    rok_->setObjectName(QStringLiteral("ScrollBoxRok"));
    rok_->setFrameShape(QFrame::NoFrame);
    // This area is not widget-resizable: ulozMiesiaceRoku gives the content a fixed size, and the
    // scroll range follows from it. The month area below is resizable, so its large frame can be
    // centred.
    rokWnetrze_ = new QWidget;
    kolor(rokWnetrze_, Qt::white);
    rok_->setWidget(rokWnetrze_);
    kolor(rok_->viewport(), Qt::white);
    rok_->setVisible(false);
    siatka->addWidget(rok_, 0, 0);

    miesiac_ = new QScrollArea(prawy_);
    miesiac_->setObjectName(QStringLiteral("ScrollBoxMiesiac"));
    miesiac_->setFrameShape(QFrame::NoFrame);
    miesiac_->setWidgetResizable(true);
    miesiac_->setVisible(false);
    siatka->addWidget(miesiac_, 0, 0);

    animacja_ = new QProgressBar(prawy_);
    animacja_->setObjectName(QStringLiteral("Animacja"));
    // A range of 0 to 0 turns the bar into a busy indicator without a percentage.
    animacja_->setRange(0, 0);
    animacja_->setFixedWidth(200);
    animacja_->setTextVisible(false);
    animacja_->setVisible(false);
    siatka->addWidget(animacja_, 0, 0, Qt::AlignCenter);

    // Installed on the application to see wheel events for all widgets of the dialog. It comes
    // last because eventFilter uses rok_ with the first event it gets.
    qApp->installEventFilter(this);
}

TfprocesBrowser::~TfprocesBrowser()
{
    qApp->removeEventFilter(this);
    // Deletes the page records handed over by ZbudujStroneDnia. Their widgets are children of
    // prawy_ and are destroyed by Qt with it.
    qDeleteAll(strony_);
}

void TfprocesBrowser::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The dialog can be shown more than once, while the frames and the tree must be made a single
    // time.
    if (wystartowal_)
        return;
    wystartowal_ = true;
    rok_->setVisible(false);
    miesiac_->setVisible(false);
    QTimer::singleShot(100, this, &TfprocesBrowser::start);
}

void TfprocesBrowser::start()
{
    // The large frame, centred in the month view when the view is larger.
    auto* wnetrze = new QWidget;
    auto* g = new QGridLayout(wnetrze);
    g->setContentsMargins(0, 0, 0, 0);
    // duzy_ has to exist before ZbudujDrzewo runs, since PokazWybranyWezel does nothing while it
    // is null.
    duzy_ = new Tfmiesiacduzy(wnetrze);
    g->addWidget(duzy_, 0, 0, Qt::AlignCenter);
    miesiac_->setWidget(wnetrze);
    connect(duzy_, &Tfmiesiacduzy::NAcisnietyDzien, this, &TfprocesBrowser::WybranoDzien);
    zerujPaski(rok_);
    for (int m = 1; m <= 12; ++m) {
        auto* f = new TfMiesiac(rokWnetrze_);
        f->setObjectName(QStringLiteral("miesiac%1").arg(m));
        connect(f, &TfMiesiac::NAcisnietyDzien, this, &TfprocesBrowser::WybranoDzien);
        male_[m - 1] = f;
    }
    ulozMiesiaceRoku();
    try {
        ZbudujDrzewo();
    } catch (const std::exception& e) {
        ui::prompt().message(ui::MessageIcon::Error, QString(), QString::fromUtf8(e.what()));
    }
    // The browser opens on the month of the newest process, until the user moves on.
    naNajnowszym_ = true;
    // ZbudujDrzewo goes through PokazWybranyWezel, which clears the flag, so it can be set only
    // after that. Later layouts then repeat the scroll until the user picks a node or turns the
    // wheel in the year view.
    pokazNajnowszyMiesiac();
}

void TfprocesBrowser::pokazNajnowszyMiesiac()
{
    const QDate najnowszy = najnowszy_;
    // Acts only while the year view shows the year of the newest process. With three columns,
    // August is in the third row at y = 10 + 2 * 277 = 564, and less the 10 of January the bar
    // goes to 554.
    if (naNajnowszym_ && najnowszy.isValid() && rok_->isVisible() && rokWidoku_ == najnowszy.year())
        // Its row at the top of the view (as far as the view scrolls).
        rok_->verticalScrollBar()->setValue(male_[najnowszy.month() - 1]->y() - male_[0]->y());
}

// Also called by eventFilter for each resize of the year viewport, which can happen before start
// has made the frames; there is nothing to place then.
void TfprocesBrowser::ulozMiesiaceRoku()
{
    // The twelve small frames three to a row, fewer where the view is narrower: the view
    // scrolls down, never sideways.
    if (!male_[0])
        return;
    constexpr int kOdstep = 10;
    const QSize krok = male_[0]->size() + QSize(kOdstep, kOdstep);
    // Measures the whole area and always sets the scroll bar's width aside. Using the viewport's
    // width would let the bar's own appearance change the column count and set off another layout.
    const int miejsce
        = rok_->width() - 2 * rok_->frameWidth() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, rok_);
    // A frame with its gap is 341 wide. A usable width of 1000 gives 990 / 341 = 2 columns, three
    // need 1033, and a very narrow view still gets one.
    const int kolumny = std::clamp((miejsce - kOdstep) / krok.width(), 1, 3);
    for (int m = 0; m < 12; ++m)
        male_[m]->move(kOdstep + m % kolumny * krok.width(), kOdstep + m / kolumny * krok.height());
    // Rounds up: 3, 2 and 1 columns give 4, 6 and 12 rows.
    const int rzedy = (12 + kolumny - 1) / kolumny;
    rokWnetrze_->setFixedSize(kOdstep + kolumny * krok.width(), kOdstep + rzedy * krok.height());
    pokazNajnowszyMiesiac();
}

// Reduces a read to three results: false when cancelled, an exception when it failed, true when
// the data can be used. Callers must leave their view alone on false and catch the exception.
bool TfprocesBrowser::przeczytano(const DatabaseWorker::Outcome& o)
{
    if (o.cancelled)
        return false;
    if (!o.done)
        throw db::Error(o.error);
    return true;
}

void TfprocesBrowser::ZbudujDrzewo()
{
    QList<int> lata;
    QDate najnowszy;
    if (!przeczytano(odczyty_.lata(lata, najnowszy)))
        return;  // cancelled: the tree stays empty
    najnowszy_ = najnowszy;
    // clear and setCurrentItem would otherwise raise currentItemChanged and load views halfway
    // through the build. The explicit call at the end loads the selected node once.
    const QSignalBlocker blokada(drzewo_);
    drzewo_->clear();
    for (int r : std::as_const(lata)) {
        auto* w = new QTreeWidgetItem(drzewo_, {QString::number(r)});
        w->setData(0, kRodzaj, 1);
        w->setData(0, kNumer, r);
        // Year nodes carry 0 here, so the three values together identify a node when
        // PokazWybranyWezel compares them with the last one.
        w->setData(0, kRok, 0);
        QIcon ikona = obrazek(true, false);
        ikona.addPixmap(obrazek(true, true).pixmap(16), QIcon::Selected);
        w->setIcon(0, ikona);
        for (int m = 1; m <= 12; ++m) {
            auto* d = new QTreeWidgetItem(w, {QString::number(m) + QStringLiteral(" - ") + MonthName(m)});
            d->setData(0, kRodzaj, 2);
            d->setData(0, kNumer, m);
            d->setData(0, kRok, r);
            QIcon im = obrazek(false, false);
            im.addPixmap(obrazek(false, true).pixmap(16), QIcon::Selected);
            d->setIcon(0, im);
        }
    }
    if (drzewo_->topLevelItemCount() > 0)
        drzewo_->setCurrentItem(drzewo_->topLevelItem(0));
    PokazWybranyWezel();
}

// Processes events so that the bar keeps moving. User input is delivered here too, which is why
// callers hold wTrakcie_ during the wait.
void TfprocesBrowser::czekaj(const QElapsedTimer& animacja)
{
    // The wait animation shows at least 200 ms.
    while (animacja.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void TfprocesBrowser::PokazWybranyWezel()
{
    if (wTrakcie_ || !duzy_)
        return;
    naNajnowszym_ = false;
    wTrakcie_ = true;
    drzewo_->setEnabled(false);
    // The destructor restores the tree, the focus and the flag on each way out, including the
    // early returns for a missing node or a cancelled read.
    struct Koniec {
        TfprocesBrowser& b;
        ~Koniec()
        {
            b.animacja_->setVisible(false);
            b.drzewo_->setEnabled(true);
            b.drzewo_->setFocus();
            b.wTrakcie_ = false;
        }
    } koniec{*this};
    QTreeWidgetItem* w = drzewo_->currentItem();
    if (!w)
        return;
    for (StronaDnia* s : strony_)
        s->strona->setVisible(false);
    const int rodzaj = w->data(0, kRodzaj).toInt();
    const int numer = w->data(0, kNumer).toInt();
    const int rokW = w->data(0, kRok).toInt();
    // After a day page rodzaj_ is 3, so even the node chosen before counts as changed and its view
    // is brought back.
    if (rodzaj != rodzaj_ || numer != numer_ || rokW != rokWezla_) {
        animacja_->setVisible(true);
        animacja_->raise();
        QCoreApplication::processEvents();
        QElapsedTimer animacja;
        animacja.start();
        try {
            // What the view shows is read first: a cancel leaves the view before as it was,
            // and the node is read again when chosen again.
            if (rodzaj == 1) {
                QVector<QVector<int>> liczby;
                // rokWidoku_ names the year whose counts the small frames already hold. Coming
                // back to it from a month or a day page needs no new read.
                if (rokWidoku_ != numer && !przeczytano(odczyty_.liczbyRoku(numer, liczby)))
                    return;
                zerujPaski(rok_);
                kolor(prawy_, Qt::white);
                miesiac_->setVisible(false);
                if (rokWidoku_ != numer) {
                    rok_->setVisible(false);
                    for (int m = 1; m <= 12; ++m)
                        male_[m - 1]->WypelnijMiesiac(numer, m, liczby[m - 1]);
                }
                czekaj(animacja);
                rok_->setVisible(true);
                // Recorded only after the frames were filled; a failed or cancelled read leaves
                // the old value and so does not pass for a loaded year.
                rokWidoku_ = numer;
            } else if (rodzaj == 2) {
                QVector<DzienKalendarza> dni;
                // Month and year form one key: March 2024 is 3 + 100 * 2024 = 202403. Months stay
                // below 100, so two different months cannot share a key.
                const bool nowy = miesiacWidoku_ != numer + 100 * rokW;
                if (nowy && !przeczytano(odczyty_.dniMiesiaca(rokW, numer, dni)))
                    return;
                zerujPaski(miesiac_);
                kolor(prawy_, kolorPory(numer));
                rok_->setVisible(false);
                if (nowy) {
                    miesiac_->setVisible(false);
                    duzy_->WypelnijMiesiacDuzy(rokW, numer, dni);
                }
                // The content widget and the viewport around it both paint a background, so both
                // take the season colour.
                kolor(miesiac_->widget(), kolorPory(numer));
                kolor(miesiac_->viewport(), kolorPory(numer));
                czekaj(animacja);
                miesiac_->setVisible(true);
                miesiacWidoku_ = numer + 100 * rokW;
            }
        } catch (const std::exception& e) {
            ui::prompt().message(ui::MessageIcon::Error, QString(), QString::fromUtf8(e.what()));
        }
    } else if (rodzaj == 1) {
        rok_->setVisible(true);
    } else if (rodzaj == 2) {
        miesiac_->setVisible(true);
    }
    rodzaj_ = rodzaj;
    numer_ = numer;
    rokWezla_ = rokW;
}

// A day opened before is shown again from its finished page without a read, so its cards stay as
// they were when first built. A new day is read first, and the views are hidden only after the
// read has succeeded.
void TfprocesBrowser::WybranoDzien(QObject*, int rok, int miesiac, int dzien)
{
    if (wTrakcie_)
        return;
    const QDate data(rok, miesiac, dzien);
    StronaDnia* jest = nullptr;
    for (StronaDnia* s : strony_)
        if (s->data == data)
            jest = s;
    if (jest) {
        rok_->setVisible(false);
        miesiac_->setVisible(false);
        kolor(prawy_, kolorPory(miesiac));
        zerujPaski(jest->pole);
        pokazStrone(jest);
        // 3 matches no tree node, which makes the next choice in the tree switch views, and it
        // tells eventFilter to send the wheel to the day page.
        rodzaj_ = 3;
        return;
    }
    // The day's cards are read on the worker while the window waits; the view stays until then.
    wTrakcie_ = true;
    // The guard also covers ZbudujStroneDnia, which processes events while the page is still being
    // built.
    const auto koniec = qScopeGuard([this] { wTrakcie_ = false; });
    QList<KartaProcesu> karty;
    try {
        if (!przeczytano(odczyty_.karty(data, karty)))
            return;  // cancelled: the view before stays
    } catch (const std::exception& e) {
        ui::prompt().message(ui::MessageIcon::Error, QString(), QString::fromUtf8(e.what()));
        return;
    }
    rok_->setVisible(false);
    miesiac_->setVisible(false);
    ZbudujStroneDnia(data, karty);
    rodzaj_ = 3;
}

// The page must already be in strony_, because the loop both shows it and hides the others.
// biezaca_ is the page the wheel scrolls.
void TfprocesBrowser::pokazStrone(StronaDnia* s)
{
    for (StronaDnia* inna : strony_)
        inna->strona->setVisible(inna == s);
    s->strona->raise();
    biezaca_ = s;
}

void TfprocesBrowser::ZbudujStroneDnia(const QDate& data, const QList<KartaProcesu>& karty)
{
    const int miesiac = data.month();
    auto s = std::make_unique<StronaDnia>();
    s->data = data;
    // Until the cards are started, a tab click delivered by the processEvents call below must not
    // rearrange them; FiltrujRamkiDnia returns while this is set.
    s->budowana = true;
    s->strona = new QWidget(prawy_);
    s->strona->setObjectName(QStringLiteral("Dzien%1").arg(s->data.toString(Qt::ISODate)));
    s->strona->setVisible(false);
    // The box fills the page; the header and the tabs lie over its top, above the cards.
    auto* siatka = new QGridLayout(s->strona);
    siatka->setContentsMargins(0, 0, 0, 0);
    s->pole = new QScrollArea(s->strona);
    s->pole->setObjectName(QStringLiteral("Pole"));
    s->pole->setFrameShape(QFrame::NoFrame);
    s->wnetrze = new QWidget;
    kolor(s->wnetrze, kolorPory(miesiac));
    s->pole->setWidget(s->wnetrze);
    kolor(s->pole->viewport(), kolorPory(miesiac));
    siatka->addWidget(s->pole, 0, 0);
    auto* gora = new QWidget(s->strona);
    auto* v = new QVBoxLayout(gora);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    s->naglowek = new QLabel(QLocale().toString(s->data, QLocale::ShortFormat), gora);
    s->naglowek->setObjectName(QStringLiteral("Naglowek"));
    s->naglowek->setFixedHeight(38);
    s->naglowek->setAlignment(Qt::AlignCenter);
    s->naglowek->setFrameShape(QFrame::Panel);
    s->naglowek->setFrameShadow(QFrame::Sunken);
    QFont f(QStringLiteral("Arial"), 16);
    f.setBold(true);
    s->naglowek->setFont(f);
    kolor(s->naglowek, kolorNaglowkaDnia());
    v->addWidget(s->naglowek);
    s->zakladki = new QTabBar(gora);
    s->zakladki->setObjectName(QStringLiteral("Zakladki"));
    s->zakladki->setFixedHeight(25);
    s->zakladki->setExpanding(false);
    s->zakladki->setProperty("tag", s->data.toJulianDay());
    s->zakladki->addTab(tr("Все"));
    kolor(s->zakladki, kolorPory(miesiac));
    v->addWidget(s->zakladki);
    kolor(gora, kolorPory(miesiac));
    siatka->addWidget(gora, 0, 0, Qt::AlignTop);
    gora->raise();
    static_cast<QGridLayout*>(prawy_->layout())->addWidget(s->strona, 0, 0);
    kolor(prawy_, kolorPory(miesiac));

    // Leaves room for at least one card and 20 pixels, however narrow the panel is.
    const int szerokosc = std::max(prawy_->width(), UkladKart::kSzerokosc + 20);
    UkladKart uklad(szerokosc);
    QPoint dol(0, 0);
    for (const KartaProcesu& k : karty) {
        auto* r = new Tframeproces(k, *watek_, s->wnetrze);
        r->setObjectName(QStringLiteral("proces%1%2").arg(k.idProces).arg(QRandomGenerator::global()->bounded(1000)));
        r->setProperty("tag", k.idProces);
        bool jestZakladka = false;
        // Index 0 is the tab for all cards and is skipped, so a controller whose name equals its
        // caption still gets its own tab. Controllers A, B, A give two tabs after the first.
        for (int i = 0; i < s->zakladki->count(); ++i)
            jestZakladka |= i > 0 && s->zakladki->tabText(i) == k.sterownik;
        if (!jestZakladka)
            s->zakladki->addTab(k.sterownik);
        const QPoint p = uklad.nastepny();
        r->move(p);
        // The width takes the furthest right edge, but the height takes the last card's bottom
        // edge, which relies on nastepny handing out places from top to bottom.
        dol = QPoint(std::max(dol.x(), p.x() + UkladKart::kSzerokosc), p.y() + UkladKart::kWysokosc);
        s->ramki << r;
    }
    // A day without cards leaves dol at 0, 0, and the content becomes 100 by 10.
    s->wnetrze->resize(std::max(dol.x() + 10, 100), dol.y() + 10);
    StronaDnia* strona = s.get();
    // Connected after the tabs were added, since adding the first tab to a QTabBar already emits
    // currentChanged.
    connect(s->zakladki, &QTabBar::currentChanged, this, [this, strona](int i) { FiltrujRamkiDnia(strona, i); });
    // Ownership passes to strony_ here. The raw pointer was taken beforehand and stays valid for
    // the tab handler, because records are deleted only in the destructor.
    strony_ << s.release();
    pokazStrone(strona);
    // Lets the page appear before the cards start their load timers.
    QCoreApplication::processEvents();
    for (Tframeproces* r : strona->ramki) {
        r->UruchomRamkeProcesu(ustawienia_);
        connect(r, &Tframeproces::NAcisnietyWykres, this, &TfprocesBrowser::OtworzProcesZRamki);
    }
    strona->budowana = false;
}

void TfprocesBrowser::FiltrujRamkiDnia(StronaDnia* s, int indeks)
{
    if (s->budowana)
        return;
    zerujPaski(s->pole);
    const QString wybrana = s->zakladki->tabText(indeks);
    const bool wszystkie = indeks == 0;
    // A fresh layout places the matching cards from the start, so hidden ones leave no gaps.
    // Choosing index 0 shows and places them all again in their original order.
    UkladKart uklad(std::max(prawy_->width(), UkladKart::kSzerokosc + 20));
    QPoint dol(0, 0);
    for (Tframeproces* r : s->ramki) {
        if (!wszystkie && r->karta().sterownik != wybrana) {
            r->setVisible(false);
            continue;
        }
        r->setVisible(true);
        r->raise();
        const QPoint p = uklad.nastepny();
        r->move(p);
        dol = QPoint(std::max(dol.x(), p.x() + UkladKart::kSzerokosc), p.y() + UkladKart::kWysokosc);
    }
    s->wnetrze->resize(std::max(dol.x() + 10, 100), dol.y() + 10);
}

void TfprocesBrowser::OtworzProcesZRamki(QObject*, int idProcesu)
{
    // Card clicks without a valid process number, or without a handler given to the browser, are
    // ignored.
    if (idProcesu <= 0 || !otworzProces_)
        return;
    otworzProces_(idProcesu);
}

bool TfprocesBrowser::eventFilter(QObject* o, QEvent* e)
{
    if (o == rok_->viewport() && e->type() == QEvent::Resize)
        ulozMiesiaceRoku();
    if (e->type() == QEvent::Wheel && o->isWidgetType()) {
        auto* kolko = static_cast<QWheelEvent*>(e);
        auto* w = static_cast<QWidget*>(o);
        // The filter sees the whole application, so wheel events of other windows go on unchanged.
        // Within this dialog the shown view scrolls wherever the pointer is, even over the tree.
        if (w->window() != this)
            return QDialog::eventFilter(o, e);
        QScrollArea* cel = nullptr;
        if (rok_->isVisible()) {
            cel = rok_;
            // Once the user scrolls, a later resize must not jump back to the newest month.
            naNajnowszym_ = false;
        } else if (rodzaj_ == 3 && biezaca_ && biezaca_->strona->isVisible())
            cel = biezaca_->pole;
        if (cel) {
            QScrollBar* pasek = cel->verticalScrollBar();
            // One usual wheel step of 120 moves the view by 120 pixels, and the bar limits the
            // value to its range. Returning true keeps the widget under the pointer from scrolling
            // as well.
            pasek->setValue(pasek->value() - kolko->angleDelta().y());
            return true;
        }
        if (miesiac_->isAncestorOf(w))
            return true;  // the month view does not scroll by wheel
    }
    return QDialog::eventFilter(o, e);
}

// Blocks until the browser is closed; otworzProces is therefore called while this dialog is still
// open.
void PokazPrzegladarkeProcesow(Tdm1& dm, std::function<void(int)> otworzProces, const UstawieniaWykresu& ustawienia,
                               QWidget* parent)
{
    TfprocesBrowser okno(dm, std::move(otworzProces), ustawienia, parent);
    okno.exec();
}

}  // namespace vyx
