#pragma once

#include <QString>
#include <QStringList>

namespace vyx {

// Writes the lines as Windows-1251 text, each ending in CR LF, to a temporary file that
// replaces the named one only when everything was written. False (with the reason in
// *error) when the file could not be written; the named file is then left as it was.
bool zapiszTekst1251(const QString& fileName, const QStringList& lines, QString* error = nullptr);

}  // namespace vyx
