#pragma once

#include <QStringList>

namespace vyx {

// The statements of the KEV 120 lists: the operators (KEV120_OPERATORS) in number order,
// and the identifiers of one of the lists ID1 to ID8 (KEV120_ID1_ID8, parameter ID1_ID8)
// in number order.
QStringList ZapytanieOperatorowKev();
QStringList ZapytanieIdentyfikatorowKev();

}  // namespace vyx
