#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace vyx {

// TKonfigUstaw: the program settings the window edits.
struct TKonfigUstaw {
    bool trybSieciowy = false;    // network mode
    QString sciezkaBazy;          // database server path ("server:path on the server")
    bool offlineQvex700 = false;  // Qvex 700 offline programs allowed
};

// Whether the menu writes Network and DataBasePath after OK: the mode changed, or
// network mode is chosen with a path.
bool trzebaZapisacTrybPracy(const TKonfigUstaw& przed, const TKonfigUstaw& po);

// The program-settings window: direct or network mode, the server path (enabled only
// for network mode) and the Qvex 700 offline programs.
class TFKonfiguracja : public QDialog {
    Q_OBJECT
public:
    explicit TFKonfiguracja(const TKonfigUstaw& ustawienia, QWidget* parent = nullptr);

    TKonfigUstaw ustawienia() const;

    QTabWidget* strony = nullptr;
    QRadioButton* prostyRadio = nullptr;
    QRadioButton* sieciowyRadio = nullptr;
    QLineEdit* sciezka = nullptr;
    QCheckBox* offline = nullptr;

private:
    void odswiezSciezke();
};

// EdytujKonfiguracje: true when the window closed with OK; then `ustawienia` holds its values.
bool EdytujKonfiguracje(TKonfigUstaw& ustawienia, QWidget* parent = nullptr);

}  // namespace vyx
