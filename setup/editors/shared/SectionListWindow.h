#pragma once

#include <QDialog>

class QTableWidget;
class QToolButton;

// The list window every section's list follows: one row per slot in a grid, the
// toolbar (read, send, load, save, "Edycja", "Wyjście z zatwierdzeniem", "Drukuj" in
// the first build), editing by double click, the Enter key released in the grid or
// "Edycja", and Esc ("Zamknij") closing. The project holds every change at once.
namespace setup {

struct BuildProfile;

class SectionListWindow : public QDialog {
    Q_OBJECT
public:
    // The columns are as wide as what they show; the widest of the design's `columnWidths` is
    // the column of names, which takes what the grid has over (none given: the list has none).
    SectionListWindow(const BuildProfile& build, const QStringList& columnTitles, const QList<int>& columnWidths,
                      QWidget* parent = nullptr);

    QTableWidget* grid() const { return grid_; }
    QToolButton* button(int n) const;  // SpeedButton1..7; nullptr when the build has none
    // Edits the current row (the row's "nr" above 0).
    void editCurrent();
    // Rebuilds every row from the project.
    void refill();

protected:
    virtual int rowCount() const = 0;
    virtual QStringList rowTexts(int row) const = 0;
    virtual void editRow(int row) = 0;
    virtual void readFromController() = 0;
    virtual void sendToController() = 0;
    virtual void loadFromDisk() = 0;
    virtual void saveToDisk() = 0;
    virtual void print() = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Called by the derived window's constructor once it can give rows.
    void finishSetup();

private:
    const BuildProfile& build_;
    QTableWidget* grid_ = nullptr;
    QList<QToolButton*> buttons_;
};

}  // namespace setup
