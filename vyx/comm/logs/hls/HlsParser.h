#pragma once

#include <QByteArray>

#include "vyx/comm/logs/hls/HlsRecords.h"

namespace vyx::hlslog {

// Decodes the records of one log page (264 bytes; a shorter array reads as if
// padded with 0xFF). Walks the page from byte 0 as the controller packed it:
// identifiers, start, status and operator records carry their length in their
// second byte and are skipped when they do not fit the page; measurements take
// the length given by the last start record; a byte with bits 7 and 6 set ends
// the page. Never fails: bad bytes end or skip as described in HlsPageEnd.
HlsPage parseHlsPage(const QByteArray& page, const HlsParseOptions& options);

// The next page of the ring after the given read page (4095 and above give 0).
int nextHlsPage(int readPage);

}  // namespace vyx::hlslog
