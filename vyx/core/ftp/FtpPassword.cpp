/*
 * Fits the mail password routines to the FTP column: the check and the encoding get the same limit
 * of 100 digits, so they agree on which passwords can be stored.
 */
#include "vyx/core/ftp/FtpPassword.h"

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

QString BladHaslaFtp(const QString& haslo)
{
    return BladHaslaDoZapisu(haslo, kDlugoscHaslaFtpZapisanego);
}

QString HasloFtpDoZapisu(const QString& haslo)
{
    return ZakodujHasloHex(haslo, kDlugoscHaslaFtpZapisanego);
}

std::optional<QString> HasloFtpZZapisu(const QString& zapisane)
{
    return OdkodujHasloHex(zapisane);
}

}  // namespace vyx
