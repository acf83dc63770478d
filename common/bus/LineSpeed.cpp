/*
 * Sets and reads a terminal's speed as a plain number, changing just the speed part of its current
 * termios2 record.
 */
#include "common/bus/LineSpeed.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace bus::detail {

bool setLineSpeed(int fd, int bitsPerSecond)
{
    struct termios2 tio { };
    if (bitsPerSecond <= 0 || ioctl(fd, TCGETS2, &tio) != 0)
        return false;
    tio.c_cflag &= ~(CBAUD | (CBAUD << IBSHIFT));
    // BOTHER in both speed fields makes the kernel take the rates from c_ispeed and c_ospeed.
    tio.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
    tio.c_ispeed = static_cast<speed_t>(bitsPerSecond);
    tio.c_ospeed = static_cast<speed_t>(bitsPerSecond);
    return ioctl(fd, TCSETS2, &tio) == 0;
}

int lineSpeed(int fd)
{
    struct termios2 tio { };
    if (ioctl(fd, TCGETS2, &tio) != 0)
        return -1;
    return static_cast<int>(tio.c_ospeed);
}

}  // namespace bus::detail
