/*
 * Reads the pick-lists of the process filter and the identifier picker with short selects on the
 * module's IBTransactionGet. Lists of key and name go through one helper, pozycje; the others run
 * their own query and collect its rows. kodyProduktu has the signature that the filter's code
 * look-up expects.
 */
#include "vyx/core/history/ProcessFilterChoices.h"

#include "vyx/core/db/Tdm1.h"
#include "vyx/core/schema/SettingsRows.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"

namespace vyx {

namespace {

// The select must give the integer key first and the text second; the items keep the order of the
// SQL.
QList<PozycjaListy> pozycje(Tdm1& dm, const QString& sql)
{
    db::Query q(dm.IBTransactionGet, {sql});
    q.open();
    QList<PozycjaListy> r;
    for (q.first(); !q.eof(); q.next())
        r << PozycjaListy{q.field(0).toInt(), q.field(1).toString()};
    return r;
}

}  // namespace

QList<PozycjaListy> ProcessFilterChoices::sterowniki()
{
    return pozycje(dm_, QStringLiteral("Select ID_LOGGER, CAPTION_LOGGER From LOGGERS order by CAPTION_LOGGER"));
}

QList<PozycjaListy> ProcessFilterChoices::operatorzyKev()
{
    return pozycje(dm_, QStringLiteral("select ID_OPERATOR, OPERATOR_NAME from KEV120_OPERATORS ORDER BY ID_OPERATOR"));
}

QList<PozycjaListy> ProcessFilterChoices::rodzaje()
{
    return pozycje(dm_, QStringLiteral("select ID_NAGLOWEK, NAZWA from IDENT_NAGLOWKI order by nazwa"));
}

QList<QPair<QString, QString>> ProcessFilterChoices::identyfikatoryRodzaju(int idRodzaju)
{
    db::Query q(dm_.IBTransactionGet,
                {QStringLiteral("select distinct IDENTYFIKATOR,NAZWA from identyfikatory2 where ID_RODZAJ=:R")});
    q.setParams({idRodzaju});
    q.open();
    QList<QPair<QString, QString>> r;
    for (q.first(); !q.eof(); q.next())
        r << qMakePair(q.field(0).toString(), q.field(1).toString());
    return r;
}

QStringList ProcessFilterChoices::kodyProduktu(int n, const QString& tekst)
{
    db::Query q(dm_.IBTransactionGet,
                {QStringLiteral("Select ID_code From kev120_id1_id8"),
                 QStringLiteral(" WHERE (ID1_ID8=:ID) and ((id_NAME) LIKE :nazwa)")});
    // Values go in the order the parameters stand in the SQL, :ID then :nazwa; the "%" is part of
    // the value, so an empty text matches every name that is not null.
    q.setParams({n, tekst + QLatin1Char('%')});
    q.open();
    QStringList r;
    for (q.first(); !q.eof(); q.next())
        r << q.field(0).toString();
    return r;
}

QStringList ProcessFilterChoices::nazwyIdentyfikatorowKev()
{
    schema::Tdm1SchemaSession session(dm_);
    const schema::SettingsRows wiersze(session);
    QStringList r;
    // Entry i - 1 of the result belongs to identifier i.
    for (int i = 1; i <= 8; ++i)
        r << wiersze.CzytajUstawienie(QStringLiteral("KEV120_ID%1_NAME").arg(i));
    return r;
}

}  // namespace vyx
