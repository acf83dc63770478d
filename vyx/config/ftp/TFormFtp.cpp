/*
 * Edits the five text fields of one FTP connection in a modal dialog. EdytujFtp fills the boxes
 * with wypelnij, runs the dialog and, only after OK, builds the record with odczytaj. The password
 * is checked in accept, so a refused one keeps the dialog open. Saving is left to the caller.
 */
#include "vyx/config/ftp/TFormFtp.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/prompt/Prompt.h"
#include "common/ui/OkCancelRow.h"
#include "vyx/core/ftp/FtpPassword.h"

namespace vyx {

namespace {

// The field is created without a parent; it gets one when the form layout is added to the dialog's
// own layout.
QLineEdit* pole(QFormLayout* uklad, const QString& etykieta, const char* nazwa, int dlugosc)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(nazwa));
    e->setMaxLength(dlugosc);
    uklad->addRow(etykieta, e);
    return e;
}

}  // namespace

TFormFtp::TFormFtp(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormFtp"));
    setWindowTitle(tr("Połączenie FTP"));
    auto* uklad = new QVBoxLayout(this);
    auto* pola = new QFormLayout;
    nazwa_ = pole(pola, tr("Nazwa połączenia"), "Edit1", kDlugoscNazwyFtp);
    serwer_ = pole(pola, tr("Serwer FTP"), "Edit2", kDlugoscSerweraFtp);
    uzytkownik_ = pole(pola, tr("Użytkownik"), "Edit3", kDlugoscUzytkownikaFtp);
    haslo_ = pole(pola, tr("Hasło"), "Edit4", kDlugoscHaslaFtp);
    haslo_->setEchoMode(QLineEdit::Password);
    katalog_ = pole(pola, tr("Katalog główny"), "Edit5", kDlugoscKataloguFtp);
    uklad->addLayout(pola);
    const ui::OkCancelRow przyciski = ui::okCancelRow(this, tr("Anuluj"));
    ok_ = przyciski.ok;
    anuluj_ = przyciski.cancel;
    uklad->addLayout(przyciski.row);
    // accept is virtual, so this connection runs the override below with its password check.
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    resize(420, 220);
}

void TFormFtp::wypelnij(const TPolaczenieFtp& p)
{
    nazwa_->setText(p.FTP_SESSION_NAME);
    serwer_->setText(p.FTP_HOST);
    uzytkownik_->setText(p.FTP_USER);
    haslo_->setText(p.FTP_PASSWORD);
    katalog_->setText(p.FTP_BASE_DIRECTORY);
    nazwa_->setFocus();
}

// The record comes in by value and only the five texts are replaced, so fields without a box, such
// as FTP_ID, pass through unchanged.
TPolaczenieFtp TFormFtp::odczytaj(TPolaczenieFtp p) const
{
    p.FTP_SESSION_NAME = nazwa_->text();
    p.FTP_HOST = serwer_->text();
    p.FTP_USER = uzytkownik_->text();
    p.FTP_PASSWORD = haslo_->text();
    p.FTP_BASE_DIRECTORY = katalog_->text();
    return przytnijPolaczenieFtp(p);
}

void TFormFtp::accept()
{
    // A password the column cannot hold whole is refused rather than stored cut.
    if (const QString blad = BladHaslaFtp(haslo_->text()); !blad.isEmpty()) {
        ui::prompt().message(ui::MessageIcon::Warning, tr("Предупреждение"), blad);
        haslo_->setFocus();
        // Returning without the base call keeps exec running, with the entries still in place.
        return;
    }
    QDialog::accept();
}

bool EdytujFtp(bool nowe, TPolaczenieFtp& p, QWidget* parent)
{
    TFormFtp okno(parent);
    // For a new connection the caller's record is ignored both here and when reading back, so none
    // of its values carry over. On cancel the record is not touched.
    okno.wypelnij(nowe ? TPolaczenieFtp{} : p);
    if (okno.exec() != QDialog::Accepted)
        return false;
    p = okno.odczytaj(nowe ? TPolaczenieFtp{} : p);
    return true;
}

}  // namespace vyx
