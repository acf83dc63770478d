#pragma once

#include "vyx/core/store/ProcessRecords.h"
#include "vyx/core/store/ProcessRules.h"

class ProcessStore;

// The rows of the event-record families (HLS family, TKR 023, Qvex 700) over a process
// store: the header their records continue and the samples they store.
namespace vyx {

// Continues the stored process of the record's start (the newest of its controller, program
// and process number started less than 30 days before; its cycle, step, set values and cycle
// minute from its latest sample before record.czasBiezacy, or from its latest sample when
// that time is invalid) or stores a new header.
bool findOrAddEventHeader(ProcessStore& rows, TwartZadaneHls& record);
// One sample of the record's process (the writer derives the alarm, skips a sample already
// stored at that time with that alarm or with the end mark its process set on it later, and
// closes the process on an end sample); the record stays as it is.
void addEventSample(ProcessStore& rows, store::EventFamily family, const TwartZadaneHls& record,
                    const TPomiarHls& sample);
// The process ends at the sample: its header gets the end time and its last sample the end
// mark; no row is inserted.
void closeProcessAtSample(ProcessStore& rows, const TwartZadaneHls& record, const TPomiarHls& sample);

}  // namespace vyx
