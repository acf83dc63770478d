/*
 * Lets the user edit one program in a step grid, with the data held by the WashingProgramEditing
 * object the window refers to. A cell edit runs from edytujKomorke through a field laid over the
 * cell to wezWartosc, which hands the value to edycja_ and redraws the grid from it. Controller
 * transfers go through przenies, which builds a WashingProgramTransfer for the one run and links
 * it to the shared progress window. EdytujProgramMycia owns the editing object and copies its
 * result to the caller only after "Записать".
 */
#include "vyx/config/controllers/programs/TFProgramMycia.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/prompt/Prompt.h"
#include "common/ui/TpasekPostepu.h"
#include "common/ui/WindowPlacement.h"
#include "common/records/ProgramStepFields.h"
#include "vyx/config/controllers/programs/ProgramWindowParts.h"
#include "vyx/config/technology/ControllerCodePage.h"
#include "vyx/config/technology/WashingProgramTransfer.h"

namespace vyx {

namespace {

namespace pg = setup::programgrid;

// Limits both what the box shows and what can be typed: a 20-character name appears as its first
// 14.
constexpr int kDlugoscNazwy = 14;

}  // namespace

TFProgramMycia::TFProgramMycia(WashingProgramEditing& edycja, TFkomunikacja* kom, std::uint8_t adres, TParamTrans param,
                               ControllerKnowledge& wiedza, QWidget* parent)
    : StepGridProgramWindow(kom, adres, param, parent)
    , edycja_(edycja)
    , wiedza_(wiedza)
{
    setWindowTitle(tr("Program"));
    auto* l = new QVBoxLayout(this);
    auto* gora = new QHBoxLayout;
    const auto przycisk = [this](const QString& tekst) { return PrzyciskOknaProgramu(tekst, this); };
    utworzPrzyciskiTransferu(*gora, tr("Считывать с контроллера"), tr("Записать в контроллер"), tr("Считывать с диска"),
                             tr("Записать на диск"));
    anuluj_ = przycisk(tr("аннулируй"));
    zapisz_ = przycisk(tr("Записать"));
    gora->addStretch();
    gora->addWidget(new QLabel(tr("Наименование"), this));
    nazwa_ = new QLineEdit(this);
    nazwa_->setMaxLength(kDlugoscNazwy);
    // Set before textChanged is connected below, so cutting a long name for display does not cut
    // the one edycja_ holds.
    nazwa_->setText(edycja_.nazwa().left(kDlugoscNazwy));
    gora->addWidget(nazwa_);
    l->addLayout(gora);

    siatka_ = new QTableWidget(0, pg::kColumns, this);
    UstawSiatkeKrokow(*siatka_, WashingProgramEditing::tytulyKolumn(), pg::Process);
    l->addWidget(siatka_, 1);

    auto* dol = new QHBoxLayout;
    dol->addStretch();
    dol->addWidget(anuluj_);
    dol->addWidget(zapisz_);
    l->addLayout(dol);

    // The overlay editors of the cells.
    procesy_ = new QComboBox(siatka_->viewport());
    procesy_->addItems(edycja_.pozycjeProcesow());
    liczba_ = new QLineEdit(siatka_->viewport());
    dziesietne_ = new QLineEdit(siatka_->viewport());
    polaczSiatke({procesy_, liczba_, dziesietne_});

    // The washing program keeps its name.
    if (edycja_.mycie()) {
        nazwa_->setEnabled(false);
        QPalette p = nazwa_->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        nazwa_->setPalette(p);
    }

    connect(nazwa_, &QLineEdit::textChanged, this, [this](const QString& t) { edycja_.ustawNazwe(t); });
    connect(zapisz_, &QPushButton::clicked, this, [this] {
        // An edit still open over a cell is finished first, so its value is part of what gets
        // accepted.
        zakonczEdycje();
        zaakceptowano_ = true;
        accept();
    });
    connect(anuluj_, &QPushButton::clicked, this, [this] {
        // Edits already taken stay in edycja_; EdytujProgramMycia drops them by not copying them
        // back.
        zaakceptowano_ = false;
        reject();
    });
    // The grid scrolls; the window stays within the screen with its buttons on it.
    ui::resizeWithinScreen(this, QSize(1100, 600));
    rysuj();
}

// Builds new items on each call. setItem deletes the item it replaces, so no pointer to a cell's
// item may be kept across a redraw.
void TFProgramMycia::rysuj()
{
    const int wiersze = edycja_.wiersze();
    siatka_->setRowCount(wiersze);
    for (int r = 0; r < wiersze; ++r) {
        for (int k = 0; k < pg::kColumns; ++k) {
            // The numbers' padding is the grid's right alignment here.
            auto* i = new QTableWidgetItem(k == pg::Process ? edycja_.komorka(r, k) : edycja_.komorka(r, k).trimmed());
            if (k != pg::Process)
                i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            siatka_->setItem(r, k, i);
        }
    }
}

// Null marks a column that cannot be edited, and edytujKomorke then opens nothing. Delta is tested
// before the range, so it gets the decimal field even where it lies between Hours and kColumns.
QWidget* TFProgramMycia::edytorKolumny(int kolumna) const
{
    if (kolumna == pg::Process)
        return procesy_;
    if (kolumna == pg::Delta)
        return dziesietne_;
    return kolumna >= pg::Hours && kolumna < pg::kColumns ? liczba_ : nullptr;
}

void TFProgramMycia::edytujKomorke(int wiersz, int kolumna)
{
    // The previous edit ends before anything is read for the new cell, because taking its value
    // changes edycja_ and redraws the grid.
    zakonczEdycje();
    QWidget* e = edytorKolumny(kolumna);
    // The row test also guards the steps[wiersz] access below; the row count is the one rysuj took
    // from edycja_.wiersze().
    if (!e || wiersz < 0 || wiersz >= siatka_->rowCount())
        return;
    if (e == procesy_)
        PokazListeNaKomorce(*nakladka_, *procesy_, edycja_.program().steps[wiersz].processNumber, wiersz, kolumna);
    else
        PokazPoleNaKomorce(*nakladka_, *static_cast<QLineEdit*>(e), edycja_.tekstEdytora(wiersz, kolumna), wiersz,
                           kolumna);
}

// An editor other than procesy_ is cast to QLineEdit unchecked, so a new kind of cell editor needs
// its own branch here. The redraw makes the cell show the value as edycja_ holds it, not as it was
// typed.
void TFProgramMycia::wezWartosc(QWidget* edytor, int wiersz, int kolumna)
{
    if (edytor == procesy_)
        edycja_.wezProces(wiersz, procesy_->currentIndex());
    else
        edycja_.wezTekst(wiersz, kolumna, static_cast<QLineEdit*>(edytor)->text());
    rysuj();
}

// The result is that of `praca`, so false means either no link or a transfer that did not succeed.
bool TFProgramMycia::przenies(const std::function<bool(WashingProgramTransfer&)>& praca)
{
    if (!kom_)
        return false;
    zakonczEdycje();
    ZdarzeniaTransferuMycia z;
    // Both cancel marks are cleared before the run, so a cancel left from an earlier transfer does
    // not stop this one.
    przerwij_ = false;
    ui::pasekPostepu().wyczyscPrzerwanie();
    const QMetaObject::Connection c
        = connect(&ui::pasekPostepu(), &ui::TpasekPostepu::cancelRequested, this, [this] { przerwij_ = true; });
    z.postep = [](int pozycja, int maksimum) { ui::PokazPostep(pozycja, maksimum, QString()); };
    z.ukryjPostep = [] { ui::pasekPostepu().hide(); };
    // The transfer runs on the window's own thread; processing events in between is what lets a
    // click on cancel reach przerwij_.
    z.zdarzenia = [] { QApplication::processEvents(); };
    z.anuluj = &przerwij_;
    ControllerCodePage strona(wiedza_, ui::prompt());
    WashingProgramTransfer t(*kom_, ui::prompt(), adres_, param_, edycja_.rodzina(), strona, z);
    const bool ok = praca(t);
    // The progress window outlives the transfer, so without this each run would leave one more
    // connection behind.
    disconnect(c);
    return ok;
}

void TFProgramMycia::pokazNazwe()
{
    // The box shows the name's first characters; the record keeps it whole until the box is typed in.
    const QSignalBlocker b(nazwa_);
    // Unblocked, textChanged would pass the cut text to ustawNazwe, and a 20-character name would
    // be stored as 14.
    nazwa_->setText(edycja_.nazwa().left(kDlugoscNazwy));
}

void TFProgramMycia::czytajZeSterownika()
{
    // The name arrives in a local and reaches edycja_ only after a successful read. The limits
    // message comes last, when the grid already shows the values it speaks of.
    QString nazwa;
    if (przenies([this, &nazwa](WashingProgramTransfer& t) { return t.czytaj(edycja_.program(), nazwa); })) {
        edycja_.ustawNazwe(nazwa);
        edycja_.przyjmijOdczyt();
        pokazNazwe();
        rysuj();
        edycja_.pokazWartosciPozaZakresem();
    }
}

void TFProgramMycia::wyslijDoSterownika()
{
    // Ended here, ahead of mozeBycWyslany, so the check sees the value typed last; przenies would
    // end the edit too late for that.
    zakonczEdycje();
    if (!edycja_.mozeBycWyslany())
        return;
    if (przenies([this](WashingProgramTransfer& t) { return t.wyslij(edycja_.program(), edycja_.nazwa()); }))
        rysuj();
}

void TFProgramMycia::czytajZDysku()
{
    zakonczEdycje();
    const QString sciezka
        = ui::prompt().openFileName(tr("Считывать с диска"), QString(), WashingProgramEditing::filtrPlikow());
    if (sciezka.isEmpty())
        return;
    // When loading fails, the name box and the grid are left as they were drawn.
    if (edycja_.wczytaj(sciezka)) {
        pokazNazwe();
        rysuj();
    }
}

void TFProgramMycia::zapiszNaDysk()
{
    zakonczEdycje();
    const QString sciezka = ZRozszerzeniemPliku(
        ui::prompt().saveFileName(tr("Записать на диск"), QString(), WashingProgramEditing::filtrPlikow()),
        QStringLiteral("p1w"));
    // A cancelled dialog gives an empty path. The test follows the extension step, so it relies on
    // ZRozszerzeniemPliku leaving an empty path empty.
    if (!sciezka.isEmpty())
        edycja_.zapisz(sciezka);
}

// `edycja` is declared before `okno`, which holds a reference to it, and so is destroyed after it.
// The flag set by the two buttons decides the outcome, not the result of exec(). `adres` is
// narrowed to 8 bits, so it has to lie in 0..255.
bool EdytujProgramMycia(setup::TProgramProj& program, QString& nazwa, int adres, TParamTrans port, bool modul,
                        bool rodzina20, bool rodzina32, const QStringList& procesy, TFkomunikacja* kom,
                        ControllerKnowledge& wiedza, QWidget* parent)
{
    WashingProgramEditing edycja(program, {modul, rodzina20, rodzina32}, procesy, ui::prompt(), nazwa, &wiedza);
    TFProgramMycia okno(edycja, kom, static_cast<std::uint8_t>(adres), port, wiedza, parent);
    // What the program holds outside the limits is seen before anything is edited.
    edycja.pokazWartosciPozaZakresem();
    okno.exec();
    if (!okno.zaakceptowano())
        return false;
    program = edycja.program();
    nazwa = edycja.nazwa();
    return true;
}

}  // namespace vyx
