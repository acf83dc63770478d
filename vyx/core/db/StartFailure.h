#pragma once

#include <exception>

#include <QString>

namespace db {
class Connection;
}

// A step of the program's start that failed: on which database and at which step, what became
// of the connection, and the text of the start's one box. A start that fails ends there
// (status 1): nothing after the step works on what it did not read.
struct StartFailure {
    enum class Database { Main, Datalog };
    // What the failure says of the database's connection.
    enum class Kind {
        NotReached,  // the attach failed: no server there, the file missing or refused
        Silent,      // the server gave no answer within the limit (vyx3.ini DataBaseWaitSec)
        Lost,        // the server took the attach and the connection broke afterwards
        Failed,      // the step's own error while the connection is there
    };

    Database database = Database::Main;
    QString databaseName;  // the connection string ("host/port:path" or a path)
    QString step;          // the step as the box names it
    Kind kind = Kind::Failed;
    QString message;  // the failure's own text

    // The failure `e` of a step of the start on `connection`; `atAttach`: the step was its attach.
    static StartFailure of(Database database, const QString& step, bool atAttach, const db::Connection& connection,
                           const std::exception& e);

    // The box: which database and which step, the hint that fits what happened, then the
    // failure's own text.
    QString text() const;
};
