/*
 * Lets the user edit the identifiers of a process, on a page picked by how many its device type
 * has. One dialog object serves repeated calls: EdytujIdentyfikatoryProcesu() refills the boxes,
 * picks the page, runs the dialog and copies the texts back on OK. The page numbers 0, 1 and 2
 * come from the order in which the constructor adds the pages to strony_, so that order must stay.
 */
#include "vyx/history/TFormEditId.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "common/text/DelphiTime.h"
#include "common/ui/OkCancelRow.h"
#include "vyx/core/catalog/DeviceProfile.h"

namespace vyx {

namespace {

constexpr int kDlugoscId = 128;
constexpr int kDlugoscKodu = 8;

// A length label "(%d)" that follows its box.
QLabel* etykietaDlugosci(QLineEdit* pole, QWidget* rodzic)
{
    auto* l = new QLabel(rodzic);
    l->setAlignment(Qt::AlignCenter);
    const auto pokaz = [l](const QString& t) { l->setText(QStringLiteral("(%1)").arg(t.size())); };
    // The label is the connection's context object, so the connection ends with the label and the
    // lambda never writes to a deleted one.
    QObject::connect(pole, &QLineEdit::textChanged, l, pokaz);
    // textChanged comes only on a change, so the first length is shown by hand.
    pokaz(pole->text());
    return l;
}

}  // namespace

TFormEditId::TFormEditId(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormEditId"));
    setWindowTitle(tr("Редактировать процесс ID"));
    auto* layout = new QVBoxLayout(this);

    auto* naglowek = new QFormLayout;
    proces_ = new QLabel(this);
    sterownik_ = new QLabel(this);
    start_ = new QLabel(this);
    naglowek->addRow(tr("Процесс"), proces_);
    naglowek->addRow(tr("устройство управления"), sterownik_);
    naglowek->addRow(tr("Старт"), start_);
    layout->addLayout(naglowek);

    // The pages without tabs: exactly one shows.
    strony_ = new QStackedWidget(this);
    strony_->setObjectName(QStringLiteral("PageControl1"));
    auto* brak = new QLabel(tr("Нет ID процесса для данного типа контроллера"));
    brak->setAlignment(Qt::AlignCenter);
    brak->setWordWrap(true);
    strony_->addWidget(brak);

    // Page 2's box first: the length labels of page 1 start from its length.
    auto* strona2 = new QWidget;
    auto* f2 = new QFormLayout(strona2);
    kod_ = new QLineEdit(strona2);
    kod_->setObjectName(QStringLiteral("EditID"));
    kod_->setMaxLength(kDlugoscKodu);
    // The pattern also accepts an empty text, so the code can be deleted.
    kod_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), kod_));
    kod_->setFixedWidth(200);
    dlugoscKodu_ = etykietaDlugosci(kod_, strona2);
    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(kod_);
    wiersz->addWidget(dlugoscKodu_);
    wiersz->addStretch(1);
    f2->addRow(tr("ID"), wiersz);

    auto* strona1 = new QWidget;
    for (int n = 1; n <= 12; ++n) {
        // Rows are 24 pixels apart: the first starts at 25, the twelfth at 25 + 24 * 11 = 289.
        const int top = 25 + 24 * (n - 1);
        auto* l = new QLabel(tr("ID %1").arg(n), strona1);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setGeometry(100, top, 70, 21);
        auto* e = new QLineEdit(strona1);
        e->setObjectName(QStringLiteral("EditID%1").arg(n));
        e->setMaxLength(kDlugoscId);
        e->setGeometry(180, top, 200, 21);
        auto* d = etykietaDlugosci(e, strona1);
        d->setText(QStringLiteral("(%1)").arg(kod_->text().size()));
        d->setGeometry(180 + 200 + 20, top, 40, 21);
        pola_[n - 1] = e;
        dlugosci_[n - 1] = d;
    }
    // The page has no layout to report its size, so it is stated here. The width 460 is the right
    // edge of the length labels (400 + 40 + 20 for the margin at 180 + 200); the height 25 + 288 +
    // 8 = 321 leaves room below the last row, which ends at 310.
    strona1->setMinimumSize(460, 25 + 24 * 12 + 8);
    strony_->addWidget(strona1);
    strony_->addWidget(strona2);
    layout->addWidget(strony_, 1);

    const ui::OkCancelBox przyciski = ui::okCancelBox(this, tr("OK"), tr("аннулируй"));
    ok_ = przyciski.ok;
    layout->addWidget(przyciski.box);
}

int TFormEditId::liczbaIdentyfikatorow(const QString& typ)
{
    return deviceProfile(typ).processIdentifiers;
}

int TFormEditId::strona() const
{
    return strony_->currentIndex();
}

bool TFormEditId::EdytujIdentyfikatoryProcesu(int idProces, const QString& sterownik, int& ile,
                                              std::array<QString, 12>& id, const QDateTime& start, const QString& typ)
{
    proces_->setText(QString::number(idProces));
    sterownik_->setText(sterownik);
    start_->setText(start.isValid() ? text::DataCzasTekst(start) : QString());
    // Filled whichever page is chosen. A longer text is cut: "1234567890" shows as "12345678", and
    // OK stores that on page 2.
    kod_->setText(id[0].left(kDlugoscKodu));
    // Set before the dialog runs, so the caller's count is replaced even when the user cancels; id
    // is not.
    ile = liczbaIdentyfikatorow(typ);
    if (ile == 12) {
        for (int n = 0; n < 12; ++n)
            pola_[n]->setText(id[n]);
        strony_->setCurrentIndex(1);
    } else if (ile == 1) {
        strony_->setCurrentIndex(2);
    } else {
        strony_->setCurrentIndex(0);
    }
    // Page 0 has nothing to store, so only cancelling is left there.
    ok_->setEnabled(strony_->currentIndex() != 0);
    if (exec() != QDialog::Accepted)
        return false;
    // With OK disabled on page 0, this branch serves the single code and the other one the twelve
    // texts.
    if (ile < 2) {
        id[0] = kod_->text();
    } else {
        for (int n = 0; n < 12; ++n)
            id[n] = pola_[n]->text();
    }
    return true;
}

}  // namespace vyx
