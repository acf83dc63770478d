#pragma once

#include <QString>

namespace vyx {

// This computer's first IPv4 address that is not a loopback address, as dotted
// text ("127.0.0.1" when the computer has no other). Copies on different
// computers get different addresses even where the host name resolves to
// 127.0.1.1.
QString AdresIP();

}  // namespace vyx
