#pragma once

#include <QDialog>

class QLineEdit;

namespace vyx {

// The login dialog: login and masked password.
class TPasswordDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPasswordDlg(QWidget* parent = nullptr);

    QLineEdit* ed_login = nullptr;
    QLineEdit* ed_haslo = nullptr;

    // Shows the dialog with the given texts; true on OK, the texts given back.
    static bool pytaj(QString& login, QString& haslo, QWidget* parent = nullptr);
};

}  // namespace vyx
