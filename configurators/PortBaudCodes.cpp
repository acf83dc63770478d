/*
 * Converts between port baud codes and baud rates with one table whose index is the code, so both
 * directions stay consistent.
 */
#include "configurators/PortBaudCodes.h"

#include <array>

namespace vq02 {
namespace {
constexpr std::array<int, 15> kRates
    = {110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600, 115200, 128000, 256000};
}

int portBaudRate(int code)
{
    if (code < kPortBaudCodeMin || code > kPortBaudCodeMax)
        return 0;
    // The range test above keeps the index within the table; code 6 gives 9600.
    return kRates[static_cast<std::size_t>(code)];
}

int portBaudCode(int baudRate)
{
    for (std::size_t i = 0; i < kRates.size(); ++i)
        if (kRates[i] == baudRate)
            return static_cast<int>(i);
    return -1;
}

}  // namespace vq02
