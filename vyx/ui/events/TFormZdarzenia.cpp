#include "vyx/ui/events/TFormZdarzenia.h"

#include <QHeaderView>
#include <QIcon>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/ui/ContentColumns.h"
#include "common/ui/MessageBoxes.h"
#include "vyx/core/background/DatabaseWorker.h"
#include "vyx/core/controllers/ControllerLists.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/ui/events/EventPictures.h"
#include "vyx/widgets/QueryColumnsModel.h"
#include "vyx/widgets/TFrameOknoGrid.h"

namespace vyx {

TFormZdarzenia::TFormZdarzenia(Tdm1& dm, QWidget* parent)
    : QDialog(parent)
    // A read transaction of its own on the main connection: the open cursor of the rows
    // still to fetch is not cut by another window's commit.
    , transakcja_(dm.IBDatabaseVyx, db::TransactionKind::ReadCommittedRead)
    , zapytanie_(transakcja_)
    , watek_(std::make_unique<DatabaseWorker>(dm.config()))
    , frame_(new TFrameOknoGrid(*watek_, kPartia, this))
    , model_(nullptr)
{
    setObjectName(QStringLiteral("TFormZdarzenia"));
    // The menu item's text: an empty title would show the program's internal name.
    setWindowTitle(tr("Рапорт случаи"));
    zapytanie_.setFetchOnDemand(kPartia);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(frame_);

    // "Oписание" begins with the Latin letter O.
    const KolumnySiatki kolumny{
        {QStringLiteral("DT"), tr("Дата"), 110, RodzajPola::Dane, true, QStringLiteral("c.DT")},
        {QStringLiteral("MyEventStr"), tr("Oписание"), 350, RodzajPola::Wyliczone, false, {}},
        {QStringLiteral("USER_NAME"), tr("Потребитель:"), 200, RodzajPola::Dane, false, QStringLiteral("d.USER_NAME")},
    };
    model_ = new QueryColumnsModel(
        zapytanie_.model(), kolumny,
        [this](int wiersz, const QString&) -> QVariant {
            const db::ResultTableModel& m = zapytanie_.model();
            return opisy_.opis(m.value(wiersz, QStringLiteral("EVENT1")).toInt(),
                               m.value(wiersz, QStringLiteral("ID_STATUS")).toInt());
        },
        this);
    frame_->ustawZapytanie(zapytanie_, *model_);
    frame_->FRxDBGrid->verticalHeader()->setVisible(false);
    // The description and the user share the width over even while a category lists nothing.
    ui::ContentColumns* szerokosci = ui::ContentColumns::install(frame_->FRxDBGrid);
    szerokosci->markTextColumn(1);
    szerokosci->markTextColumn(2);

    for (const KategoriaZdarzen& k : KategorieZdarzen())
        przyciski_ << DodajPrzyciskFiltru(k, 4 + 42 * (k.tag - 1));
    przyciski_[0]->setEnabled(false);

    connect(frame_, &TFrameOknoGrid::zamknij, this, &QDialog::accept);
    connect(frame_, &TFrameOknoGrid::queryFailed, this, &TFormZdarzenia::pokazBlad);
    connect(&zapytanie_.model(), &db::ResultTableModel::fetchFailed, this, &TFormZdarzenia::pokazBlad);
    resize(700, 520);
}

TFormZdarzenia::~TFormZdarzenia()
{
    // The grid lets go of the rows before the query that holds them goes, and stops reading.
    frame_->zwolnijZapytanie();
    frame_->FRxDBGrid->setModel(nullptr);
    delete model_;
    model_ = nullptr;
    zapytanie_.close();
    transakcja_.rollbackQuietly();
}

QToolButton* TFormZdarzenia::DodajPrzyciskFiltru(const KategoriaZdarzen& k, int lewa)
{
    auto* b = new QToolButton(frame_->FPanelTop);
    b->setObjectName(QStringLiteral("filtr_%1").arg(k.tag));
    b->setGeometry(lewa, 6, 40, 40);
    b->setIconSize(QSize(40, 40));
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setToolTip(k.podpowiedz);
    QIcon ikona;
    const QPixmap wylaczony = ObrazekZdarzen(k.obrazek, false);
    ikona.addPixmap(wylaczony, QIcon::Normal);
    ikona.addPixmap(wylaczony, QIcon::Active);
    ikona.addPixmap(ObrazekZdarzen(k.obrazek, true), QIcon::Disabled);
    b->setIcon(ikona);
    const int tag = k.tag;
    connect(b, &QToolButton::clicked, this, [this, tag] { FiltrujZdarzenia(tag); });
    return b;
}

void TFormZdarzenia::otworz()
{
    // Queued before the rows: its end reaches the window before the first of them.
    auto podpisy = std::make_shared<QHash<qint32, QString>>();
    watek_->post([podpisy](Tdm1& m, const JobControl&) { *podpisy = PodpisySterownikow(m); },
                 [this, podpisy](const QString& blad) {
                     if (blad.isEmpty())
                         opisy_.ustawNazwy(*podpisy);
                 });
    frame_->ustawTekst(ZapytanieZdarzen(1));
}

void TFormZdarzenia::FiltrujZdarzenia(int tag)
{
    for (QToolButton* b : przyciski_)
        b->setEnabled(true);
    if (QToolButton* b = przyciskFiltru(tag))
        b->setEnabled(false);
    frame_->ustawTekst(ZapytanieZdarzen(tag));
}

void TFormZdarzenia::pokazBlad(const QString& tekst)
{
    ui::PokazBlad(tekst);
}

void TFormZdarzenia::PokazZdarzenia(Tdm1& dm, QWidget* parent)
{
    TFormZdarzenia okno(dm, parent);
    okno.otworz();
    okno.exec();
}

}  // namespace vyx
