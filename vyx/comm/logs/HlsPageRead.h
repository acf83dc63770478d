#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

#include "vyx/comm/logs/HlsPageInterpreter.h"

namespace vyx::hlslog {

// What one pass of the HLS-family reader needs from outside the page logic.
struct HlsReadIo {
    // Reads a page (tries included); 0 on success, a transaction code otherwise.
    std::function<int(int page, QByteArray& bytes)> czytajStrone;
    // Tells the controller that the page has been read (its PC read pointer); 0 on success.
    std::function<int(int page)> potwierdzStrone;
    // Appends the page to the controller's dump file.
    std::function<void(const QByteArray& bytes)> zapiszZrzut;
    // Progress: the running count and the phase (0 reading, 1 writing).
    std::function<void(int count, int phase)> postep;
};

struct HlsReadOutcome {
    int strona = -1;            // the page asked for
    int wynikOdczytu = 0;       // the page read's code (0 read)
    bool zapisana = false;      // the page's rows were committed
    bool potwierdzona = false;  // the controller was told
    int wynikPotwierdzenia = -1;
    HlsPageSummary podsumowanie;
    QString blad;  // the store's error when the page was rolled back
};

// One pass: the page after `readPage` in the ring is read, dumped, parsed and
// stored in one transaction of `store`; only after the commit is the page
// acknowledged. A failed read stores and acknowledges nothing; a store failure
// rolls the page back and leaves it unread, so the next pass reads it again.
// `count` is the progress counter, raised by 500 before the read and again
// before the parse.
HlsReadOutcome czytajNastepnaStroneHLS(int readPage, HlsPageStore& store, int idSterownika,
                                       const HlsParseOptions& options, const HlsReadIo& io, int& count);

}  // namespace vyx::hlslog
