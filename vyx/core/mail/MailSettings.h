#pragma once

#include <functional>

#include <QString>

namespace vyx {

// The mail settings, kept as MY_STRINGS rows.
struct TMailUstaw {
    QString serwer;        // "SERWER_SMTP"
    qint32 port = 0;       // "SERWER_SMTP_PORT"
    QString nadawca;       // "SMTP_SENDER", the sender address
    QString haslo;         // "SMTP_PASSWD", stored scrambled (see HasloPocztyDoZapisu)
    QString uzytkownik;    // "SMTP_USERNAME"
    qint32 ping = 0;       // "SMTP_PING", the monitoring mail (0 off)
    qint32 pingCzas = 0;   // "SMTP_PING_TIME", the monitoring interval in hours
    qint32 pingStart = 0;  // "SMTP_PING_STARTTIME", the monitoring start hour
    bool ssl = false;      // "SMTP_SSL", "1" or "0"
};

// The stored form of the SMTP password: the scrambled hexadecimal form of the FTP
// passwords (at least 82 digits that descramble), so the row does not show it as typed.
// Rows written by older versions hold it as typed: a stored text that is not such a form
// is taken as it stands. An empty password stays empty. A password the column cannot hold
// scrambled (BladHaslaPoczty) is stored as typed rather than lost; the window refuses it.
inline constexpr int kDlugoscHaslaPocztyZapisanego = 100;  // MY_STRINGS.VALUE_STR
QString BladHaslaPoczty(const QString& haslo);
QString HasloPocztyDoZapisu(const QString& haslo);
QString HasloPocztyZZapisu(const QString& zapisane);

// True for a text a mail can be addressed to: a name, one "@" and a domain, no blanks
// or controls, the domain without an empty label ("a@b", "a@b.c"; not "a@", "a@b..c").
bool JestAdresemEmail(const QString& adres);

// The first field of the settings that cannot work with alarm mail switched on: an
// empty outgoing server, a sender that is no mail address. Nothing is checked while the
// switch is off (the settings are only kept then).
enum class PolePoczty { Brak, Serwer, Nadawca };
PolePoczty BlednePolePoczty(const TMailUstaw& u, bool alarmyWlaczone);

using CzytnikUstawien = std::function<QString(const QString& nazwa)>;
using PisarzUstawien = std::function<void(const QString& nazwa, const QString& wartosc)>;

// Reads the nine rows (a missing one reads as an empty text). Port, monitoring flag,
// interval and start hour are converted in that order; at the first that is no whole
// number the port becomes 25 and the monitoring flag 0, the ones converted before it
// stay and the ones after it keep what the record held. SSL only for "1".
void CzytajUstawieniaPoczty(const CzytnikUstawien& czytaj, TMailUstaw& u);
// Writes the nine rows: numbers as decimal texts, SSL as "1" or "0".
void ZapiszUstawieniaPoczty(const PisarzUstawien& zapisz, const TMailUstaw& u);

}  // namespace vyx
