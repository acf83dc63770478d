#pragma once

#include <memory>

#include <QDialog>
#include <QVector>

#include "vyx/core/db/Query.h"
#include "vyx/core/db/Transaction.h"
#include "vyx/core/events/EventList.h"

class QToolButton;
class Tdm1;

namespace vyx {

class DatabaseWorker;
class QueryColumnsModel;
class TFrameOknoGrid;

// The events list: every MYEVENTS row, newest first, with its date, the text of its code
// and status, and the user's name; four picture buttons filter by category (the active
// one is disabled and shows its "_ON" picture); a title click sorts through the frame.
// The rows are read on a worker of the window's (the window waits for the first ones with
// the progress window; the sort of many events may take long), the next ones as the grid
// scrolls to them; the controllers' names come once, on the same worker, before the rows.
class TFormZdarzenia : public QDialog {
    Q_OBJECT
public:
    static constexpr int kPartia = 200;

    explicit TFormZdarzenia(Tdm1& dm, QWidget* parent = nullptr);
    ~TFormZdarzenia() override;

    // PokazZdarzenia: opens the list on the main connection and shows it modally.
    static void PokazZdarzenia(Tdm1& dm, QWidget* parent = nullptr);

    // Reads the controllers' names, then opens the query with every event.
    void otworz();
    // The click of a filter button of the tag (1 to 4).
    void FiltrujZdarzenia(int tag);

    TFrameOknoGrid* frame() const { return frame_; }
    QToolButton* przyciskFiltru(int tag) const { return przyciski_.value(tag - 1); }
    db::Query& zapytanie() { return zapytanie_; }
    QueryColumnsModel* model() const { return model_; }

private:
    QToolButton* DodajPrzyciskFiltru(const KategoriaZdarzen& k, int lewa);
    void pokazBlad(const QString& tekst);

    db::Transaction transakcja_;
    db::Query zapytanie_;
    std::unique_ptr<DatabaseWorker> watek_;
    EventList opisy_;
    TFrameOknoGrid* frame_;
    QueryColumnsModel* model_;
    QVector<QToolButton*> przyciski_;
};

}  // namespace vyx
