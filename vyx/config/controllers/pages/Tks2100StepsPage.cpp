/*
 * Shows the step names of one controller in a two-column grid and hands the edited names to the OK
 * transaction. The constructor builds the rows with blank names, zaladuj fills them from the
 * database, and doZapisu reads them back through nazwy. The flag zaladowana_ links loading and
 * storing: a failed load clears it, so the page then adds nothing to the transaction.
 */
#include "vyx/config/controllers/pages/Tks2100StepsPage.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/ui/MessageBoxes.h"
#include "vyx/config/controllers/pages/SettingsPageHost.h"
#include "vyx/config/technology/TksProgramNames.h"
#include "vyx/config/technology/ZapisPrzyOk.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/db/Error.h"

namespace vyx {

Tks2100StepsPage::Tks2100StepsPage(SettingsPageHost& okno, Tdm1& dm)
    : QObject(okno.widget())
    , okno_(okno)
    , dm_(dm)
{
    QWidget* strona = okno.strona(Strona::St);
    auto* l = qobject_cast<QVBoxLayout*>(strona->layout());
    siatka_ = new QTableWidget(NazwyProgramowTks::kKrokiTks2100, 2, strona);
    siatka_->setObjectName(QStringLiteral("StringGridKroki"));
    siatka_->setHorizontalHeaderLabels({tr("№"), tr("Наименование")});
    siatka_->verticalHeader()->setVisible(false);
    siatka_->verticalHeader()->setDefaultSectionSize(20);
    siatka_->setColumnWidth(0, 30);
    siatka_->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < NazwyProgramowTks::kKrokiTks2100; ++r) {
        auto* i = new QTableWidgetItem(QString::number(r + 1));
        i->setFlags(i->flags() & ~Qt::ItemIsEditable);
        siatka_->setItem(r, 0, i);
        siatka_->setItem(r, 1, new QTableWidgetItem);
    }
    l->addWidget(siatka_, 1);
}

void Tks2100StepsPage::zaladuj()
{
    try {
        // The whole list is read before the first cell changes, so a failed read leaves the grid
        // as it was. In the loop, value(r) gives an empty text past the end of a short list.
        const QStringList n = NazwyProgramowTks::NazwyKrokow(dm_, okno_.kopia().ID_LOGGER, QString(kTypeTks2100));
        for (int r = 0; r < NazwyProgramowTks::kKrokiTks2100; ++r)
            siatka_->setItem(r, 1, new QTableWidgetItem(n.value(r)));
        zaladowana_ = true;
    } catch (const std::exception& e) {
        zaladowana_ = false;
        ui::PokazOstrzezenie(tr("Предупреждение"), db::failureText(tr("Не удалось прочитать названия шагов."), e));
    }
}

QStringList Tks2100StepsPage::nazwy() const
{
    QStringList n;
    for (int r = 0; r < NazwyProgramowTks::kKrokiTks2100; ++r) {
        const QTableWidgetItem* i = siatka_->item(r, 1);
        n << (i ? i->text() : QString());
    }
    return n;
}

void Tks2100StepsPage::doZapisu(ZapisPrzyOk& z) const
{
    // Without this check the blank cells made by the constructor would be stored as names.
    if (!zaladowana_)
        return;
    z.dodaj(ZapisNazwKrokowTks2100{okno_.kopia().ID_LOGGER, nazwy()});
}

}  // namespace vyx
