#pragma once

#include <memory>
#include <optional>
#include <exception>
#include <vector>

#include <QByteArray>
#include <QString>

#include <ibase.h>

#include "vyx/core/db/AttachmentRole.h"

namespace db {

class Transaction;
class Statement;
struct WatchedAttachment;
struct AttachUnderWay;

// What a connection is opened with.
struct ConnectionParams {
    // A plain path (the embedded engine in this process) or "host:path" / "host/port:path"
    // (a Firebird server).
    QString databaseName;
    QString user;
    QString password;
    QString charset = QStringLiteral("UNICODE_FSS");
    // Sets the database's forced writes at the attach (its owner or SYSDBA only): off while a new
    // database is made, on once it is; none leaves them as they are.
    std::optional<bool> forcedWrites;
};

// One attachment to a database through the Firebird client library, dialect 3.
// Any number of transactions (db::Transaction) run on it at once. Detaching rolls back
// every transaction still active on it and releases the handles of its statements,
// which prepare themselves again when used after a new attach. An attachment to a server
// is watched (ServerLiveness): no call on it waits without bound for a server that stopped
// answering, and each call waits as its attachment's role allows (CallBound).
//
// The role is given where the connection is made and holds for every attachment it makes.
class Connection {
public:
    Connection(ConnectionParams params, AttachmentRole role)
        : params_(std::move(params))
        , role_(role)
    {
    }
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const ConnectionParams& params() const { return params_; }
    void setParams(const ConnectionParams& params) { params_ = params; }
    void setDatabaseName(const QString& name) { params_.databaseName = name; }
    const QString& databaseName() const { return params_.databaseName; }
    // Whom the connection's attachments serve.
    AttachmentRole role() const { return role_; }

    // Attaches with the current parameters; throws db::Error (at once while the server is
    // known not to answer, after the bound of the attachment's role when it does not answer
    // now). The attach runs on a helper thread: one of a window attachment that the window's
    // bound gave up goes on there, and the next attach() with the same parameters takes it over (waiting the bound
    // again at most), so a slow server is reached without holding the window.
    void attach();
    // Lets go of an attach given up by the window's bound that may still be under way (its
    // attachment, should it come, is closed on its helper thread). The destructor does it too.
    void abandonPendingAttach();
    // Creates a new database file with the current parameters (user, page size, default
    // character set) and stays attached to it; throws db::Error.
    void createDatabase(const QString& defaultCharset = QStringLiteral("UTF8"), int pageSize = 8192);
    // Detaches; never throws. Does nothing when not attached. An attach given up by the window's
    // bound and still under way is kept for the next attach().
    void detach();
    // Deletes the attached database file and detaches; throws db::Error.
    void dropDatabase();
    bool isConnected() const { return handle_ != 0; }
    // The watch gave the server up while a call waited on this attachment, and closed it: every
    // later call on it fails.
    bool givenUp() const;
    // Whether the failure `e` of a call on this connection left it without its attachment: the
    // watch closed it, or the connection broke (db::Error::isConnectionLoss()).
    bool lostBy(const std::exception& e) const;
    // The watch's record of this attachment (none for the embedded engine or when detached):
    // a call on the attachment holds a CallBound::Wait on it.
    const std::shared_ptr<WatchedAttachment>& watched() const { return watched_; }

    isc_db_handle* handle() { return &handle_; }

    // Text as the connection's character set carries it, and back.
    QByteArray encode(const QString& text) const;
    QString decode(const char* data, int length) const;
    bool isUtf8() const { return utf8_; }

    // Bookkeeping of the objects that live on this connection (see detach()).
    void registerTransaction(Transaction* t);
    void unregisterTransaction(Transaction* t);
    void registerStatement(Statement* s);
    void unregisterStatement(Statement* s);

private:
    QByteArray parameterBlock() const;
    void updateCharset();
    void releaseDependents();
    // Waits for the attach under way in `pending` within the bound of the attachment's role; on
    // success its attachment (or the failure's status) goes to handle_ / status, and the
    // attachment's number on the server (0: not asked for) is returned. Throws db::Error
    // naming `what` when it is given up; `keep`: an attach given up by the window's bound stays
    // in pending_ for the next attach().
    qint64 awaitAttach(const std::shared_ptr<AttachUnderWay>& pending, ISC_STATUS* status, const QString& what,
                       bool keep);

    ConnectionParams params_;
    isc_db_handle handle_ = 0;
    bool utf8_ = true;
    std::vector<Transaction*> transactions_;
    std::vector<Statement*> statements_;
    AttachmentRole role_;
    std::shared_ptr<WatchedAttachment> watched_;
    std::shared_ptr<AttachUnderWay> pending_;
};

// A quoted SQL string literal: the text between apostrophes, each apostrophe doubled.
QString sqlStringLiteral(const QString& text);

}  // namespace db
