#pragma once

#include <functional>

#include <QString>
#include <QStringList>
#include <QVector>

#include "vyx/core/catalog/ControllerListColumns.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"
#include "vyx/widgets/GridColumns.h"

namespace db {
class Transaction;
}

namespace vyx {

class Tdm1Sterowniki;

// The columns of the controller list, in grid order: their fields and titles.
struct KolumnaListySterownikow {
    QString pole;
    QString tytul;
    bool wyliczona;  // calculated: neither sorted nor filtered in SQL
};
const QVector<KolumnaListySterownikow>& KolumnyListySterownikow();

// The list's columns as the grid and its filter panel take them (calculated columns are
// filtered on the fetched rows and do not sort).
KolumnySiatki KolumnySiatkiListySterownikow();

// The value of a calculated column of KolumnyListySterownikow() in a row's calculated
// fields; empty for a stored column.
QString WartoscWyliczona(const KolumnyWyliczoneSterownika& kolumny, const QString& pole);

// The sort state of the list: a click on a title of a stored column sorts by it,
// ascending, or inverts the direction when it is the column last clicked; a calculated
// column does not sort (false).
class SortowanieListy {
public:
    bool klik(const QString& pole);
    void pokazanie() { rosnaco_ = true; }  // each showing starts ascending
    const QString& pole() const { return pole_; }
    bool rosnaco() const { return rosnaco_; }

private:
    QString pole_;
    bool rosnaco_ = true;
};

// Stores the edited record as the controller's row (PROTOCOL 1, with its 100 SETUP values)
// in the transaction of the editor's OK, not committed: the refusal, else empty; a database
// error is thrown.
using ZapisWiersza = std::function<QString(db::Transaction&, const TSterownikUstawienia&)>;
// Edits one controller's settings; true when confirmed and stored (the record then holds
// them): the editor runs `zapisz` in the one transaction of its OK, with what else it stores.
using EdytorSterownika = std::function<bool(bool nowy, TSterownikUstawienia& r, const ZapisWiersza& zapisz)>;

// The list's commands on the database. The caller reopens the list afterwards.
class ControllerListOperations {
public:
    explicit ControllerListOperations(Tdm1Sterowniki& sterowniki)
        : st_(sterowniki)
    {
    }

    // New: inserts a row from a new record (default channel names, clock sync on) taking
    // the key the insert returned, opens the editor; its OK stores the row with PROTOCOL 1
    // and the 100 SETUP values, Cancel deletes that row (by its own key only). The new key,
    // or 0 when the insert failed or the controller was not kept.
    qint32 Nowy(const EdytorSterownika& edytor);
    // Edit: reads the row with its SETUP values, opens the editor; its OK stores the row
    // with PROTOCOL 1 and the 100 SETUP values. True when stored.
    bool Edytuj(qint32 id, const EdytorSterownika& edytor);
    // Delete: refused with a warning while the controller has processes, and when they
    // cannot be counted (the cause shown); otherwise asks and deletes on Yes. A failed
    // delete is shown with the database's message. True when deleted.
    bool Usun(qint32 id, const QString& nazwa);

private:
    ZapisWiersza zapisWiersza(qint32 id) const;

    Tdm1Sterowniki& st_;
};

// Rights: the New command (button and Insert key) is not offered to a technologist.
constexpr int kPoziomTechnologa = 99;
bool MozeDodacSterownik(int poziomUprawnien);

}  // namespace vyx
