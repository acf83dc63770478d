#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace vyx {

// The addresses of a task file's "to=" text: separated by ';' or ',', blanks trimmed.
QStringList AdresyOdbiorcow(const QString& to);

// The mail as it goes over SMTP: UTF-8 headers as encoded words where they are not plain
// ASCII, a plain-text UTF-8 body in base64, CR LF line ends.
QByteArray WiadomoscSmtp(const QString& od, const QStringList& do_, const QString& temat, const QStringList& tresc,
                         const QDateTime& data);

}  // namespace vyx
