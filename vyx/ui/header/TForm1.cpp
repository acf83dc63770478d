/*
 * Edits the texts of the printouts and the choice of the second channel. EdytujNaglowekStopke
 * builds the window, fills it from the structure and reads it back after it closes. The
 * constructor puts the design texts in first, and wypelnij() replaces only those that the
 * structure holds. The position of the channel is the index of its radio button, in both
 * directions.
 */
#include "vyx/ui/header/TForm1.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/ui/OkCancelRow.h"

namespace vyx {

namespace {

// Adds a caption with a text box below it. Both are made without a parent; the layout, already set
// on the dialog, gives them to it.
QTextEdit* pole(QVBoxLayout* uklad, const QString& etykieta, const QString& wzor)
{
    uklad->addWidget(new QLabel(etykieta));
    auto* e = new QTextEdit;
    e->setAcceptRichText(true);
    e->setPlainText(wzor);
    uklad->addWidget(e);
    return e;
}

}  // namespace

TForm1::TForm1(bool jestPaster, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Заглавие"));
    auto* uklad = new QVBoxLayout(this);
    naglowek_ = pole(uklad, tr("Заглавие"),
                     tr("НАЗВАНИЕ ПРЕДПРИЯТИЯ") + QLatin1Char('\n') + tr("улица, дом") + QLatin1Char('\n')
                         + tr("индекс, город"));
    // The design text of both footers, in the window's language.
    const QString koniec = tr("KONIEC WYDRUKU");
    stopka_ = pole(uklad, tr("Нижний колонтитул распечатки"), koniec);
    stopkaWykresu_ = pole(uklad, tr("Ступень диафрагмы"), koniec);

    auto* grupa = new QGroupBox(tr("Второй канал на распечатке"));
    auto* ukladGrupy = new QVBoxLayout(grupa);
    kanal_ = new QButtonGroup(this);
    QStringList pozycje{tr("Влажность"), tr("Температура Батона"), tr("Температура Батона (and) Влажность")};
    // Goes last so that the ids of the other three stay the same with or without the option.
    if (jestPaster)
        pozycje << tr("Температура Батона (and) F0/P0");
    for (int i = 0; i < pozycje.size(); ++i) {
        auto* r = new QRadioButton(pozycje[i]);
        // The id is the position that wypelnij() looks up and odczytaj() returns.
        kanal_->addButton(r, i);
        ukladGrupy->addWidget(r);
    }
    uklad->addWidget(grupa);

    const ui::OkCancelRow przyciski = ui::okCancelRow(this, tr("аннулируй"));
    ok_ = przyciski.ok;
    anuluj_ = przyciski.cancel;
    uklad->addLayout(przyciski.row);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    resize(560, 620);
}

void TForm1::wypelnij(const TNaglowekStopka& t)
{
    const std::pair<QTextEdit*, const std::optional<QByteArray>*> pola[]
        = {{naglowek_, &t.naglowek}, {stopka_, &t.stopka}, {stopkaWykresu_, &t.stopkaWykresu}};
    // The outer test asks whether a text was given at all; one that was given but is empty still
    // replaces the design text.
    for (const auto& [e, tresc] : pola)
        if (*tresc)
            e->setHtml(HtmlTekstuWydruku(**tresc));
    const QList<QAbstractButton*> przyciski = kanal_->buttons();
    if (t.pozycjaKanalu < 0) {
        // An exclusive group does not let its checked button be unchecked, so the rule is lifted
        // while the buttons are cleared.
        kanal_->setExclusive(false);
        for (QAbstractButton* b : przyciski)
            b->setChecked(false);
        kanal_->setExclusive(true);
    } else {
        // Position 3 without the pasteurisation option finds only three buttons, and min(3, 2)
        // checks the last one, id 2.
        kanal_->button(std::min<int>(t.pozycjaKanalu, int(przyciski.size()) - 1))->setChecked(true);
    }
}

TNaglowekStopka TForm1::odczytaj() const
{
    TNaglowekStopka t;
    t.naglowek = TekstWydrukuDoZapisu(naglowek_->toHtml());
    t.stopka = TekstWydrukuDoZapisu(stopka_->toHtml());
    t.stopkaWykresu = TekstWydrukuDoZapisu(stopkaWykresu_->toHtml());
    t.pozycjaKanalu = kanal_->checkedId();
    return t;
}

bool EdytujNaglowekStopke(TNaglowekStopka& t, bool jestPaster, QWidget* parent)
{
    TForm1 okno(jestPaster, parent);
    okno.wypelnij(t);
    const bool ok = okno.exec() == QDialog::Accepted;
    // The local dialog outlives exec(), so its boxes can still be read after a cancel.
    t = okno.odczytaj();
    return ok;
}

}  // namespace vyx
