#pragma once

#include <QByteArray>
#include <QString>

namespace report {

// The HTML of a stored printout text (a letterhead, a footer, remarks): HTML as the header
// editor writes it stays as it is; an older text beginning "{\rtf" loses its control words
// and groups and prints as plain text (its \'hh characters read as Windows-1251); any other
// text prints as plain text. UTF-8 is assumed where the text is valid UTF-8, else
// Windows-1251.
QString htmlZBloba(const QByteArray& tresc);

// The text of an RTF document without its control words.
QString tekstZRtf(const QString& rtf);

}  // namespace report
