#pragma once

#include <array>

#include <QString>

namespace vyx {

// True for an empty text or one made only of "0" characters: such an identifier is no
// identifier and is stored empty.
bool identifierOnlyZeros(const QString& text);

// The product identifier split into identifiers 1 to 8 (PODZIEL_ID_WYROBU): from the first
// character on, identifier n takes the next `lengths[n - 1]` characters (DLUGOSC_PODZIAL_n),
// a length of 0 or less being skipped (its identifier stays empty); a part made only of
// zeros is cleared.
std::array<QString, 8> splitIdentifierText(const QString& text, const std::array<int, 8>& lengths);

}  // namespace vyx
