#pragma once

#include <QtGlobal>

namespace vyx {

// A walk over a ring of positions 0..last (for example the record addresses of a Qvex 700
// log) from a start to an end position, in steps, counting what is left.
//
//   TMemPageIter it(0x1FFFF, false, 1);
//   it.UstawKoniec(adresKontrolera);
//   it.Rozpocznij(wskaznikProgramu);
//   while (!it.done) { ... it.current ...; it.Krok(32); }
class TMemPageIter {
public:
    // A step of 0 or less becomes 1.
    TMemPageIter(qint32 last, bool inclusiveStart, qint32 step);

    // Starts at `a` (inclusive start or a = 0) or just after it, and counts the positions
    // to the end.
    void Rozpocznij(qint32 a);
    // The end position, at most the last one; whether the walk is at its end.
    bool UstawKoniec(qint32 a);
    // Moves on by n (cut back to the end when the step passes it) or, for n of 0 or less,
    // by the step; after the last position comes 0. `done` tells whether the position
    // before the move was the end.
    void Krok(qint32 n);
    bool CzyKoniec();

    qint32 last = 0;
    qint32 start = 0;
    qint32 end = 0;
    qint32 step = 1;
    qint32 current = 0;
    bool done = false;
    bool inclusiveStart = false;
    qint32 remaining = 0;
};

}  // namespace vyx
