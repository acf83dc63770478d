#pragma once

#include <map>

#include <QList>
#include <QString>

class Tdm1;

namespace vyx {

// The KEV-120 operator table and the eight identifier lists (KEV120_OPERATORS,
// KEV120_ID1_ID8) as the terminal windows and the process list use them. Main thread only.
// Writers run each statement in the module's write transaction and commit it; an error is
// rolled back and reported only by the result (false). Every value is a bound parameter.
class Tdm1Kev {
public:
    explicit Tdm1Kev(Tdm1& dm)
        : dm_(dm)
    {
    }

    // Name, code and PIN of an operator; OPERATOR_ACTIVE stays as it is.
    bool ZmienOperatoraKEV(int idOperatora, const QString& nazwa, const QString& kod, const QString& pin);

    // One entry of list `lista` (1..8) at position `numer`.
    bool DodajIdKEV(int lista, int numer, bool aktywny, const QString& nazwa, const QString& kod);
    // An entry at the end of the list: its greatest number + 1 (1 for an empty list). Another
    // writer taking the same number meanwhile makes this one read again and take the next
    // number; a code the list already holds is refused. The number stored, or -1.
    int DodajIdKEVNastepny(int lista, bool aktywny, const QString& nazwa, const QString& kod);
    bool ZmienIdKEV(int lista, int numer, const QString& nazwa, const QString& kod);
    bool UsunIdKEV(int lista, int numer);

    // One entry of list `lista` as a terminal holds it; an empty code means the terminal
    // holds none at that position.
    struct TerminalEntry {
        int number = 0;
        QString code;
        QString name;
    };
    // Mirrors the lists read from a terminal (list number -> its entries) in one
    // transaction: first every entry's row is deleted (UsunIdKEV), then each entry with a
    // code is inserted as active (DodajIdKEV), so a code that moved to another position
    // does not meet its old row. On any failure nothing of the call is kept and the rows
    // stay as they were. `error` gets the database's message.
    bool replaceTerminalLists(const std::map<int, QList<TerminalEntry>>& lists, QString* error = nullptr);

    // The name of a code in list `lista`; the code itself when the list has no such code or
    // the lookup fails.
    QString NazwaIdKEV(int lista, const QString& kod);

private:
    bool zapisz(const QString& sql, const QVariantList& wartosci, QString* blad = nullptr);

    Tdm1& dm_;
};

}  // namespace vyx
