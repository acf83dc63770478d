#pragma once

#include <QDialog>

#include "vyx/core/ftp/FtpConnections.h"

class QLineEdit;
class QPushButton;

namespace vyx {

// TFormFtp ("Połączenie FTP"): the editor of one FTP connection. The days to keep data
// are not shown: a new connection gets 0, an edited one keeps its value.
class TFormFtp : public QDialog {
    Q_OBJECT
public:
    explicit TFormFtp(QWidget* parent = nullptr);

    // The five boxes from the record (empty for a new one); the focus on the name.
    void wypelnij(const TPolaczenieFtp& p);
    // The record with the five texts, each cut to its field's length.
    TPolaczenieFtp odczytaj(TPolaczenieFtp p) const;

    QLineEdit* nazwa() const { return nazwa_; }
    QLineEdit* serwer() const { return serwer_; }
    QLineEdit* uzytkownik() const { return uzytkownik_; }
    QLineEdit* haslo() const { return haslo_; }
    QLineEdit* katalog() const { return katalog_; }
    QPushButton* ok() const { return ok_; }
    QPushButton* anuluj() const { return anuluj_; }

    void accept() override;

private:
    QLineEdit* nazwa_;
    QLineEdit* serwer_;
    QLineEdit* uzytkownik_;
    QLineEdit* haslo_;
    QLineEdit* katalog_;
    QPushButton* ok_;
    QPushButton* anuluj_;
};

// EdytujFtp: true when the editor closed with OK; the record then holds its texts.
bool EdytujFtp(bool nowe, TPolaczenieFtp& p, QWidget* parent = nullptr);

}  // namespace vyx
