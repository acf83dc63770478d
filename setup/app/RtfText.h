#pragma once

#include <QByteArray>
#include <QString>

namespace setup {

// The readable text of an RTF document: control words dropped, \par and
// \line as line breaks, \tab as a tab, \'hh as a Windows-1250 byte (the
// help files' code page), \uN as that character; the font, colour and
// style tables and other destination groups are skipped.
QString rtfToPlainText(const QByteArray& rtf);

}  // namespace setup
