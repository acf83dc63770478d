/*
 * Shows the samples of the process list's current row in a grid and exports them as text.
 * sb_detalRefreshClick does the main work: it reads the current record from lista_.IBQueryMain,
 * fills the header labels, chooses the columns for the device and then opens probki_ and resets
 * the model over it. The export takes the header, kolumny_ and probki_ as the last refresh left
 * them, so a refresh has to come first.
 */
#include "vyx/history/TFormProbki.h"

#include <algorithm>

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QResizeEvent>
#include <QShortcut>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/prompt/Prompt.h"
#include "common/text/DelphiTime.h"
#include "common/ui/ContentColumns.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/background/DatabaseWorker.h"
#include "vyx/core/catalog/DeviceProfile.h"
#include "vyx/core/controllers/Tdm1Sterowniki.h"
#include "vyx/core/history/ProcessList.h"
#include "vyx/history/SamplesExport.h"
#include "vyx/history/SamplesModel.h"

namespace vyx {

// Builds the controls only. No process is read here: the header labels stay blank and kolumny_
// holds the default set until the first sb_detalRefreshClick.
TFormProbki::TFormProbki(ProcessList& lista, QWidget* parent)
    : QDialog(parent)
    , lista_(lista)
    , probki_(lista.dm(), lista.nowyWatek())
    , kolumny_(domyslneKolumnyProbek())
{
    setObjectName(QStringLiteral("FormProbki"));
    setWindowTitle(tr("Список записей"));
    setWindowState(Qt::WindowMaximized);

    auto* naglowek = new QWidget(this);
    auto* formularz = new QHBoxLayout(naglowek);
    const char* etykiety[] = {QT_TR_NOOP("Процесс"), QT_TR_NOOP("устройство управления"), QT_TR_NOOP("Старт"),
                              QT_TR_NOOP("Конец"), QT_TR_NOOP("Продукт")};
    for (int i = 0; i < 5; ++i) {
        formularz->addWidget(new QLabel(tr(etykiety[i]), naglowek));
        pola_[i] = new QLabel(naglowek);
        pola_[i]->setFrameShape(QFrame::StyledPanel);
        // Positions 1 and 4 hold the controller's caption and the product's name, which need more
        // room than the process number and the two times. sb_detalRefreshClick fills the labels by
        // the same positions.
        pola_[i]->setMinimumWidth(i == 1 || i == 4 ? 160 : 60);
        formularz->addWidget(pola_[i]);
    }
    formularz->addStretch();

    auto* narzedzia = new QHBoxLayout;
    const auto przycisk = [this, narzedzia](const char* nazwa, const QString& tekst, const QString& podpowiedz) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(nazwa));
        b->setText(tekst);
        b->setToolTip(podpowiedz);
        narzedzia->addWidget(b);
        return b;
    };
    QToolButton* pierwszy = przycisk("nbFirst", QStringLiteral("|◀"), QString());
    QToolButton* poprzedni = przycisk("nbPrior", QStringLiteral("◀"), QString());
    QToolButton* nastepny = przycisk("nbNext", QStringLiteral("▶"), QString());
    QToolButton* ostatni = przycisk("nbLast", QStringLiteral("▶|"), QString());
    QToolButton* odswiez = przycisk("sb_detalRefresh", QStringLiteral("⟳"), QString());
    QToolButton* eksport = przycisk("RxSpeedButton2", QStringLiteral("TXT"), tr("Экспортировать в файл"));
    narzedzia->addStretch();

    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("RxDBGrid2"));
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->setDefaultSectionSize(20);
    model_ = new SamplesModel(probki_, this);
    grid_->setModel(model_);
    ui::ContentColumns::install(grid_);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(naglowek);
    uklad->addLayout(narzedzia);
    uklad->addWidget(grid_, 1);

    // The close button belongs to no layout; resizeEvent keeps it in the top right corner, level
    // with the header.
    zamknij_ = new QToolButton(this);
    zamknij_->setObjectName(QStringLiteral("SB_Zamknij"));
    zamknij_->setText(tr("Закройте"));
    connect(zamknij_, &QToolButton::clicked, this, &QDialog::accept);

    // Moves past either end stop at the last valid row: with 50 rows, "next" on row 49 asks for 50
    // and gets 49. The check for an empty model is needed because std::clamp must not be given an
    // upper bound of -1 below its lower bound of 0.
    const auto idzDo = [this](int row) {
        if (model_->rowCount() > 0)
            grid_->selectRow(std::clamp(row, 0, model_->rowCount() - 1));
    };
    const auto biezacy = [this] { return grid_->currentIndex().isValid() ? grid_->currentIndex().row() : 0; };
    connect(pierwszy, &QToolButton::clicked, this, [idzDo] { idzDo(0); });
    connect(poprzedni, &QToolButton::clicked, this, [idzDo, biezacy] { idzDo(biezacy() - 1); });
    connect(nastepny, &QToolButton::clicked, this, [idzDo, biezacy] { idzDo(biezacy() + 1); });
    connect(ostatni, &QToolButton::clicked, this, [this, idzDo] { idzDo(model_->rowCount() - 1); });
    // sb_detalRefreshClick lets database errors through to its caller. Here the caller is Qt's
    // event loop, which exceptions must not reach, so they end as a message.
    connect(odswiez, &QToolButton::clicked, this, [this] {
        try {
            sb_detalRefreshClick();
        } catch (const std::exception& e) {
            ui::prompt().message(ui::MessageIcon::Error, QString(), QString::fromUtf8(e.what()));
        }
    });
    connect(eksport, &QToolButton::clicked, this, &TFormProbki::RxSpeedButton2Click);
}

void TFormProbki::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    zamknij_->adjustSize();
    // In a window 1000 wide a button 80 wide lands at x = 910, which leaves 10 pixels to its
    // right.
    zamknij_->move(width() - zamknij_->width() - 10, 6);
}

QString TFormProbki::naglowek() const
{
    // The line that heads the text export: process number, controller and product, taken from the
    // labels as the last refresh filled them.
    return pola_[0]->text() + QLatin1Char(' ') + pola_[1]->text() + QLatin1Char(' ') + pola_[4]->text();
}

bool TFormProbki::sb_detalRefreshClick()
{
    ProcesProbek p;
    QVariant notSwap;
    ProcessListQuery& q = lista_.IBQueryMain;
    // An open query that stands past its last record counts as no process. The labels are then
    // cleared and the samples closed, and the method still answers true, since nothing was
    // cancelled.
    const bool jest = q.isOpen() && !q.eof();
    if (jest) {
        p.typ = q.field(QStringLiteral("DEVICETYPE")).toString();
        p.idLogger = q.field(QStringLiteral("ID_LOGGER")).toInt();
        p.idProces = q.field(QStringLiteral("ID_PROCES")).toInt();
        p.programNr = q.field(QStringLiteral("PROGRAM_NR")).toInt();
        notSwap = q.field(QStringLiteral("QVEX700_K2K5_NOTSWAP"));
        pola_[0]->setText(QString::number(p.idProces));
        pola_[1]->setText(q.field(QStringLiteral("CAPTION_LOGGER")).toString());
        pola_[2]->setText(tekstWartosci(q.field(QStringLiteral("START_DT"))));
        pola_[3]->setText(tekstWartosci(q.field(QStringLiteral("END_DT"))));
        pola_[4]->setText(lista_.wyliczony(q.recNo()).PRODUKT_NAME);
    } else {
        for (QLabel* l : pola_)
            l->clear();
    }

    UstawieniaKolumnProbek u;
    // Only a stored 1 turns this off. A null field, a 0 or the lack of a current process leaves it
    // on.
    u.zamiana = notSwap.isNull() || notSwap.toInt() != 1;
    u.jestPaster = processSettings().pasteurisation.JESTPASTER;
    // Without a process s keeps its initial values, and the channel names copied below come from
    // those.
    TSterownikUstawienia s;
    if (jest)
        Tdm1Sterowniki(lista_.dm()).CzytajSterownik(p.idLogger, s, false);
    for (int i = 0; i < 13; ++i)
        u.kanaly[i] = s.KANAL_NAZWA[i];
    UstawKolumnyProbek(kolumny_, deviceProfile(p.typ, eraseBufferOf(s)), u);

    // The destructor turns repainting on again even when opening the samples throws; otherwise the
    // grid would stay frozen after a database error.
    struct Wlacz {
        QTableView* g;
        ~Wlacz() { g->setUpdatesEnabled(true); }
    } wlacz{grid_};
    grid_->setUpdatesEnabled(false);
    // A cancelled read leaves the grid empty.
    const bool przeczytane = !jest || probki_.otworz(p);
    if (!jest || !przeczytane)
        probki_.zamknij();
    // The model is reset after the samples are opened or closed and before the loop below, because
    // that loop sets visibility and widths by position in the new kolumny_.
    model_->przeladuj(kolumny_);
    for (int c = 0; c < kolumny_.size(); ++c) {
        grid_->setColumnHidden(c, !kolumny_[c].widoczna);
        grid_->setColumnWidth(c, kolumny_[c].szerokosc);
    }
    return przeczytane;
}

bool TFormProbki::EksportujProbkiTXT(const QString& fileName)
{
    QString blad;
    // The vyx:: prefix is required: inside the class the plain name finds this member, which hides
    // the free function that writes the file.
    if (!vyx::EksportujProbkiTXT(fileName, naglowek(), kolumny_, probki_, &blad)) {
        ui::prompt().message(ui::MessageIcon::Error, QString(), blad);
        return false;
    }
    ui::prompt().message(ui::MessageIcon::Information, QString(), tr("Выгрузка завершена"));
    return true;
}

void TFormProbki::RxSpeedButton2Click()
{
    QString plik = ui::prompt().saveFileName(tr("Экспортировать в файл"), QString(), QStringLiteral("*.txt"));
    if (plik.isEmpty())
        return;
    // "samples" becomes "samples.txt", while a name that already has an extension is kept as
    // typed.
    if (QFileInfo(plik).suffix().isEmpty())
        plik += QStringLiteral(".txt");
    EksportujProbkiTXT(plik);
}

}  // namespace vyx
