/*
 * Collects the conditions for the process list and applies them to it. Wykonaj() drives it: it
 * refills the lists read from the database, runs the dialog, takes a snapshot of the controls with
 * ustawienia(), turns that into a query and applies it to lista_. The object keeps its controls
 * between calls, so refilling a list has to restore the user's earlier choice. The controller and
 * operator lists start with an extra row for no restriction, so their ids sit in IdSterownikow_
 * and IdOperatorow_ one position lower than the rows.
 */
#include "vyx/history/TFormFiltrProcesow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/ui/WindowPlacement.h"
#include "vyx/core/history/ProcessFilterChoices.h"
#include "vyx/core/history/ProcessList.h"
#include "vyx/history/TFPmocIdentyfikator.h"

namespace vyx {

namespace {

// A page of the advanced options: it asks for its whole height and is scrolled where the
// screen leaves the pages less room.
class StronaPrzewijana : public QScrollArea {
public:
    // The scroll area takes ownership of the page. Letting it resize the page makes the page fill
    // the width, which matters because the horizontal bar is off.
    explicit StronaPrzewijana(QWidget* strona)
    {
        setWidget(strona);
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    QSize sizeHint() const override
    {
        // QScrollArea limits its own hint to a modest size, so only the width is kept and the
        // height is taken from the page's content.
        QSize s = QScrollArea::sizeHint();
        s.setHeight(widget()->sizeHint().height() + 2 * frameWidth());
        return s;
    }
};

QSpinBox* liczba(QWidget* parent, const char* name)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    // QSpinBox stops at 99 by default, too low for process numbers; the upper end is the largest
    // int.
    s->setRange(0, 2147483647);
    return s;
}

}  // namespace

TFormFiltrProcesow::TFormFiltrProcesow(Tdm1& dm, ProcessList& lista, QWidget* parent)
    : QDialog(parent)
    , dm_(dm)
    , lista_(lista)
{
    setObjectName(QStringLiteral("FormFiltrProcesow"));
    setWindowTitle(tr("Фильтр"));
    setWindowFlag(Qt::Tool);
    auto* layout = new QVBoxLayout(this);

    cb_Zakres = new QCheckBox(tr("Выбор объема"), this);
    cb_Zakres->setObjectName(QStringLiteral("cb_Zakres"));
    cb_Zakres->setChecked(true);
    layout->addWidget(cb_Zakres);
    panelZakres_ = new QWidget(this);
    auto* zakres = new QGridLayout(panelZakres_);
    const QDate dzis = QDate::currentDate();
    // The default range runs from midnight two days ago to the coming midnight. Opened on the
    // 10th, it spans the 8th 00:00 to the 11th 00:00, so today is covered in full.
    dt_d1 = new QDateEdit(dzis.addDays(-2), panelZakres_);
    dt_d2 = new QDateEdit(dzis.addDays(1), panelZakres_);
    dt_t1 = new QTimeEdit(QTime(0, 0), panelZakres_);
    dt_t2 = new QTimeEdit(QTime(0, 0), panelZakres_);
    for (QDateEdit* d : {dt_d1, dt_d2}) {
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setCalendarPopup(true);
    }
    for (QTimeEdit* t : {dt_t1, dt_t2})
        t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    zakres->addWidget(new QLabel(tr("С"), panelZakres_), 0, 0);
    zakres->addWidget(dt_d1, 0, 1);
    zakres->addWidget(dt_t1, 0, 2);
    zakres->addWidget(new QLabel(tr("До"), panelZakres_), 1, 0);
    zakres->addWidget(dt_d2, 1, 1);
    zakres->addWidget(dt_t2, 1, 2);
    layout->addWidget(panelZakres_);
    connect(cb_Zakres, &QCheckBox::toggled, panelZakres_, &QWidget::setVisible);
    // Queued, so the size is worked out after the panel has been shown or hidden and the layout
    // has had a chance to notice. The other two panels do the same.
    connect(cb_Zakres, &QCheckBox::toggled, this, &TFormFiltrProcesow::dopasujRozmiar, Qt::QueuedConnection);

    auto* sterownik = new QHBoxLayout;
    sterownik->addWidget(new QLabel(tr("устройство управления"), this));
    co_sterownik = new QComboBox(this);
    co_sterownik->setObjectName(QStringLiteral("co_sterownik"));
    co_sterownik->setMinimumWidth(220);
    sterownik->addWidget(co_sterownik, 1);
    layout->addLayout(sterownik);

    cb_program = new QCheckBox(tr("Выбранная программа"), this);
    cb_program->setObjectName(QStringLiteral("cb_program"));
    layout->addWidget(cb_program);
    panelProgram_ = new QWidget(this);
    auto* program = new QHBoxLayout(panelProgram_);
    program->addWidget(new QLabel(tr("Номер программа"), panelProgram_));
    ie_program = liczba(panelProgram_, "ie_program");
    program->addWidget(ie_program);
    program->addStretch(1);
    // toggled is sent only on a change, so the state that matches an unticked box is set by hand.
    panelProgram_->setVisible(false);
    layout->addWidget(panelProgram_);
    connect(cb_program, &QCheckBox::toggled, panelProgram_, &QWidget::setVisible);
    connect(cb_program, &QCheckBox::toggled, this, &TFormFiltrProcesow::dopasujRozmiar, Qt::QueuedConnection);

    cb_numery = new QCheckBox(tr("Диапазон номеров процессов"), this);
    cb_numery->setObjectName(QStringLiteral("cb_numery"));
    layout->addWidget(cb_numery);
    panelNumery_ = new QWidget(this);
    auto* numery = new QHBoxLayout(panelNumery_);
    ie_nr1 = liczba(panelNumery_, "ie_nr1");
    ie_nr2 = liczba(panelNumery_, "ie_nr2");
    numery->addWidget(ie_nr1);
    numery->addWidget(ie_nr2);
    numery->addStretch(1);
    panelNumery_->setVisible(false);
    layout->addWidget(panelNumery_);
    connect(cb_numery, &QCheckBox::toggled, panelNumery_, &QWidget::setVisible);
    connect(cb_numery, &QCheckBox::toggled, this, &TFormFiltrProcesow::dopasujRozmiar, Qt::QueuedConnection);

    cb_opcje = new QCheckBox(tr("Расширенные"), this);
    cb_opcje->setObjectName(QStringLiteral("cb_opcje"));
    layout->addWidget(cb_opcje);
    strony = new QTabWidget(this);
    strony->setObjectName(QStringLiteral("PageControl1"));

    auto* ident = new QWidget;
    auto* siatka = new QGridLayout(ident);
    siatka->addWidget(new QLabel(tr("Виды идентификаторов"), ident), 0, 0);
    siatka->addWidget(new QLabel(tr("Значение"), ident), 0, 1);
    for (int n = 0; n < 12; ++n) {
        rodzaje[n] = new QComboBox(ident);
        rodzaje[n]->setObjectName(QStringLiteral("DBLookupComboBox%1").arg(n + 1));
        wartosci[n] = new QLineEdit(ident);
        wartosci[n]->setObjectName(QStringLiteral("Edit%1").arg(n + 1));
        wybory[n] = new QToolButton(ident);
        wybory[n]->setObjectName(QStringLiteral("SpeedButton%1").arg(n + 1));
        wybory[n]->setText(QStringLiteral("…"));
        // The button appears once a kind is chosen, as without one there is nothing to look up.
        wybory[n]->setVisible(false);
        siatka->addWidget(rodzaje[n], n + 1, 0);
        siatka->addWidget(wartosci[n], n + 1, 1);
        siatka->addWidget(wybory[n], n + 1, 2);
        connect(rodzaje[n], &QComboBox::currentIndexChanged, this, [this, n] { rodzajZmieniony(n); });
        connect(wybory[n], &QToolButton::clicked, this, [this, n] {
            const int rodzaj = rodzaje[n]->currentData().toInt();
            try {
                // A function set in wybierzIdentyfikator takes the place of the built-in dialog.
                const QString v
                    = wybierzIdentyfikator ? wybierzIdentyfikator(rodzaj) : WybierzIdentyfikator(dm_, rodzaj, this);
                if (!v.isEmpty())
                    wartosci[n]->setText(v);
            } catch (const std::exception&) {
                // A failed look-up changes nothing.
            }
        });
    }
    auto* laczenie = new QGroupBox(ident);
    laczenie->setObjectName(QStringLiteral("RadioGroup1"));
    auto* laczenieL = new QHBoxLayout(laczenie);
    rbI = new QRadioButton(tr("i (and)"), laczenie);
    rbLub = new QRadioButton(tr("lub (or)"), laczenie);
    rbI->setChecked(true);
    laczenieL->addWidget(rbI);
    laczenieL->addWidget(rbLub);
    siatka->addWidget(laczenie, 13, 0, 1, 2);
    auto* wyczyscB = new QPushButton(tr("Очистить"), ident);
    wyczyscB->setObjectName(QStringLiteral("but_cls"));
    siatka->addWidget(wyczyscB, 14, 0);
    connect(wyczyscB, &QPushButton::clicked, this, &TFormFiltrProcesow::wyczysc);
    strony->addTab(new StronaPrzewijana(ident), tr("Идентификация"));

    auto* kev = new QWidget;
    auto* kevL = new QGridLayout(kev);
    kevL->addWidget(new QLabel(tr("Оператор"), kev), 0, 0);
    co_operator = new QComboBox(kev);
    co_operator->setObjectName(QStringLiteral("co_operator"));
    kevL->addWidget(co_operator, 0, 1);
    for (int n = 0; n < 8; ++n) {
        L_id[n] = new QLabel(kev);
        L_id[n]->setObjectName(QStringLiteral("L_id%1").arg(n + 1));
        co_id[n] = new QComboBox(kev);
        co_id[n]->setObjectName(QStringLiteral("co_id%1").arg(n + 1));
        co_id[n]->setEditable(true);
        // Enter must not add a half-typed text to the list; accept() adds the final one.
        co_id[n]->setInsertPolicy(QComboBox::NoInsert);
        // Typed text is upper case, as the terminals' codes and names are.
        QLineEdit* e = co_id[n]->lineEdit();
        // textEdited reports typing but not setText(), so the change made inside does not call
        // this again.
        connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            if (t != t.toUpper()) {
                const int pos = e->cursorPosition();
                e->setText(t.toUpper());
                // setText() moves the cursor to the end. Typing "b" into "AC" gives "AbC" with the
                // cursor at 2, and it goes back to 2 in "ABC".
                e->setCursorPosition(pos);
            }
        });
        kevL->addWidget(L_id[n], n + 1, 0);
        kevL->addWidget(co_id[n], n + 1, 1);
    }
    // Rows 0 to 8 hold the operator and the eight fields; the empty row 9 takes the spare height.
    kevL->setRowStretch(9, 1);
    // Has to stay the second tab, since ustawienia() recognises it by index 1.
    strony->addTab(new StronaPrzewijana(kev), QStringLiteral("KEV-120"));
    strony->setVisible(false);
    layout->addWidget(strony);
    connect(cb_opcje, &QCheckBox::toggled, this, &TFormFiltrProcesow::cb_opcjeClick);

    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn2"));
    ok->setDefault(true);
    auto* anuluj = new QPushButton(tr("аннулируй"), this);
    anuluj->setObjectName(QStringLiteral("BitBtn3"));
    dol->addWidget(ok);
    dol->addWidget(anuluj);
    layout->addLayout(dol);
    // accept() is virtual, so this reaches the override below, which first stores the typed texts.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
    layout->addStretch(1);
    // The advanced pages and the panels grow the window downwards: OK and "аннулируй" stay
    // on the screen.
    ui::keepWithinScreenAsItGrows(this);
}

// Changes the dates alone; the times of day keep what they show.
void TFormFiltrProcesow::ustawDatyArchiwum(const QDate& start, const QDate& koniec)
{
    dt_d1->setDate(start);
    dt_d2->setDate(koniec);
}

// Reloads the twelve kind lists and keeps each row's choice by its key, so a kind is found again
// even if its position moved. One that is gone falls back to the empty entry with key 0.
void TFormFiltrProcesow::wypelnijRodzaje()
{
    const QList<PozycjaListy> lista = ProcessFilterChoices(dm_).rodzaje();
    for (QComboBox* c : rodzaje) {
        const QVariant wybrany = c->currentData();
        // Without this, clear() and setCurrentIndex() would run rodzajZmieniony(), which wipes the
        // typed value whenever the key is briefly 0.
        const QSignalBlocker blokada(c);
        c->clear();
        c->addItem(QString(), 0);
        for (const PozycjaListy& p : lista)
            c->addItem(p.nazwa, p.klucz);
        const int i = c->findData(wybrany);
        c->setCurrentIndex(i < 0 ? 0 : i);
    }
    // The blocked signals did not update the buttons, so that is made up for here.
    for (int n = 0; n < 12; ++n)
        wybory[n]->setVisible(rodzaje[n]->currentData().toInt() != 0);
}

void TFormFiltrProcesow::rodzajZmieniony(int n)
{
    // An empty list has no current data, which also converts to 0 and counts as no kind.
    const bool jest = rodzaje[n]->currentData().toInt() != 0;
    if (!jest)
        wartosci[n]->clear();
    wybory[n]->setVisible(jest);
}

void TFormFiltrProcesow::wyczysc()
{
    for (int n = 0; n < 12; ++n) {
        // Cleared directly because setCurrentIndex(0) sends no signal for a row already at 0. For
        // the other rows the signal also hides the button.
        wartosci[n]->clear();
        rodzaje[n]->setCurrentIndex(0);
    }
}

// Runs on ticking and unticking alike, and rereads the field names and the operators each time.
// The pages are switched first, so they follow the box even if the reading fails.
void TFormFiltrProcesow::cb_opcjeClick()
{
    const bool opcje = cb_opcje->isChecked();
    strony->setVisible(opcje);
    try {
        const QStringList nazwy = ProcessFilterChoices(dm_).nazwyIdentyfikatorowKev();
        // value() gives an empty caption when there are fewer than eight names.
        for (int n = 0; n < 8; ++n)
            L_id[n]->setText(nazwy.value(n));
        // Read before the old list is cleared, so a failure here leaves the previous operators and
        // their ids in place.
        const QList<PozycjaListy> operatorzy = ProcessFilterChoices(dm_).operatorzyKev();
        const int indeks = co_operator->currentIndex();
        const int poprzednio = co_operator->count();
        co_operator->clear();
        IdOperatorow_.clear();
        co_operator->addItem(tr(" < все > "));
        for (const PozycjaListy& p : operatorzy) {
            co_operator->addItem(p.nazwa);
            IdOperatorow_ << p.klucz;
        }
        // The choice is kept by position, and only if the list is as long as before: with 6 rows
        // then and now, row 3 stays chosen, while with 7 rows now it returns to the first. The
        // count includes the extra first row.
        co_operator->setCurrentIndex(co_operator->count() == poprzednio && indeks > 0 ? indeks : 0);
    } catch (const std::exception& e) {
        if (lista_.pokazBlad)
            lista_.pokazBlad(QString::fromUtf8(e.what()));
    }
    dopasujRozmiar();
}

void TFormFiltrProcesow::dopasujRozmiar()
{
    if (!isVisible())
        return;
    const QSize chce = sizeHint();
    // The height follows the content both up and down, but the width only grows: a window 500 wide
    // with a hint of 420 stays at 500, so a width set by the user is not lost.
    ui::resizeWithinScreen(this, QSize(std::max(width(), chce.width()), chce.height()));
    ui::keepWithinScreen(this);
}

// Copies the controls as they are, including those in hidden panels; the flags zakres, program,
// numery and opcje travel along to tell which parts were ticked.
UstawieniaFiltru TFormFiltrProcesow::ustawienia() const
{
    UstawieniaFiltru u;
    u.zakres = cb_Zakres->isChecked();
    u.date1 = QDateTime(dt_d1->date(), dt_t1->time());
    u.date2 = QDateTime(dt_d2->date(), dt_t2->time());
    u.program = cb_program->isChecked();
    u.numerProgramu = ie_program->value();
    u.numery = cb_numery->isChecked();
    u.nr1 = ie_nr1->value();
    u.nr2 = ie_nr2->value();
    const int s = co_sterownik->currentIndex();
    // Row 3 of the list is IdSterownikow_[2]. Row 0 and an empty list, whose index is -1, both
    // give 0 for no particular controller.
    u.idSterownika = s > 0 && s <= IdSterownikow_.size() ? IdSterownikow_[s - 1] : 0;
    u.opcje = cb_opcje->isChecked();
    u.stronaKev = strony->currentIndex() == 1;
    const int o = co_operator->currentIndex();
    // The same shift by one as for the controllers, but here -1 stands for no particular operator.
    u.idOperatora = o > 0 && o <= IdOperatorow_.size() ? IdOperatorow_[o - 1] : -1;
    for (int n = 0; n < 8; ++n)
        u.idKev[n] = co_id[n]->currentText();
    for (int n = 0; n < 12; ++n)
        u.rodzaje[n] = WarunekRodzaju{rodzaje[n]->currentData().toInt(), wartosci[n]->text()};
    u.lub = rbLub->isChecked();
    return u;
}

void TFormFiltrProcesow::accept()
{
    // Typed texts join their lists, so they can be picked again.
    for (QComboBox* c : co_id) {
        const QString t = c->currentText();
        // MatchFixedString alone ignores case, so the second flag is needed for an exact
        // comparison. An empty text is not stored.
        if (!t.isEmpty() && c->findText(t, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0) {
            c->addItem(t);
            c->setCurrentIndex(c->count() - 1);
        }
    }
    QDialog::accept();
}

// Returns 0 when the filter was applied and -1 when it was cancelled or something failed. If the
// lists cannot be read, the error is reported and the dialog does not open.
int TFormFiltrProcesow::Wykonaj()
{
    try {
        // Remembered before clear() resets it. The choice returns by position as long as that row
        // still exists, otherwise to the first row.
        const int indeks = co_sterownik->currentIndex();
        co_sterownik->clear();
        IdSterownikow_.clear();
        co_sterownik->addItem(tr("< все >"));
        for (const PozycjaListy& p : ProcessFilterChoices(dm_).sterowniki()) {
            co_sterownik->addItem(p.nazwa);
            // Must be filled in step with the rows, as ustawienia() finds the id by the row
            // number.
            IdSterownikow_ << p.klucz;
        }
        co_sterownik->setCurrentIndex(indeks > 0 && indeks < co_sterownik->count() ? indeks : 0);
        wypelnijRodzaje();
    } catch (const std::exception& e) {
        if (lista_.pokazBlad)
            lista_.pokazBlad(QString::fromUtf8(e.what()));
        return -1;
    }
    if (exec() != QDialog::Accepted)
        return -1;
    // This local hides the member array of buttons with the same name for the rest of the method.
    ProcessFilterChoices wybory(dm_);
    ZapytanieFiltru z;
    try {
        // Building the query can call back for product codes, which are read through dm_, so it
        // sits inside the try. On an error the list has not been touched yet.
        z = zapytanieFiltru(ustawienia(), [&](int n, const QString& t) { return wybory.kodyProduktu(n, t); });
    } catch (const std::exception& e) {
        if (lista_.pokazBlad)
            lista_.pokazBlad(QString::fromUtf8(e.what()));
        return -1;
    }
    return zastosujFiltr(lista_, z) ? 0 : -1;
}

}  // namespace vyx
