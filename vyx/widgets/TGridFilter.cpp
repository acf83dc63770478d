/*
 * Filters a grid's rows through a row of edits, either by rebuilding the query's SQL or by filling
 * pamiec_ with conditions for the owner to apply. setGrid builds the edits and ties their layout
 * to the header, the scroll bar and the viewport. Text changes, negation and clearing all meet in
 * filtruj, which picks the way by kind_. Edits, negations and columns are matched by one shared
 * index. The panel does not own the grid or the query.
 */
#include "vyx/widgets/TGridFilter.h"

#include <QBoxLayout>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>

#include "vyx/core/db/Error.h"
#include "vyx/core/db/Query.h"

namespace vyx {

QColor TGridFilter::kolorZaprzeczenia()
{
    // The low byte is red: 6447871 is 0x6262FF, which gives red 255, green 98, blue 98.
    const int bgr = 6447871;
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

TGridFilter::TGridFilter(QWidget* owner)
    : QWidget(owner)
{
    setFixedHeight(kWysokosc);
    setAutoFillBackground(true);
}

TGridFilter::~TGridFilter()
{
    // grid_ is a QPointer, so it is already null when the grid was destroyed before the panel.
    if (grid_) {
        grid_->horizontalHeader()->disconnect(this);
        grid_->horizontalScrollBar()->disconnect(this);
        grid_->viewport()->removeEventFilter(this);
    }
}

void TGridFilter::setGrid(QTableView* grid, const KolumnySiatki& kolumny)
{
    // This skips the columns as well: a different column list for the same grid is not taken.
    if (grid == grid_)
        return;
    if (grid_) {
        grid_->horizontalHeader()->disconnect(this);
        grid_->horizontalScrollBar()->disconnect(this);
        grid_->viewport()->removeEventFilter(this);
    }
    grid_ = grid;
    kolumny_ = kolumny;
    if (!grid) {
        kolumny_.clear();
        return;
    }
    // The panel sits right above the grid.
    if (QWidget* rodzic = grid->parentWidget()) {
        // In a box layout the panel takes the grid's index and pushes the grid one place down.
        // Otherwise it takes the grid's position and the grid moves, for example from y = 10 to y
        // = 35.
        auto* uklad = qobject_cast<QBoxLayout*>(rodzic->layout());
        const int i = uklad ? uklad->indexOf(grid) : -1;
        if (i >= 0) {
            uklad->insertWidget(i, this);
        } else {
            setParent(rodzic);
            setGeometry(grid->x(), grid->y(), grid->width(), kWysokosc);
            grid->move(grid->x(), grid->y() + kWysokosc);
            show();
        }
    }
    zbudujPola();
    // The grid reports column resizing and sideways scrolling.
    QHeaderView* h = grid->horizontalHeader();
    connect(h, &QHeaderView::sectionResized, this, &TGridFilter::UlozPolaFiltra);
    connect(h, &QHeaderView::sectionMoved, this, &TGridFilter::UlozPolaFiltra);
    connect(h, &QHeaderView::geometriesChanged, this, &TGridFilter::UlozPolaFiltra);
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TGridFilter::UlozPolaFiltra);
    grid->viewport()->installEventFilter(this);
    UlozPolaFiltra();
}

void TGridFilter::zbudujPola()
{
    qDeleteAll(pola_);
    pola_.clear();
    zaprzeczenia_.clear();
    int x = 0;
    for (int i = 0; i < kolumny_.size(); ++i) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("filtr_%1").arg(kolumny_[i].pole));
        // Provisional places: widths 80 and 60 put the edits at x = 0 and 81, until UlozPolaFiltra
        // takes the real ones from the header.
        e->setGeometry(x, 0, kolumny_[i].szerokosc, kWysokosc);
        x += kolumny_[i].szerokosc + 1;
        e->installEventFilter(this);
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (!wstrzymaj_)
                filtruj();
        });
        pola_ << e;
        zaprzeczenia_ << false;
        e->show();
    }
    ZablokujPolaDat();
}

void TGridFilter::UlozPolaFiltra()
{
    if (!grid_)
        return;
    const QHeaderView* h = grid_->horizontalHeader();
    // Turns viewport positions into panel positions, since a vertical header shifts the viewport.
    // With the viewport at global x 130 and the panel at 100, x0 is 30, and a section at 50 gets
    // its edit at 80.
    const int x0 = grid_->viewport()->mapToGlobal(QPoint(0, 0)).x() - mapToGlobal(QPoint(0, 0)).x();
    const int szerokoscWidoku = grid_->viewport()->width();
    for (int i = 0; i < pola_.size(); ++i) {
        // Sections are asked for by logical index, so an edit follows its column when columns are
        // moved. A column cut off on the left, say at x = -20, hides its edit too.
        const int x = h->sectionViewportPosition(i);
        // A column scrolled out of view (or hidden) shows no edit, so no edit stands under
        // another column.
        const bool widoczna = i < h->count() && !h->isSectionHidden(i) && x >= 0 && x < szerokoscWidoku;
        pola_[i]->setVisible(widoczna);
        if (widoczna)
            pola_[i]->setGeometry(x0 + x, 0, h->sectionSize(i), kWysokosc);
    }
    ZablokujPolaDat();
}

void TGridFilter::ZablokujPolaDat()
{
    for (int i = 0; i < pola_.size() && i < kolumny_.size(); ++i) {
        if (!kolumny_[i].dataCzas)
            continue;
        QPalette p = pola_[i]->palette();
        p.setColor(QPalette::Base, palette().color(QPalette::Window));
        pola_[i]->setPalette(p);
        pola_[i]->setReadOnly(true);
    }
}

bool TGridFilter::zaprzeczone(int kolumna) const
{
    return zaprzeczenia_.value(kolumna, false);
}

void TGridFilter::przelaczZaprzeczenie(int kolumna)
{
    if (kolumna < 0 || kolumna >= pola_.size())
        return;
    zaprzeczenia_[kolumna] = !zaprzeczenia_[kolumna];
    QPalette p = pola_[kolumna]->palette();
    p.setColor(QPalette::Base, zaprzeczenia_[kolumna] ? kolorZaprzeczenia() : QColor(Qt::white));
    pola_[kolumna]->setPalette(p);
    filtruj();
}

void TGridFilter::WyczyscFiltr()
{
    bool bylTekst = false;
    // Each clear() emits textChanged; the flag holds those back, so clearing many edits filters
    // once. Negations stay as they were.
    wstrzymaj_ = true;
    for (QLineEdit* e : pola_) {
        if (!e->text().isEmpty()) {
            e->clear();
            bylTekst = true;
        }
    }
    wstrzymaj_ = false;
    if (bylTekst)
        filtruj();
}

void TGridFilter::filtruj()
{
    switch (kind_) {
    case TDataBaseKind::dbkNone:
        return;
    case TDataBaseKind::dbkIbQuery:
        filtrSql();
        break;
    case TDataBaseKind::dbkRxMemData:
        filtrPamieci(true);
        break;
    }
    emit filtered();
}

QStringList TGridFilter::niefiltrowaneSql() const
{
    // Before the first SQL filtering bazowe_ is empty and the query's current text serves as the
    // base.
    const QStringList baza = bazowe_.isEmpty() && query_ ? query_->sqlLines() : bazowe_;
    return db::ZbudujZapytanieFiltra(baza, {}, porzadek_).linie;
}

void TGridFilter::filtrSql()
{
    if (!query_)
        return;
    // The query's own parameters keep their values (by name) through the new text.
    QVector<QPair<QString, QVariant>> zachowane;
    // The filter's own parameters, known by their prefix, are left out: z.parametry brings new
    // ones.
    for (const QString& n : query_->paramNames())
        if (!n.startsWith(QLatin1String(db::kPrefiksParametruFiltra)))
            zachowane.append({n, query_->param(n)});
    // Taken before the first conditions go in. Later texts already hold conditions, and building
    // on them would pile filters up.
    if (bazowe_.isEmpty())
        bazowe_ = query_->sqlLines();
    QVector<db::WarunekFiltra> warunki;
    // An edit with only spaces gives no condition, but other text is passed on untrimmed.
    for (int i = 0; i < pola_.size() && i < kolumny_.size(); ++i)
        if (kolumny_[i].zZapytania() && !pola_[i]->text().trimmed().isEmpty())
            warunki.append({kolumny_[i].pole, pola_[i]->text(), zaprzeczenia_[i]});
    try {
        const db::ZapytanieFiltra z = db::ZbudujZapytanieFiltra(bazowe_, warunki, porzadek_);
        query_->close();
        query_->setSql(z.linie);
        const QStringList nazwy = query_->paramNames();
        for (const auto& [n, v] : zachowane)
            if (nazwy.contains(n))
                query_->setParam(n, v);
        for (const auto& [n, v] : z.parametry)
            query_->setParam(n, v);
        query_->open();
    } catch (const std::exception& e) {
        // Control goes on after a failure, so filtered() still follows filterFailed(), and its
        // receiver can meet a closed query.
        query_->close();
        emit filterFailed(db::errorText(e));
    }
    // Columns that do not come from the query have no condition in the SQL, so only they go to the
    // row filter here.
    filtrPamieci(false);
}

void TGridFilter::filtrPamieci(bool wszystkie)
{
    pamiec_.wyczysc();
    for (int i = 0; i < pola_.size() && i < kolumny_.size(); ++i)
        if (wszystkie || !kolumny_[i].zZapytania())
            pamiec_.dodaj(kolumny_[i].pole, pola_[i]->text(), zaprzeczenia_[i]);
}

bool TGridFilter::eventFilter(QObject* obj, QEvent* e)
{
    // A wider or narrower grid brings columns into view or takes them out.
    if (grid_ && obj == grid_->viewport() && e->type() == QEvent::Resize)
        UlozPolaFiltra();
    auto* pole = qobject_cast<QLineEdit*>(obj);
    const int i = pole ? int(pola_.indexOf(pole)) : -1;
    if (i >= 0) {
        if (e->type() == QEvent::MouseButtonDblClick) {
            przelaczZaprzeczenie(i);
            // Returning true keeps the double click from the edit, which would otherwise select a
            // word.
            return true;
        }
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            WyczyscFiltr();
            return true;
        }
        // Esc is the panel's: the window does not close on it.
        if (e->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            e->accept();
            return true;
        }
    }
    return QWidget::eventFilter(obj, e);
}

}  // namespace vyx
