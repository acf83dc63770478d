#pragma once

#include <optional>

#include <QDateTime>
#include <QString>
#include <QStringList>

class Tdm1;

namespace vyx {

// One FTP connection (a row of FTP): texts at most as wide as their columns, the password
// in plain text.
struct TPolaczenieFtp {
    qint32 FTP_ID = 0;  // 0 for a connection not yet stored
    QString FTP_SESSION_NAME;
    QString FTP_HOST;
    QString FTP_USER;
    QString FTP_PASSWORD;
    QString FTP_BASE_DIRECTORY;
    qint32 FTP_KEEP_DATA_DAYS = 0;

    bool operator==(const TPolaczenieFtp&) const = default;
};

// The column widths of the texts.
inline constexpr int kDlugoscNazwyFtp = 100;
inline constexpr int kDlugoscSerweraFtp = 50;
inline constexpr int kDlugoscUzytkownikaFtp = 50;
inline constexpr int kDlugoscKataloguFtp = 50;

// Every text cut to its width (the password to its plain field's 100 characters).
TPolaczenieFtp przytnijPolaczenieFtp(TPolaczenieFtp p);

// Stores the connection in its own write transaction: inserted when FTP_ID is 0 (the
// database gives the key, returned by the insert itself), else updated by FTP_ID. Returns
// the key, or nothing (with the database's text in *error) when the write failed or the
// password cannot be stored whole (BladHaslaFtp); a failure is rolled back.
std::optional<qint32> ZapiszFtp(Tdm1& dm, const TPolaczenieFtp& p, QString* error = nullptr);
// The connection of the key, texts cut to their widths; a missing key gives a cleared
// record. A stored password that is not the stored form throws db::Error; other database
// errors reach the caller too.
TPolaczenieFtp CzytajFtp(Tdm1& dm, qint32 id);
// Deletes the connection in its own write transaction; false (rolled back) on an error.
bool UsunFtp(Tdm1& dm, qint32 id, QString* error = nullptr);
// True when FTP holds no row (over the module's IBQueryFtp). Database errors reach the
// caller.
bool BrakPolaczenFtp(Tdm1& dm);

// The FTP connections for the selectors: names and their FTP_ID values as text, in name
// order, after a first entry "<nie podłączony>" with id "0" that stands for "not
// connected". Database errors reach the caller.
void ListaFtp(Tdm1& dm, QStringList& nazwy, QStringList& id);

// The controller's last FTP activity (FTP_LAST_ACTIVITY_DT of LOGGERS); an invalid time
// when there is none or the read fails.
QDateTime OstatniaAktywnoscFtp(Tdm1& dm, qint32 idLogger);

}  // namespace vyx
