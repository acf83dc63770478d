/*
 * Steps an address through a ring from 0 to `last` until it meets `end`. UstawKoniec must come
 * before Rozpocznij, which compares the start with `end` and counts the remaining addresses from
 * it.
 */
#include "vyx/comm/logs/TMemPageIter.h"

namespace vyx {

TMemPageIter::TMemPageIter(qint32 last_, bool inclusiveStart_, qint32 step_)
    : last(last_)
    , step(step_ > 0 ? step_ : 1)
    , inclusiveStart(inclusiveStart_)
{
}

bool TMemPageIter::CzyKoniec()
{
    done = current == end;
    return done;
}

bool TMemPageIter::UstawKoniec(qint32 a)
{
    end = a > last ? last : a;
    return CzyKoniec();
}

void TMemPageIter::Rozpocznij(qint32 a)
{
    start = a;
    qint32 d = 0;
    if (inclusiveStart || a == 0) {
        current = a;
        done = current == end;
    } else {
        done = a == end;
        current = a + 1 > last ? 0 : a + 1;
        d = 1;
    }
    if (current - d == end)
        remaining = 0;
    else if (current <= end)
        remaining = end - current + 1;
    else
        remaining = last - current + end + 2;
}

void TMemPageIter::Krok(qint32 n)
{
    // Taken before the move, so `done` tells whether the address being left was the end.
    done = current == end;
    if (n > 0) {
        const bool before = current < end;
        current += n;
        // A jump across the end lands on it: from 5 with n = 32 and end 9, current becomes 9.
        if (before != (current < end))
            current = end;
    } else {
        current += step;
    }
    if (current > last)
        current = 0;
}

}  // namespace vyx
