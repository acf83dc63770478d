#pragma once

#include <cstdint>

namespace setuplink {

// Port descriptor handed to every command. In the setup tool `port` is the
// 0-based index of the COM list (COM1 = 0) and `predkosc` the baud ordinal
// minus one (6 = 9600, 8 = 19200, 12 = 115200). The other two fields travel
// along but the transaction does not use them.
struct TParamTrans {
    std::int32_t port = 0;
    std::int32_t predkosc = 6;
    std::int32_t IlePowtorzen = 0;
    std::int32_t ReadTotalTimeoutConstant = 0;
};

}  // namespace setuplink
