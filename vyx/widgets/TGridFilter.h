#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <QWidget>

#include "vyx/core/db/GridFilter.h"
#include "vyx/widgets/GridColumns.h"

class QLineEdit;

namespace db {
class Query;
}

namespace vyx {

// How the filter panel filters: not at all, through the SQL of the grid's query, or on
// the rows the grid already holds.
enum class TDataBaseKind { dbkNone, dbkIbQuery, dbkRxMemData };

// The filter panel over a grid: one edit per column, kept under its column when columns
// are resized or the grid scrolls sideways. Typing filters the rows: with dbkIbQuery the
// query's WHERE is rewritten from its base statement (the typed texts bound as parameters,
// never put into the text) and calculated columns filter the fetched rows; with
// dbkRxMemData every edit filters the fetched rows. A double click on an edit negates it
// (its colour turns to the negation colour); Esc empties every edit. Date-time columns
// have read-only edits. The owner reloads its rows on filtered() and takes the row filter
// from memoryFilter().
class TGridFilter : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWysokosc = 25;
    // Windows colour 6447871 (BGR).
    static QColor kolorZaprzeczenia();

    // A panel 25 pixels high in the owner.
    explicit TGridFilter(QWidget* owner);
    ~TGridFilter() override;

    // Binds the panel to a grid with its columns (one edit each, in column order) and puts
    // the panel right above the grid in the grid's layout. Binding the same grid again does
    // nothing; binding none forgets the grid.
    void setGrid(QTableView* grid, const KolumnySiatki& kolumny);
    QTableView* grid() const { return grid_; }
    void setDatabaseKind(TDataBaseKind kind) { kind_ = kind; }
    TDataBaseKind databaseKind() const { return kind_; }
    // The grid's query of dbkIbQuery.
    void setQuery(db::Query* query) { query_ = query; }
    // An ORDER BY clause of the owner's sort replacing the base statement's own (empty:
    // the base's).
    void setPorzadek(const QString& klauzula) { porzadek_ = klauzula; }

    // Lays the edits out under the columns in view (edits of columns out of view hide).
    void UlozPolaFiltra();
    // Empties every edit and filters once.
    void WyczyscFiltr();
    // Makes the edits of date-time columns read-only in the panel's colour.
    void ZablokujPolaDat();
    // What a change of an edit runs: the SQL filter (reopening the query) or the row filter,
    // then filtered().
    void filtruj();
    // The base statement the SQL filter keeps (empty until the first filtering) and the
    // statement with no edit applied.
    const QStringList& bazoweSql() const { return bazowe_; }
    QStringList niefiltrowaneSql() const;

    QLineEdit* pole(int kolumna) const { return pola_.value(kolumna); }
    int liczbaPol() const { return int(pola_.size()); }
    bool zaprzeczone(int kolumna) const;
    void przelaczZaprzeczenie(int kolumna);
    const db::GridFilter& memoryFilter() const { return pamiec_; }

signals:
    // The rows are to be read again (the query was reopened or the row filter changed).
    void filtered();
    // Opening the filtered query failed: the query stays closed until the text changes.
    void filterFailed(const QString& text);

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void zbudujPola();
    void filtrSql();
    void filtrPamieci(bool wszystkie);

    QPointer<QTableView> grid_;
    KolumnySiatki kolumny_;
    TDataBaseKind kind_ = TDataBaseKind::dbkNone;
    db::Query* query_ = nullptr;
    QString porzadek_;
    QStringList bazowe_;
    QList<QLineEdit*> pola_;
    QList<bool> zaprzeczenia_;
    db::GridFilter pamiec_;
    bool wstrzymaj_ = false;
};

}  // namespace vyx
