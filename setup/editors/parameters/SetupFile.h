#pragma once

#include <QString>

#include "setup/link/bus/ControllerSetupRead.h"

// The setup file ("*.hvs"): one 202-byte record, the 101 words in order, little-endian.
namespace setup {

constexpr int kSetupFileSize = 202;

QString setupFileFilter();

// Whole or nothing: written to a temporary name and renamed. Empty on success, else
// the reason.
QString saveSetupFile(const QString& path, const setuplink::SetupBlock& words);
// `words` changes only when a whole record was read; otherwise false with the reason.
bool loadSetupFile(const QString& path, setuplink::SetupBlock& words, QString& error);

}  // namespace setup
