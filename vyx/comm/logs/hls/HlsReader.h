#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

#include "vyx/comm/logs/hls/HlsPageInterpreter.h"
#include "vyx/comm/logs/LogFamilyReader.h"
#include "vyx/comm/logs/LogReadIo.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"

namespace vyx::hlslog {

// What one pass of the HLS-family reader needs from outside the page logic.
struct HlsReadIo : logread::LogReadIo {
    // Reads a page (tries included); 0 on success, a transaction code otherwise.
    std::function<int(int page, QByteArray& bytes)> czytajStrone;
    // Tells the controller that the page has been read (its PC read pointer); 0 on success.
    std::function<int(int page)> potwierdzStrone;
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

// The log reader of the HLS family and of the converters that log for other
// controllers: one page of the controller's 4,096-page ring per run.
//
// The page after the read page the last measurement reported is read (3 tries),
// appended in hex to "data/<controller id>.txt", parsed and stored in one
// transaction of the reader's process store, and only after the commit
// acknowledged to the controller, which then moves its read pointer. A failed
// read stores nothing; a failed write rolls the page back and leaves it unread.
// The read record goes back unchanged.
//
// Result: 0 when the page was stored and acknowledged; the read's or the
// acknowledgement's transaction code; 200 when the page could not be written.
class HlsReader final : public logread::LogFamilyReader {
public:
    // `typUrzadzenia`: the device type the page layout follows when the controller's
    // settings give none.
    explicit HlsReader(QString typUrzadzenia)
        : typ_(std::move(typUrzadzenia))
    {
    }

    int czytaj(logread::LogReadRun& run) override;

    // What the run did.
    const HlsReadOutcome& przebieg() const { return przebieg_; }

private:
    QString typ_;
    HlsReadOutcome przebieg_;
    int licznik_ = 0;
};

}  // namespace vyx::hlslog

namespace vyx {

// The decoding options of a controller's settings (device type, ERASEBUFFER,
// PODZIEL_ID_WYROBU, DLUGOSC_PODZIAL_1..8); `typ` when the settings have none.
vyx::hlslog::HlsParseOptions opcjeStronyHLS(const vyx::TSterownikUstawienia& u, const QString& typ);

}  // namespace vyx
