/*
 * Addresses an operator by the pair of group and number: each statement on one operator filters on
 * both, so the same number in another group is untouched. Reads pass a statement and its values to
 * nastepnyNumerSlownika or jestWierszSlownika; writes pass a list of statements to
 * wykonajPolecenia. No state is kept between calls.
 */
#include "vyx/core/dictionaries/OperatorGroups.h"

#include "vyx/core/dictionaries/DictionaryStatements.h"

namespace vyx::GrupyOperatorow {

int nastepnyOperator(Tdm1& dm, int idGrupy)
{
    return nastepnyNumerSlownika(
        dm, QStringLiteral("select max(ID_operator) as maks from OPER_W_GR  where id_grupy= :ID_GRUPY"), {idGrupy});
}

bool jestOperator(Tdm1& dm, int idGrupy, int numer)
{
    return jestWierszSlownika(
        dm, QStringLiteral("select * from OPER_W_GR where id_grupy= :ID_GRUPY and id_operator= :ID_OPERATOR"),
        {idGrupy, numer});
}

bool dodajOperatora(Tdm1& dm, int idGrupy, int numer, const QString& nazwa)
{
    // The insert does not look for the number first; jestOperator is the separate test for that.
    return wykonajPolecenia(dm,
                            {{QStringLiteral("insert into OPER_W_GR (id_grupy,id_operator,nazwa) values "
                                             "(:ID_GRUPY,:ID_OPERATOR,:NAZWA)"),
                              {idGrupy, numer, nazwa}}});
}

bool zmienOperatora(Tdm1& dm, int idGrupy, int numer, const QString& nazwa)
{
    // The values follow the order of the placeholders in the text, so the name comes before the
    // two keys here.
    return wykonajPolecenia(
        dm,
        {{QStringLiteral("update OPER_W_GR set nazwa=:NAZWA where id_grupy = :ID_GRUPY and id_operator = :ID_OPERATOR"),
          {nazwa, idGrupy, numer}}});
}

bool usunOperatora(Tdm1& dm, int idGrupy, int numer)
{
    return wykonajPolecenia(
        dm,
        {{QStringLiteral("delete from OPER_W_GR where id_grupy = :ID_GRUPY and id_operator= :ID_OPERATOR"),
          {idGrupy, numer}}});
}

bool usunGrupe(Tdm1& dm, int idGrupy)
{
    // Both deletes go in one call, so a failure of the second also brings the operators back.
    return wykonajPolecenia(dm,
                            {{QStringLiteral("delete from OPER_W_GR  where id_grupy = :ID_GRUPY"), {idGrupy}},
                             {QStringLiteral("delete from grupy_oper where id_grupy = :ID_GRUPY"), {idGrupy}}});
}

}  // namespace vyx::GrupyOperatorow
