#pragma once

#include <QStringList>

// The texts of the process editors: the 25 step end conditions, whose item index is
// the stored value. The first build numbers them from 1, the English builds from 0
// (through the translation); blanks and no-break spaces belong to the texts.
namespace setup {

inline constexpr int EndConditionCount = 25;

QStringList endConditionTexts();

}  // namespace setup
