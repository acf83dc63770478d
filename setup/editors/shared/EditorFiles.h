#pragma once

#include <QString>

#include "setup/editors/shared/EditorContext.h"

// The editors' record files: the default extension of a save and the message of a file
// that cannot be read or written.
namespace setup {

// The save dialog's path with the default extension when none was typed.
QString withDefaultSuffix(const QString& path, const QString& suffix);
// Messages of the editors' files.
void reportFileError(const EditorContext& context, bool saving, const QString& path, const QString& reason);

}  // namespace setup
