/*
 * Reads and writes identifier groups, their twelve kind positions and their identifiers, and
 * deletes kinds that are no longer used. The statements over the twelve numbered columns are
 * generated in loops, so the order of columns and the order of bound values must stay in step.
 * Most writes go through wykonajPolecenia; deleting a kind opens its transaction directly, because
 * it has to read before it decides.
 */
#include "vyx/core/dictionaries/IdentifierGroups.h"

#include "vyx/core/db/Query.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/dictionaries/DictionaryStatements.h"
#include "vyx/core/events/DictionaryWrite.h"

namespace vyx::GrupyIdent {

namespace {

// Puts 1 to 12 into the pattern and joins the results with commas: "ID_NAGLOWEK%1" becomes
// "ID_NAGLOWEK1,ID_NAGLOWEK2,...,ID_NAGLOWEK12". The same helper makes the column list and the
// parameter list of the insert, which keeps the two aligned.
QString listaKolumnRodzajow(const QString& wzor)
{
    QStringList r;
    for (int n = 1; n <= 12; ++n)
        r << wzor.arg(n);
    return r.join(QLatin1Char(','));
}

// Takes the transaction from the caller, unlike jestWierszSlownika, so that usunRodzaj can check
// and delete within one transaction.
bool jestWiersz(db::Transaction& t, const QString& sql, const QVariantList& wartosci)
{
    db::Query q(t, {sql});
    q.setParams(wartosci);
    q.open();
    return !q.isEmpty();
}

// The tables are searched in a fixed order and the first hit is returned, so a kind used both in a
// group's identifiers and by a controller is reported as IdentyfikatoryGrup only.
UzycieRodzaju uzycieW(db::Transaction& t, int rodzaj)
{
    if (jestWiersz(t, QStringLiteral("select first 1 1 from IDENT_W_GR2 where ID_NAGLOWEK = :R"), {rodzaj}))
        return UzycieRodzaju::IdentyfikatoryGrup;
    if (jestWiersz(t, QStringLiteral("select first 1 1 from IDENTYFIKATORY2 where ID_RODZAJ = :R"), {rodzaj}))
        return UzycieRodzaju::IdentyfikatorySterownikow;
    QStringList warunki;
    QVariantList wartosci;
    for (int n = 1; n <= 12; ++n) {
        // QString::arg replaces both %1 markers, giving "ID_NAGLOWEK3 = :R3" for n = 3. Each
        // condition has its own parameter, so the same kind is added to the values twelve times.
        warunki << QStringLiteral("ID_NAGLOWEK%1 = :R%1").arg(n);
        wartosci << rodzaj;
    }
    const QString gdzie = warunki.join(QStringLiteral(" or "));
    if (jestWiersz(t, QStringLiteral("select first 1 1 from GRUPY_IDENTYFIKATOROW where ") + gdzie, wartosci))
        return UzycieRodzaju::Grupy;
    if (jestWiersz(t, QStringLiteral("select first 1 1 from LOGGERS where ") + gdzie, wartosci))
        return UzycieRodzaju::Sterowniki;
    return UzycieRodzaju::Brak;
}

}  // namespace

// The order field cannot be a bound value, so the argument only chooses between two fixed column
// names and never enters the statement itself. The text ends in "i." and the chosen name completes
// it, for example "i.NAZWA"; the prefix is needed because both tables have a NAZWA column.
QString zapytanieIdentyfikatorow(const QString& sortowanie)
{
    const QString pole = sortowanie.compare(QLatin1String("NAZWA"), Qt::CaseInsensitive) == 0
        ? QStringLiteral("NAZWA")
        : QStringLiteral("IDENTYFIKATOR");
    return QStringLiteral(
               " select i.*, n.nazwa as nazwa_nag  from  IDENT_W_GR2 i, IDENT_NAGLOWKI n  where i.ID_GRUPY = "
               ":ID_GRUPY and i.ID_NAGLOWEK=n.ID_NAGLOWEK  order by i.ID_NAGLOWEK,i.")
        + pole;
}

// A failed read leaves Brak, so this answer is a hint for the caller. usunRodzaj does not rely on
// it and checks again in its own transaction.
UzycieRodzaju uzycieRodzaju(Tdm1& dm, int rodzaj)
{
    UzycieRodzaju u = UzycieRodzaju::Brak;
    try {
        u = uzycieW(dm.IBTransactionGet, rodzaj);
    } catch (const std::exception&) {
    }
    return u;
}

bool usunRodzaj(Tdm1& dm, int rodzaj, UzycieRodzaju* uzycie)
{
    UzycieRodzaju u = UzycieRodzaju::Brak;
    const bool ok = zapiszWTransakcji(dm.IBTransactionSet, [&](db::Transaction& t) {
        u = uzycieW(t, rodzaj);
        // The non-empty text ends the write before the delete is reached. The caller learns the
        // reason from `u`, not from this text.
        if (u != UzycieRodzaju::Brak)
            return QStringLiteral("used");
        db::Query q(t, {QStringLiteral("delete from IDENT_NAGLOWKI  where ID_NAGLOWEK = :ID_NAGLOWEK")});
        q.setParams({rodzaj});
        q.execSql();
        return QString();
    });
    // Set on failure too: false with a value other than Brak means the kind is in use, false with
    // Brak means the database raised an error.
    if (uzycie)
        *uzycie = u;
    return ok;
}

RodzajePozycji rodzajeGrupy(Tdm1& dm, int idGrupy)
{
    RodzajePozycji r = kBezRodzajow;
    db::Query q(dm.IBTransactionGet,
                {QStringLiteral("select ") + listaKolumnRodzajow(QStringLiteral("ID_NAGLOWEK%1"))
                 + QStringLiteral(" from GRUPY_IDENTYFIKATOROW where ID_GRUPY = :ID_GRUPY")});
    q.setParams({idGrupy});
    q.open();
    if (!q.isEmpty())
        for (int n = 0; n < 12; ++n)
            r[n] = q.field(n).isNull() ? -1 : q.field(n).toInt();
    q.close();
    return r;
}

// Both statements bind 14 values, built around the shared run of the name and twelve kinds. The
// update appends the key for its where clause and ignores `numer`; the insert puts `numer` in
// front, as ID_GRUPY is its first column.
bool ZapiszGrupeIdent(Tdm1& dm, int klucz, int numer, const QString& nazwa, const RodzajePozycji& rodzaje)
{
    QVariantList wartosci{nazwa};
    for (int r : rodzaje)
        wartosci << r;
    if (klucz > 0) {
        QStringList ustaw;
        for (int n = 1; n <= 12; ++n)
            ustaw << QStringLiteral("ID_NAGLOWEK%1=:RODZAJ_ID%1").arg(n);
        wartosci << klucz;
        return wykonajPolecenia(dm,
                                {{QStringLiteral("update GRUPY_IDENTYFIKATOROW set NAZWA=:NAZWA, ")
                                      + ustaw.join(QLatin1Char(',')) + QStringLiteral(" where ID_GRUPY = :ID_GRUPY"),
                                  wartosci}});
    }
    wartosci.prepend(numer);
    return wykonajPolecenia(
        dm,
        {{QStringLiteral("insert into GRUPY_IDENTYFIKATOROW (ID_GRUPY,NAZWA,")
              + listaKolumnRodzajow(QStringLiteral("ID_NAGLOWEK%1")) + QStringLiteral(") values (:ID_GRUPY,:NAZWA,")
              + listaKolumnRodzajow(QStringLiteral(":RODZAJ_ID%1")) + QStringLiteral(")"),
          wartosci}});
}

// Both deletes share one transaction, so a failure of the second also brings back the identifiers
// removed by the first.
bool usunGrupe(Tdm1& dm, int idGrupy)
{
    return wykonajPolecenia(
        dm,
        {{QStringLiteral("delete from IDENT_W_GR2  where id_grupy = :ID_GRUPY"), {idGrupy}},
         {QStringLiteral("delete from GRUPY_IDENTYFIKATOROW where id_grupy = :ID_GRUPY"), {idGrupy}}});
}

bool jestIdentyfikator(Tdm1& dm, int idGrupy, const QString& identyfikator, int rodzaj)
{
    return jestWierszSlownika(dm,
                              QStringLiteral("select * from IDENT_W_GR2 where id_grupy= :ID_GRUPY and IDENTYFIKATOR= "
                                             ":IDENTYFIKATOR and ID_NAGLOWEK= :ID_NAGLOWEK"),
                              {idGrupy, identyfikator, rodzaj});
}

bool dodajIdentyfikator(Tdm1& dm, int idGrupy, const QString& identyfikator, int rodzaj, const QString& nazwa)
{
    return wykonajPolecenia(dm,
                            {{QStringLiteral("insert into IDENT_W_GR2 (id_grupy,IDENTYFIKATOR,ID_NAGLOWEK,nazwa) "
                                             "values (:ID_GRUPY,:IDENTYFIKATOR,:ID_NAGLOWEK,:NAZWA)"),
                              {idGrupy, identyfikator, rodzaj, nazwa}}});
}

// Only the name can change, since group, identifier and kind together select the row. The name is
// bound first because its parameter comes first in the text.
bool zmienIdentyfikator(Tdm1& dm, int idGrupy, const QString& identyfikator, int rodzaj, const QString& nazwa)
{
    return wykonajPolecenia(dm,
                            {{QStringLiteral("update IDENT_W_GR2  set  nazwa=:NAZWA where id_grupy=:ID_GRUPY and "
                                             "IDENTYFIKATOR = :IDENTYFIKATOR and ID_NAGLOWEK=:ID_NAGLOWEK"),
                              {nazwa, idGrupy, identyfikator, rodzaj}}});
}

bool usunIdentyfikator(Tdm1& dm, int idGrupy, const QString& identyfikator, int rodzaj)
{
    return wykonajPolecenia(dm,
                            {{QStringLiteral("delete from IDENT_W_GR2 where id_grupy = :ID_GRUPY and "
                                             "identyfikator= :IDENTYFIKATOR and ID_NAGLOWEK= :ID_NAGLOWEK"),
                              {idGrupy, identyfikator, rodzaj}}});
}

}  // namespace vyx::GrupyIdent
