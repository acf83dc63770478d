#pragma once

#include <QVariantList>

#include "vyx/core/db/Query.h"

namespace dbtest {

// Binds the values to the query's parameters in the order the parameters appear.
inline void bindInOrder(db::Query& q, const QVariantList& values)
{
    q.setParams(values);
}

}  // namespace dbtest
