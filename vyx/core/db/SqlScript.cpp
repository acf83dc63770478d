/*
 * Cuts a script into statements and runs them in order on the caller's transaction. The cutting is
 * done in full before the first statement runs, and copies strings and comments over unread, so a
 * terminator inside them cuts nothing. COMMIT lines come out as ordinary statements and are acted
 * on only while running.
 */
#include "vyx/core/db/SqlScript.h"

#include <QRegularExpression>

#include "vyx/core/db/Error.h"
#include "vyx/core/db/SqlText.h"
#include "vyx/core/db/Statement.h"
#include "vyx/core/db/Transaction.h"

namespace db {

namespace {

// "SET TERM <terminator>" at the start of a statement text: the new terminator, else empty.
QString setTermTarget(const QString& statement)
{
    // The old terminator is already cut off here: "SET TERM ^ ;" arrives as "SET TERM ^" and gives
    // "^".
    static const QRegularExpression re(QStringLiteral("^\\s*SET\\s+TERM\\s+(\\S+)\\s*$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(statement);
    return m.hasMatch() ? m.captured(1) : QString();
}

bool isCommit(const QString& statement)
{
    static const QRegularExpression re(QStringLiteral("^\\s*COMMIT(\\s+WORK)?\\s*$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(statement).hasMatch();
}

}  // namespace

QStringList splitScript(const QString& script, const QString& terminator)
{
    QStringList statements;
    QString term = terminator;
    qsizetype start = 0;
    qsizetype i = 0;
    auto flush = [&](qsizetype end) {
        const QString text = script.mid(start, end - start).trimmed();
        const QString newTerm = setTermTarget(text);
        if (!newTerm.isEmpty())
            term = newTerm;
        else if (!text.isEmpty())
            statements << text;
    };
    while (i < script.size()) {
        const qsizetype skipped = skipQuotedOrComment(script, i);
        if (skipped != i) {
            i = skipped;
            continue;
        }
        if (QStringView(script).mid(i).startsWith(term)) {
            flush(i);
            i += term.size();
            start = i;
            continue;
        }
        ++i;
    }
    // The last statement needs no terminator; blank text after the last one is dropped.
    flush(script.size());
    return statements;
}

void SqlScript::run(const QString& script)
{
    const QStringList statements = splitScript(script);
    try {
        // A transaction already active is joined, so work done in it before the call is committed
        // or rolled back along with the script.
        if (!transaction_.isActive())
            transaction_.start();
        Statement st(transaction_);
        for (const QString& sql : statements) {
            if (isCommit(sql)) {
                transaction_.commit();
                transaction_.start();
                continue;
            }
            st.prepare(sql);
            st.execute();
        }
        transaction_.commit();
    } catch (...) {
        // Undoes only what ran since the last COMMIT of the script; earlier parts stay.
        transaction_.rollbackQuietly();
        throw;
    }
}

}  // namespace db
