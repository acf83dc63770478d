/*
 * Fills each page with a fresh HlsPageBuilder: a start record, samples computed by formula and, on
 * an ending page, a status record. The sample counter runs on across pages, so times and
 * temperatures continue without a gap.
 */
#include "sim/HlsProcessPages.h"

#include <algorithm>

#include "sim/HlsPageBuilder.h"

namespace sim {

std::vector<QByteArray> hlsProcessPages(const HlsProcess& p)
{
    std::vector<QByteArray> pages;
    const int perPage = std::clamp(p.samplesPerPage, 1, 27);
    int sample = 0;
    for (int page = 0; page < p.pages; ++page) {
        const bool last = page == p.pages - 1;
        // A full page takes 15 + 27 * 9 = 258 of 264 bytes, leaving no room for the 20-byte status
        // record. With 24 samples the total is 251.
        const int samples = last && p.ends ? std::max(1, perPage - 3) : perPage;
        const QDateTime pageStart = p.firstSample.addSecs(qint64(sample) * p.intervalMinutes * 60);
        HlsPageBuilder b;
        HlsPageBuilder::Start s;
        s.time = pageStart;
        s.interval = p.intervalMinutes;
        s.storedProgram = p.storedProgram;
        s.processNumber = p.processNumber;
        s.measurementLength = 9;
        b.start(s);
        for (int i = 0; i < samples; ++i, ++sample) {
            HlsPageBuilder::Sample m;
            m.chamber = std::min(200 + sample * 10, 800) + (sample * 7) % 13;  // tenths
            m.core = std::min(150 + sample * 4, 720);
            m.humidity = 40 + (sample * 3) % 25;
            m.plate = 300;
            m.flags = (page == 0 && i == 0) ? 0x84 : 0x04;
            b.measurement(m, 9);
        }
        if (last && p.ends) {
            HlsPageBuilder::Status st;
            st.time = p.firstSample.addSecs(qint64(sample) * p.intervalMinutes * 60);
            st.flags = 0x20;
            b.status(st);
        }
        pages.push_back(b.page());
    }
    return pages;
}

}  // namespace sim
