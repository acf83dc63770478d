#include "vyx/core/users/EventLog.h"

#include "vyx/core/db/Tdm1.h"

namespace vyx {

namespace {

EventWriter& installed()
{
    static EventWriter writer;
    return writer;
}

}  // namespace

void setEventWriter(EventWriter writer)
{
    installed() = std::move(writer);
}

void ZapiszZdarzenie(Tdm1& dm, int kod, int idOperatora, int status, const QDateTime& czas)
{
    if (installed()) {
        installed()(kod, idOperatora, status, czas);
        return;
    }
    db::Query q(dm.IBTransactionSet,
                {QStringLiteral("insert into MYEVENTS (DT, EVENT1, ID_OPERATOR, ID_STATUS)"),
                 QStringLiteral("values (:DT, :EVENT1, :ID_OPERATOR, :ID_STATUS)")});
    q.setParam(QStringLiteral("DT"), czas);
    q.setParam(QStringLiteral("EVENT1"), kod);
    q.setParam(QStringLiteral("ID_OPERATOR"), idOperatora);
    q.setParam(QStringLiteral("ID_STATUS"), status);
    db::runWrite(q);
}

}  // namespace vyx
