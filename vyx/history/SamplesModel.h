#pragma once

#include <QAbstractTableModel>
#include <QList>

#include "vyx/history/SampleColumnSet.h"

namespace vyx {

class ProcessSamples;

// The samples grid's model: one column per column of the set (hidden ones included, the
// view hides them), the grid's texts and cell colours: a value of -300 drawn in the
// background colour; rows whose ALARM is not 75 in red for a positive ALARM_HLS and in
// green for a negative one; the ALARM_HLS cell of an ALARM 75 row in the background colour.
class SamplesModel : public QAbstractTableModel {
public:
    SamplesModel(ProcessSamples& probki, QObject* parent = nullptr);

    // Takes the samples and the column set anew.
    void przeladuj(const QList<KolumnaProbek>& kolumny);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    ProcessSamples& probki_;
    QList<KolumnaProbek> kolumny_;
};

}  // namespace vyx
