#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Tdm1;

namespace db {
class Transaction;
}

namespace vyx {

// One program of a controller's names page as it is stored.
struct NazwaProgramuDoZapisu {
    QString nazwa;
    int czasSzacowany = 0;  // minutes
    int odchylka = 0;
};

// The writers of the name dictionaries (NAZWY_PROGRAMOW, NAZWY_KROKOW, OPERATORZY,
// IDENTYFIKATORY2) and the copies of group templates onto a controller. Main thread only.
//
// Each routine runs in the module's write transaction and commits; a group copy runs all
// its statements in one transaction. A name its column cannot store unchanged (characters
// the column's set lacks, or too long) is refused before anything is written. On a refusal
// or a database error everything of the call is rolled back and the result is false;
// `blad` (when given) gets the text to show. The routines that take a transaction run in it
// and leave the commit to the caller. Every value is a bound parameter.
class Tdm1NazwyZapis {
public:
    explicit Tdm1NazwyZapis(Tdm1& dm)
        : dm_(dm)
    {
    }

    // The controller's global name of program `program`: the row of (controller, number)
    // updated when `istnieje`, else inserted with ID_PROCES 0.
    bool ZapiszNazweProgramuProsta(int idLogger, int program, const QString& nazwa, bool istnieje,
                                   QString* blad = nullptr);
    // The same in the caller's transaction `t`, not committed: the refusal, else empty; a
    // database error is thrown.
    QString ZapiszNazweProgramuProsta(db::Transaction& t, int idLogger, int program, const QString& nazwa,
                                      bool istnieje);
    // A program name with its estimated time and deviation (minutes). The update changes
    // the row of (controller, number) whatever its process key; the insert stores
    // `idProces` as the row's process key.
    bool ZapiszNazweProgramu(int idLogger, int program, int idProces, const QString& nazwa, int czasSzacowany,
                             int odchylka, bool istnieje, QString* blad = nullptr);

    // Deletes the controller's global names (ID_PROCES 0 or NULL) of step `krok`; names
    // recorded during a process stay.
    bool UsunNazwyKrokow(int idLogger, int krok, QString* blad = nullptr);

    // The store of a controller's names page in the caller's transaction `t`, not committed
    // (the page stores at once or with the settings window's OK): programs 1..n (`programy`
    // in order) as global names (ID_PROCES 0) with their times and deviations, the old global
    // names deleted first; with `aktualizuj` (the Qvex 700) the existing rows are updated
    // instead and nothing is deleted or inserted. Step n gets `kroki[n - 1]` and washing step
    // n (stored as n + 100) `krokiMycia[n - 1]`, each replacing the step's global names. The
    // refusal, else empty; a database error is thrown.
    QString ZapiszNazwyStronyProgramow(db::Transaction& t, int idLogger, bool aktualizuj,
                                       const QList<NazwaProgramuDoZapisu>& programy, const QStringList& kroki,
                                       const QStringList& krokiMycia);

    // The name of operator `operatorNr` of a controller: updated when `istnieje`, else
    // inserted.
    bool ZapiszNazweOperatora(int idLogger, int operatorNr, const QString& nazwa, bool istnieje,
                              QString* blad = nullptr);
    // The name of an identifier of kind `rodzaj` of a controller: updated when `istnieje`,
    // else inserted.
    bool ZapiszIdentyfikator(int idLogger, int rodzaj, const QString& identyfikator, const QString& nazwa,
                             bool istnieje, QString* blad = nullptr);

    // Copies a program group (PROG_W_GR) onto a controller, member by member: the global
    // name of each number overwritten or inserted. The members' estimated times and
    // deviations are not copied.
    bool WyslijGrupeProgramow(int idLogger, int idGrupy, QString* blad = nullptr);
    // Copies an operator group (OPER_W_GR): only operators the controller lacks are
    // inserted; the others keep their names.
    bool WyslijGrupeOperatorow(int idLogger, int idGrupy, QString* blad = nullptr);
    // Copies an identifier group (IDENT_W_GR2): each (identifier, kind) the controller has
    // gets the member's name, the others are inserted.
    bool WyslijGrupeIdentyfikatorow(int idLogger, int idGrupy, QString* blad = nullptr);

private:
    Tdm1& dm_;
};

}  // namespace vyx
