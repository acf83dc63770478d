#pragma once

#include <QByteArray>

#include "vyx/comm/logs/hls/HlsRecords.h"
#include "vyx/comm/logs/hls/HlsPageStore.h"

namespace vyx::hlslog {

// What one page gave.
struct HlsPageSummary {
    int headersFound = 0;       // start records that met a stored process
    int headersInserted = 0;    // new process headers
    int samples = 0;            // samples handed to the store (repeats included)
    int closed = 0;             // processes closed by a status change
    bool readBefore = false;    // the page met a process it had stored before and stopped there
    int samplesReadBefore = 0;  // the samples from there to the page's end (repeats included), stored before
};

// Stores one log page of an HLS-family controller through `store`: process
// headers, samples, set values, step names, identifiers, operator actions and
// process ends. Runs no transaction of its own (the caller wraps the page in
// one); an exception of the store propagates, a failure the store only notes
// is reported by its commit.
//
// A start record opens its process afresh: `kontynuacja` is cleared before the
// look-up, so a page holding the end of one process and the start of the next
// stores both. When a start record meets a stored process and its first sample
// follows, the page was read before when the record's start equals the stored
// start or the start of another process of the controller; any other start is a
// new process of the same numbers and gets a header of its own. Identifiers logged
// between such a start record and its first sample go to the process that sample
// settles (none when the page was read before).
HlsPageSummary PrzetworzStroneHLS(const QByteArray& page, HlsPageStore& store, int idSterownika,
                                  const HlsParseOptions& options);

// The same for records decoded already.
HlsPageSummary przetworzRekordyHLS(const HlsPage& page, HlsPageStore& store, int idSterownika);

}  // namespace vyx::hlslog
