#pragma once

#include <memory>

#include <QWidget>

#include "vyx/widgets/GridColumns.h"

class QPushButton;
class QTableView;
class QToolButton;

namespace db {
class Query;
}

namespace vyx {

class DatabaseWorker;
class QueryColumnsModel;
class WorkerQuery;

// The grid frame: a top panel (a refresh button, the add and edit buttons, hidden until a
// window offers them, and "Закройте" at its right edge) over a grid of a query's rows. A
// click on a column title sorts the query by the column's origin, a second click on the
// same column descending, with the sort marker; calculated and looked-up columns do not
// sort. The owner window puts its own controls on the top panel.
class TFrameOknoGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWysokoscPanelu = 52;

    // The query is read on `watek` (which must outlive the frame's use of the query) while the
    // window waits, the first `partia` rows ending the wait and the next ones read as the grid
    // scrolls to them (0: every row at once); a cancelled wait leaves the grid empty.
    explicit TFrameOknoGrid(DatabaseWorker& watek, int partia = 0, QWidget* owner = nullptr);
    ~TFrameOknoGrid() override;

    // Binds the grid to the query and the model of its rows (the model's columns are the
    // grid's). Forgets the sort.
    void ustawZapytanie(db::Query& zapytanie, QueryColumnsModel& model);
    // Lets go of the query before it goes: its rows still to come are not read.
    void zwolnijZapytanie();
    // Replaces the query's text and reopens it (a window's own filter); forgets the sort.
    void ustawTekst(const QStringList& linie);
    // Reopens the query as it stands.
    void odswiez();
    // FRxDBGridTitleBtnClick: sorts by the column (see the class comment).
    void KliknietoTytul(int kolumna);

    const QString& poleSortowania() const { return poleSortowania_; }
    bool rosnaco() const { return rosnaco_; }
    const QString& klauzulaSortowania() const { return klauzula_; }

    QWidget* FPanelTop = nullptr;
    QToolButton* SpeedButton1 = nullptr;  // refresh
    QToolButton* sb_nowy = nullptr;
    QToolButton* sb_edit = nullptr;
    QPushButton* SB_Zamknij = nullptr;
    QTableView* FRxDBGrid = nullptr;

signals:
    // The close button was pressed (the window closes with OK).
    void zamknij();
    // Opening the query failed: the grid stays empty.
    void queryFailed(const QString& text);

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void FrameResize();
    void otworz();
    // Rows of the query still to come are not read any more (before it changes).
    void zatrzymaj();
    void pokazZnacznik();

    db::Query* zapytanie_ = nullptr;
    QueryColumnsModel* model_ = nullptr;
    DatabaseWorker& watek_;
    const int partia_;
    std::unique_ptr<WorkerQuery> czytanie_;
    QString poleSortowania_;
    bool rosnaco_ = true;
    QString klauzula_;
};

}  // namespace vyx
