#pragma once

#include <QDialog>
#include <QList>

#include "vyx/core/history/ProcessListColumns.h"

class QTableWidget;
class Tdm1;

namespace vyx {

// "Установить свойства окна": titles and widths of the process list's columns, one row per
// column in the grid's present order; OK stores them with that order.
class TFormListaProcesowUstaw : public QDialog {
    Q_OBJECT
public:
    TFormListaProcesowUstaw(const QList<KolumnaListy>& kolumny, QWidget* parent = nullptr);

    // The rows as edited (a width that is not a number becomes -1: hidden).
    QList<KolumnaListy> kolumny() const;
    QTableWidget* tabela() const { return tabela_; }

private:
    QTableWidget* tabela_ = nullptr;
};

// UstawKolumnyListy: shows the dialog; on OK stores the layout and answers true.
bool UstawKolumnyListy(Tdm1& dm, const QList<KolumnaListy>& kolumny, QWidget* parent = nullptr);

}  // namespace vyx
