#pragma once

#include <functional>

#include <QDialog>

#include "vyx/core/mail/MailSettings.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class QWidget;

namespace vyx {

// What the mail settings window needs besides the record.
struct OpcjeOknaPoczty {
    QString folderProgramu;     // "vyx3.ini" holds the alarm-mail switch
    bool tylkoPodglad = false;  // archive mode: the switch is not written, no event
    // Event 35 with the logged-in operator (called on OK unless in archive mode).
    std::function<void()> zdarzenieZmiany;
};

// TFormUstawMail: the outgoing mail server, the account, SSL, the periodic status mail
// and the switch that turns alarm mail on.
class TFormUstawMail : public QDialog {
    Q_OBJECT
public:
    TFormUstawMail(OpcjeOknaPoczty opcje, QWidget* parent = nullptr);

    void wypelnij(const TMailUstaw& u);
    TMailUstaw odczytaj() const;

    QCheckBox* przelacznik() const { return cb_alarmy_; }
    QCheckBox* ssl() const { return cb_ssl_; }
    QCheckBox* statusPoczty() const { return cb_status_; }
    QLineEdit* port() const { return ed_port_; }
    QWidget* panelStatusu() const { return panelStatusu_; }
    QGroupBox* grupa() const { return grupa_; }
    QList<QWidget*> pola() const;

private:
    void przelacznikZmieniony(bool on);
    void okClick();

    OpcjeOknaPoczty opcje_;
    QCheckBox* cb_alarmy_ = nullptr;
    QGroupBox* grupa_ = nullptr;
    QLineEdit* ed_serwer_ = nullptr;
    QLineEdit* ed_port_ = nullptr;
    QCheckBox* cb_ssl_ = nullptr;
    QLineEdit* ed_nadawca_ = nullptr;
    QLineEdit* ed_uzytkownik_ = nullptr;
    QLineEdit* ed_haslo_ = nullptr;
    QCheckBox* cb_status_ = nullptr;
    QWidget* panelStatusu_ = nullptr;
    QSpinBox* se_start_ = nullptr;
    QSpinBox* se_interwal_ = nullptr;
};

// EdytujUstawieniaPoczty: true when the window closed with OK; the record then holds the
// edited values (the caller saves them).
bool EdytujUstawieniaPoczty(TMailUstaw& u, OpcjeOknaPoczty opcje, QWidget* parent = nullptr);

}  // namespace vyx
