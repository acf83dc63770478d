#pragma once

#include <functional>

#include <QDialog>

#include "vyx/core/events/Tdm1Zdarzenia.h"

class QStandardItemModel;
class QTableView;
class QToolButton;

namespace vyx {

// TForm5: the notification levels (number, name, delay, address) with the new and edit
// commands; the grid is read again after each change, at the row it stood on.
class TForm5 : public QDialog {
    Q_OBJECT
public:
    TForm5(Tdm1Zdarzenia& zdarzenia, QWidget* parent = nullptr);

    // The level editor; EdytujPoziom unless a test sets another.
    std::function<bool(bool nowy, TPoziom& p, QWidget* parent)> edytuj;

    void NowyClick();
    void EdytujClick();
    // Reads the levels again, keeping the current row.
    void odswiez();

    QTableView* siatka() const { return grid_; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Tdm1Zdarzenia& zdarzenia_;
    QStandardItemModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
};

// PokazPoziomy: the level list, modal.
void PokazPoziomy(Tdm1Zdarzenia& zdarzenia, QWidget* parent = nullptr);

}  // namespace vyx
