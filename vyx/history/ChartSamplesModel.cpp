/*
 * Feeds a grid view straight from the sample table, turning stored numbers into cell texts and row
 * colours. przeladuj sets the columns and resolves their field names to table indexes, which tekst
 * and data then use for their lookups. ustawBiezacy moves the highlight without a reset. The table
 * is held by reference, so it has to outlive the model, and a new row count reaches the views
 * through the reset in przeladuj.
 */
#include "vyx/history/ChartSamplesModel.h"

#include <cmath>

#include <QBrush>
#include <QColor>
#include <QGuiApplication>
#include <QLocale>
#include <QPalette>

#include "vyx/history/ProcessSamples.h"

namespace vyx {

ChartSamplesModel::ChartSamplesModel(const ChartSampleTable& tabela, QObject* parent)
    : QAbstractTableModel(parent)
    , tabela_(tabela)
{
}

void ChartSamplesModel::przeladuj(const QList<KolumnaProbek>& kolumny)
{
    beginResetModel();
    kolumny_ = kolumny;
    pola_.clear();
    // pola_ runs parallel to kolumny_: position c is the same column in both. Names are resolved
    // once here, not again for each painted cell.
    for (const KolumnaProbek& k : kolumny_)
        pola_ << poleProbkiWykresu(k.pole);
    endResetModel();
}

void ChartSamplesModel::ustawBiezacy(double idData)
{
    if (idData == biezacy_)
        return;
    biezacy_ = idData;
    // The rows of the old and new ids are not looked up, so the whole grid is reported. An empty
    // table has no corner cells to report.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

int ChartSamplesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : tabela_.liczba();
}

int ChartSamplesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(kolumny_.size());
}

QString ChartSamplesModel::tekst(int r, int c) const
{
    const int pole = pola_.value(c, -1);
    const QVariant v = tabela_.wartosc(pole, r);
    if (v.isNull())
        return {};
    // Fixed decimals in the system locale's format: 71.26 becomes 71.3 here, with the locale's own
    // decimal separator.
    if (pole == P_TemperatureF || pole == P_TEMP_BARF)
        return QLocale::system().toString(v.toDouble(), 'f', 1);
    if (pole == P_F_P)
        return QLocale::system().toString(v.toDouble(), 'f', 2);
    return tekstWartosci(v);
}

QVariant ChartSamplesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int r = index.row();
    const int c = index.column();
    const auto liczba = [&](int pole) { return tabela_.liczba(pole, r); };
    const bool alarm75 = liczba(P_ALARM) == 75;
    const QColor tlo = QGuiApplication::palette().color(QPalette::ToolTipBase);
    switch (role) {
    case Qt::DisplayRole:
        return tekst(r, c);
    case Qt::TextAlignmentRole:
        // Among the centred columns just CycleHM centres its cells; the others centre their header
        // alone, in headerData.
        return kolumny_[c].wysrodkowana && kolumny_[c].pole == QLatin1String("CycleHM") ? QVariant(Qt::AlignCenter)
                                                                                        : QVariant();
    case Qt::BackgroundRole:
        // The initial -1 stands for no current row, so a negative id highlights nothing.
        if (biezacy_ >= 0 && liczba(P_ID_DATA) == biezacy_)
            return QBrush(QColor(192, 220, 192));  // 12639424
        return QBrush(tlo);
    case Qt::ForegroundRole: {
        // Text in the row's own background colour hides the value, so the highlighted row needs
        // the pale green here too.
        if (pola_.value(c) == P_ALARM_HLS && alarm75)
            return QBrush(biezacy_ >= 0 && liczba(P_ID_DATA) == biezacy_ ? QColor(192, 220, 192) : tlo);
        const double hls = liczba(P_ALARM_HLS);
        // The sign of ALARM_HLS picks the colour for the whole row; zero, or ALARM 75, falls
        // through to the column's grey or the default.
        if (!alarm75 && hls > 0)
            return QBrush(Qt::red);
        if (!alarm75 && hls < 0)
            return QBrush(QColor(0, 128, 0));
        if (kolumny_[c].szaryTekst)
            return QBrush(Qt::gray);
        return {};
    }
    default:
        return {};
    }
}

QVariant ChartSamplesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kolumny_.size())
        return kolumny_[section].tytul;
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole && section >= 0 && section < kolumny_.size()
        && kolumny_[section].wysrodkowana)
        return int(Qt::AlignCenter);
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace vyx
