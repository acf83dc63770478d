#pragma once

#include <QString>

namespace vq02 {

// The display name of the type text of a controller behind the converter: the text up
// to its first capital "X", in capitals, looked up among the device-family ids; empty
// when no row matches.
QString deviceFamilyDisplayName(const QString& typeText);

}  // namespace vq02
