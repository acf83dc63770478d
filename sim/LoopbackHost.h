#pragma once

#include <QCoreApplication>
#include <QString>

// A loopback address for a simulated LAN adapter of a test: 127.a.b.n, with a and b taken
// from the process id. The adapters listen on the device's own port, so two test programs
// that run at once (two build folders on one machine) must not share an address.
inline QString loopbackHost(int n)
{
    const qint64 pid = QCoreApplication::applicationPid();
    return QStringLiteral("127.%1.%2.%3").arg(1 + (pid >> 8) % 254).arg(pid & 0xff).arg(n);
}
