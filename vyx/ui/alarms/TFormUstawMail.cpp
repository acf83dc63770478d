/*
 * Edits the outgoing mail settings, which come from two places: the mail record passed in by the
 * caller, and the alarm-mail switch, which is read from and written to the program folder
 * directly. EdytujUstawieniaPoczty hands window and record to ui::edytujWOknie; wypelnij fills the
 * widgets and odczytaj builds a record from them. okClick checks the entries, writes the switch,
 * reports the change and only then accepts. Several widgets react to one another, so the order in
 * which wypelnij sets them matters.
 */
#include "vyx/ui/alarms/TFormUstawMail.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "common/ui/DialogEditing.h"
#include "common/ui/MessageBoxes.h"
#include "common/ui/OkCancelRow.h"
#include "vyx/core/MainWindowSettings.h"

namespace vyx {

namespace {

QLineEdit* poleTekstu(const char* nazwa, QWidget* rodzic)
{
    auto* e = new QLineEdit(rodzic);
    e->setObjectName(QLatin1String(nazwa));
    return e;
}

}  // namespace

TFormUstawMail::TFormUstawMail(OpcjeOknaPoczty opcje, QWidget* parent)
    : QDialog(parent)
    , opcje_(std::move(opcje))
{
    setObjectName(QStringLiteral("FormUstawMail"));
    setWindowTitle(tr("Отправить уведомление о тревожных сигналах по электронной почте"));
    auto* uklad = new QVBoxLayout(this);

    cb_alarmy_ = new QCheckBox(tr("Отправить уведомление о тревожных сигналах по электронной почте"), this);
    cb_alarmy_->setObjectName(QStringLiteral("CheckBox1"));
    uklad->addWidget(cb_alarmy_);

    grupa_ = new QGroupBox(tr("Сервер исходящей почты (SMTP):"), this);
    grupa_->setObjectName(QStringLiteral("GroupBox1"));
    auto* siatka = new QGridLayout(grupa_);
    ed_serwer_ = poleTekstu("Edit1", grupa_);
    ed_port_ = poleTekstu("Edit2", grupa_);
    ed_port_->setMaxLength(4);
    ed_port_->setMaximumWidth(60);
    // textEdited is sent for typing but not for setText, so changing the text here does not call
    // this again. setText moves the cursor to the end; without putting it back, typing in the
    // middle of the text would jump.
    connect(ed_port_, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int kursor = ed_port_->cursorPosition();
        ed_port_->setText(t.toUpper());
        ed_port_->setCursorPosition(kursor);
    });
    cb_ssl_ = new QCheckBox(QStringLiteral("SSL"), grupa_);
    cb_ssl_->setObjectName(QStringLiteral("CheckBox3"));
    ed_nadawca_ = poleTekstu("Edit3", grupa_);
    ed_uzytkownik_ = poleTekstu("Edit4", grupa_);
    ed_haslo_ = poleTekstu("Edit5", grupa_);
    // Only the display is masked; text() still returns the password as typed.
    ed_haslo_->setEchoMode(QLineEdit::Password);
    siatka->addWidget(new QLabel(tr("Сервер исходящей почты (SMTP):"), grupa_), 0, 0);
    siatka->addWidget(ed_serwer_, 1, 0);
    siatka->addWidget(new QLabel(tr("Порт"), grupa_), 0, 1);
    siatka->addWidget(ed_port_, 1, 1);
    siatka->addWidget(cb_ssl_, 1, 2);
    siatka->addWidget(new QLabel(tr("Aдрес E-mail отправителя:"), grupa_), 2, 0, 1, 3);
    siatka->addWidget(ed_nadawca_, 3, 0, 1, 3);
    siatka->addWidget(new QLabel(tr("Потребитель"), grupa_), 4, 0);
    siatka->addWidget(new QLabel(tr("Пароль"), grupa_), 4, 1, 1, 2);
    siatka->addWidget(ed_uzytkownik_, 5, 0);
    siatka->addWidget(ed_haslo_, 5, 1, 1, 2);

    cb_status_ = new QCheckBox(tr("Отправить уведомление о состоянии системы"), grupa_);
    cb_status_->setObjectName(QStringLiteral("CheckBox2"));
    siatka->addWidget(cb_status_, 6, 0, 1, 3);
    panelStatusu_ = new QWidget(grupa_);
    panelStatusu_->setObjectName(QStringLiteral("Panel2"));
    auto* wiersz = new QHBoxLayout(panelStatusu_);
    wiersz->setContentsMargins(0, 0, 0, 0);
    se_start_ = new QSpinBox(panelStatusu_);
    se_start_->setObjectName(QStringLiteral("SpinEdit2"));
    // The start is an hour of the day, 0 to 23. The interval below is a number of hours and begins
    // at 1, so it cannot be 0.
    se_start_->setRange(0, 23);
    se_start_->setValue(1);
    se_interwal_ = new QSpinBox(panelStatusu_);
    se_interwal_->setObjectName(QStringLiteral("SpinEdit1"));
    se_interwal_->setRange(1, 24);
    se_interwal_->setValue(1);
    wiersz->addWidget(new QLabel(tr("с часа"), panelStatusu_));
    wiersz->addWidget(se_start_);
    wiersz->addWidget(new QLabel(tr("что"), panelStatusu_));
    wiersz->addWidget(se_interwal_);
    wiersz->addWidget(new QLabel(tr("часов"), panelStatusu_));
    wiersz->addStretch(1);
    // Matches cb_status_, which starts unticked; from here on its toggled signal shows and hides
    // the panel.
    panelStatusu_->setVisible(false);
    siatka->addWidget(panelStatusu_, 7, 0, 1, 3);
    uklad->addWidget(grupa_);

    const ui::OkCancelRow przyciski = ui::okCancelRow(this, tr("аннулируй"), "BitBtn1", "BitBtn2");
    uklad->addLayout(przyciski.row);

    // The input boxes take their parent's colour until the switch is ticked.
    for (QWidget* w : pola()) {
        // Changing a copy of the widget's own palette replaces the background alone and keeps its
        // other colours.
        QPalette p = w->palette();
        p.setColor(QPalette::Base, grupa_->palette().color(QPalette::Window));
        w->setPalette(p);
    }
    connect(cb_alarmy_, &QCheckBox::toggled, this, &TFormUstawMail::przelacznikZmieniony);
    connect(cb_status_, &QCheckBox::toggled, panelStatusu_, &QWidget::setVisible);
    // Each change of the SSL box overwrites the port, including one typed by hand: 465 when
    // ticked, 25 when not.
    connect(cb_ssl_, &QCheckBox::toggled, this,
            [this](bool on) { ed_port_->setText(on ? QStringLiteral("465") : QStringLiteral("25")); });
    connect(przyciski.ok, &QPushButton::clicked, this, &TFormUstawMail::okClick);
}

// The input boxes whose background follows the alarm switch. A new input box has to be added here
// to be coloured with the rest, both in the constructor and in przelacznikZmieniony.
QList<QWidget*> TFormUstawMail::pola() const
{
    return {ed_serwer_, ed_port_, ed_nadawca_, ed_uzytkownik_, ed_haslo_, se_start_, se_interwal_};
}

// Runs only when the switch changes state; the constructor sets the colours for the unticked state
// it starts in.
void TFormUstawMail::przelacznikZmieniony(bool on)
{
    grupa_->setEnabled(on);
    for (QWidget* w : pola()) {
        QPalette p = w->palette();
        // The normal background is taken from the dialog's palette, because the boxes' own
        // palettes have already been overwritten with the grey one.
        p.setColor(QPalette::Base, on ? palette().color(QPalette::Base) : grupa_->palette().color(QPalette::Window));
        w->setPalette(p);
    }
}

void TFormUstawMail::wypelnij(const TMailUstaw& u)
{
    // The switch is not part of TMailUstaw, so it is read from the program folder. If this changes
    // the box, przelacznikZmieniony runs at once.
    cb_alarmy_->setChecked(readAlarmMailSwitch(opcje_.folderProgramu));
    ed_serwer_->setText(u.serwer);
    ed_nadawca_->setText(u.nadawca);
    ed_haslo_->setText(u.haslo);
    ed_uzytkownik_->setText(u.uzytkownik);
    cb_status_->setChecked(u.ping != 0);
    // The stored SSL flag first: its reaction writes a port, which the stored one replaces.
    cb_ssl_->setChecked(u.ssl);
    // The spin boxes hold values within their ranges: a stored interval of 0 shows as 1, and
    // odczytaj then returns 1.
    se_interwal_->setValue(u.pingCzas);
    se_start_->setValue(u.pingStart);
    // A port of 0 counts as not set and is shown as 25.
    ed_port_->setText(QString::number(u.port == 0 ? 25 : u.port));
}

// Builds a new record from the widgets and checks nothing; okClick uses it for its checks as well.
// The alarm switch is left out, as the record has no place for it here.
TMailUstaw TFormUstawMail::odczytaj() const
{
    TMailUstaw u;
    u.serwer = ed_serwer_->text();
    u.nadawca = ed_nadawca_->text();
    u.haslo = ed_haslo_->text();
    u.uzytkownik = ed_uzytkownik_->text();
    u.ping = cb_status_->isChecked() ? 1 : 0;
    u.pingCzas = se_interwal_->value();
    u.pingStart = se_start_->value();
    u.ssl = cb_ssl_->isChecked();
    bool ok = false;
    // A failed conversion gives 0, which is then replaced by 25: " 587 " gives 587, an empty box
    // or "12A" gives 25.
    u.port = ed_port_->text().trimmed().toInt(&ok);
    if (!ok)
        u.port = 25;
    return u;
}

void TFormUstawMail::okClick()
{
    // Alarm mail cannot go out without a server or from no address: refused, naming the field.
    switch (BlednePolePoczty(odczytaj(), cb_alarmy_->isChecked())) {
    case PolePoczty::Serwer:
        ui::PokazOstrzezenie(windowTitle(),
                             tr("Сервер исходящей почты (SMTP): не указан. Без него уведомления о "
                                "тревожных сигналах не могут быть отправлены."));
        ed_serwer_->setFocus();
        return;
    case PolePoczty::Nadawca:
        ui::PokazOstrzezenie(windowTitle(),
                             tr("Aдрес E-mail отправителя: \"%1\" не является адресом электронной "
                                "почты (имя@домен).")
                                 .arg(ed_nadawca_->text()));
        ed_nadawca_->setFocus();
        return;
    case PolePoczty::Brak:
        break;
    }
    // In preview mode the password check, the switch and the change event are all skipped, but the
    // window still closes as accepted.
    if (!opcje_.tylkoPodglad) {
        // The function returns the message to show; an empty one means that the password is
        // accepted.
        const QString blad = BladHaslaPoczty(ed_haslo_->text());
        if (!blad.isEmpty()) {
            ui::PokazOstrzezenie(windowTitle(), blad);
            ed_haslo_->setFocus();
            return;
        }
        // Written after the last check, so a refused OK leaves the stored switch as it was. The
        // mail record is not saved here; that is left to the caller.
        writeAlarmMailSwitch(opcje_.folderProgramu, cb_alarmy_->isChecked());
        // The callback is optional, and calling an empty std::function would throw.
        if (opcje_.zdarzenieZmiany)
            opcje_.zdarzenieZmiany();
    }
    accept();
}

// The options are moved into the window, which keeps them for as long as it lives; okClick needs
// them when OK is pressed.
bool EdytujUstawieniaPoczty(TMailUstaw& u, OpcjeOknaPoczty opcje, QWidget* parent)
{
    TFormUstawMail okno(std::move(opcje), parent);
    return ui::edytujWOknie(okno, u);
}

}  // namespace vyx
