#pragma once

#include <array>

#include <QDateTime>
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace vyx {

// The process identifier editor "Редактировать процесс ID": twelve texts of up to 128
// characters (page 1), one numeric code of up to 8 digits (page 2) or nothing to edit
// (page 0), by the controller family. It lives as long as the program.
class TFormEditId : public QDialog {
    Q_OBJECT
public:
    explicit TFormEditId(QWidget* parent = nullptr);

    // EdytujIdentyfikatoryProcesu: shows the process's identifiers; true when confirmed.
    // `ile` becomes the number of identifiers the caller stores (0, 1 or 12); on OK the
    // first of them are taken from the boxes into `id`.
    bool EdytujIdentyfikatoryProcesu(int idProces, const QString& sterownik, int& ile, std::array<QString, 12>& id,
                                     const QDateTime& start, const QString& typ);

    // The page the last call chose, its boxes and OK.
    int strona() const;
    QLineEdit* pole(int n) const { return pola_[n - 1]; }  // page 1, n = 1..12
    QLineEdit* poleKodu() const { return kod_; }           // page 2
    QLabel* dlugosc(int n) const { return dlugosci_[n - 1]; }
    QPushButton* ok() const { return ok_; }

    // The count of identifiers a device type edits: 12, 1 or 0.
    static int liczbaIdentyfikatorow(const QString& typ);

private:
    QStackedWidget* strony_ = nullptr;
    QLabel* proces_ = nullptr;
    QLabel* sterownik_ = nullptr;
    QLabel* start_ = nullptr;
    std::array<QLineEdit*, 12> pola_{};
    std::array<QLabel*, 12> dlugosci_{};
    QLineEdit* kod_ = nullptr;
    QLabel* dlugoscKodu_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace vyx
