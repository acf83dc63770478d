/*
 * Turns a client library status vector into an exception that callers can classify. fromStatus()
 * gathers the text, the error codes and the operating system's error in one walk, and the is...()
 * tests then look only at what was gathered, so the vector need not outlive the call.
 */
#include "vyx/core/db/Error.h"

#include <cerrno>

namespace db {

Error::Error(const QString& message, long code, long sqlCode)
    : std::runtime_error(message.toStdString())
    , message_(message)
    , code_(code)
    , sqlCode_(sqlCode)
{
    if (code != 0)
        codes_.push_back(code);
}

QString errorText(const std::exception& e)
{
    // message() is taken directly because what() holds UTF-8, which the local 8-bit decoding below
    // could garble.
    if (const auto* dbError = dynamic_cast<const Error*>(&e))
        return dbError->message();
    return QString::fromLocal8Bit(e.what());
}

QString failureText(const QString& given, const std::exception& e)
{
    const QString own = errorText(e).trimmed();
    if (own.isEmpty())
        return given;
    if (given.isEmpty())
        return own;
    return given + QLatin1Char('\n') + own;
}

QString statusText(const ISC_STATUS* status)
{
    QString text;
    char buffer[1024];
    const ISC_STATUS* cursor = status;
    // fb_interpret moves the cursor on by one message per call and returns 0 at the end; the
    // caller's pointer stays put.
    while (fb_interpret(buffer, sizeof buffer, &cursor) > 0) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += QString::fromLocal8Bit(buffer);
    }
    return text;
}

Error Error::fromStatus(const ISC_STATUS* status)
{
    Error error(statusText(status), status[1], isc_sqlcode(status));
    // The constructor already stored status[1]; the walk adds it again.
    error.codes_.clear();
    // Walk the vector for every error code and the operating system's error number.
    for (int i = 1; i < ISC_STATUS_LENGTH && status[i] != isc_arg_end;) {
        const ISC_STATUS kind = status[i];
        const ISC_STATUS value = status[i + 1];
        // The primary code's tag is status[0], so slot 1 is a bare value and the tagged pairs
        // start at 2.
        if (i == 1) {
            error.codes_.push_back(kind);
            i += 1;
            continue;
        }
        if (kind == isc_arg_gds)
            error.codes_.push_back(value);
        else if (kind == isc_arg_unix && error.errno_ == 0)
            error.errno_ = int(value);
        else if (kind == isc_arg_interpreted && error.systemText_.isEmpty())
            error.systemText_ = QString::fromLocal8Bit(reinterpret_cast<const char*>(value));
        // A counted string takes tag, length and pointer. With gds, isc_io_error, cstring, length,
        // pointer, unix, 2, end, i goes 1, 2, 5, 7 and errno_ becomes 2.
        i += (kind == isc_arg_cstring) ? 3 : 2;
    }
    return error;
}

bool Error::isMissingFile() const
{
    if (!contains(isc_io_error) && !contains(isc_io_open_err))
        return false;
    return errno_ == ENOENT || systemText_ == QLatin1String("No such file or directory");
}

bool Error::isWriteConflict() const
{
    return contains(isc_unique_key_violation) || contains(isc_no_dup) || contains(isc_lock_conflict)
        || contains(isc_deadlock) || contains(isc_update_conflict);
}

bool Error::isConnectionLoss() const
{
    // Connection's own time-out errors carry isc_network_error, so they count here too.
    return contains(isc_network_error) || contains(isc_net_read_err) || contains(isc_net_write_err)
        || contains(isc_lost_db_connection) || contains(isc_conn_lost) || contains(isc_att_shutdown)
        || contains(isc_shutdown) || contains(isc_bad_db_handle);
}

bool Error::isUnknownTable() const
{
    return contains(isc_dsql_relation_err);
}

bool Error::isRowConflict() const
{
    return contains(isc_lock_conflict) || contains(isc_deadlock) || contains(isc_update_conflict);
}

bool Error::contains(long code) const
{
    // Secondary codes count, so a conflict reported behind a more general primary code is still
    // found.
    for (long c : codes_)
        if (c == code)
            return true;
    return false;
}

}  // namespace db
