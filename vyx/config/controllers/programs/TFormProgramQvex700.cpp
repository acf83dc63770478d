/*
 * Edits one Qvex 700 program on a copy, program_, and lets it be read, sent, saved, loaded,
 * cleared and compared with the controller's. otworz must run before the window is used: it
 * supplies the program, the channel names and the link functions. A cell edit goes from
 * edytujKomorke through the overlay field to wezWartosc, which checks the text, stores it and
 * redraws. The OK button being enabled is the mark of unaccepted changes, and reject asks its
 * question by it. Offline, OK only accepts the program; online it sends it first.
 * EdytujProgramQvex700 gives the edited copy back to the caller on acceptance.
 */
#include "vyx/config/controllers/programs/TFormProgramQvex700.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/platform/ProgramEnd.h"
#include "common/prompt/Prompt.h"
#include "common/ui/MessageBoxes.h"
#include "common/ui/TpasekPostepu.h"
#include "vyx/comm/link/ResultTexts.h"
#include "vyx/config/controllers/programs/TFormPorownaj.h"
#include "vyx/config/controllers/programs/Qvex700ProgramGrid.h"
#include "vyx/config/technology/OutOfLimitsMessage.h"
#include "vyx/config/technology/ProgramTransferMessages.h"
#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

namespace {

constexpr int kOdstepPrzyciskow = 10;  // OK and Cancel each this far from the middle
constexpr int kSzerokoscAnuluj = 90;

const QString& filtrPlikow()
{
    static const QString f = QStringLiteral("qvex 700 (*.q7pog)");
    return f;
}

// The ending is compared without regard to case: "a.Q7POG" stays as it is, while "a.txt" becomes
// "a.txt.q7pog".
QString zRozszerzeniem(const QString& sciezka)
{
    return sciezka.endsWith(QLatin1String(".q7pog"), Qt::CaseInsensitive) ? sciezka
                                                                          : sciezka + QStringLiteral(".q7pog");
}

}  // namespace

// Only builds the widgets and connects them; the texts and widths that depend on the mode and the
// channels are set by otworz. OK and Cancel are children of dol_ and belong to no layout, so
// ulozPrzyciski places them.
TFormProgramQvex700::TFormProgramQvex700(QWidget* parent)
    : QDialog(parent)
    , numer_(new QLabel(this))
    , etykietaNazwy_(new QLabel(tr("Название программы"), this))
    , nazwa_(new QLineEdit(this))
    , siatka_(new QTableWidget(q7grid::kWiersze - 1, q7grid::kKolumny, this))
    , czytaj_(new QPushButton(tr("Чтение"), this))
    , wyslij_(new QPushButton(tr("Записать"), this))
    , otworz_(new QPushButton(tr("Открыть"), this))
    , zapisz_(new QPushButton(tr("Запиши"), this))
    , wyczysc_(new QPushButton(tr("Очистить"), this))
    , porownaj_(new QPushButton(tr("Сравни (PC <--> Qvex 700)"), this))
    , uwagaOnline_(new QLabel(tr("«Чтение» и «Записать» работают только в режиме OFFLINE"), this))
    , dol_(new QWidget(this))
    , ok_(new QPushButton(tr("Записать"), dol_))
    , anuluj_(new QPushButton(tr("аннулируй"), dol_))
    , porownanie_(new TFormPorownaj(this))
{
    setWindowTitle(tr("Правка параметров программ"));
    setMinimumSize(500, 450);
    nazwa_->setMaxLength(TProgramQvex700::kDlugoscNazwyEdytora);
    QFont pogrubiona = numer_->font();
    pogrubiona.setBold(true);
    pogrubiona.setPointSize(pogrubiona.pointSize() + 4);
    numer_->setFont(pogrubiona);
    numer_->setMinimumWidth(80);

    siatka_->verticalHeader()->setVisible(false);
    siatka_->setHorizontalHeaderLabels(q7grid::tytuly({}, {}));
    siatka_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    siatka_->setSelectionMode(QAbstractItemView::SingleSelection);
    siatka_->verticalHeader()->setDefaultSectionSize(20);

    // The fields laid over a cell, children of the grid's viewport.
    lista_ = new QComboBox(siatka_->viewport());
    calkowite_ = new QLineEdit(siatka_->viewport());
    dziesietne_ = new QLineEdit(siatka_->viewport());
    nakladka_ = std::make_unique<ui::CellOverlayEditor>(siatka_);
    for (QWidget* w :
         {static_cast<QWidget*>(lista_), static_cast<QWidget*>(calkowite_), static_cast<QWidget*>(dziesietne_)})
        nakladka_->addEditor(w);
    lista_->setMaxVisibleItems(20);
    calkowite_->setAlignment(Qt::AlignRight);
    dziesietne_->setAlignment(Qt::AlignRight);

    auto* gora = new QHBoxLayout;
    gora->addWidget(numer_);
    gora->addWidget(etykietaNazwy_);
    gora->addWidget(nazwa_, 1);
    auto* przyciski = new QHBoxLayout;
    for (QPushButton* b : {czytaj_, wyslij_, otworz_, zapisz_, wyczysc_, porownaj_})
        przyciski->addWidget(b);
    przyciski->addStretch();
    // Its own row, wrapped: the note never widens the window.
    uwagaOnline_->setWordWrap(true);
    // Having no layout, dol_ takes no height from its buttons, so it is given here: a hint of 24
    // pixels makes 32.
    dol_->setMinimumHeight(ok_->sizeHint().height() + 8);
    auto* l = new QVBoxLayout(this);
    l->addLayout(gora);
    l->addLayout(przyciski);
    l->addWidget(uwagaOnline_);
    l->addWidget(siatka_, 1);
    l->addWidget(dol_);

    // textEdited reports typing only, so the setText calls in zaladuj and the clear in wyczysc do
    // not mark the program as changed.
    connect(nazwa_, &QLineEdit::textEdited, this, [this](const QString& t) {
        program_.nazwa = t;
        zmieniony_ = true;
        ok_->setEnabled(true);
    });
    connect(nakladka_.get(), &ui::CellOverlayEditor::openRequested, this, &TFormProgramQvex700::edytujKomorke);
    // The editor widget is not passed on: wezWartosc tells from the column which field to read.
    connect(nakladka_.get(), &ui::CellOverlayEditor::taking, this,
            [this](QWidget*, int wiersz, int kolumna) { wezWartosc(wiersz, kolumna); });
    // Choosing a step name ends its edit at once.
    connect(lista_, &QComboBox::activated, this, [this] { zakonczEdycje(); });
    connect(czytaj_, &QPushButton::clicked, this, &TFormProgramQvex700::czytaj);
    connect(wyslij_, &QPushButton::clicked, this, &TFormProgramQvex700::wyslij);
    connect(otworz_, &QPushButton::clicked, this, &TFormProgramQvex700::otworzPlik);
    connect(zapisz_, &QPushButton::clicked, this, &TFormProgramQvex700::zapiszPlik);
    connect(wyczysc_, &QPushButton::clicked, this, &TFormProgramQvex700::wyczysc);
    connect(porownaj_, &QPushButton::clicked, this, &TFormProgramQvex700::porownaj);
    connect(ok_, &QPushButton::clicked, this, &TFormProgramQvex700::zatwierdz);
    connect(anuluj_, &QPushButton::clicked, this, &TFormProgramQvex700::reject);
    resize(900, 600);
}

// Two copies of the program are kept: program_ is edited, while wzor_ stays as given and supplies
// the step names to rysuj and to the list. The fields must be set before zaladuj, which draws from
// them.
void TFormProgramQvex700::otworz(const TProgramQvex700& program, const TParamTrans& port, const TSterownikUstawienia& u,
                                 bool offline, LaczeEdytoraQvex700 lacze)
{
    offline_ = offline;
    setWindowTitle(offline ? tr("Правка параметров программ - OFFLINE ") : tr("Правка параметров программ - online "));
    program_ = program;
    wzor_ = program;
    indeks_ = program.nr_prog;
    port_ = port;
    ustawienia_ = u;
    lacze_ = std::move(lacze);
    kanal1_ = u.KANAL_NAZWA[0];
    kanal2_ = u.KANAL_NAZWA[1];
    siatka_->setHorizontalHeaderLabels(q7grid::tytuly(kanal1_, kanal2_));
    // Follows the new titles, since the widths are measured from them.
    ustawSzerokosci();
    // addItems appends, so without the clear a second call would list the step names twice.
    lista_->clear();
    lista_->addItems(q7grid::listaNazwKrokow(wzor_, mycie()));
    zaladuj();
    if (offline) {
        ok_->setText(tr("Записать"));
        // 90 is the least width; a longer text widens the button to its size hint.
        ok_->setFixedWidth(qMax(90, ok_->sizeHint().width()));
    } else {
        ok_->setText(tr("Записать в контроллер"));
        ok_->setFixedWidth(qMax(140, ok_->sizeHint().width()));
    }
    anuluj_->setFixedWidth(kSzerokoscAnuluj);
    czytaj_->setEnabled(offline);
    wyslij_->setEnabled(offline);
    // Online the OK button sends and the settings window reads the program back to compare.
    const QString dlaczego = offline ? QString()
                                     : tr("В режиме online программу отправляет кнопка «Записать в контроллер», "
                                          "после чего она читается из контроллера и сравнивается. "
                                          "«Чтение» и «Записать» работают только в режиме OFFLINE.");
    czytaj_->setToolTip(dlaczego);
    wyslij_->setToolTip(dlaczego);
    uwagaOnline_->setToolTip(dlaczego);
    uwagaOnline_->setVisible(!offline);
    // Comes last because the positions are worked out from the button widths just set.
    ulozPrzyciski();
}

// The order of the tests matters: Ai11 and Ai13 are settled before the open-ended range from
// Dodatek1 is tried. A column of 60 whose title needs 90 gets 90.
void TFormProgramQvex700::ustawSzerokosci()
{
    // The widths of the columns, wider where the title needs it.
    for (int k = 0; k < q7grid::kKolumny; ++k) {
        int szerokosc = 60;
        if (k == q7grid::Krok)
            szerokosc = 50;
        else if (k == q7grid::NazwaKroku)
            szerokosc = 160;
        else if (k == q7grid::Ai11 || k == q7grid::Ai13)
            szerokosc = 110;
        else if (k >= q7grid::Dodatek1)
            szerokosc = 75;
        siatka_->setColumnWidth(k, qMax(szerokosc, siatka_->horizontalHeader()->sectionSizeHint(k)));
    }
}

// Shows program_ as an unchanged one. A caller that has just brought in new content must enable OK
// after this call, as czytaj and otworzPlik do, or the change could not be accepted. indeks_
// counts from 0, so program 4 is shown as 5.
void TFormProgramQvex700::zaladuj()
{
    numer_->setText(mycie() ? tr("МОЙКА") : QString::number(indeks_ + 1));
    // The washing program shows a fixed name in a disabled box, and program_.nazwa is left as it
    // is.
    if (mycie()) {
        nazwa_->setText(tr("МОЙКА"));
        nazwa_->setEnabled(false);
    } else {
        nazwa_->setText(program_.nazwa);
        nazwa_->setEnabled(true);
    }
    rysuj();
    ok_->setEnabled(false);
    zmieniony_ = false;
}

void TFormProgramQvex700::rysuj(bool zmiana)
{
    // A read, a file or a clear can replace the whole of program_, so the step names are put back
    // from wzor_ before the cells are written.
    program_.nazwy_krokow = wzor_.nazwy_krokow;
    program_.nazwy_krokow_mycia = wzor_.nazwy_krokow_mycia;
    for (int krok = 1; krok <= TProgramQvex700::kLiczbaKrokow; ++krok) {
        const auto ustaw = [&](int kolumna, const QString& t, Qt::Alignment a) {
            QTableWidgetItem* i = siatka_->item(krok - 1, kolumna);
            // Items are created on the first drawing and reused later.
            if (!i) {
                i = new QTableWidgetItem;
                siatka_->setItem(krok - 1, kolumna, i);
            }
            i->setText(t);
            i->setTextAlignment(a | Qt::AlignVCenter);
        };
        ustaw(q7grid::Krok, q7grid::tekstNumeru(krok), Qt::AlignLeft);
        for (int k = q7grid::NazwaKroku; k < q7grid::kKolumny; ++k)
            ustaw(k, q7grid::tekstKomorki(program_, mycie(), krok, k).trimmed(),
                  k == q7grid::NazwaKroku ? Qt::AlignLeft : Qt::AlignRight);
    }
    // Only ever switches OK on: a later redraw without a change must not hide an earlier one.
    if (zmiana)
        ok_->setEnabled(true);
}

// Columns before NazwaKroku cannot be edited, and a cell outside the grid is ignored.
void TFormProgramQvex700::edytujKomorke(int wiersz, int kolumna)
{
    if (wiersz < 0 || wiersz >= TProgramQvex700::kLiczbaKrokow || kolumna < q7grid::NazwaKroku
        || kolumna >= q7grid::kKolumny)
        return;
    // Ending the previous edit may write to program_, so it comes before the step is read.
    ukryjPola();
    const TKrokQvex700& krok = program_.kroki[size_t(wiersz)];
    QWidget* pole = nullptr;
    if (kolumna == q7grid::NazwaKroku) {
        const qint32 n = krok.nazwa_kroku;
        // A number the list does not have leaves it without a selection.
        lista_->setCurrentIndex(n >= 0 && n < lista_->count() ? n : -1);
        pole = lista_;
    } else if (q7grid::kolumnaDziesietna(kolumna)) {
        // These columns are stored in tenths: 125 is offered as 12.5.
        dziesietne_->setText(QString::number(double(q7grid::pole(krok, kolumna)) / 10.0));
        dziesietne_->selectAll();
        pole = dziesietne_;
    } else {
        calkowite_->setText(QString::number(q7grid::pole(krok, kolumna)));
        calkowite_->selectAll();
        pole = calkowite_;
    }
    nakladka_->show(pole, wiersz, kolumna, kolumna == q7grid::NazwaKroku ? 180 : 60);
}

void TFormProgramQvex700::zakonczEdycje()
{
    // finish() leads back to wezWartosc through the `taking` signal, so program_ may change during
    // this call.
    nakladka_->finish();
}

// Reads the field that belongs to the column and stores what it accepts. The old value is
// remembered first, so that only a real difference enables OK.
void TFormProgramQvex700::wezWartosc(int wiersz, int kolumna)
{
    TKrokQvex700& krok = program_.kroki[size_t(wiersz)];
    const qint32 przed = q7grid::pole(krok, kolumna);
    if (kolumna == q7grid::NazwaKroku) {
        // A list without a selection gives -1, which is stored as 0.
        q7grid::ustawPole(krok, kolumna, qMax(0, lista_->currentIndex()));
    } else {
        const QString tekst = (q7grid::kolumnaDziesietna(kolumna) ? dziesietne_ : calkowite_)->text();
        const QString pole = q7grid::tytuly(kanal1_, kanal2_).value(kolumna).trimmed();
        const q7grid::Wpisana w = q7grid::kolumnaDziesietna(kolumna) ? q7grid::przyjmijDziesietna(kolumna, tekst, pole)
                                                                     : q7grid::przyjmijCalkowita(kolumna, tekst, pole);
        // The message and the acceptance are tested separately. When the value is not accepted the
        // step keeps its old one, and the redraw shows it again.
        if (!w.komunikat.isEmpty())
            ui::PokazKomunikat(w.komunikat);
        if (w.przyjeta)
            q7grid::ustawPole(krok, kolumna, w.wartosc);
    }
    // A refused value, or the value the step held, changes nothing: nothing to send or save.
    rysuj(q7grid::pole(krok, kolumna) != przed);
}

// Takes the open field's value rather than dropping it. The actions below call this first, so they
// work on a program_ that includes the last entry.
void TFormProgramQvex700::ukryjPola()
{
    zakonczEdycje();
}

// Returns 0 only when the program was read into `cel`. A check result of 0 or 1 lets the read go
// ahead; 3, for example, is shown as a warning and returned without reading. A link function that
// is not set counts as -1.
int TFormProgramQvex700::pobierzZeSterownika(TProgramQvex700& cel)
{
    const int r = lacze_.sprawdz ? lacze_.sprawdz(ustawienia_) : -1;
    if (r > 0 && r != 1)
        ui::PokazOstrzezenie(tr("Предупреждение"), OpisNieudanegoKroku(r, kTypeQvex700, tr("проверка перед чтением")));
    if (r != 0 && r != 1)
        return r;
    // The link counts programs from 1, indeks_ from 0.
    const int wynik = lacze_.pobierz ? lacze_.pobierz(ustawienia_, indeks_ + 1, cel) : -1;
    if (wynik != 0 && lacze_.resetuj)
        lacze_.resetuj();
    if (wynik != 0)
        ui::PokazBlad(OpisNieudanegoKroku(wynik, kTypeQvex700, tr("чтение программы")));
    return wynik;
}

void TFormProgramQvex700::czytaj()
{
    ukryjPola();
    if (pobierzZeSterownika(program_) != 0)
        return;
    zaladuj();
    // zaladuj has just disabled OK, yet the program read still has to be accepted to reach the
    // caller.
    ok_->setEnabled(true);
    ui::PokazInfo(tekstProgramuOdczytanego(indeks_ + 1, mycie()));
}

// Runs two checks in turn, first the permitted ranges, then what the line can carry. The second is
// reached only when the first finds nothing, so a single message appears at a time.
bool TFormProgramQvex700::wartosciWGranicach()
{
    const QStringList linie = q7grid::poZaGranicami(program_, q7grid::tytuly(kanal1_, kanal2_));
    if (!linie.isEmpty()) {
        ui::PokazBlad(TekstPozaGranicami(tr("Программа не отправлена: значения вне допустимого диапазона:"), linie));
        return false;
    }
    const QStringList naLinii = q7grid::poZaLinia(program_, q7grid::tytuly(kanal1_, kanal2_));
    if (naLinii.isEmpty())
        return true;
    ui::PokazBlad(TekstPozaGranicami(tr("Программа не отправлена: линия не передаст значения:"), naLinii));
    return false;
}

// The check before sending and the sending have separate results. If the check gives 5, nothing is
// sent, `wynik` stays 0 and the second message reports the 5. Success is announced only offline
// and only when both went through.
void TFormProgramQvex700::wyslij()
{
    ukryjPola();
    if (!wartosciWGranicach())
        return;
    ui::TpasekPostepu& postep = ui::pasekPostepu();
    ui::PokazPostep(0, 100, tr("Жди ..."));
    ui::PokazPostep(50, 100, tr("Жди ..."));
    const int r = lacze_.sprawdz ? lacze_.sprawdz(ustawienia_) : -1;
    int wynik = 0;
    if (r == 0 || r == 1)
        wynik = lacze_.wyslij ? lacze_.wyslij(ustawienia_, program_) : -1;
    if (wynik != 0)
        ui::PokazBlad(OpisNieudanegoKroku(wynik, kTypeQvex700, tr("отправка программы")));
    else if (r > 1)
        ui::PokazBlad(OpisNieudanegoKroku(r, kTypeQvex700, tr("проверка перед отправкой")));
    // Clears the cancel mark so that it does not carry over into the next transfer.
    postep.wyczyscPrzerwanie();
    if (offline_)
        postep.hide();
    // Online the settings window reads the program back and reports on the comparison.
    if (offline_ && wynik == 0 && (r == 0 || r == 1))
        ui::PokazInfo(tekstProgramuWyslanego(indeks_ + 1, mycie()));
}

void TFormProgramQvex700::otworzPlik()
{
    ukryjPola();
    const QString sciezka = ui::prompt().openFileName(tr("Открыть"), {}, filtrPlikow());
    if (sciezka.isEmpty())
        return;
    QString blad;
    if (!q7grid::czytajPlik(sciezka, indeks_, program_, &blad)) {
        ui::PokazBlad(blad);
        return;
    }
    zaladuj();
    ok_->setEnabled(true);
    // Values outside the limits only bring a notice here, so they can be corrected in the grid;
    // wartosciWGranicach holds them back when sending.
    const QStringList linie = q7grid::poZaGranicami(program_, q7grid::tytuly(kanal1_, kanal2_));
    if (!linie.isEmpty())
        ui::PokazUwage(TekstPozaGranicami(tr("В файле %1 значения вне допустимого диапазона:").arg(sciezka), linie));
}

// OK keeps its state after saving: a file does not hand the program to the caller, so leaving
// still asks about the changes.
void TFormProgramQvex700::zapiszPlik()
{
    ukryjPola();
    const QString sciezka = ui::prompt().saveFileName(tr("Запиши"), {}, filtrPlikow());
    if (sciezka.isEmpty())
        return;
    QString blad;
    if (!q7grid::zapiszPlik(zRozszerzeniem(sciezka), program_, &blad))
        ui::PokazBlad(blad);
}

void TFormProgramQvex700::wyczysc()
{
    ukryjPola();
    if (!ui::PytanieTakNie(tr("Подтверждение"), tr("Вы подтверждаете сброс данных для текущего окна ")))
        return;
    program_.Wyczysc();
    nazwa_->clear();
    // Set again after Wyczysc(), so the cleared program keeps its own number.
    program_.nr_prog = indeks_;
    rysuj();
}

void TFormProgramQvex700::porownaj()
{
    ukryjPola();
    // The controller's program goes into a separate record, which leaves the edited one untouched
    // by the comparison.
    TProgramQvex700 sterownik;
    if (pobierzZeSterownika(sterownik) != 0)
        return;
    // Emptied first, because PorownajProgramy appends its rows.
    porownanie_->WyczyscPorownanie(tr("Результат сравнения Настройки ПРОГРАММЫ "));
    if (porownanie_->PorownajProgramy(mycie(), program_, sterownik)) {
        ui::PokazUwage(tr("Обнаружены различия в параметрах программы ") + QLatin1Char('\r')
                       + tr("Причиной могут быть ограничения  наложенные в настройках контроллера "));
        porownanie_->PokazPorownanie();
    } else {
        ui::PokazInfo(tr("Установка ПРОГРАММЫ контроллера в соответствии с программой."));
    }
}

// The limits are checked here only online, since offline acceptance sends nothing. wyslij repeats
// the check, but it returns no result, so this one is what can keep the window open.
void TFormProgramQvex700::zatwierdz()
{
    ukryjPola();
    // Online, OK sends: a program it would refuse keeps the window open.
    if (!offline_ && !wartosciWGranicach())
        return;
    if (!offline_)
        wyslij();
    // Disabled first, so closing does not ask about unsaved changes.
    ok_->setEnabled(false);
    accept();
}

// Esc and the window's close button arrive here too, as QDialog routes them through reject(). The
// open edit is ended first, because its value may enable OK and so call for the question.
void TFormProgramQvex700::reject()
{
    ukryjPola();
    // At the program's end the editor closes without asking: the end waits for no answer.
    if (ok_->isEnabled() && !platform::programEnding()) {
        const QString pytanie = offline_
            ? tr("Примечание  Изменения не сохранились  Выйти из настроек ")
            : tr("Примечание  Изменения не были отправлены на контроллер  Выйти из настроек ");
        if (!ui::PytanieTakNie(tr("Подтверждение"), pytanie))
            return;
    }
    QDialog::reject();
}

void TFormProgramQvex700::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    ulozPrzyciski();
}

// Centres the pair on the window, not on dol_, by converting the middle to its coordinates. With a
// width of 900 and dol_ at 9 the middle is 441: an OK button 140 wide starts at 291 and ends at
// 431, and Cancel starts at 451.
void TFormProgramQvex700::ulozPrzyciski()
{
    const int srodek = width() / 2 - dol_->x();
    const int y = (dol_->height() - ok_->height()) / 2;
    ok_->move(srodek - kOdstepPrzyciskow - ok_->width(), y);
    anuluj_->move(srodek + kOdstepPrzyciskow, y);
}

// The caller's program is overwritten only on acceptance. `pokaz`, when given, stands in for
// exec() both here and in the comparison list, and is passed to the list first because that list
// opens while this window is running.
bool EdytujProgramQvex700(TProgramQvex700& program, const TParamTrans& port, const TSterownikUstawienia& u,
                          bool offline, LaczeEdytoraQvex700 lacze, QWidget* parent,
                          const std::function<int(QDialog&)>& pokaz)
{
    TFormProgramQvex700 okno(parent);
    okno.otworz(program, port, u, offline, std::move(lacze));
    if (pokaz)
        okno.porownanie().pokaz = pokaz;
    const int wynik = pokaz ? pokaz(okno) : okno.exec();
    if (wynik != QDialog::Accepted)
        return false;
    program = okno.program();
    return true;
}

}  // namespace vyx
