/*
 * Stores, reads, lists and deletes the rows of FTP, and reads a controller's last FTP activity.
 * Writes run in the module's write transaction and report a failure through their result and
 * *error, while reads let database errors through, except for the activity time. The password is
 * encoded as it is bound and decoded after it is read, so a TPolaczenieFtp carries it in plain
 * text between the two. The texts are cut on both paths, so a record read back compares equal to
 * the cut record that was stored.
 */
#include "vyx/core/ftp/FtpConnections.h"

#include <exception>

#include <QCoreApplication>

#include "vyx/core/db/Error.h"
#include "vyx/core/db/Query.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/ftp/FtpPassword.h"

namespace vyx {

TPolaczenieFtp przytnijPolaczenieFtp(TPolaczenieFtp p)
{
    // The record is a copy, so the caller's own stays as it was. truncate() leaves a text that is
    // already short enough unchanged.
    p.FTP_SESSION_NAME.truncate(kDlugoscNazwyFtp);
    p.FTP_HOST.truncate(kDlugoscSerweraFtp);
    p.FTP_USER.truncate(kDlugoscUzytkownikaFtp);
    p.FTP_PASSWORD.truncate(kDlugoscHaslaFtp);
    p.FTP_BASE_DIRECTORY.truncate(kDlugoscKataloguFtp);
    return p;
}

std::optional<qint32> ZapiszFtp(Tdm1& dm, const TPolaczenieFtp& polaczenie, QString* error)
{
    // Cut before the check, so that the check sees exactly the password that would be written. A
    // password of 49 characters gives 50 scrambled ones and so 100 digits, which just fits. One of
    // 120 is cut to 100 and still refused, so a shortened password is never stored.
    const TPolaczenieFtp p = przytnijPolaczenieFtp(polaczenie);
    if (const QString blad = BladHaslaFtp(p.FTP_PASSWORD); !blad.isEmpty()) {
        if (error)
            *error = blad;
        return std::nullopt;
    }
    // A negative FTP_ID is inserted as a new connection too, just like 0.
    const bool nowe = p.FTP_ID <= 0;
    db::Query q(dm.IBTransactionSet,
                nowe ? QStringList{QStringLiteral("insert into FTP (FTP_SESSION_NAME, FTP_HOST, FTP_USER, "
                                                  "FTP_PASSWORD, FTP_BASE_DIRECTORY, FTP_KEEP_DATA_DAYS)"),
                                   QStringLiteral("values (:FTP_SESSION_NAME, :FTP_HOST, :FTP_USER, :FTP_PASSWORD, "
                                                  ":FTP_BASE_DIRECTORY, :FTP_KEEP_DATA_DAYS)"),
                                   QStringLiteral("returning FTP_ID")}
                     : QStringList{QStringLiteral("update FTP set FTP_SESSION_NAME = :FTP_SESSION_NAME, "
                                                  "FTP_HOST = :FTP_HOST, FTP_USER = :FTP_USER,"),
                                   QStringLiteral("FTP_PASSWORD = :FTP_PASSWORD, FTP_BASE_DIRECTORY = "
                                                  ":FTP_BASE_DIRECTORY, FTP_KEEP_DATA_DAYS = :FTP_KEEP_DATA_DAYS"),
                                   QStringLiteral("where FTP_ID = :FTP_ID")});
    // Only the update has a :FTP_ID parameter; the insert gets its key from the database.
    if (!nowe)
        q.setParam(QStringLiteral("FTP_ID"), p.FTP_ID);
    q.setParam(QStringLiteral("FTP_SESSION_NAME"), p.FTP_SESSION_NAME);
    q.setParam(QStringLiteral("FTP_HOST"), p.FTP_HOST);
    q.setParam(QStringLiteral("FTP_USER"), p.FTP_USER);
    // HasloFtpDoZapisu gives an empty text for a password it refuses. The check at the top keeps
    // that from being written as if the connection had no password.
    q.setParam(QStringLiteral("FTP_PASSWORD"), HasloFtpDoZapisu(p.FTP_PASSWORD));
    q.setParam(QStringLiteral("FTP_BASE_DIRECTORY"), p.FTP_BASE_DIRECTORY);
    q.setParam(QStringLiteral("FTP_KEEP_DATA_DAYS"), p.FTP_KEEP_DATA_DAYS);
    db::Transaction& t = q.transaction();
    try {
        // A transaction that is already active is joined, and the commit or rollback below then
        // ends it with all it holds.
        if (!t.isActive())
            t.start();
        q.execSql();
        // The key of an insert is in the row given back by "returning", so it is read before the
        // commit ends the transaction.
        const qint32 klucz = nowe ? q.field(QStringLiteral("FTP_ID")).toInt() : p.FTP_ID;
        t.commit();
        return klucz;
    } catch (const std::exception& e) {
        if (error)
            *error = db::errorText(e);
        t.rollbackQuietly();
        return std::nullopt;
    }
}

TPolaczenieFtp CzytajFtp(Tdm1& dm, qint32 id)
{
    db::Query q(dm.IBTransactionGet,
                {QStringLiteral("Select *"), QStringLiteral("From FTP"), QStringLiteral("where FTP_ID = :FTP_ID")});
    q.setParam(QStringLiteral("FTP_ID"), id);
    q.open();
    TPolaczenieFtp p;
    // The cleared record has FTP_ID 0, by which a caller can tell that the key was not found.
    if (q.isEmpty())
        return p;
    p.FTP_ID = q.field(QStringLiteral("FTP_ID")).toInt();
    p.FTP_SESSION_NAME = q.field(QStringLiteral("FTP_SESSION_NAME")).toString();
    p.FTP_HOST = q.field(QStringLiteral("FTP_HOST")).toString();
    p.FTP_USER = q.field(QStringLiteral("FTP_USER")).toString();
    p.FTP_BASE_DIRECTORY = q.field(QStringLiteral("FTP_BASE_DIRECTORY")).toString();
    p.FTP_KEEP_DATA_DAYS = q.field(QStringLiteral("FTP_KEEP_DATA_DAYS")).toInt();
    const QString zapisane = q.field(QStringLiteral("FTP_PASSWORD")).toString();
    // An empty or NULL column means no password and is not decoded. Text that is there but cannot
    // be decoded throws, because an empty password in its place would be written over the stored
    // one by the next save.
    if (!zapisane.isEmpty()) {
        const std::optional<QString> haslo = HasloFtpZZapisu(zapisane);
        if (!haslo)
            throw db::Error(QStringLiteral("The stored password of FTP connection %1 is not readable.").arg(id));
        p.FTP_PASSWORD = *haslo;
    }
    return przytnijPolaczenieFtp(p);
}

bool UsunFtp(Tdm1& dm, qint32 id, QString* error)
{
    db::Query q(dm.IBTransactionSet, {QStringLiteral("delete from FTP"), QStringLiteral("WHERE FTP_ID = :FTP_ID")});
    q.setParam(QStringLiteral("FTP_ID"), id);
    return db::runWrite(q, error);
}

bool BrakPolaczenFtp(Tdm1& dm)
{
    db::Query& q = dm.IBQueryFtp;
    // The query belongs to the module and may still be open from an earlier use. Closing it first
    // makes open() read the table afresh; a caller that was walking through it loses its place.
    q.close();
    q.open();
    const bool brak = q.isEmpty();
    q.close();
    return brak;
}

void ListaFtp(Tdm1& dm, QStringList& nazwy, QStringList& id)
{
    nazwy.clear();
    id.clear();
    // The two lists run in parallel: entry i of one belongs to entry i of the other, so both must
    // get every addition. If the read below throws, they hold just this first entry.
    nazwy << QCoreApplication::translate("vyx::ListaFtp", "<nie podłączony>");
    id << QStringLiteral("0");
    db::Query& q = dm.IBQueryFtp;
    q.close();
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        nazwy << q.field(QStringLiteral("FTP_SESSION_NAME")).toString();
        id << q.field(QStringLiteral("FTP_ID")).toString();
    }
    q.close();
}

QDateTime OstatniaAktywnoscFtp(Tdm1& dm, qint32 idLogger)
{
    try {
        db::Query q(dm.IBTransactionGet,
                    {QStringLiteral("select"), QStringLiteral("id_logger, FTP_LAST_ACTIVITY_DT"), QString(),
                     QStringLiteral("from LOGGERS"), QStringLiteral("where"), QStringLiteral("id_logger=:id")});
        q.setParam(QStringLiteral("id"), idLogger);
        q.open();
        QDateTime czas;
        // Field 1 is FTP_LAST_ACTIVITY_DT, as id_logger is selected before it. A missing row and a
        // NULL both leave the time invalid, the same result as a failed read.
        if (!q.isEmpty())
            czas = q.field(1).toDateTime();
        q.close();
        return czas;
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace vyx
