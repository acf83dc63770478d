#pragma once

namespace vq02 {

// Port descriptor of one bus call. `port` is the COM number itself (3 for COM3),
// `predkosc` the port baud code (see PortBaudCodes.h), `IlePowtorzen` the number of
// tries and `ReadTotalTimeoutConstant` the read time-out in milliseconds; the last two
// are used by the retrying procedures, not by the transaction.
struct TParamTrans {
    int port = 0;
    int predkosc = 6;
    int IlePowtorzen = 1;
    int ReadTotalTimeoutConstant = 99;
};

// Result of a current-values read whose clock is not a valid date and time; the
// transaction's own codes are those of common/bus/Frame.h.
constexpr int ResultInvalidClock = 400;

}  // namespace vq02
