#pragma once

#include <functional>
#include <memory>

#include <QDialog>
#include <QList>

#include "vyx/config/dictionaries/DictionaryGrid.h"

class QBoxLayout;
class QPushButton;
class Tdm1;

namespace db {
class Query;
}

namespace vyx {

class DatabaseWorker;

// The frame of the dictionary windows: a master grid with its buttons, an optional detail
// grid under a titled panel with its own buttons, and "Выберите" (visible only when
// choosing, closes with OK) and "Закройте" (closes with Cancel) at the bottom.
class DictionaryWindow : public QDialog {
    Q_OBJECT
public:
    // Shows the window modally; the master's key field of the current row when closed with
    // "Выберите", else 0.
    int pokaz(bool wybor);

    DictionaryGrid* siatkaGlowna() const { return glowna_; }
    DictionaryGrid* siatkaSzczegolow() const { return szczegoly_; }
    QPushButton* przycisk(const QString& nazwa) const;
    // The master's key of the current row (0 when the grid is empty).
    int biezacyKlucz() const;
    // Remembers the current master key, reopens the master, returns to that row and
    // reopens the detail.
    virtual void odswiez() = 0;

    ~DictionaryWindow() override;

protected:
    DictionaryWindow(Tdm1& dm, const QString& kluczGlowny, QWidget* parent);
    // Opens a statement of the window: read on the window's worker while the window waits
    // (the progress window after a moment). Database errors throw; a cancelled wait leaves it
    // closed.
    void otworz(db::Query& zapytanie);
    // Builds the layout; call from the derived constructor after the grids exist.
    void zbuduj(DictionaryGrid* glowna, const QString& tytulSzczegolow, DictionaryGrid* szczegoly);
    void dodajPrzycisk(bool szczegoly, const char* nazwa, const QString& napis, const QString& podpowiedz,
                       std::function<void()> akcja);
    // Reopens the detail statement for the current master row.
    virtual void otworzSzczegoly() { }

    Tdm1& dm_;
    QString kluczGlowny_;

private:
    std::unique_ptr<DatabaseWorker> watek_;
    DictionaryGrid* glowna_ = nullptr;
    DictionaryGrid* szczegoly_ = nullptr;
    QBoxLayout* przyciskiGlowne_ = nullptr;
    QBoxLayout* przyciskiSzczegolow_ = nullptr;
    QPushButton* wybierz_ = nullptr;
};

}  // namespace vyx
