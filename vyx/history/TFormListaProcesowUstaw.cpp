/*
 * Shows the process list's columns as an editable table and turns the edited rows back into a
 * column layout. UstawKolumnyListy runs the dialog modally and passes kolumny() to
 * ZapiszUkladKolumn only after OK, so a cancelled dialog stores nothing.
 */
#include "vyx/history/TFormListaProcesowUstaw.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/ui/OkCancelRow.h"

namespace vyx {

TFormListaProcesowUstaw::TFormListaProcesowUstaw(const QList<KolumnaListy>& kolumny, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormListaProcesowUstaw"));
    setWindowTitle(tr("Установить свойства окна"));
    auto* layout = new QVBoxLayout(this);
    tabela_ = new QTableWidget(int(kolumny.size()), 3, this);
    tabela_->setObjectName(QStringLiteral("Mem1"));
    tabela_->setHorizontalHeaderLabels({tr("Наименование"), QString(), tr("Ширина")});
    tabela_->setColumnWidth(0, 167);
    tabela_->setColumnWidth(1, 140);
    tabela_->setColumnWidth(2, 70);
    tabela_->verticalHeader()->setVisible(false);
    for (int r = 0; r < kolumny.size(); ++r) {
        tabela_->setItem(r, 0, new QTableWidgetItem(kolumny[r].tytul));
        auto* pole = new QTableWidgetItem(kolumny[r].pole);
        // kolumny() reads the field name back from this cell to tell which column a row describes,
        // so only the title and the width may be edited.
        pole->setFlags(pole->flags() & ~Qt::ItemIsEditable);
        pole->setBackground(QColor(0xE0, 0xE0, 0xE0));
        tabela_->setItem(r, 1, pole);
        tabela_->setItem(r, 2, new QTableWidgetItem(QString::number(kolumny[r].szerokosc)));
    }
    layout->addWidget(tabela_);
    layout->addWidget(ui::okCancelBox(this, tr("OK"), tr("аннулируй")).box);
    resize(420, 480);
}

QList<KolumnaListy> TFormListaProcesowUstaw::kolumny() const
{
    QList<KolumnaListy> r;
    for (int i = 0; i < tabela_->rowCount(); ++i) {
        bool ok = false;
        int szerokosc = tabela_->item(i, 2)->text().trimmed().toInt(&ok);
        // Text such as "abc" or an empty cell gives -1, which also turns the last flag below
        // false. A typed "-5" stays -5 with the flag false, while "0" keeps it true.
        if (!ok)
            szerokosc = -1;
        r << KolumnaListy{tabela_->item(i, 1)->text(), tabela_->item(i, 0)->text(), szerokosc, szerokosc >= 0};
    }
    return r;
}

bool UstawKolumnyListy(Tdm1& dm, const QList<KolumnaListy>& kolumny, QWidget* parent)
{
    TFormListaProcesowUstaw okno(kolumny, parent);
    if (okno.exec() != QDialog::Accepted)
        return false;
    ZapiszUkladKolumn(dm, okno.kolumny());
    return true;
}

}  // namespace vyx
