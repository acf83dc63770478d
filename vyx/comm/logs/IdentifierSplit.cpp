/*
 * Cuts one text into eight identifiers by a running position and the given lengths.
 */
#include "vyx/comm/logs/IdentifierSplit.h"

namespace vyx {

bool identifierOnlyZeros(const QString& text)
{
    for (QChar c : text)
        if (c != QLatin1Char('0'))
            return false;
    return true;
}

std::array<QString, 8> splitIdentifierText(const QString& text, const std::array<int, 8>& lengths)
{
    std::array<QString, 8> ids;
    qsizetype pos = 0;
    for (size_t n = 0; n < ids.size(); ++n) {
        const int len = lengths[n];
        if (len <= 0)
            continue;
        const QString part = text.mid(pos, len);
        // Moves on by the full length even past the end: "12300" with lengths 3, 2, 4 gives "123"
        // and then empty parts.
        pos += len;
        ids[n] = identifierOnlyZeros(part) ? QString() : part;
    }
    return ids;
}

}  // namespace vyx
