#pragma once

#include <QDialog>

#include "vyx/core/users/UserStore.h"

class QComboBox;
class QLineEdit;

namespace vyx {

// The editor of one user. The password fields start empty: left empty, the stored
// password stays. A level outside the pick-list is offered as an extra entry, so
// confirming keeps it.
class TFormUser : public QDialog {
    Q_OBJECT
public:
    TFormUser(const QStringList& prawa, const TUzytkownikUstawienia& u, QWidget* parent = nullptr);

    QLineEdit* ed_login = nullptr;
    QLineEdit* ed_nazwa = nullptr;
    QLineEdit* ed_haslo = nullptr;
    QLineEdit* ed_haslo2 = nullptr;
    QComboBox* cb_prawa = nullptr;

    // The record as edited.
    TUzytkownikUstawienia wynik() const;

    // EdytujUzytkownika: true when OK closed it; then `u` holds the edited values.
    static bool EdytujUzytkownika(const QStringList& prawa, TUzytkownikUstawienia& u, QWidget* parent = nullptr);

    void done(int r) override;

private:
    TUzytkownikUstawienia u_;
};

}  // namespace vyx
