#pragma once

#include <cstdio>
#include <vector>

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

#include "bench/common/Median.h"

// What a commit's forced writes cost on the disk under a folder: the engine opens a
// database with forced writes for synchronous writes (O_DSYNC), one page at a time, so each
// page a commit writes waits for the disk. The median time of `writes` 8 KB writes in place
// into a file of 64 such pages, the way the engine rewrites the pages of a database; 0 when
// the file could not be written.
inline double forcedPageWriteMs(const QString& folder, int writes = 200)
{
    constexpr int kPage = 8192;
    constexpr int kPages = 64;
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/forced_writes.probe"));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return 0;
    std::vector<char> page(kPage, '\x5a');
    bool written = true;
    for (int i = 0; i < kPages && written; ++i)
        written = ::pwrite(fd, page.data(), kPage, off_t(i) * kPage) == kPage;
    written = written && ::fsync(fd) == 0;
    ::close(fd);
    std::vector<double> times;
    const int syncFd = written ? ::open(path.constData(), O_RDWR | O_DSYNC | O_CLOEXEC) : -1;
    for (int i = 0; syncFd >= 0 && i < writes; ++i) {
        page[0] = char(i);
        QElapsedTimer t;
        t.start();
        if (::pwrite(syncFd, page.data(), kPage, off_t((i * 37) % kPages) * kPage) != kPage)
            break;
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    if (syncFd >= 0)
        ::close(syncFd);
    ::unlink(path.constData());
    return times.size() == size_t(writes) ? median(times) : 0;
}

// The write calls this process has made so far (the kernel's count); -1 when unknown.
inline long long writeCallsSoFar()
{
    FILE* f = std::fopen("/proc/self/io", "r");
    if (!f)
        return -1;
    char name[64];
    long long value = 0;
    long long calls = -1;
    while (std::fscanf(f, "%63s %lld", name, &value) == 2)
        if (QByteArray(name) == "syscw:")
            calls = value;
    std::fclose(f);
    return calls;
}
