#pragma once

#include <QAbstractTableModel>
#include <QList>

#include "vyx/history/ChartSampleTable.h"
#include "vyx/history/SampleColumnSet.h"

namespace vyx {

// The chart window's samples table over the table of all rows: the 28 columns, the
// values as the grid shows them (the degree columns with one decimal, F0/P0 with two),
// the current sample's row in pale green, alarm rows in red (alarm on) or green (alarm
// ended) unless ALARM is 75, and the ALARM_HLS cell of an ALARM 75 row in the background
// colour.
class ChartSamplesModel : public QAbstractTableModel {
public:
    ChartSamplesModel(const ChartSampleTable& tabela, QObject* parent = nullptr);

    void przeladuj(const QList<KolumnaProbek>& kolumny);
    // The ID_DATA of the current row (DataSource2DataChange); its row is drawn pale green.
    void ustawBiezacy(double idData);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    QString tekst(int wiersz, int kolumna) const;

private:
    const ChartSampleTable& tabela_;
    QList<KolumnaProbek> kolumny_;
    QList<int> pola_;
    double biezacy_ = -1;
};

}  // namespace vyx
