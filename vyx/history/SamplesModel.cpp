/*
 * Presents the samples held by a ProcessSamples object as a read-only table for a view. The rows
 * come straight from that object, while the columns are a copy taken in przeladuj(), so that call
 * must follow a change of either. The object is held by reference and has to outlive the model.
 */
#include "vyx/history/SamplesModel.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QPalette>

#include "vyx/history/ProcessSamples.h"

namespace vyx {

SamplesModel::SamplesModel(ProcessSamples& probki, QObject* parent)
    : QAbstractTableModel(parent)
    , probki_(probki)
{
}

void SamplesModel::przeladuj(const QList<KolumnaProbek>& kolumny)
{
    // The reset makes attached views drop their old indexes and ask for the row and column counts
    // again.
    beginResetModel();
    kolumny_ = kolumny;
    endResetModel();
}

int SamplesModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent gives 0.
    return parent.isValid() ? 0 : probki_.liczba();
}

int SamplesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(kolumny_.size());
}

QVariant SamplesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const KolumnaProbek& k = kolumny_[index.column()];
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
        return probki_.tekstSiatki(row, k.pole);
    case Qt::TextAlignmentRole:
        return k.wysrodkowana ? QVariant(Qt::AlignCenter) : QVariant();
    // The rules run from weakest to strongest and a later one replaces an earlier colour. A -300
    // cell in a row with ALARM 0 and ALARM_HLS 2 therefore ends up red, not in the background
    // colour.
    case Qt::ForegroundRole: {
        const QColor tlo = QApplication::palette().color(QPalette::Base);
        QVariant kolor = k.szaryTekst ? QVariant(QBrush(Qt::gray)) : QVariant();
        const QVariant v = probki_.wartosc(row, k.pole);
        // A null would convert to 0 and a text may not be a number, so both are ruled out before
        // the comparison.
        if (!v.isNull() && v.canConvert<double>() && v.toDouble() == -300.0)
            kolor = QBrush(tlo);
        const bool alarm75 = probki_.wartosc(row, QStringLiteral("ALARM")).toInt() == 75;
        const int alarmHls = probki_.wartosc(row, QStringLiteral("ALARM_HLS")).toInt();
        if (!alarm75 && alarmHls > 0)
            kolor = QBrush(Qt::red);
        else if (!alarm75 && alarmHls < 0)
            kolor = QBrush(Qt::darkGreen);
        if (alarm75 && k.pole == QLatin1String("ALARM_HLS"))
            kolor = QBrush(tlo);
        return kolor;
    }
    default:
        return {};
    }
}

QVariant SamplesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kolumny_.size())
        return {};
    const KolumnaProbek& k = kolumny_[section];
    if (role == Qt::DisplayRole)
        return k.tytul;
    if (role == Qt::BackgroundRole && k.tytulZadanej)
        return QBrush(QColor(0xC0, 0xDC, 0xC0));  // money green
    if (role == Qt::TextAlignmentRole && k.wysrodkowana)
        return QVariant(Qt::AlignCenter);
    return {};
}

}  // namespace vyx
