/*
 * Builds 264-byte log pages in memory, one process page from the public fields or a run of
 * identifier pages from lists. Pages start out filled with 0xFF, so whatever is not written reads
 * as unused. The model name, compared in lower case, picks the record layout, and any other name
 * gets the six-byte one.
 */
#include "sim/TerminalPageBuilder.h"

namespace sim {
namespace {

void put16(QByteArray& b, int at, int v)
{
    // Negative values come out in two's complement: -5 becomes FF FB.
    b[at] = char((v >> 8) & 0xFF);
    b[at + 1] = char(v & 0xFF);
}

QByteArray packed(const QString& digits)
{
    // Short codes are filled with zeros on the right: "12345" becomes 12 34 50 and five zero
    // bytes.
    const QString d = digits.left(16).leftJustified(16, QLatin1Char('0'));
    QByteArray out;
    for (int i = 0; i < 16; i += 2)
        out.append(char((d.at(i).digitValue() & 0x0F) << 4 | (d.at(i + 1).digitValue() & 0x0F)));
    return out;
}

}  // namespace

TerminalPageBuilder::TerminalPageBuilder(const QString& model)
    : model_(model)
{
}

int TerminalPageBuilder::modelRecordLength() const
{
    if (model_ == QLatin1String("rav120"))
        return 11;
    if (model_ == QLatin1String("fyn120"))
        return 8;
    return 6;
}

QByteArray TerminalPageBuilder::processPage() const
{
    QByteArray p(kPageSize, char(0xFF));
    p[0] = 5;
    p[1] = 0;
    p[2] = char(start.date().year() - 2000);
    p[3] = char(start.date().month());
    p[4] = char(start.date().day());
    p[5] = char(start.time().hour());
    p[6] = char(start.time().minute());
    p[7] = char(start.time().second());
    p[8] = char(interval);
    if (!operatorCode.isEmpty())
        p.replace(10, 8, packed(operatorCode));
    const int length = recordLength ? recordLength : modelRecordLength();
    p[19] = char(length);
    int at = 21;
    for (const Record& r : records) {
        // The room test uses the model's length, which is what gets written, while the step below
        // uses the length given in byte 19. A longer recordLength therefore leaves 0xFF bytes
        // between records.
        if (at + modelRecordLength() > kPageSize)
            break;
        put16(p, at, r.temperature);
        if (model_ == QLatin1String("rav120")) {
            put16(p, at + 2, r.core);
            put16(p, at + 4, r.fifth);
            put16(p, at + 6, r.humidity);
            p[at + 8] = char(r.flags);
            if (length >= 11)
                put16(p, at + 9, r.phase);
        } else if (model_ == QLatin1String("fyn120")) {
            put16(p, at + 2, r.fifth);
            p[at + 4] = char(r.humidity);
            p[at + 5] = char(r.flags);
            put16(p, at + 6, r.core);
        } else {
            put16(p, at + 2, r.core);
            p[at + 4] = char(r.humidity);
            p[at + 5] = char(r.flags);
        }
        at += length;
    }
    return p;
}

QList<QByteArray> TerminalPageBuilder::identifierPages(int mask, const QList<QStringList>& lists)
{
    QList<QByteArray> pages;
    QByteArray page(kPageSize, char(0xFF));
    page[0] = 1;
    page[1] = char(mask);
    int at = 2;
    const auto newPage = [&] {
        pages << page;
        page = QByteArray(kPageSize, char(0xFF));
        page[0] = 2;
        page[1] = char(mask);
        at = 2;
    };
    for (const QStringList& list : lists) {
        if (at > kPageSize - 1)
            newPage();
        // The count is that of the whole list and is written once; identifiers carried over to a
        // continuation page follow from its byte 2 without a new count.
        page[at++] = char(list.size());
        for (int k = 0; k < list.size(); ++k) {
            const bool last = k == list.size() - 1;
            // The last identifier of a list must leave the page's last byte free.
            const int lastByte = at + 7;
            // Byte 263 is the page's last. An identifier starting at byte 256 ends there: it stays
            // if more of its list follow, but the last one of a list moves to a new page.
            if (lastByte > kPageSize - 1 || (last && lastByte > kPageSize - 2))
                newPage();
            page.replace(at, 8, packed(list.at(k)));
            at += 8;
        }
    }
    pages << page;
    return pages;
}

}  // namespace sim
