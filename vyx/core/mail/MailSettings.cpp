/*
 * Checks the mail settings and moves them between a TMailUstaw and a store reached through read
 * and write functions the caller supplies. The password goes through HasloPocztyDoZapisu on the
 * way out and HasloPocztyZZapisu on the way in, so the two must stay a matching pair. Reader and
 * writer must also keep to the same setting names.
 */
#include "vyx/core/mail/MailSettings.h"

#include <algorithm>

#include <QStringList>

#include "vyx/core/mail/MailPassword.h"

namespace vyx {

namespace {
constexpr int kNajkrotszaPostacZapisana = 82;  // 41 scrambled characters, two digits each
}  // namespace

QString BladHaslaPoczty(const QString& haslo)
{
    return BladHaslaDoZapisu(haslo, kDlugoscHaslaPocztyZapisanego);
}

QString HasloPocztyDoZapisu(const QString& haslo)
{
    if (haslo.isEmpty())
        return {};
    const QString zapisane = ZakodujHasloHex(haslo, kDlugoscHaslaPocztyZapisanego);
    return zapisane.isEmpty() ? haslo : zapisane;
}

QString HasloPocztyZZapisu(const QString& zapisane)
{
    // A scramble has at least 41 characters, so a shorter text cannot be one and is returned as it
    // stands; so is a longer text that does not decode.
    if (zapisane.size() >= kNajkrotszaPostacZapisana)
        if (const std::optional<QString> haslo = OdkodujHasloHex(zapisane))
            return *haslo;
    return zapisane;
}

bool JestAdresemEmail(const QString& adres)
{
    // Exactly one @, neither first nor last. Together with the label test below, "a@b" passes
    // while "a@b..c" and "a@.b" do not.
    const qsizetype at = adres.indexOf(QLatin1Char('@'));
    if (at <= 0 || at != adres.lastIndexOf(QLatin1Char('@')) || at == adres.size() - 1)
        return false;
    for (const QChar c : adres)
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return false;
    const QStringList etykiety = adres.mid(at + 1).split(QLatin1Char('.'));
    return std::none_of(etykiety.begin(), etykiety.end(), [](const QString& e) { return e.isEmpty(); });
}

PolePoczty BlednePolePoczty(const TMailUstaw& u, bool alarmyWlaczone)
{
    if (!alarmyWlaczone)
        return PolePoczty::Brak;
    // The first wrong field is the one reported, the server before the sender.
    if (u.serwer.trimmed().isEmpty())
        return PolePoczty::Serwer;
    if (!JestAdresemEmail(u.nadawca))
        return PolePoczty::Nadawca;
    return PolePoczty::Brak;
}

void CzytajUstawieniaPoczty(const CzytnikUstawien& czytaj, TMailUstaw& u)
{
    u.serwer = czytaj(QStringLiteral("SERWER_SMTP"));
    u.nadawca = czytaj(QStringLiteral("SMTP_SENDER"));
    u.haslo = HasloPocztyZZapisu(czytaj(QStringLiteral("SMTP_PASSWD")));
    u.uzytkownik = czytaj(QStringLiteral("SMTP_USERNAME"));
    const auto liczba = [&](const char* nazwa, qint32& cel) {
        bool ok = false;
        const int v = czytaj(QLatin1String(nazwa)).trimmed().toInt(&ok);
        if (ok)
            cel = v;
        return ok;
    };
    // The && stops at the first unreadable number. If SMTP_PING is not a number, a port already
    // read goes back to 25, ping becomes 0, which turns the monitoring mail off, and the two later
    // values in u stay as the caller left them.
    if (!(liczba("SERWER_SMTP_PORT", u.port) && liczba("SMTP_PING", u.ping) && liczba("SMTP_PING_TIME", u.pingCzas)
          && liczba("SMTP_PING_STARTTIME", u.pingStart))) {
        u.port = 25;
        u.ping = 0;
    }
    u.ssl = czytaj(QStringLiteral("SMTP_SSL")) == QLatin1String("1");
}

void ZapiszUstawieniaPoczty(const PisarzUstawien& zapisz, const TMailUstaw& u)
{
    zapisz(QStringLiteral("SERWER_SMTP"), u.serwer);
    zapisz(QStringLiteral("SERWER_SMTP_PORT"), QString::number(u.port));
    zapisz(QStringLiteral("SMTP_SENDER"), u.nadawca);
    zapisz(QStringLiteral("SMTP_PASSWD"), HasloPocztyDoZapisu(u.haslo));
    zapisz(QStringLiteral("SMTP_USERNAME"), u.uzytkownik);
    zapisz(QStringLiteral("SMTP_PING"), QString::number(u.ping));
    zapisz(QStringLiteral("SMTP_PING_TIME"), QString::number(u.pingCzas));
    zapisz(QStringLiteral("SMTP_PING_STARTTIME"), QString::number(u.pingStart));
    zapisz(QStringLiteral("SMTP_SSL"), u.ssl ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace vyx
