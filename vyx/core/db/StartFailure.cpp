/*
 * Sorts a failed start step into one of four kinds and builds the message for the user. of()
 * copies the database name, step and error text, then picks the kind: a failed attach is judged by
 * its message and error codes, a later step by the state of the connection. text() reads only
 * those stored fields plus the wait limit, so it needs no connection.
 */
#include "vyx/core/db/StartFailure.h"

#include <QCoreApplication>

#include "vyx/core/db/CallBound.h"
#include "vyx/core/db/Connection.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/ServerLiveness.h"
#include "vyx/core/db/Tdm1.h"

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("StartFailure", text);
}

// Connection::attach's own texts for an attach the watch gave up.
bool attachGivenUp(const QString& message)
{
    // The match is on wording, so a change to these phrases in Connection::attach must be repeated
    // here, or a timed-out attach is no longer reported as Silent.
    return message.contains(QLatin1String("did not answer")) || message.contains(QLatin1String("has not finished"));
}

}  // namespace

StartFailure StartFailure::of(Database database, const QString& step, bool atAttach, const db::Connection& connection,
                              const std::exception& e)
{
    StartFailure f;
    f.database = database;
    f.databaseName = connection.databaseName();
    f.step = step;
    f.message = db::errorText(e);
    const QString server = db::ServerLiveness::serverOf(f.databaseName);
    // Null when the exception is not a db::Error; the network codes are then not looked at and a
    // failed attach ends as NotReached.
    const auto* error = dynamic_cast<const db::Error*>(&e);
    if (atAttach) {
        if (attachGivenUp(f.message))
            f.kind = Kind::Silent;
        else if (error && (error->contains(isc_net_read_err) || error->contains(isc_net_write_err)))
            // The connect was taken (the connection read and written), then it broke.
            f.kind = Kind::Lost;
        else
            f.kind = Kind::NotReached;
        return f;
    }
    if (server.isEmpty())
        // This process's own engine: no connection to lose, the step's error is the cause.
        f.kind = Kind::Failed;
    else if (connection.givenUp())
        f.kind = !server.isEmpty() && db::ServerLiveness::instance().isSilent(server) ? Kind::Silent : Kind::Lost;
    else if (connection.lostBy(e))
        f.kind = Kind::Lost;
    else
        f.kind = Kind::Failed;
    return f;
}

QString StartFailure::text() const
{
    const QString where = database == Database::Main
        ? tr("Основная база данных %1: запуск программы прерван на шаге «%2».\r")
        : tr("База данных DATALOG %1: запуск программы прерван на шаге «%2».\r");
    QString hint;
    switch (kind) {
    case Kind::NotReached:
        hint = Tdm1::podpowiedzBrakuPolaczenia(message, databaseName);
        break;
    case Kind::Silent:
        hint = tr("Сервер базы данных не ответил в установленное время (vyx3.ini, DataBaseWaitSec = %1 с): "
                  "проверьте, работает ли сервер и его компьютер.\r")
                   .arg(db::CallBound::instance().limitMs() / 1000);
        break;
    case Kind::Lost:
        hint = tr("Сервер %1 принял подключение, а затем соединение с ним прервалось (сервер остановлен или "
                  "перезапущен, сбой сети): проверьте сервер и сеть и запустите программу снова.\r")
                   .arg(db::ServerLiveness::serverOf(databaseName));
        break;
    case Kind::Failed:
        break;
    }
    // Both values go in with one arg() call, so a "%2" inside the database name is not replaced by
    // the step. The hint and message are appended afterwards, which leaves their percent signs
    // alone.
    return where.arg(databaseName, step) + hint + message;
}
