#pragma once

// Line speed through the Linux termios2 interface: any rate in bits per second,
// also those without a B-constant (14400, 56000, 128000). Kept apart because
// <asm/termbits.h> clashes with <termios.h>.
namespace bus::detail {

// Sets input and output speed of an open terminal; false on failure.
bool setLineSpeed(int fd, int bitsPerSecond);
// The output speed of an open terminal in bits per second, or -1.
int lineSpeed(int fd);

}  // namespace bus::detail
