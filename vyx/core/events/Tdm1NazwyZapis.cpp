/*
 * Stores a controller's program, step, operator and identifier names, singly, as a whole page or
 * copied from a group template. The bool methods hand zapiszWTransakcji a lambda whose string
 * result is the refusal, empty on success; where texts are stored, the lambda asks odmowa first
 * and only then calls the lower-case writing helpers. Two methods take the caller's transaction
 * instead and return that string themselves. The helpers update or insert by the istnieje flag,
 * which comes from the caller or, in the group copies, from a lookup in the same transaction.
 */
#include "vyx/core/events/Tdm1NazwyZapis.h"

#include <QCoreApplication>
#include <QList>

#include "vyx/core/db/ColumnTextCheck.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/events/DictionaryWrite.h"

namespace vyx {

namespace {

// Runs one statement in `t` with the values bound by name.
void wykonaj(db::Transaction& t, const QString& sql, const QList<std::pair<QString, QVariant>>& wartosci)
{
    // Binding by name lets each list keep its own order, so an update and an insert can place the
    // same parameters differently in their SQL.
    db::Query q(t, {sql});
    for (const auto& [nazwa, wartosc] : wartosci)
        q.setParam(nazwa, wartosc);
    q.execSql();
}

// True when the statement finds a row in `t`.
bool jestWiersz(db::Transaction& t, const QString& sql, const QVariantList& wartosci)
{
    // The values are bound by position here, unlike in wykonaj, so the list must follow the order
    // in which the parameters appear in the SQL.
    db::Query q(t, {sql});
    q.setParams(wartosci);
    q.open();
    return !q.isEmpty();
}

// The flag must match the table: with istnieje true and no such row the update changes nothing and
// raises no error, and with false the insert runs without looking for an existing row. The update
// leaves SZAC_CZAS and ODCHYLKA as they are and has no condition on ID_PROCES, while the insert
// makes a global row.
void zapiszNazweProgramuProsta(db::Transaction& t, int idLogger, int program, const QVariant& nazwa, bool istnieje)
{
    if (istnieje)
        wykonaj(t,
                QStringLiteral("update NAZWY_PROGRAMOW set NAZWA_PROG = :NAZWA_PROG "
                               "where ID_LOGGER = :ID_LOGGER and NR_PROGRAMU = :NR_PROGRAMU"),
                {{QStringLiteral("NAZWA_PROG"), nazwa},
                 {QStringLiteral("ID_LOGGER"), idLogger},
                 {QStringLiteral("NR_PROGRAMU"), program}});
    else
        wykonaj(t,
                QStringLiteral("insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, ID_PROCES) "
                               "values (:ID_LOGGER, :NR_PROGRAMU, :NAZWA_PROG, 0)"),
                {{QStringLiteral("ID_LOGGER"), idLogger},
                 {QStringLiteral("NR_PROGRAMU"), program},
                 {QStringLiteral("NAZWA_PROG"), nazwa}});
}

// Washing step n is stored as step n + 100.
constexpr int kPierwszyKrokMycia = 100;

// Deletes the global names (ID_PROCES 0 or NULL) of step `krok` of a controller.
void usunNazwyKrokow(db::Transaction& t, int idLogger, int krok)
{
    // NULL needs its own test because ID_PROCES = 0 does not hold for it in SQL. The parentheses
    // matter too: AND binds tighter than OR, so without them the delete would reach other steps
    // and other controllers. In this table NR_PROGRAMU holds the step number.
    wykonaj(t,
            QStringLiteral("delete from NAZWY_KROKOW where ID_LOGGER = :ID_LOGGER and "
                           "(ID_PROCES = 0 or ID_PROCES is null) and NR_PROGRAMU = :NR_PROGRAMU"),
            {{QStringLiteral("ID_LOGGER"), idLogger}, {QStringLiteral("NR_PROGRAMU"), krok}});
}

// OPERATORZY calls the controller key ID_STEROWNIKA where the other dictionaries use ID_LOGGER;
// idLogger is the value for both. The key is the pair of controller and operator number, so the
// same number may carry another name on another controller.
void zapiszNazweOperatora(db::Transaction& t, int idLogger, int operatorNr, const QVariant& nazwa, bool istnieje)
{
    if (istnieje)
        wykonaj(t,
                QStringLiteral("update OPERATORZY set NAZWA = :NAZWA "
                               "where ID_STEROWNIKA = :ID_STEROWNIKA and ID_OPERATOR = :ID_OPERATOR"),
                {{QStringLiteral("NAZWA"), nazwa},
                 {QStringLiteral("ID_STEROWNIKA"), idLogger},
                 {QStringLiteral("ID_OPERATOR"), operatorNr}});
    else
        wykonaj(t,
                QStringLiteral("insert into OPERATORZY (ID_STEROWNIKA, ID_OPERATOR, NAZWA) "
                               "values (:ID_STEROWNIKA, :ID_OPERATOR, :NAZWA)"),
                {{QStringLiteral("ID_STEROWNIKA"), idLogger},
                 {QStringLiteral("ID_OPERATOR"), operatorNr},
                 {QStringLiteral("NAZWA"), nazwa}});
}

// The key has three parts, controller, identifier and kind. Kind and identifier are both QVariant
// and stand next to each other, so the compiler does not notice when a call swaps them.
void zapiszIdentyfikator(db::Transaction& t, int idLogger, const QVariant& rodzaj, const QVariant& identyfikator,
                         const QVariant& nazwa, bool istnieje)
{
    // One list serves both statements because they use the same four parameter names. The kind is
    // bound as RODZAJ although its column is ID_RODZAJ; a parameter renamed in one statement has
    // to be renamed here and in the other.
    const QList<std::pair<QString, QVariant>> wartosci{{QStringLiteral("ID_LOGGER"), idLogger},
                                                       {QStringLiteral("IDENTYFIKATOR"), identyfikator},
                                                       {QStringLiteral("RODZAJ"), rodzaj},
                                                       {QStringLiteral("NAZWA"), nazwa}};
    if (istnieje)
        wykonaj(t,
                QStringLiteral("update IDENTYFIKATORY2 set NAZWA = :NAZWA where ID_LOGGER = :ID_LOGGER and "
                               "IDENTYFIKATOR = :IDENTYFIKATOR and ID_RODZAJ = :RODZAJ"),
                wartosci);
    else
        wykonaj(t,
                QStringLiteral("insert into IDENTYFIKATORY2 (ID_LOGGER, IDENTYFIKATOR, ID_RODZAJ, NAZWA) "
                               "values (:ID_LOGGER, :IDENTYFIKATOR, :RODZAJ, :NAZWA)"),
                wartosci);
}

// The refusal of texts that their columns cannot store; empty when all fit.
QString odmowa(Tdm1& dm, const std::function<void(db::ColumnTextCheck&)>& pola)
{
    // The check is given the read transaction, not the one being written, so it can run before the
    // first statement of a write. The callback registers every text of the call, which lets one
    // refusal cover a whole page or group.
    return db::ColumnTextCheck::refusal(dm.IBTransactionGet, pola);
}

// The translated label tells the user which entry was refused, while the table and column names
// select the column whose limits apply. All three must describe the value that is really written.
void sprawdzNazweProgramu(db::ColumnTextCheck& c, int program, const QString& nazwa)
{
    c.check(QCoreApplication::translate("vyx::Tdm1NazwyZapis", "Название программы %1").arg(program),
            QStringLiteral("NAZWY_PROGRAMOW"), QStringLiteral("NAZWA_PROG"), nazwa);
}

// Step names lie in a column also called NAZWA_PROG, but of NAZWY_KROKOW, so its limits are
// checked separately from those of program names. The number is the stored one: washing step 1
// arrives as 101 and is shown so in the label.
void sprawdzNazweKroku(db::ColumnTextCheck& c, int krok, const QString& nazwa)
{
    c.check(QCoreApplication::translate("vyx::Tdm1NazwyZapis", "Название шага %1").arg(krok),
            QStringLiteral("NAZWY_KROKOW"), QStringLiteral("NAZWA_PROG"), nazwa);
}

void sprawdzNazweOperatora(db::ColumnTextCheck& c, int operatorNr, const QString& nazwa)
{
    c.check(QCoreApplication::translate("vyx::Tdm1NazwyZapis", "Оператор %1").arg(operatorNr),
            QStringLiteral("OPERATORZY"), QStringLiteral("NAZWA"), nazwa);
}

// The identifier is itself a text column and part of the key, so it is checked as well as its
// name.
void sprawdzIdentyfikator(db::ColumnTextCheck& c, const QString& identyfikator, const QString& nazwa)
{
    const QString tabela = QStringLiteral("IDENTYFIKATORY2");
    c.check(QCoreApplication::translate("vyx::Tdm1NazwyZapis", "Идентификатор"), tabela,
            QStringLiteral("IDENTYFIKATOR"), identyfikator);
    c.check(QCoreApplication::translate("vyx::Tdm1NazwyZapis", "Название идентификатора %1").arg(identyfikator), tabela,
            QStringLiteral("NAZWA"), nazwa);
}

// One member of a group template with whether the controller already has it.
struct CzlonGrupy {
    // Holds text for identifiers and a number for programs and operators, hence QVariant; the
    // reader of the group picks toInt or toString to suit.
    QVariant numer;   // program or operator number, or the identifier
    QVariant rodzaj;  // identifier kind
    QVariant nazwa;
    // Taken from the lookup made while the group is read, before any member is written.
    bool istnieje = false;
};

}  // namespace

bool Tdm1NazwyZapis::ZapiszNazweProgramuProsta(int idLogger, int program, const QString& nazwa, bool istnieje,
                                               QString* blad)
{
    return zapiszWTransakcji(
        dm_.IBTransactionSet,
        [&](db::Transaction& t) { return ZapiszNazweProgramuProsta(t, idLogger, program, nazwa, istnieje); }, blad);
}

// A refusal returns before `t` has been used, so the caller's earlier work in it is untouched and
// the caller decides whether to roll back. The caller must look at the result, since a refusal is
// not thrown.
QString Tdm1NazwyZapis::ZapiszNazweProgramuProsta(db::Transaction& t, int idLogger, int program, const QString& nazwa,
                                                  bool istnieje)
{
    QString o = odmowa(dm_, [&](db::ColumnTextCheck& c) { sprawdzNazweProgramu(c, program, nazwa); });
    if (o.isEmpty())
        zapiszNazweProgramuProsta(t, idLogger, program, nazwa, istnieje);
    return o;
}

// The process key matters for the insert only; the update neither compares nor changes it. Unlike
// the simple variant, both branches overwrite the estimated time and deviation, so the caller has
// to pass the current values to keep them.
bool Tdm1NazwyZapis::ZapiszNazweProgramu(int idLogger, int program, int idProces, const QString& nazwa,
                                         int czasSzacowany, int odchylka, bool istnieje, QString* blad)
{
    return zapiszWTransakcji(
        dm_.IBTransactionSet,
        [&](db::Transaction& t) {
            QString o = odmowa(dm_, [&](db::ColumnTextCheck& c) { sprawdzNazweProgramu(c, program, nazwa); });
            if (!o.isEmpty())
                return o;
            if (istnieje)
                wykonaj(
                    t,
                    QStringLiteral("update NAZWY_PROGRAMOW set NAZWA_PROG = :NAZWA_PROG, SZAC_CZAS = :SZAC_CZAS, "
                                   "ODCHYLKA = :ODCHYLKA where ID_LOGGER = :ID_LOGGER and NR_PROGRAMU = :NR_PROGRAMU"),
                    {{QStringLiteral("NAZWA_PROG"), nazwa},
                     {QStringLiteral("SZAC_CZAS"), czasSzacowany},
                     {QStringLiteral("ODCHYLKA"), odchylka},
                     {QStringLiteral("ID_LOGGER"), idLogger},
                     {QStringLiteral("NR_PROGRAMU"), program}});
            else
                wykonaj(
                    t,
                    QStringLiteral("insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, SZAC_CZAS, "
                                   "ODCHYLKA, ID_PROCES) values (:ID_LOGGER, :NR_PROGRAMU, :NAZWA_PROG, :SZAC_CZAS, "
                                   ":ODCHYLKA, :ID_PROCES)"),
                    {{QStringLiteral("ID_LOGGER"), idLogger},
                     {QStringLiteral("NR_PROGRAMU"), program},
                     {QStringLiteral("NAZWA_PROG"), nazwa},
                     {QStringLiteral("SZAC_CZAS"), czasSzacowany},
                     {QStringLiteral("ODCHYLKA"), odchylka},
                     {QStringLiteral("ID_PROCES"), idProces}});
            return QString();
        },
        blad);
}

// No text is stored, so there is nothing to refuse and the lambda's result is always empty. A step
// without global names is no error. The step number is used as given: a washing step must be
// passed with its 100 already added.
bool Tdm1NazwyZapis::UsunNazwyKrokow(int idLogger, int krok, QString* blad)
{
    return zapiszWTransakcji(
        dm_.IBTransactionSet,
        [&](db::Transaction& t) {
            usunNazwyKrokow(t, idLogger, krok);
            return QString();
        },
        blad);
}

// The flag aktualizuj concerns programs only; steps are deleted and inserted in both modes. The
// positions in the lists are the numbers, so a caller must keep a place for an unnamed program or
// step instead of leaving it out.
QString Tdm1NazwyZapis::ZapiszNazwyStronyProgramow(db::Transaction& t, int idLogger, bool aktualizuj,
                                                   const QList<NazwaProgramuDoZapisu>& programy,
                                                   const QStringList& kroki, const QStringList& krokiMycia)
{
    // All three lists are checked before the first delete, so a washing step name that does not
    // fit also keeps the programs from being changed.
    QString o = odmowa(dm_, [&](db::ColumnTextCheck& c) {
        for (int i = 0; i < programy.size(); ++i)
            sprawdzNazweProgramu(c, i + 1, programy[i].nazwa);
        for (int i = 0; i < kroki.size(); ++i)
            sprawdzNazweKroku(c, i + 1, kroki[i]);
        for (int i = 0; i < krokiMycia.size(); ++i)
            sprawdzNazweKroku(c, i + 1 + kPierwszyKrokMycia, krokiMycia[i]);
    });
    if (!o.isEmpty())
        return o;
    // The inserts below do not look for existing rows, so the old global ones must go first. This
    // clears every global program of the controller: with five stored and three in the list,
    // programs 4 and 5 end up without a global name.
    if (!aktualizuj)
        wykonaj(t,
                QStringLiteral("delete from NAZWY_PROGRAMOW where (ID_PROCES = 0 or ID_PROCES is null) "
                               "and ID_LOGGER = :ID_LOGGER"),
                {{QStringLiteral("ID_LOGGER"), idLogger}});
    // Both statements take the same six parameters, so the loop below binds one list whichever is
    // chosen. A program without a row under ID_PROCES 0 is passed over by the update.
    const QString sql = aktualizuj
        ? QStringLiteral("update NAZWY_PROGRAMOW set SZAC_CZAS = :SZAC_CZAS, ODCHYLKA = :ODCHYLKA, "
                         "NAZWA_PROG = :NAZWA_PROG where ID_LOGGER = :ID_LOGGER and "
                         "NR_PROGRAMU = :NR_PROGRAMU and ID_PROCES = :ID_PROCES")
        : QStringLiteral("insert into NAZWY_PROGRAMOW (SZAC_CZAS, ODCHYLKA, ID_LOGGER, NR_PROGRAMU, "
                         "NAZWA_PROG, ID_PROCES) values (:SZAC_CZAS, :ODCHYLKA, :ID_LOGGER, :NR_PROGRAMU, "
                         ":NAZWA_PROG, :ID_PROCES)");
    for (int i = 0; i < programy.size(); ++i)
        wykonaj(t, sql,
                {{QStringLiteral("SZAC_CZAS"), programy[i].czasSzacowany},
                 {QStringLiteral("ODCHYLKA"), programy[i].odchylka},
                 {QStringLiteral("ID_LOGGER"), idLogger},
                 {QStringLiteral("NR_PROGRAMU"), i + 1},
                 {QStringLiteral("NAZWA_PROG"), programy[i].nazwa},
                 {QStringLiteral("ID_PROCES"), 0}});
    // Replaces one step at a time, so steps beyond the end of the lists keep their names, unlike
    // the programs. An empty name is not skipped: it takes the place of the old one.
    const auto zapiszKrok = [&](int krok, const QString& nazwa) {
        usunNazwyKrokow(t, idLogger, krok);
        wykonaj(t,
                QStringLiteral("insert into NAZWY_KROKOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, ID_PROCES) "
                               "values (:ID_LOGGER, :NR_PROGRAMU, :NAZWA_PROG, 0)"),
                {{QStringLiteral("ID_LOGGER"), idLogger},
                 {QStringLiteral("NR_PROGRAMU"), krok},
                 {QStringLiteral("NAZWA_PROG"), nazwa}});
    };
    for (int i = 0; i < kroki.size(); ++i)
        zapiszKrok(i + 1, kroki[i]);
    // Index 0 becomes 101 and index 11 becomes 112, which keeps washing steps apart from ordinary
    // ones as long as there are at most 100 of those.
    for (int i = 0; i < krokiMycia.size(); ++i)
        zapiszKrok(i + 1 + kPierwszyKrokMycia, krokiMycia[i]);
    return QString();
}

bool Tdm1NazwyZapis::ZapiszNazweOperatora(int idLogger, int operatorNr, const QString& nazwa, bool istnieje,
                                          QString* blad)
{
    return zapiszWTransakcji(
        dm_.IBTransactionSet,
        [&](db::Transaction& t) {
            QString o = odmowa(dm_, [&](db::ColumnTextCheck& c) { sprawdzNazweOperatora(c, operatorNr, nazwa); });
            if (o.isEmpty())
                zapiszNazweOperatora(t, idLogger, operatorNr, nazwa, istnieje);
            return o;
        },
        blad);
}

bool Tdm1NazwyZapis::ZapiszIdentyfikator(int idLogger, int rodzaj, const QString& identyfikator, const QString& nazwa,
                                         bool istnieje, QString* blad)
{
    return zapiszWTransakcji(
        dm_.IBTransactionSet,
        [&](db::Transaction& t) {
            QString o = odmowa(dm_, [&](db::ColumnTextCheck& c) { sprawdzIdentyfikator(c, identyfikator, nazwa); });
            if (o.isEmpty())
                zapiszIdentyfikator(t, idLogger, rodzaj, identyfikator, nazwa, istnieje);
            return o;
        },
        blad);
}

// Works in three passes: read the group and look up each number, check all names, then write. A
// name that does not fit therefore stops the copy before any member is stored. An empty group
// writes nothing and counts as success.
bool Tdm1NazwyZapis::WyslijGrupeProgramow(int idLogger, int idGrupy, QString* blad)
{
    return zapiszWTransakcji(
        dm_.IBTransactionSet,
        [&](db::Transaction& t) {
            QList<CzlonGrupy> czlonkowie;
            db::Query q(t, {QStringLiteral("select ID_PROGRAMU, NAZWA from PROG_W_GR where ID_GRUPY = :ID_GRUPY")});
            q.setParams({idGrupy});
            q.open();
            for (q.first(); !q.eof(); q.next()) {
                CzlonGrupy c{q.field(0), {}, q.field(1)};
                // The lookup uses the same condition as the update in zapiszNazweProgramuProsta,
                // without ID_PROCES, so a number found here is one the update will reach.
                c.istnieje = jestWiersz(t,
                                        QStringLiteral("select 1 from NAZWY_PROGRAMOW where ID_LOGGER = :ID_LOGGER "
                                                       "and NR_PROGRAMU = :NR_PROGRAMU"),
                                        {idLogger, c.numer});
                czlonkowie << c;
            }
            QString o = odmowa(dm_, [&](db::ColumnTextCheck& check) {
                for (const CzlonGrupy& c : czlonkowie)
                    sprawdzNazweProgramu(check, c.numer.toInt(), c.nazwa.toString());
            });
            if (!o.isEmpty())
                return o;
            for (const CzlonGrupy& c : czlonkowie)
                zapiszNazweProgramuProsta(t, idLogger, c.numer.toInt(), c.nazwa, c.istnieje);
            return QString();
        },
        blad);
}

// Members the controller already has are dropped while reading. Their template names are not
// checked either, so one that is too long does not hold up the missing operators.
bool Tdm1NazwyZapis::WyslijGrupeOperatorow(int idLogger, int idGrupy, QString* blad)
{
    return zapiszWTransakcji(
        dm_.IBTransactionSet,
        [&](db::Transaction& t) {
            QList<CzlonGrupy> brakujacy;
            db::Query q(t, {QStringLiteral("select ID_OPERATOR, NAZWA from OPER_W_GR where ID_GRUPY = :ID_GRUPY")});
            q.setParams({idGrupy});
            q.open();
            for (q.first(); !q.eof(); q.next()) {
                const CzlonGrupy c{q.field(0), {}, q.field(1)};
                if (!jestWiersz(t,
                                QStringLiteral("select 1 from OPERATORZY where ID_STEROWNIKA = :ID_STEROWNIKA and "
                                               "ID_OPERATOR = :ID_OPERATOR"),
                                {idLogger, c.numer}))
                    brakujacy << c;
            }
            QString o = odmowa(dm_, [&](db::ColumnTextCheck& check) {
                for (const CzlonGrupy& c : brakujacy)
                    sprawdzNazweOperatora(check, c.numer.toInt(), c.nazwa.toString());
            });
            if (!o.isEmpty())
                return o;
            // The flag is constant because the list holds only operators the lookup did not find.
            for (const CzlonGrupy& c : brakujacy)
                zapiszNazweOperatora(t, idLogger, c.numer.toInt(), c.nazwa, false);
            return QString();
        },
        blad);
}

// The template's ID_NAGLOWEK is compared with and stored as ID_RODZAJ. The kind belongs to the
// key, so one identifier under two kinds is two members, each updated or inserted by itself.
bool Tdm1NazwyZapis::WyslijGrupeIdentyfikatorow(int idLogger, int idGrupy, QString* blad)
{
    return zapiszWTransakcji(
        dm_.IBTransactionSet,
        [&](db::Transaction& t) {
            QList<CzlonGrupy> czlonkowie;
            db::Query q(t,
                        {QStringLiteral("select IDENTYFIKATOR, ID_NAGLOWEK, NAZWA from IDENT_W_GR2 "
                                        "where ID_GRUPY = :ID_GRUPY")});
            q.setParams({idGrupy});
            q.open();
            for (q.first(); !q.eof(); q.next()) {
                CzlonGrupy c{q.field(0), q.field(1), q.field(2)};
                c.istnieje = jestWiersz(t,
                                        QStringLiteral("select 1 from IDENTYFIKATORY2 where ID_LOGGER = :ID_LOGGER and "
                                                       "IDENTYFIKATOR = :IDENTYFIKATOR and ID_RODZAJ = :ID_RODZAJ"),
                                        {idLogger, c.numer, c.rodzaj});
                czlonkowie << c;
            }
            QString o = odmowa(dm_, [&](db::ColumnTextCheck& check) {
                for (const CzlonGrupy& c : czlonkowie)
                    sprawdzIdentyfikator(check, c.numer.toString(), c.nazwa.toString());
            });
            if (!o.isEmpty())
                return o;
            // Kind comes before identifier in this call, the reverse of their order in CzlonGrupy.
            for (const CzlonGrupy& c : czlonkowie)
                zapiszIdentyfikator(t, idLogger, c.rodzaj, c.numer, c.nazwa, c.istnieje);
            return QString();
        },
        blad);
}

}  // namespace vyx
