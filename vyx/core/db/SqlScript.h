#pragma once

#include <QString>
#include <QStringList>

namespace db {

class Transaction;

// Splits a script into statements at the terminator (";" at first). "SET TERM <new> <old>"
// changes the terminator, so trigger and procedure bodies with ";" inside pass whole.
// Terminators inside string constants, quoted identifiers and comments do not count.
// Empty statements are dropped; the SET TERM lines are not statements.
QStringList splitScript(const QString& script, const QString& terminator = QStringLiteral(";"));

// A script runner on its own transaction: runs every statement of a script in order, in one
// transaction started when needed and committed at the end ("COMMIT" in the script commits and
// goes on in a new one). On the first failure the transaction is rolled back and db::Error is
// thrown. Statements pass unchanged (":NAME" is PSQL, not a parameter).
class SqlScript {
public:
    explicit SqlScript(Transaction& transaction)
        : transaction_(transaction)
    {
    }

    Transaction& transaction() { return transaction_; }
    void run(const QString& script);

private:
    Transaction& transaction_;
};

}  // namespace db
