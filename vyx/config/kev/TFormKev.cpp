/*
 * Builds and runs the window in which the KEV configuration is edited, sent to the terminals and
 * read back from one. The fields are the working copy: pola collects them into a UstawieniaKev and
 * ustawPola writes one back, and loading, storing, sending and reading all pass through these two.
 * Settings are loaded once in the constructor, and odczytane_ remembers whether that worked, since
 * storing is refused otherwise. A transfer runs inside the button's handler while the progress
 * window keeps processing events, so trwa_ holds the window's own buttons off until it ends.
 */
#include "vyx/config/kev/TFormKev.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/prompt/Prompt.h"
#include "common/ui/TForm_ProcesInfo2.h"
#include "vyx/comm/link/ResultTexts.h"
#include "vyx/comm/link/TransmitState.h"
#include "vyx/config/kev/TFormOperatorEdit.h"
#include "vyx/config/kev/TFormListaOperKev120.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/events/Tdm1Kev.h"
#include "vyx/core/schema/IdentifierLengths.h"
#include "vyx/core/schema/SettingsRows.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"

namespace vyx {

namespace {

// The pattern also accepts an empty text, so a field can be cleared; `o` becomes the validator's
// owner.
QValidator* cyfry(QObject* o)
{
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), o);
}

// A spin box narrowed to its arrows, its own number drawn transparent, because the value is shown
// in the line edit beside it. The caller has to connect the two in both directions.
QSpinBox* gora_dol(QWidget* w, int min, int max)
{
    auto* s = new QSpinBox(w);
    s->setRange(min, max);
    s->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    s->setFixedWidth(22);
    s->setStyleSheet(QStringLiteral("QSpinBox { color: transparent; }"));
    return s;
}

}  // namespace

TFormKev::TFormKev(Tdm1& dm, KontekstKev kontekst, QWidget* parent)
    : QDialog(parent)
    , dm_(dm)
    , kontekst_(std::move(kontekst))
{
    setObjectName(QStringLiteral("FormKev"));
    setWindowTitle(tr("Конфигурация KEV"));

    Strony = new QTabWidget(this);
    auto* s1 = new QWidget;
    auto* g1 = new QGridLayout(s1);
    g1->addWidget(new QLabel(tr("Выберите устройство"), s1), 0, 0);
    ComboUrzadzenia = new QComboBox(s1);
    ComboUrzadzenia->setObjectName(QStringLiteral("ComboUrzadzenia"));
    g1->addWidget(ComboUrzadzenia, 0, 1);
    g1->addWidget(new QLabel(tr("Наименование фирмы"), s1), 1, 0);
    EditFirma = new QLineEdit(s1);
    EditFirma->setObjectName(QStringLiteral("EditFirma"));
    EditFirma->setMaxLength(kKevFirma);
    g1->addWidget(EditFirma, 1, 1);
    CheckZListy = new QCheckBox(tr("Скачать данные из списка контроллеров"), s1);
    CheckZListy->setObjectName(QStringLiteral("CheckZListy"));
    g1->addWidget(CheckZListy, 2, 0, 1, 2);
    GroupUrzadzenie = new QGroupBox(s1);
    GroupUrzadzenie->setObjectName(QStringLiteral("GroupUrzadzenie"));
    auto* gu = new QGridLayout(GroupUrzadzenie);
    gu->addWidget(new QLabel(tr("Наименование"), GroupUrzadzenie), 0, 0);
    EditNazwaUrzadzenia = new QLineEdit(GroupUrzadzenie);
    EditNazwaUrzadzenia->setObjectName(QStringLiteral("EditNazwaUrzadzenia"));
    EditNazwaUrzadzenia->setMaxLength(kKevNazwaUrzadzenia);
    gu->addWidget(EditNazwaUrzadzenia, 0, 1, 1, 3);
    gu->addWidget(new QLabel(tr("№"), GroupUrzadzenie), 1, 0);
    EditNumer = new QLineEdit(GroupUrzadzenie);
    EditNumer->setObjectName(QStringLiteral("EditNumer"));
    EditNumer->setMaxLength(2);
    EditNumer->setValidator(cyfry(EditNumer));
    EditNumer->setFixedWidth(50);
    gu->addWidget(EditNumer, 1, 1);
    QSpinBox* numerUpDown = gora_dol(GroupUrzadzenie, 0, 99);
    gu->addWidget(numerUpDown, 1, 2);
    gu->setColumnStretch(3, 1);
    // The arrows write the text, and the text handler below then finds the value already equal and
    // stops there.
    connect(numerUpDown, &QSpinBox::valueChanged, this, [this](int v) { EditNumer->setText(QString::number(v)); });
    connect(EditNumer, &QLineEdit::textChanged, this, [numerUpDown](const QString& t) {
        bool ok = false;
        const int v = t.toInt(&ok);
        if (ok && numerUpDown->value() != v) {
            // Blocked so that typing is not rewritten: "07" sets the arrows to 7, and without the
            // blocker their signal would turn the text into "7". An empty text leaves the arrows
            // where they were.
            const QSignalBlocker b(numerUpDown);
            numerUpDown->setValue(v);
        }
    });
    g1->addWidget(GroupUrzadzenie, 3, 0, 1, 2);
    // The typed name and number are not used when they come from the controller list, so their
    // group is hidden while the box is checked.
    connect(CheckZListy, &QCheckBox::toggled, GroupUrzadzenie, &QWidget::setHidden);
    BtnOperatorzy = new QPushButton(tr("Операторы KEV"), s1);
    BtnOperatorzy->setObjectName(QStringLiteral("BtnOperatorzy"));
    connect(BtnOperatorzy, &QPushButton::clicked, this, [this] { ListaOperatorowKev(dm_, this); });
    g1->addWidget(BtnOperatorzy, 4, 0);
    g1->setRowStretch(5, 1);
    g1->setColumnStretch(1, 1);
    Strony->addTab(s1, tr("Основные информации"));

    auto* s2 = new QWidget;
    auto* g2 = new QGridLayout(s2);
    g2->addWidget(new QLabel(tr("Наименование"), s2), 0, 1);
    g2->addWidget(new QLabel(tr("Сколько знаков"), s2), 0, 2, 1, 2);
    // Row i + 1 of the grid holds list ID(i + 1); arrays count from 0, while captions, object
    // names and otworzListeId count from 1.
    for (int i = 0; i < 8; ++i) {
        const auto k = size_t(i);
        g2->addWidget(new QLabel(QStringLiteral("ID%1").arg(i + 1), s2), i + 1, 0);
        EditNazwaId[k] = new QLineEdit(s2);
        EditNazwaId[k]->setObjectName(QStringLiteral("EditNazwaId%1").arg(i + 1));
        EditNazwaId[k]->setMaxLength(kKevNazwaId);
        g2->addWidget(EditNazwaId[k], i + 1, 1);
        EditDlugosc[k] = new QLineEdit(s2);
        EditDlugosc[k]->setObjectName(QStringLiteral("EditDlugosc%1").arg(i + 1));
        EditDlugosc[k]->setValidator(cyfry(EditDlugosc[k]));
        EditDlugosc[k]->setMaxLength(2);
        EditDlugosc[k]->setFixedWidth(40);
        g2->addWidget(EditDlugosc[k], i + 1, 2);
        UpDownDlugosc[k] = gora_dol(s2, 1, 16);
        g2->addWidget(UpDownDlugosc[k], i + 1, 3);
        BtnListaId[k] = new QPushButton(QStringLiteral("..."), s2);
        BtnListaId[k]->setObjectName(QStringLiteral("BtnListaId%1").arg(i + 1));
        BtnListaId[k]->setFixedWidth(32);
        g2->addWidget(BtnListaId[k], i + 1, 4);
        connect(BtnListaId[k], &QPushButton::clicked, this, [this, i] { otworzListeId(i + 1); });
        connect(UpDownDlugosc[k], &QSpinBox::valueChanged, this,
                [this, k](int v) { EditDlugosc[k]->setText(QString::number(v)); });
        // Runs on each keystroke, so clearing the field puts "16" in at once and "0" becomes "1".
        connect(EditDlugosc[k], &QLineEdit::textChanged, this, [this, i] { poprawDlugosc(i); });
        connect(EditNazwaId[k], &QLineEdit::textChanged, this, [this, i] { pokazDlugosc(i); });
    }
    g2->setRowStretch(9, 1);
    g2->setColumnStretch(1, 1);
    Strony->addTab(s2, tr("Идентификация"));

    auto* dol = new QHBoxLayout;
    const auto przycisk = [this, dol](const char* nazwa, const QString& napis) {
        auto* b = new QPushButton(napis, this);
        b->setObjectName(QString::fromLatin1(nazwa));
        // Keeps Qt from treating these four buttons as candidates for the dialog's default button
        // on Enter.
        b->setAutoDefault(false);
        dol->addWidget(b);
        return b;
    };
    BtnZapisz = przycisk("BtnZapisz", tr("Записать"));
    BtnCzytaj = przycisk("BtnCzytaj", tr("Считывать"));
    dol->addStretch();
    BtnOK = przycisk("BtnOK", tr("OK"));
    BtnAnuluj = przycisk("BtnAnuluj", tr("аннулируй"));
    connect(BtnZapisz, &QPushButton::clicked, this, [this] { wyslij(); });
    connect(BtnCzytaj, &QPushButton::clicked, this, [this] { czytaj(); });
    connect(BtnOK, &QPushButton::clicked, this, &TFormKev::accept);
    // Closes without storing the fields; what a send or an opened identifier list stored before
    // stays stored.
    connect(BtnAnuluj, &QPushButton::clicked, this, &TFormKev::reject);

    auto* l = new QVBoxLayout(this);
    l->addWidget(Strony);
    l->addLayout(dol);

    // Entry 0 stands for no choice, so combo index i belongs to urzadzenia_[i - 1]; wyslij and
    // czytaj count on this shift.
    ComboUrzadzenia->addItem(tr("<Выберите устройство>"), 0);
    urzadzenia_ = UrzadzeniaKev(dm_);
    for (const UrzadzenieKev& u : urzadzenia_)
        ComboUrzadzenia->addItem(u.nazwa, u.idLogger);
    ComboUrzadzenia->setCurrentIndex(0);
    // Connected after the list is filled, so filling it does not trigger the handler; the call
    // below sets the buttons for the first time.
    connect(ComboUrzadzenia, &QComboBox::currentIndexChanged, this, [this] { UstawPrzyciski(); });
    // This is the member function; it hides the free function of the same name, which is why the
    // calls to that one are written with vyx::.
    WczytajUstawieniaKev();
    UstawPrzyciski();
    resize(480, 420);
}

TFormKev::~TFormKev() = default;

// Brings text and arrows of one length into line. A text that breaks the rule is replaced, which
// re-enters this method through textChanged: "20" becomes "16", and the second pass finds it
// fitting and sets the arrows.
void TFormKev::poprawDlugosc(int i)
{
    const auto k = size_t(i);
    const QString t = EditDlugosc[k]->text();
    const QString p = PoprawDlugoscId(t);
    if (p != t) {
        EditDlugosc[k]->setText(p);  // calls this again with a fitting text
        return;
    }
    // Here the text is already right and within the arrows' range of 1 to 16, so they take the
    // value over without writing it back.
    const QSignalBlocker b(UpDownDlugosc[k]);
    UpDownDlugosc[k]->setValue(p.toInt());
}

// Shows the length and its arrows only for a list that has a name. Hiding does not clear them:
// pola still reads the length, and it reappears with the name.
void TFormKev::pokazDlugosc(int i)
{
    const auto k = size_t(i);
    const bool widoczna = !EditNazwaId[k]->text().isEmpty();
    EditDlugosc[k]->setVisible(widoczna);
    UpDownDlugosc[k]->setVisible(widoczna);
}

// Takes the texts as they stand, hidden fields included and without correcting anything; trimming
// and the length rule follow when the settings are stored or put into a record.
UstawieniaKev TFormKev::pola() const
{
    UstawieniaKev u;
    u.firma = EditFirma->text();
    u.nazwaUrzadzenia = EditNazwaUrzadzenia->text();
    u.numerUrzadzenia = EditNumer->text();
    for (size_t k = 0; k < 8; ++k) {
        u.nazwyId[k] = EditNazwaId[k]->text();
        u.dlugosciId[k] = EditDlugosc[k]->text();
    }
    u.zListySterownikow = CheckZListy->isChecked();
    return u;
}

// Writes a whole set into the fields, both after loading and after a read from a terminal.
void TFormKev::ustawPola(const UstawieniaKev& u)
{
    EditFirma->setText(u.firma);
    EditNazwaUrzadzenia->setText(u.nazwaUrzadzenia);
    EditNumer->setText(u.numerUrzadzenia);
    for (size_t k = 0; k < 8; ++k) {
        EditNazwaId[k]->setText(u.nazwyId[k]);
        EditDlugosc[k]->setText(u.dlugosciId[k]);
        // Called directly because setText signals only a real change: an empty name set into an
        // empty field would otherwise leave its length visible.
        poprawDlugosc(int(k));
        pokazDlugosc(int(k));
    }
    CheckZListy->setChecked(u.zListySterownikow);
    // Set directly for the same reason: a check box that keeps its state sends no toggled signal.
    GroupUrzadzenie->setHidden(u.zListySterownikow);
}

// Runs in the constructor, so a failure is reported before the window appears; the fields then
// keep their initial state and the window still opens.
void TFormKev::WczytajUstawieniaKev()
{
    schema::Tdm1SchemaSession session(dm_);
    const UstawieniaKev u = vyx::WczytajUstawieniaKev(schema::SettingsRows(session));
    // Settings that could not be read are not shown as empty ones, nor stored over the others.
    odczytane_ = !session.anyFailure();
    if (!odczytane_) {
        QString blad;
        try {
            // Thrown again only to get the database's message for the warning below.
            session.rethrowFailure(QString());
        } catch (const std::exception& e) {
            blad = db::errorText(e);
        }
        ui::prompt().message(ui::MessageIcon::Warning, tr("Предупреждение"),
                             tr("Установки KEV не прочитаны из базы данных; они не будут сохранены.")
                                 + QLatin1Char('\n') + blad);
        return;
    }
    ustawPola(u);
}

// False means nothing was stored, and `blad`, when given, says why. Callers show that message
// themselves.
bool TFormKev::ZapiszUstawieniaKev(QString* blad)
{
    // After a failed load the fields do not hold the stored settings, and storing them would
    // overwrite the real ones.
    if (!odczytane_) {
        if (blad)
            *blad = tr("Установки KEV не прочитаны из базы данных; они не будут сохранены.");
        return false;
    }
    schema::Tdm1SchemaSession session(dm_);
    schema::SettingsRows wiersze(session);
    return vyx::ZapiszUstawieniaKev(wiersze, pola(), blad);
}

// The one place that decides which buttons work; call it after any change of trwa_ or of the
// chosen device. Reading needs a chosen device, while sending does not, since no choice means all
// devices. Network mode turns sending off altogether.
void TFormKev::UstawPrzyciski()
{
    BtnCzytaj->setEnabled(!trwa_ && ComboUrzadzenia->currentIndex() > 0);
    BtnZapisz->setEnabled(!trwa_ && !kontekst_.trybSieciowy);
    BtnOK->setEnabled(!trwa_);
    BtnAnuluj->setEnabled(!trwa_);
    BtnOperatorzy->setEnabled(!trwa_);
}

// Brackets a transfer: false before it, true after it on every way out, exceptions included, or
// the window could no longer be closed with its buttons.
void TFormKev::wlaczPrzyciski(bool wl)
{
    trwa_ = !wl;
    UstawPrzyciski();
}

namespace {

// The two-bar window of one transfer, owned by the configuration window; its cancel stops
// the transfer at the next block.
std::pair<TerminalProgress, std::function<void()>> oknoPostepu(QWidget* wlasciciel, const QString& tekst)
{
    const ui::Postep2Linie okno = ui::PokazPostep2Linie(
        0, 100, 0, 100, QString(), false, wlasciciel, QCoreApplication::translate("vyx::TFormKev", "Текущая задача:"),
        QCoreApplication::translate("vyx::TFormKev", "Прогресс целого"));
    // The handler only raises the flag; the window itself is closed by the function returned
    // below.
    if (okno->window())
        QObject::connect(okno->window(), &ui::TForm_ProcesInfo2::cancelRequested, [] { vyx::BreakTransmit = true; });
    ui::UstawPostep2Linie(okno, -1, -1, tekst);
    TerminalProgress raport = [okno](int overall, int item, const std::optional<QString>& overallText,
                                     const std::optional<QString>& itemText) {
        ui::UstawPostep2Linie(okno, overall, item, overallText, itemText);
        // The transfer runs in this same thread, so without this call the bars would not repaint
        // and a click on cancel would not arrive. It also lets clicks through to the configuration
        // window, which is why its buttons are disabled meanwhile.
        QCoreApplication::processEvents();
    };
    // Both functions hold their own copy of `okno`, so they can be used after this function has
    // returned.
    return {std::move(raport), [okno] { ui::ZamknijPostep2Linie(okno); }};
}

}  // namespace

// Goes through a fixed order: confirm the targets, store the fields, build the record, choose the
// parts, transfer, report. Each step may end the send, and no frame goes out before the parts are
// chosen.
void TFormKev::wyslij()
{
    const bool wszystkie = ComboUrzadzenia->currentIndex() <= 0;
    const QString cel = wszystkie ? tr("Всех установок") : ComboUrzadzenia->currentText();
    if (ui::prompt().ownYesNo(tr("Отправить установки до %1 ?").arg(cel)) != ui::kOwnYes)
        return;
    // With no device chosen the targets are all the devices found when the window was opened.
    QList<UrzadzenieKev> cele;
    if (wszystkie)
        cele = urzadzenia_;
    else
        cele.append(urzadzenia_.value(ComboUrzadzenia->currentIndex() - 1));
    try {
        // What the database refused to store does not go to the terminals either.
        QString blad;
        if (!ZapiszUstawieniaKev(&blad)) {
            ui::prompt().message(ui::MessageIcon::Warning, tr("Предупреждение"),
                                 tr("Установки KEV не сохранены в базе данных, ничего не отправлено.")
                                     + QLatin1Char('\n') + blad);
            return;
        }
        const UstawieniaKev u = pola();
        // Built after the store; operators and identifiers are read from the database at this
        // moment, so entries edited through the list windows are included.
        const TDaneTerminala rekord = FormularzDoKonfiguracji(u, dm_);
        quint16 slowo = 0;
        // A chooser set in wyborDoWyslania replaces the dialog and has to fill `slowo` in the same
        // way.
        const bool ok = wyborDoWyslania ? wyborDoWyslania(tr("Выбрать для отправления"), u.nazwyId, slowo)
                                        : WybierzDoWyslania(tr("Выбрать для отправления"), u.nazwyId, slowo, this);
        // Ends without a message when the choice was cancelled or left empty; the settings stored
        // above stay stored.
        if (!ok || slowo == 0)
            return;
        wlaczPrzyciski(false);
        Tdm1Kev kev(dm_);
        // The null in third place is the progress window, which is set on the next line. The
        // prompt at the end is needed for the letters question; without it a send with such
        // letters would be refused.
        SrodowiskoKev s{kontekst_.sterowniki, kontekst_.kom, nullptr, kontekst_.zdarzenie, &kev, &ui::prompt()};
        s.otworzPostep = [this](const QString& tekst) { return oknoPostepu(this, tekst); };
        const WynikWysylkiKev w = WyslijKonfiguracjeKev(cele, rekord, slowo, u.zListySterownikow, s);
        wlaczPrzyciski(true);
        // An empty report, as after "No" to the letters question, is not shown. A stop is shown
        // even when it left no lines.
        if (!w.linie.isEmpty() || w.przerwane)
            ui::prompt().message(w.blad ? ui::MessageIcon::Warning : ui::MessageIcon::Information, tr("Сообщение"),
                                 TekstWynikuKev(w));
    } catch (const std::exception& e) {
        // An exception may come before or after the buttons were disabled; enabling them again is
        // right in both cases.
        wlaczPrzyciski(true);
        ui::prompt().message(ui::MessageIcon::Warning, tr("Предупреждение"),
                             db::failureText(tr("Конфигурация KEV не отправлена."), e));
    }
}

// Replaces the fields with what one terminal holds, after a confirmation. The settings rows are
// not written here; that happens with OK, a send or the opening of an identifier list.
void TFormKev::czytaj()
{
    const int i = ComboUrzadzenia->currentIndex();
    if (i <= 0)
        return;
    const UrzadzenieKev cel = urzadzenia_.value(i - 1);
    if (!ui::prompt().question(
            tr("Подтверждение"),
            tr("Выбор считывания установок из оборудования станет причиной удаления актуальных установок.")
                + QLatin1Char('\n') + tr("Принять ли установки из %1 ?").arg(cel.nazwa)))
        return;
    wlaczPrzyciski(false);
    // Any exception during the read ends with this same result code, so one message path below
    // serves both a failed transfer and a failed database access.
    int wynik = 200;
    TDaneTerminala d;
    try {
        Tdm1Kev kev(dm_);
        // No prompt is given here, as only a send asks the letters question.
        SrodowiskoKev s{kontekst_.sterowniki, kontekst_.kom, nullptr, kontekst_.zdarzenie, &kev};
        s.otworzPostep = [this](const QString& tekst) { return oknoPostepu(this, tekst); };
        wynik = CzytajKonfiguracjeKev(cel, s, d);
    } catch (const std::exception&) {
        wynik = 200;
    }
    wlaczPrzyciski(true);
    // Returns before the fields are touched, so a failed read leaves them as they were.
    if (wynik != 0) {
        ui::prompt().message(ui::MessageIcon::Warning, tr("Предупреждение"),
                             OpisBleduTransmisji(wynik, QStringLiteral("KEV-120")));
        return;
    }
    // Starts from the current fields, because the record does not set the switch or the name and
    // length of ID8; a default UstawieniaKev would clear them.
    UstawieniaKev u = pola();
    KonfiguracjaDoFormularza(d, u);
    ustawPola(u);
    ui::prompt().message(ui::MessageIcon::Information, tr("Сообщение"),
                         tr("Конфигурация отсчитанная") + QLatin1Char('\n') + Lista8PoOdczycie());
}

// Opens the entries of list n (1 to 8) with the code length that applies to it.
void TFormKev::otworzListeId(int n)
{
    // Stored before the list opens because the length below is read from the rows and not from the
    // field.
    ZapiszUstawieniaKev();
    int dlugosc = 16;
    {
        // The inner block ends this session before the list window opens and works with the
        // database itself.
        schema::Tdm1SchemaSession session(dm_);
        dlugosc = IloscZnakowId(schema::SettingsRows(session), n);
    }
    // Only the caption comes from the field; a list without a name is shown as, for example, "<ID
    // 3>".
    QString nazwa = EditNazwaId[size_t(n - 1)]->text();
    if (nazwa.isEmpty())
        nazwa = QStringLiteral("<ID %1>").arg(n);
    ListaIdKev(dm_, n, nazwa, dlugosc, this);
}

// Reached from the OK button; the dialog closes with an accepted result only once the settings are
// stored.
void TFormKev::accept()
{
    // A store the database refuses is reported with its cause; the window stays open.
    QString blad;
    if (!ZapiszUstawieniaKev(&blad)) {
        ui::prompt().message(ui::MessageIcon::Warning, tr("Предупреждение"),
                             tr("Не удалось сохранить установки") + QLatin1Char('\n') + blad);
        return;
    }
    QDialog::accept();
}

// Returns when the window is closed. The form lives on the stack here, so nothing may keep a
// pointer to it afterwards.
void PokazKonfiguracjeKev(Tdm1& dm, KontekstKev kontekst, QWidget* parent)
{
    TFormKev f(dm, std::move(kontekst), parent);
    f.exec();
}

}  // namespace vyx
