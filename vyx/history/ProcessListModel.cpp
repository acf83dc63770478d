/*
 * Presents the rows of the list's query as a Qt table whose columns can be exchanged at run time.
 * Rows map one to one to those of the query's model, while a column is found by its field name:
 * data() asks the query first and turns to the calculated row only for names the query doesn't
 * have. Resets and changes of the query's model are passed on, so a view attached here follows it.
 * The model holds only a reference to the ProcessList, which must outlive it.
 */
#include "vyx/history/ProcessListModel.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>

#include "vyx/core/history/ProcessList.h"

namespace vyx {

namespace {

QColor kolor(KolorKomorki k)
{
    switch (k) {
    case KolorKomorki::Czerwony:
        return QColor(255, 0, 0);
    case KolorKomorki::Niebieski:
        return QColor(166, 202, 240);
    case KolorKomorki::Limonkowy:
        return QColor(0, 255, 0);
    case KolorKomorki::Brak:
        break;
    }
    // Brak ends here as an invalid colour; data() tests for Brak beforehand, so no brush is made
    // from it.
    return {};
}

QVariant wartoscWyliczona(const QString& pole, const WierszWyliczony& w)
{
    if (pole == QLatin1String("PRODUKT_NAME"))
        return w.PRODUKT_NAME;
    if (pole == QLatin1String("OperatorStr"))
        return w.OperatorStr;
    if (pole == QLatin1String("_k1value"))
        return w.k1value;
    if (pole == QLatin1String("_k2value"))
        return w.k2value;
    if (pole == QLatin1String("_k3value"))
        return w.k3value;
    if (pole == QLatin1String("_czasProcesu"))
        return w.czasProcesu;
    if (pole == QLatin1String("_szacCzasProcesu"))
        return w.szacCzasProcesu;
    if (pole == QLatin1String("_czasroznica"))
        return w.czasroznica;
    if (pole == QLatin1String("_licznikWody"))
        return w.licznikWody;
    // A name that is neither a query field nor listed above leaves its cell empty.
    return {};
}

}  // namespace

ProcessListModel::ProcessListModel(ProcessList& lista, QObject* parent)
    : QAbstractTableModel(parent)
    , lista_(lista)
    , kolumny_(domyslneKolumnyListy())
{
    auto* zrodlo = &lista_.IBQueryMain.model();
    // The two signals are forwarded separately because beginResetModel() must run while the old
    // rows still stand and endResetModel() once the new ones are in place.
    connect(zrodlo, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(zrodlo, &QAbstractItemModel::modelReset, this, [this] { endResetModel(); });
    // Rows read elsewhere came, or their calculated columns.
    connect(zrodlo, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& od, const QModelIndex& doW) {
        // Columns here don't match those of the query's model, and a calculated cell can depend on
        // several fields, so the whole width of the changed rows is reported. Without columns the
        // last index would be -1, hence the test.
        if (!kolumny_.isEmpty())
            emit dataChanged(index(od.row(), 0), index(doW.row(), int(kolumny_.size()) - 1));
    });
}

void ProcessListModel::ustawKolumny(const QList<KolumnaListy>& kolumny)
{
    // A reset makes attached views ask again for the column count, headers and cells, all of which
    // depend on kolumny_.
    beginResetModel();
    kolumny_ = kolumny;
    endResetModel();
}

QString ProcessListModel::tytul(const KolumnaListy& k)
{
    const QString t = tytulStaly(k.pole) ? tytulProjektowy(k.pole) : k.tytul;
    // translate() returns its source text when it finds no translation, so a title without one
    // appears unchanged.
    return QCoreApplication::translate("vyx::TFormProcesyLista", t.toUtf8().constData());
}

int ProcessListModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent gets 0.
    return parent.isValid() ? 0 : lista_.IBQueryMain.recordCount();
}

int ProcessListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(kolumny_.size());
}

QVariant ProcessListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() >= kolumny_.size())
        return {};
    const QString& pole = kolumny_[index.column()].pole;
    const ProcessListRows& m = lista_.IBQueryMain.model();
    const int row = index.row();
    // Negative when the query has no such field, which marks the column as calculated.
    const int zrodlo = m.fieldIndex(pole);
    // With the rows read on a worker, a row not read yet shows its id alone until it came.
    switch (role) {
    case Qt::DisplayRole: {
        if (zrodlo >= 0) {
            const QVariant v = m.wartoscSiatki(row, zrodlo);
            if (pole == QLatin1String("ZATWIERDZONY"))
                return v.toInt() == 1 ? QStringLiteral("✔") : QString();
            if (v.metaType().id() == QMetaType::QDateTime)
                return QLocale().toString(v.toDateTime(), QLocale::ShortFormat);
            return v;
        }
        const WierszWyliczony* w = lista_.wyliczonySiatki(row);
        if (!w)
            return {};
        const QVariant v = wartoscWyliczona(pole, *w);
        // QString::number keeps six significant digits and drops trailing zeros: 12.3456789 shows
        // as 12.3457 and 12.50 as 12.5.
        if (v.metaType().id() == QMetaType::Double)
            return QString::number(v.toDouble());
        return v;
    }
    case Qt::TextAlignmentRole:
        if (pole == QLatin1String("ZATWIERDZONY"))
            return int(Qt::AlignCenter);
        // The "_k" prefix takes in _k1value, _k2value and _k3value at once; a new field starting
        // with it would be right-aligned too.
        if (pole == QLatin1String("_czasProcesu") || pole.startsWith(QLatin1String("_k")))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        // The approved mark has its own green and leaves before the colour rules, so wygladKomorki
        // never decides about this column.
        if (pole == QLatin1String("ZATWIERDZONY"))
            return role == Qt::ForegroundRole && m.wartoscSiatki(row, zrodlo).toInt() == 1 ? QBrush(QColor(0, 128, 0))
                                                                                           : QVariant();
        const WierszWyliczony* wyliczony = lista_.wyliczonySiatki(row);
        if (!wyliczony)
            return {};
        // The colours depend on the device type and alarm state of the same row, whether or not
        // those fields are shown as columns.
        const WygladKomorki w = wygladKomorki(
            pole, *wyliczony, m.wartoscSiatki(row, m.fieldIndex(QStringLiteral("DEVICETYPE"))).toString(),
            m.wartoscSiatki(row, m.fieldIndex(QStringLiteral("ALARM_STAT"))).toInt());
        const KolorKomorki k = role == Qt::BackgroundRole ? w.tlo : w.tekst;
        return k == KolorKomorki::Brak ? QVariant() : QBrush(kolor(k));
    }
    default:
        return {};
    }
}

QVariant ProcessListModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kolumny_.size())
        return tytul(kolumny_[section]);
    // Row headers and the other roles keep Qt's defaults, such as row numbers counted from 1.
    return QAbstractTableModel::headerData(section, o, role);
}

}  // namespace vyx
