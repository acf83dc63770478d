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

// Transaction result codes.
enum TransactionResult : int {
    ResultOk = 0,
    ResultPortFailure = 1,
    ResultNotAllWritten = 2,   // also: an echoed frame came back different
    ResultShortReply = 3,
    ResultCrcMismatch = 4,
    ResultInvalidRequest = 5,
    ResultNoReply = 8,
    ResultAddressMismatch = 10,
    ResultInvalidClock = 400,
};

}  // namespace vq02
