#pragma once

#include <QByteArray>
#include <QStringList>

namespace vyx {

// The pending identifier area of a terminal read: the identifier pages of a process
// that has not started yet are joined here until its first process page comes.

inline constexpr int kTerminalPendingArea = 528;

// An area of 0xFF bytes.
QByteArray pustyObszarIdentyfikatorow();

// Adds an identifier page to the area: a first page (kind 1) replaces its first 264
// bytes; a continuation (kind 2) goes on from where the held lists end, inside a list
// cut at the page end, over trailing 0xFF bytes. Nothing is written past the area.
void DolaczStroneIdentyfikatorow(const QByteArray& strona, QByteArray& obszar);

// Identifiers 1 to 8 of the area when it holds a first page: byte 1 is the mask of the
// lists present (bit 0 = list 1), read one after another from the start. All empty
// otherwise.
QStringList identyfikatoryZObszaru(const QByteArray& obszar);

}  // namespace vyx
