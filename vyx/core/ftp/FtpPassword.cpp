#include "vyx/core/ftp/FtpPassword.h"

#include <QCoreApplication>

#include "vyx/core/mail/MailPassword.h"

namespace vyx {

QString ZakodujHasloFtp(const QString& haslo)
{
    return ZakodujHaslo(haslo);
}

std::optional<QString> OdkodujHasloFtp(const QString& zakodowane)
{
    return OdkodujHaslo(zakodowane);
}

namespace {

bool poza8Bit(const QString& tekst)
{
    for (QChar c : tekst)
        if (c.unicode() > 0xFF)
            return true;
    return false;
}

}  // namespace

QString BladHaslaFtp(const QString& haslo)
{
    // The scramble keeps each character within its own set, so a Latin-1 password gives a
    // Latin-1 scramble of n + 1 characters (at least 41).
    if (poza8Bit(haslo))
        return QCoreApplication::translate("vyx::TFormFtp", "Hasło może zawierać tylko znaki łacińskie.");
    if (2 * std::max<qsizetype>(41, haslo.size() + 1) > kDlugoscHaslaFtpZapisanego)
        return QCoreApplication::translate("vyx::TFormFtp", "Hasło może mieć najwyżej %1 znaków.")
            .arg(kDlugoscHaslaFtpZapisanego / 2 - 1);
    return {};
}

QString HasloFtpDoZapisu(const QString& haslo)
{
    if (!BladHaslaFtp(haslo).isEmpty())
        return {};
    const QString zakodowane = ZakodujHasloFtp(haslo);
    if (poza8Bit(zakodowane))
        return {};
    QString hex;
    hex.reserve(2 * zakodowane.size());
    for (QChar c : zakodowane)
        hex += QStringLiteral("%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
    return hex;
}

std::optional<QString> HasloFtpZZapisu(const QString& zapisane)
{
    if (zapisane.size() % 2 != 0)
        return std::nullopt;
    QString zakodowane;
    zakodowane.reserve(zapisane.size() / 2);
    for (qsizetype i = 0; i < zapisane.size(); i += 2) {
        bool ok = false;
        const QStringView para = QStringView(zapisane).mid(i, 2);
        if (!para.front().isLetterOrNumber() || !para.back().isLetterOrNumber())
            return std::nullopt;
        const uint kod = para.toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        zakodowane += QChar(char16_t(kod));
    }
    return OdkodujHasloFtp(zakodowane);
}

}  // namespace vyx
