/*
 * Turns one terminal page at a time into rows of the process store. Identifier pages collect in
 * the pending area of the state; the next process page gives them to a new header, or drops them
 * when its process is already stored, and then empties the area. Samples are placed in time by
 * counting steps from the page's start, and those the controller already has are left out, so a
 * page can be parsed again without doubling rows. Exceptions and failed statements both come out
 * as result 301.
 */
#include "vyx/comm/logs/terminal/TerminalPageProcessing.h"

#include <exception>

#include "vyx/comm/logs/terminal/TerminalIdentifierArea.h"
#include "vyx/comm/link/TransmitState.h"
#include "vyx/core/store/ProcessStore.h"
#include "vyx/core/store/StoreValues.h"

namespace vyx {

namespace {

// Rav and Fyn samples need their own column layout, while KEV-120 takes the store's default one.
// The caller drops the result; a failed statement is noticed through baza.failed() at the end of
// the page.
bool storeSample(TerminalFamily family, ProcessStore& baza, const store::PlainSample& s)
{
    switch (family) {
    case TerminalFamily::Rav120:
        return baza.DodajProbke(store::PlainLayout::Rav, s);
    case TerminalFamily::Fyn120:
        return baza.DodajProbke(store::PlainLayout::Fyn, s);
    case TerminalFamily::Kev120:
        break;
    }
    return baza.DodajProbke(s);
}

// The controller's closed process whose time span holds a continuation page (its end
// may lie one step before the page's start, when the page opens with the end record).
// A page read or imported again after its process was closed belongs there; without
// this it would start a second, empty process.
int closedProcessOfPage(ProcessStore& baza, int idLogger, double start, double step)
{
    // With a page start of 10:00 and a step of one minute, a process ended at 09:59 still matches.
    // If several spans match, the one started last wins.
    const auto rows = baza.select(QStringLiteral("select first 1 ID_PROCES from PROCES_MAIN where ID_LOGGER = ? "
                                                 "and END_DT is not null and START_DT <= ? and END_DT >= ? "
                                                 "order by START_DT desc"),
                                  {idLogger, store::timestampValue(start), store::timestampValue(start - step)});
    return rows.isEmpty() ? -1 : rows.first().value(QStringLiteral("ID_PROCES")).toInt();
}

void parseProcessPage(TerminalFamily family, StanStronTerminala& stan, ProcessStore& baza, const QString& typ,
                      const TRekordOdczytu& rekord)
{
    // The reader moves its pointer back by this count, so it must be zero once a process page has
    // taken over the pending identifiers.
    stan.stronyIdentyfikatorow = 0;
    const TerminalPageHead head = decodeTerminalHead(stan.strona);
    const QList<TerminalRecord> records = terminalRecords(stan.strona, family);
    const double start = store::serialOf(head.start);
    // Bit 7 of the first record's flags marks a page that opens a process; a page without records
    // counts as a continuation.
    const bool startsProcess = !records.isEmpty() && (records.first().flags & 0x80);

    int idProces = -1;
    if (startsProcess)
        baza.ZnajdzProcesPoStarcie(rekord.IdSterownika, start, idProces);
    else
        idProces = baza.ZnajdzOtwartyProces(rekord.IdSterownika, 0, typ, start);
    // Only a continuation may fall back to a closed process. A starting page has been looked up by
    // its own start, and a span that merely covers it would be another process.
    if (idProces < 0 && !startsProcess)
        idProces = closedProcessOfPage(baza, rekord.IdSterownika, start, head.stepDays);

    if (idProces < 0) {
        QStringList ids;
        try {
            ids = identyfikatoryZObszaru(stan.obszar);
        } catch (const std::exception&) {
            // Identifier lists that cannot be decoded must not cost the samples: the header is
            // stored with seven empty identifiers and the error text in the eighth.
            ids = QStringList(8);
            ids[7] = QStringLiteral("ID - error ");
        }
        idProces = baza.DodajNaglowekProcesu(rekord.IdSterownika, start, -1, 0, 0, head.operatorNr, ids);
        if (idProces < 0)
            throw std::runtime_error("terminal page: the process header was not stored");
    }
    // The identifier pages before a process page are that process's, stored or found:
    // a page read again must not hand them on to the next process.
    stan.obszar = pustyObszarIdentyfikatorow();

    double time = start;
    for (const TerminalRecord& r : records) {
        // An interrupted page keeps the samples stored so far and leaves the process open; the
        // reader sees the same flag and does not move the terminal's pointer.
        if (vyx::BreakTransmit)
            break;
        if (!r.isSample()) {
            // An end record has no sample of its own, so the process ends at the previous record's
            // time. With start 10:00 and a step of 5 minutes, two samples fall at 10:00 and 10:05,
            // and an end record in third place closes at 10:05.
            time -= head.stepDays;
            const int state = family == TerminalFamily::Rav120 ? r.phase : r.closingState();
            baza.ZamknijProces(idProces, state, time);
            break;
        }
        const int alarm = r.alarmCode(family);
        if (!baza.JestProbkaSterownika(alarm, rekord.IdSterownika, time)) {
            store::PlainSample s;
            s.idProces = idProces;
            s.time = time;
            s.temperature = r.temperature;
            s.coreTemperature = r.core;
            s.fifth = r.fifth;
            s.humidity = r.humidity;
            s.phase = r.phase;
            s.alarm = alarm;
            // These four fields carry the page's place in the log, not measurements: page number,
            // ring size, read pointer and write pointer.
            s.cycle = stan.numerStrony;
            s.phaseTime1 = stan.rozmiarPierscienia;
            s.setTemperature = rekord.WskaznikOdczytu;
            s.setHumidity = rekord.WskaznikZapisu;
            storeSample(family, baza, s);
        }
        // Time advances for skipped samples too, otherwise every later record of the page would
        // shift.
        time += head.stepDays;
    }
}

}  // namespace

StanStronTerminala::StanStronTerminala()
    : strona(kTerminalPageSize, char(0xFF))
    , obszar(pustyObszarIdentyfikatorow())
{
}

int PrzetworzStroneTerminala(TerminalFamily rodzina, StanStronTerminala& stan, ProcessStore& baza,
                             const QString& typUrzadzenia, const TRekordOdczytu& rekord)
{
    // Cleared first and set before parsing, so it describes this page even when parsing fails.
    stan.stronaProcesu = false;
    try {
        const int kind = terminalPageKind(stan.strona);
        if (kind == kTerminalPageProcess) {
            stan.stronaProcesu = true;
            parseProcessPage(rodzina, stan, baza, typUrzadzenia, rekord);
        } else if (kind == kTerminalPageIdsFirst || kind == kTerminalPageIdsMore) {
            QByteArray page = stan.strona;
            // A page type of 255 is understood as a first identifier page, but the joining code
            // compares the raw byte 0. The normalised kind is therefore written into a copy, and
            // stan.strona keeps the bytes as received.
            page[0] = char(kind);
            DolaczStroneIdentyfikatorow(page, stan.obszar);
            ++stan.stronyIdentyfikatorow;
        }
    } catch (const std::exception&) {
        return kWynikBladStrony;
    }
    return baza.failed() ? kWynikBladStrony : 0;
}

int PrzetworzStroneKEV120(StanStronTerminala& stan, ProcessStore& baza, const QString& typ, const TRekordOdczytu& r)
{
    return PrzetworzStroneTerminala(TerminalFamily::Kev120, stan, baza, typ, r);
}

int PrzetworzStroneRAV120(StanStronTerminala& stan, ProcessStore& baza, const QString& typ, const TRekordOdczytu& r)
{
    return PrzetworzStroneTerminala(TerminalFamily::Rav120, stan, baza, typ, r);
}

int PrzetworzStroneFYN120(StanStronTerminala& stan, ProcessStore& baza, const QString& typ, const TRekordOdczytu& r)
{
    return PrzetworzStroneTerminala(TerminalFamily::Fyn120, stan, baza, typ, r);
}

}  // namespace vyx
