#pragma once

#include <vector>

#include <QByteArray>
#include <QDateTime>

namespace sim {

// The log pages an HLS-family controller (M = 9) writes for one process: every page
// opens with a start record of the process, the first sample of the first page opens the
// process, and the last page ends it with a status change. Temperatures follow a simple
// heating curve, so charts drawn from them look like a process.
struct HlsProcess {
    QDateTime firstSample;  // wall clock of the first sample
    int pages = 1;
    int samplesPerPage = 27;  // at most 27 (a full page with M = 9)
    int intervalMinutes = 1;
    int storedProgram = 0;  // as the device counts (from 0)
    int processNumber = 1;
    bool ends = true;  // the last page ends the process (three samples fewer)
};

std::vector<QByteArray> hlsProcessPages(const HlsProcess& process);

}  // namespace sim
