/*
 * Builds a modal dialog from one process's data, runs it and hands the edited remarks and approval
 * back through reference parameters. The constructor lays out the widgets but leaves the choice
 * and the memo unset; EdytujUwagiProcesu fills both, calls exec and reads them back while the
 * dialog object still lives on its stack.
 */
#include "vyx/history/TFormUwagi.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/text/DelphiTime.h"
#include "common/ui/OkCancelRow.h"
#include "vyx/history/ProcessListCommands.h"

namespace vyx {

TFormUwagi::TFormUwagi(const ProcesUwag& proces, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormUwagi"));
    setWindowTitle(tr("Заметка"));
    setWindowFlag(Qt::Tool);
    setSizeGripEnabled(true);
    resize(520, 420);
    auto* layout = new QVBoxLayout(this);

    auto* dane = new QFormLayout;
    // Adds one caption and value row and returns the caption label, so that a caller can keep it
    // for later, as the program row does.
    const auto pole = [this, dane](const QString& etykieta, const QString& tekst) {
        auto* l = new QLabel(etykieta, this);
        auto* w = new QLabel(tekst, this);
        w->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QFont f = w->font();
        f.setBold(true);
        w->setFont(f);
        dane->addRow(l, w);
        return l;
    };
    pole(tr("№"), QString::number(proces.idProces));
    pole(tr("Начало процесса"), proces.start.isValid() ? text::DataCzasTekst(proces.start) : QString());
    pole(tr("устройство управления"), proces.sterownik);
    programL_ = pole(tr("Программа"), proces.program);
    programL_->setObjectName(QStringLiteral("LabelProgram"));
    // Hides the caption alone; the value label next to it stays in the layout but has empty text
    // in that case.
    programL_->setVisible(!proces.program.isEmpty());
    pole(tr("Продукт"), proces.produkt);
    layout->addLayout(dane);

    auto* grupa = new QGroupBox(tr("Процесс принято"), this);
    grupa->setObjectName(QStringLiteral("RadioGroup1"));
    auto* radio = new QHBoxLayout(grupa);
    nie_ = new QRadioButton(tr("Нет"), grupa);
    nie_->setObjectName(QStringLiteral("RadioNie"));
    tak_ = new QRadioButton(tr("Да"), grupa);
    tak_->setObjectName(QStringLiteral("RadioTak"));
    auto* wybor = new QButtonGroup(grupa);
    // The ids equal the approval values that EdytujUwagiProcesu writes back, 0 for no and 1 for
    // yes.
    wybor->addButton(nie_, 0);
    wybor->addButton(tak_, 1);
    radio->addWidget(nie_);
    radio->addWidget(tak_);
    layout->addWidget(grupa);

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    layout->addWidget(memo_, 1);

    const ui::OkCancelBox przyciski = ui::okCancelBox(this, tr("OK"), tr("аннулируй"));
    ok_ = przyciski.ok;
    layout->addWidget(przyciski.box);
}

bool EdytujUwagiProcesu(const ProcesUwag& proces, int& idProces, QByteArray& uwagi, int& zatwierdzony,
                        const QString& login, bool mozeZatwierdzac, QWidget* parent)
{
    TFormUwagi okno(proces, parent);
    (zatwierdzony == 1 ? okno.tak() : okno.nie())->setChecked(true);
    // An approval names who gave it: with nobody logged in it cannot be changed.
    okno.tak()->setEnabled(mozeZatwierdzac);
    // Both buttons are locked together, so without the right to approve the choice read back below
    // is the one set above.
    okno.nie()->setEnabled(mozeZatwierdzac);
    okno.memo()->setPlainText(tekstUwag(uwagi));
    const bool wynik = okno.exec() == QDialog::Accepted;
    const int wybrane = okno.tak()->isChecked() ? 1 : 0;
    // Going from 0 to yes and confirming adds a line; 1 left at yes adds none. A stored 2 opens as
    // no, adds no line and comes back as 0.
    if (wynik && wybrane != zatwierdzony && (zatwierdzony == 0 || zatwierdzony == 1))
        okno.memo()->appendPlainText(liniaZatwierdzenia(QDateTime::currentDateTime(), wybrane == 1, login, QLocale()));
    // Must follow the comparison above, which needs the old value.
    zatwierdzony = wybrane;
    uwagi = uwagiZTekstu(okno.memo()->toPlainText());
    idProces = proces.idProces;
    return wynik;
}

}  // namespace vyx
