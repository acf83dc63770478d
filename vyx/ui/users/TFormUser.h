#pragma once

#include <functional>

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

    // The check of the texts before OK closes the window: the refusal to show, empty when
    // the record may be stored. Unset: no check.
    using TextCheck = std::function<QString(const TUzytkownikUstawienia&)>;
    void setTextCheck(TextCheck check) { textCheck_ = std::move(check); }

    // EdytujUzytkownika: true when OK closed it; then `u` holds the edited values.
    static bool EdytujUzytkownika(const QStringList& prawa, TUzytkownikUstawienia& u, QWidget* parent = nullptr,
                                  const TextCheck& textCheck = {});

    void done(int r) override;

private:
    TUzytkownikUstawienia u_;
    TextCheck textCheck_;
};

}  // namespace vyx
