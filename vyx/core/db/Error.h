#pragma once

#include <stdexcept>
#include <vector>

#include <QString>

#include <ibase.h>

namespace db {

// A failed database call: the readable text of the client library's status vector,
// the primary error code (isc_*) and its SQLCODE.
class Error : public std::runtime_error {
public:
    Error(const QString& message, long code = 0, long sqlCode = 0);

    // Builds the error from a status vector returned by an isc_* call.
    static Error fromStatus(const ISC_STATUS* status);

    const QString& message() const { return message_; }
    long code() const { return code_; }
    long sqlCode() const { return sqlCode_; }
    // True when the status vector carried the given error code anywhere (primary or secondary).
    bool contains(long code) const;
    // The operating system's error number carried in the vector (0 when none).
    int systemErrno() const { return errno_; }
    // True when the error says that a file does not exist (from this computer's engine, or
    // from a server, which passes the system's text instead of the number).
    bool isMissingFile() const;
    // True when another writer holds the key or the row (a unique key taken, a lock
    // conflict, a deadlock, an update conflict): the write may succeed when tried again.
    bool isWriteConflict() const;
    // True when the attachment is gone: the connection broke (a network error, the server reset
    // or closed it, the watch closed it) or the server shut the database or the attachment down.
    // Nothing more can be done on that attachment.
    bool isConnectionLoss() const;
    // True when the statement names a table the database does not have.
    bool isUnknownTable() const;
    // True when another writer's transaction holds the row or changed it meanwhile (a lock
    // conflict, a deadlock, an update conflict): the same change made again in a new
    // transaction, once that writer is done, goes through. Not a key taken for good.
    bool isRowConflict() const;

private:
    QString message_;
    long code_ = 0;
    long sqlCode_ = 0;
    int errno_ = 0;
    QString systemText_;
    std::vector<long> codes_;
};

// The readable text of any failure: a database error's message, otherwise what().
QString errorText(const std::exception& e);

// The text a user is shown for a failed statement or transaction: the given text saying
// what failed, then the database's own message on the next line (the given text alone
// when the failure carries no message).
QString failureText(const QString& given, const std::exception& e);

// The readable text of a status vector: every message line joined with a line feed.
QString statusText(const ISC_STATUS* status);

// Throws db::Error when the status vector reports an error.
inline void check(const ISC_STATUS* status)
{
    if (status[0] == 1 && status[1] != 0)
        throw Error::fromStatus(status);
}

}  // namespace db
