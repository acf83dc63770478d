#include "vyx/comm/logs/terminal/TerminalIdentifierArea.h"

#include <bit>

#include "common/bus/ByteToolkit.h"
#include "vyx/comm/readings/DekoderyCPL.h"
#include "vyx/comm/logs/terminal/TerminalParser.h"

namespace vyx {

namespace {

// The bytes of the held lists that a page carries (its bytes 2 to 263).
constexpr int kListBytes = 262;

}  // namespace

QByteArray pustyObszarIdentyfikatorow()
{
    return QByteArray(kTerminalPendingArea, char(0xFF));
}

void DolaczStroneIdentyfikatorow(const QByteArray& strona, QByteArray& obszar)
{
    if (obszar.size() < kTerminalPendingArea)
        obszar.append(QByteArray(kTerminalPendingArea - obszar.size(), char(0xFF)));
    const QByteArray page = strona.left(kTerminalPageSize).leftJustified(kTerminalPageSize, char(0xFF));
    const int kind = bus::getU8(page, 0);
    if (kind == kTerminalPageIdsFirst) {
        obszar.replace(0, kTerminalPageSize, page);
        return;
    }
    if (kind != kTerminalPageIdsMore)
        return;

    int p = 0;
    const int lists = std::popcount(unsigned(bus::getU8(obszar, 1)));
    for (int l = 0; l < lists && p < kListBytes; ++l) {
        const int n = bus::getU8(obszar, p + 2);
        if (p + 8 * n + 1 < kListBytes) {
            p += 8 * n + 1;
            continue;
        }
        const int cut = (8 * n + p - kListBytes) / 8 + 1;  // identifiers past the page end
        p += 8 * (n - cut) + 1;
        break;
    }
    while (p > 1 && bus::getU8(obszar, p + 1) == 0xFF)
        --p;
    // The walk stops inside the first page's bytes; the copy is bounded by the area all
    // the same, whatever count bytes the pages hold.
    const int at = p + 2;
    const int room = qMax(0, int(obszar.size()) - at);
    obszar.replace(at, qMin(kListBytes, room), page.mid(2, qMin(kListBytes, room)));
}

QStringList identyfikatoryZObszaru(const QByteArray& obszar)
{
    QStringList ids(8);
    if (bus::getU8(obszar, 0) != kTerminalPageIdsFirst)
        return ids;
    const int mask = bus::getU8(obszar, 1);
    int pozycja = 0;
    for (int bit = 0; bit < 8; ++bit)
        if (mask & (1 << bit))
            CzytajListeIdentyfikatorow(ids[bit], pozycja, obszar);
    return ids;
}

}  // namespace vyx
