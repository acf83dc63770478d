#pragma once

#include <vector>

#include <QByteArray>
#include <QString>

#include <ibase.h>

namespace db {

class Transaction;
class Statement;

// What a connection is opened with.
struct ConnectionParams {
    // A plain path (the embedded engine in this process) or "host:path" / "host/port:path"
    // (a Firebird server).
    QString databaseName;
    QString user;
    QString password;
    QString charset = QStringLiteral("UNICODE_FSS");
};

// One attachment to a database through the Firebird client library, dialect 3.
// Any number of transactions (db::Transaction) run on it at once. Detaching rolls back
// every transaction still active on it and releases the handles of its statements,
// which prepare themselves again when used after a new attach.
class Connection {
public:
    Connection() = default;
    explicit Connection(ConnectionParams params) : m_params(std::move(params)) {}
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const ConnectionParams& params() const { return m_params; }
    void setParams(const ConnectionParams& params) { m_params = params; }
    void setDatabaseName(const QString& name) { m_params.databaseName = name; }
    const QString& databaseName() const { return m_params.databaseName; }

    // Attaches with the current parameters; throws db::Error.
    void attach();
    // Creates a new database file with the current parameters (user, page size, default
    // character set) and stays attached to it; throws db::Error.
    void createDatabase(const QString& defaultCharset = QStringLiteral("UTF8"), int pageSize = 8192);
    // Detaches; never throws. Does nothing when not attached.
    void detach();
    // Deletes the attached database file and detaches; throws db::Error.
    void dropDatabase();
    bool isConnected() const { return m_handle != 0; }

    isc_db_handle* handle() { return &m_handle; }

    // Text as the connection's character set carries it, and back.
    QByteArray encode(const QString& text) const;
    QString decode(const char* data, int length) const;
    bool isUtf8() const { return m_utf8; }

    // Bookkeeping of the objects that live on this connection (see detach()).
    void registerTransaction(Transaction* t);
    void unregisterTransaction(Transaction* t);
    void registerStatement(Statement* s);
    void unregisterStatement(Statement* s);

private:
    QByteArray parameterBlock() const;
    void updateCharset();
    void releaseDependents();

    ConnectionParams m_params;
    isc_db_handle m_handle = 0;
    bool m_utf8 = true;
    std::vector<Transaction*> m_transactions;
    std::vector<Statement*> m_statements;
};

// A quoted SQL string literal: the text between apostrophes, each apostrophe doubled.
QString sqlStringLiteral(const QString& text);

}  // namespace db
