#pragma once

#include <QDateTime>

#include "sim/HlsPageBuilder.h"

// Small pages of an "hls2000" logging every minute with M = 9, for the page tests.
namespace hlstest {

using sim::HlsPageBuilder;

inline const QDateTime kT0(QDate(2026, 3, 14), QTime(8, 30, 0));

inline HlsPageBuilder::Start start(const QDateTime& t, int process = 12, int storedProgram = 2, int m = 9)
{
    HlsPageBuilder::Start s;
    s.time = t;
    s.interval = 1;
    s.storedProgram = storedProgram;
    s.processNumber = process;
    s.measurementLength = m;
    s.operatorNumber = 1;
    return s;
}

// A measurement with "more follow" set; `first` also marks the first sample of the process.
inline HlsPageBuilder::Sample sample(int chamber, bool first = false)
{
    HlsPageBuilder::Sample s;
    s.chamber = chamber;
    s.core = chamber / 2;
    s.humidity = 50;
    s.flags = first ? 0x84 : 0x04;
    return s;
}

inline HlsPageBuilder::Status endStatus(const QDateTime& t)
{
    HlsPageBuilder::Status st;
    st.time = t;
    st.flags = 0x20;
    st.operatorNumber = 1;
    return st;
}

// Start, five measurements a minute apart (chamber 150.0 to 154.0 degrees; the first
// opens the process), and the end five minutes after the start.
inline QByteArray fullProcessPage(const QDateTime& t, int process = 12)
{
    HlsPageBuilder b;
    b.start(start(t, process));
    for (int i = 0; i < 5; ++i)
        b.measurement(sample(1500 + 10 * i, i == 0), 9);
    b.status(endStatus(t.addSecs(5 * 60)));
    return b.page();
}

}  // namespace hlstest
