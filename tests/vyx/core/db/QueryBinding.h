#pragma once

#include <QVariantList>

#include "vyx/core/db/Query.h"

namespace dbtest {

// Binds the values to the query's parameters in the order the parameters appear.
inline void bindInOrder(db::Query& q, const QVariantList& values)
{
    const QStringList names = q.paramNames();
    for (int i = 0; i < names.size(); ++i)
        q.setParam(names[i], values.value(i));
}

}  // namespace dbtest
