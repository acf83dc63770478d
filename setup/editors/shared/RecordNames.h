#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "setup/editors/shared/EditorContext.h"

// The names the record windows type and show: a name box's text as a record keeps it,
// and the relay names the switch panels show as hints.
namespace setup {

// A name typed into a 14-character box as a record keeps it.
QByteArray recordName(const QString& typed, int strona, int maxLength);
// The relay names the switch panels show as hints, as the project's relay table holds them.
QStringList relayNamesOf(const EditorContext& context);

}  // namespace setup
