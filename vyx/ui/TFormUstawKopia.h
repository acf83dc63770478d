#pragma once

#include <functional>

#include <QDialog>

#include "vyx/core/backup/TKopiaBezpieczenstwa.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;

namespace vyx {

// The backup settings window: how often (off, daily, weekly, monthly), from what time of
// day and into which folder the database is backed up, and a backup at once.
class TFormUstawKopia : public QDialog {
    Q_OBJECT
public:
    // `wykonajKopie`: the forced backup (WykonajKopie with now = true) of a record.
    TFormUstawKopia(std::function<bool(TKopiaBezpieczenstwa&)> wykonajKopie, QWidget* parent = nullptr);

    // Fills the window: a frequency of 0, 1, 7 or 30 selects its choice, any other none.
    void wypelnij(const TKopiaBezpieczenstwa& k);
    // PobierzUstawieniaKopii: frequency (0 without a choice), time of day and folder.
    void PobierzUstawieniaKopii(TKopiaBezpieczenstwa& k) const;
    // The record run now stored (none yet: false).
    bool wykonano() const { return wykonano_; }
    const TKopiaBezpieczenstwa& wykonanaKopia() const { return wykonana_; }

    QComboBox* cbCzestotliwosc = nullptr;
    QTimeEdit* dtpGodzina = nullptr;
    QLineEdit* edKatalog = nullptr;
    QPushButton* btnWybierz = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnuluj = nullptr;
    QPushButton* btnWykonaj = nullptr;

private:
    void wykonajTeraz();

    std::function<bool(TKopiaBezpieczenstwa&)> wykonajKopie_;
    TKopiaBezpieczenstwa zapamietana_;  // what the window was filled with
    TKopiaBezpieczenstwa wykonana_;
    bool wykonano_ = false;
};

// EdytujKopieBezpieczenstwa: true on OK, then the frequency, time and folder of `k` hold
// the window's values. After run now `k` holds what the backup stored (also on cancel), so
// the caller's copy never lags behind the stored settings.
bool EdytujKopieBezpieczenstwa(TKopiaBezpieczenstwa& k, std::function<bool(TKopiaBezpieczenstwa&)> wykonajKopie,
                               QWidget* parent = nullptr);

}  // namespace vyx
