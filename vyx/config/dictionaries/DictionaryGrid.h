#pragma once

#include <functional>

#include <QList>
#include <QString>
#include <QTableView>
#include <QVariant>

class QStandardItemModel;

namespace db {
class Query;
}

namespace vyx {

// A read-only grid of a dictionary window over an opened statement: one column per field,
// the current row being the statement's row of the same index.
class DictionaryGrid : public QTableView {
    Q_OBJECT
public:
    struct Kolumna {
        QString pole;
        QString tytul;
        std::function<QString(const QVariant&)> tekst;  // unset: the value as text
    };

    DictionaryGrid(db::Query& dane, QList<Kolumna> kolumny, QWidget* parent = nullptr);

    // Fills the grid from the statement and makes the row whose field `pole` equals `klucz`
    // current (the first row when there is none).
    void wypelnij(const QString& pole = {}, const QVariant& klucz = {});
    // The field of the current row; null when the grid is empty.
    QVariant wartosc(const QString& pole) const;
    bool pusta() const;
    int biezacyWiersz() const;
    QStandardItemModel* tabela() const { return model_; }

signals:
    void wierszZmieniony();

private:
    db::Query& dane_;
    QList<Kolumna> kolumny_;
    QStandardItemModel* model_;
};

}  // namespace vyx
