/*
 * The window that edits one TKS 2100 program: a name, a grid of steps, and transfer to and from
 * the controller or a file. It works on program_, a copy of one slot of the caller's record, and
 * doTablicy writes the copy back after each accepted change. Cell edits run from edytujKomorke,
 * which shows an editor, to wezWartosc, which stores its value and redraws. Routines that use the
 * whole program first call zakonczEdycje, so that a value still open in a cell is not lost. The
 * name is checked separately, because its letters must fit the record's code page.
 */
#include "vyx/config/controllers/programs/TFListaProgramow.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/prompt/Prompt.h"
#include "common/ui/MessageBoxes.h"
#include "common/ui/TpasekPostepu.h"
#include "common/ui/WindowPlacement.h"
#include "vyx/config/controllers/programs/ProgramWindowParts.h"
#include "vyx/comm/commands/ProgramTks.h"
#include "vyx/config/technology/OutOfLimitsMessage.h"
#include "vyx/config/technology/NameCodePage.h"
#include "vyx/config/technology/ProgramTransferMessages.h"
#include "vyx/config/technology/Tks2100Record.h"

namespace vyx {

namespace {

constexpr int kKolumnaKroku = 1;
constexpr int kPierwszaLiczba = 2;

}  // namespace

// `tablica` is kept by reference and must outlive the window, and `numer` must be a valid slot, as
// it is read here at once.
TFListaProgramow::TFListaProgramow(Tks2100Record& tablica, QStringList nazwyKrokow, int numer, TFkomunikacja* kom,
                                   std::uint8_t adres, TParamTrans param, QWidget* parent,
                                   const std::optional<QString>& nazwa)
    : StepGridProgramWindow(kom, adres, param, parent)
    , tablica_(tablica)
    , nazwyKrokow_(std::move(nazwyKrokow))
    , numer_(numer)
    , program_(tablica.slot(numer))
{
    // The Polish texts are the source; the program shows them in its language.
    setWindowTitle(tr("Lista programów"));
    auto* l = new QVBoxLayout(this);
    auto* gora = new QHBoxLayout;
    gora->addWidget(new QLabel(tr("PROGRAM: "), this));
    nazwa_ = new QLineEdit(this);
    // A name passed by the caller is shown instead of the stored one, but enters program_ only
    // when the name is next stored.
    nazwa_->setText(nazwa.value_or(program_.nazwa()).left(Tks2100Program::kNazwaMaks));
    nazwa_->setMinimumWidth(160);
    gora->addWidget(nazwa_, 1);
    l->addLayout(gora);
    // The transfer buttons on a row of their own: beside the name they would widen the
    // window past a small screen.
    auto* transfer = new QHBoxLayout;
    utworzPrzyciskiTransferu(*transfer, tr("Odczyt danych ze sterownika"), tr("Wysłanie danych do sterownika"),
                             tr("Odczyt danych z dysku"), tr("Zapis danych na dysk"));
    transfer->addStretch();
    l->addLayout(transfer);
    zatwierdz_ = PrzyciskOknaProgramu(tr("Wyjście z zatwierdzeniem"), this);

    siatka_ = new QTableWidget(Tks2100Program::kKroki, siatkaTks2100::kKolumny, this);
    siatka_->horizontalHeader()->setStretchLastSection(true);
    UstawSiatkeKrokow(*siatka_, siatkaTks2100::tytuly(), kKolumnaKroku);
    // Mouse presses in a table go to its viewport, so a filter on the table itself would not see
    // them.
    siatka_->viewport()->installEventFilter(this);
    l->addWidget(siatka_, 1);
    auto* dol = new QHBoxLayout;
    dol->addStretch();
    dol->addWidget(zatwierdz_);
    l->addLayout(dol);

    kroki_ = new QComboBox(siatka_->viewport());
    // This entry takes index 0, so the index in the list equals the stored step-name number and
    // the first real name is 1.
    kroki_->addItem(tr("Brak danych !"));
    kroki_->addItems(nazwyKrokow_);
    liczba_ = new QLineEdit(siatka_->viewport());
    polaczSiatke({kroki_, liczba_});
    nazwa_->installEventFilter(this);

    // textEdited comes only from the user's typing, so the setText calls in this class do not
    // store the name again.
    connect(nazwa_, &QLineEdit::textEdited, this, [this] { zapiszNazwe(); });
    connect(zatwierdz_, &QPushButton::clicked, this, [this] {
        // The open cell is committed before the name is checked; if the user refuses the name, the
        // window stays open.
        zakonczEdycje();
        if (!nazwaPrzyjeta(CelNazw::Plik))
            return;
        zaakceptowano_ = true;
        accept();
    });
    // The grid scrolls; the window stays within the screen with its exit on it.
    ui::resizeWithinScreen(this, QSize(900, 560));
    rysuj();
}

// Writes the whole slot at once, so the record follows the edits while the window is still open.
// zaakceptowano_ only tells the caller how the window was left; it does not hold the changes back.
void TFListaProgramow::doTablicy()
{
    tablica_.ustawSlot(numer_, program_.bajty());
}

void TFListaProgramow::zapiszNazwe()
{
    const QString nazwa = nazwa_->text().left(Tks2100Program::kNazwaMaks);
    // A name with letters outside the code page is left out of program_ for now, without a
    // question at every keystroke.
    if (!ZnakiPozaStronaAnsi(text::ansiPageOf(kStronaTks2100), nazwa).isEmpty())
        return;  // asked when the name leaves the editor
    program_.ustawNazwe(nazwa);
    doTablicy();
}

// The asking counterpart of zapiszNazwe, used before the name leaves the window for a file or the
// controller. False means the user did not agree, and the caller must stop; program_ then keeps
// its earlier name.
bool TFListaProgramow::nazwaPrzyjeta(CelNazw cel)
{
    const QString nazwa = nazwa_->text().left(Tks2100Program::kNazwaMaks);
    if (!ZgodaNaLiteryPozaStrona(ui::prompt(), text::ansiPageOf(kStronaTks2100),
                                 {{tr("Программа %1").arg(numer_), nazwa}}, cel))
        return false;
    program_.ustawNazwe(nazwa);
    doTablicy();
    // The field shows the name as it now is, "?" for the letters the user let go.
    if (program_.nazwa() != nazwa)
        nazwa_->setText(program_.nazwa());
    return true;
}

// Rebuilds all the cells from program_. Steps count from 1 and rows from 0; setItem takes
// ownership of the new item and deletes the one it replaces.
void TFListaProgramow::rysuj()
{
    for (int s = 1; s <= Tks2100Program::kKroki; ++s)
        for (int k = 0; k < siatkaTks2100::kKolumny; ++k) {
            const QString t = siatkaTks2100::komorka(program_, nazwyKrokow_, s, k);
            // The numbers' padding is the grid's right alignment here.
            auto* i = new QTableWidgetItem(k == kKolumnaKroku ? t : t.trimmed());
            if (k != kKolumnaKroku)
                i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            siatka_->setItem(s - 1, k, i);
        }
}

void TFListaProgramow::edytujKomorke(int wiersz, int kolumna)
{
    // Commits the previous cell first, since that changes program_ and redraws the grid before the
    // new value is read.
    zakonczEdycje();
    if (wiersz < 0 || wiersz >= Tks2100Program::kKroki || kolumna < kKolumnaKroku || kolumna >= siatkaTks2100::kKolumny)
        return;
    // Fields count from 0 at the step-name column, so row 0, column 2 is step 1, field 1.
    const qint32 w = program_.pole(wiersz + 1, kolumna - 1);
    if (kolumna == kKolumnaKroku)
        PokazListeNaKomorce(*nakladka_, *kroki_, w, wiersz, kolumna);
    else
        PokazPoleNaKomorce(*nakladka_, *liczba_, QString::number(w), wiersz, kolumna);
}

void TFListaProgramow::wezWartosc(QWidget* edytor, int wiersz, int kolumna)
{
    if (edytor == kroki_)
        program_.ustawPole(wiersz + 1, 0, std::max(kroki_->currentIndex(), 0));
    else
        siatkaTks2100::wezTekst(program_, wiersz + 1, kolumna, liczba_->text(), ui::prompt());
    // The value may have been changed or refused on the way in, so the grid is redrawn from
    // program_ and not from the typed text.
    doTablicy();
    rysuj();
}

bool TFListaProgramow::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // A click into the grid (which also ends the cell's edit) and the name field's focus
    // store the name.
    if (obiekt == siatka_->viewport() && zdarzenie->type() == QEvent::MouseButtonPress)
        zapiszNazwe();
    if (obiekt == nazwa_ && (zdarzenie->type() == QEvent::FocusIn || zdarzenie->type() == QEvent::FocusOut))
        zapiszNazwe();
    // The event is passed on, so the click still selects a cell and the focus still moves.
    return QDialog::eventFilter(obiekt, zdarzenie);
}

void TFListaProgramow::czytajZeSterownika()
{
    if (!kom_)
        return;
    zakonczEdycje();
    ui::PokazPostep(1, 1, QString());
    // The transfer works on a separate structure filled from the current program; if the link
    // fails, program_ and the record stay as they were.
    TksProgram p = program_.doSterownika();
    const int wynik = CzytajProgramSterownika(*kom_, p, numer_, adres_, param_);
    ui::pasekPostepu().hide();
    if (wynik != 0) {
        ui::PokazKomunikat(tr("Нет связи"));
        return;
    }
    // Starts from a copy of the current program, so whatever zSterownika does not set keeps its
    // present value.
    Tks2100Program odczytany = program_;
    odczytany.zSterownika(p);
    program_ = odczytany;
    doTablicy();
    nazwa_->setText(program_.nazwa());
    rysuj();
    ui::PokazKomunikat(tekstProgramuOdczytanego(numer_, false));
}

// Sends only after three checks in order: the name, the limits of the grid's values, and what the
// line can carry. The first that fails ends the routine before anything is sent.
void TFListaProgramow::wyslijDoSterownika()
{
    if (!kom_)
        return;
    zakonczEdycje();
    if (!nazwaPrzyjeta(CelNazw::Sterownik))
        return;
    const QStringList poza = siatkaTks2100::poZaGranicami(program_);
    if (!poza.isEmpty()) {
        ui::PokazKomunikat(
            TekstPozaGranicami(tr("Программа не отправлена: значения вне допустимого диапазона:"), poza));
        return;
    }
    const TksProgram doWyslania = program_.doSterownika();
    // Checks the converted program, the same object that is sent below, so the check and the
    // transfer see the same values.
    if (const setup::wire::Faults naLinii = ProgramTksPozaLinia(doWyslania, numer_); !naLinii.isEmpty()) {
        const QStringList tytuly = siatkaTks2100::tytuly();
        QStringList linie;
        // A fault that names its field is shown by the translated name; otherwise its id is taken
        // as a column number and gives the grid title.
        for (const setup::wire::Fault& f : naLinii)
            linie << LiniaPozaLinia(f,
                                    f.field.name ? QCoreApplication::translate("vyx::ProgramTks", f.field.name)
                                                 : tytuly.value(f.field.id).trimmed());
        ui::PokazKomunikat(TekstPozaGranicami(tr("Программа не отправлена: линия не передаст значения:"), linie));
        return;
    }
    ui::PokazPostep(1, 1, QString());
    const int wynik = WyslijProgramSterownika(*kom_, doWyslania, numer_, adres_, param_);
    ui::pasekPostepu().hide();
    ui::PokazKomunikat(wynik == 0 ? tekstProgramuWyslanego(numer_, false) : tr("Нет связи"));
}

void TFListaProgramow::czytajZDysku()
{
    zakonczEdycje();
    const QString sciezka = ui::prompt().openFileName(tr("Odczyt danych z dysku"), QString(), FiltrPlikowTks2100());
    if (sciezka.isEmpty())
        return;
    // On failure the record, the name field and the grid are left alone.
    if (!WczytajPlikTks2100(sciezka, program_, ui::prompt()))
        return;
    doTablicy();
    nazwa_->setText(program_.nazwa());
    rysuj();
    // Values outside the limits are loaded and only reported, so the user can correct them;
    // wyslijDoSterownika refuses them until then.
    const QStringList poza = siatkaTks2100::poZaGranicami(program_);
    if (!poza.isEmpty())
        ui::PokazKomunikat(TekstPozaGranicami(tr("В файле %1 значения вне допустимого диапазона:").arg(sciezka), poza));
}

void TFListaProgramow::zapiszNaDysk()
{
    zakonczEdycje();
    if (!nazwaPrzyjeta(CelNazw::Plik))
        return;
    // A cancelled dialog gives an empty path, which gets no extension, so the check below still
    // recognises it.
    const QString sciezka = ZRozszerzeniemPliku(
        ui::prompt().saveFileName(tr("Zapis danych na dysk"), QString(), FiltrPlikowTks2100()), QStringLiteral("poo"));
    if (!sciezka.isEmpty())
        ZapiszPlikTks2100(sciezka, program_, ui::prompt());
}

bool EdytujProgramTKS2100(Tks2100Record& tablica, const QStringList& nazwyKrokow, int numer, int adres,
                          TParamTrans port, TFkomunikacja* kom, QWidget* parent, const std::optional<QString>& nazwa)
{
    // Checked before the window is made, because its constructor reads the slot.
    if (numer < 1 || numer > Tks2100Record::kSloty)
        return false;
    TFListaProgramow okno(tablica, nazwyKrokow, numer, kom, static_cast<std::uint8_t>(adres), port, parent, nazwa);
    // exec blocks until the window closes, so the references to the caller's record stay valid
    // throughout.
    okno.exec();
    return okno.zaakceptowano();
}

}  // namespace vyx
