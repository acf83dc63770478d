/*
 * Puts one unit of work between start and commit, turning both refusals and exceptions into false.
 */
#include "vyx/core/events/DictionaryWrite.h"

#include "vyx/core/db/Error.h"
#include "vyx/core/db/Transaction.h"

namespace vyx {

bool zapiszWTransakcji(db::Transaction& t, const std::function<QString(db::Transaction&)>& praca, QString* blad)
{
    try {
        // A transaction already active is joined, so its earlier statements share this outcome.
        if (!t.isActive())
            t.start();
        const QString odmowa = praca(t);
        if (!odmowa.isEmpty()) {
            t.rollbackQuietly();
            if (blad)
                *blad = odmowa;
            return false;
        }
        // Inside the try, so a failing commit is also reported.
        t.commit();
        return true;
    } catch (const std::exception& e) {
        t.rollbackQuietly();
        if (blad)
            *blad = db::errorText(e);
        return false;
    }
}

}  // namespace vyx
