#include "vyx/ui/details/DbDetailViewServices.h"

#include "vyx/core/db/Query.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/events/Tdm1Nazwy.h"

namespace vyx {

namespace {

// IDENTYFIKATORY2.IDENTYFIKATOR holds at most this many characters: a longer text cannot
// be registered.
constexpr int kDlugoscIdentyfikatora = 30;

QVariant pierwszaWartosc(db::Query& q)
{
    q.open();
    const QVariant v = q.isEmpty() ? QVariant() : q.field(0);
    q.close();
    return v;
}

}  // namespace

WpisIdentyfikatora IdentyfikatorWidoku(Tdm1& dm, int idLoggera, int n, const QString& identyfikator)
{
    int rodzaj = 0;
    if (n >= 1 && n <= 12) {
        // n is one of the twelve numbered columns; the controller goes in as a parameter.
        db::Query q(dm.IBTransactionGet,
                    {QStringLiteral("select ID_NAGLOWEK%1 as rodzaj from loggers where id_logger = :ID").arg(n)});
        q.setParam(QStringLiteral("ID"), idLoggera);
        rodzaj = pierwszaWartosc(q).toInt();
    }
    if (identyfikator.size() <= kDlugoscIdentyfikatora) {
        db::Query qDaneIdent(dm.IBTransactionGet,
                             {QStringLiteral("select i.*,n.nazwa as rodzaj from   IDENTYFIKATORY2 i, IDENT_NAGLOWKI n"),
                              QStringLiteral("where i.ID_LOGGER = :ID_STEROWNIKA"), QStringLiteral("and"),
                              QStringLiteral("i.IDENTYFIKATOR = :IDENTYFIKATOR"), QStringLiteral("and"),
                              QStringLiteral("i.ID_RODZAJ=:ID_NAGLOWEK"), QStringLiteral("and"),
                              QStringLiteral("n.id_naglowek= i.ID_RODZAJ")});
        qDaneIdent.setParam(QStringLiteral("ID_STEROWNIKA"), idLoggera);
        qDaneIdent.setParam(QStringLiteral("IDENTYFIKATOR"), identyfikator);
        qDaneIdent.setParam(QStringLiteral("ID_NAGLOWEK"), rodzaj);
        qDaneIdent.open();
        if (!qDaneIdent.isEmpty())
            return {qDaneIdent.field(QStringLiteral("RODZAJ")).toString(),
                    qDaneIdent.field(QStringLiteral("NAZWA")).toString()};
    }
    db::Query nazwaRodzaju(dm.IBTransactionGet,
                           {QStringLiteral("select nazwa as rodzaj from IDENT_NAGLOWKI where id_naglowek = :ID")});
    nazwaRodzaju.setParam(QStringLiteral("ID"), rodzaj);
    return {pierwszaWartosc(nazwaRodzaju).toString(), identyfikator};
}

UslugiWidoku UslugiWidokuZBazy(Tdm1& dm)
{
    UslugiWidoku u;
    u.nazwaOperatora = [&dm](int id, int numer) { return Tdm1Nazwy(dm).NazwaOperatora(id, numer); };
    u.identyfikator = [&dm](int id, int n, const QString& ident) { return IdentyfikatorWidoku(dm, id, n, ident); };
    return u;
}

}  // namespace vyx
