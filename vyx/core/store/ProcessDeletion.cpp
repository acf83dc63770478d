/*
 * Removes a process by running two deletes with the same key inside one write transaction, turning
 * an exception into a false result.
 */
#include "vyx/core/store/ProcessDeletion.h"

#include "vyx/core/db/Error.h"
#include "vyx/core/db/Tdm1.h"

namespace vyx {

bool UsunProces(Tdm1& dm, int idProces, QString* error)
{
    try {
        db::inTransaction(dm.IBTransactionSet, [&] {
            for (const char* sql : {"Delete From PROCES_MAIN WHERE (ID_PROCES=:ID_PROCES )",
                                    "Delete From PROCES_DATA_026 WHERE (ID_PROCES=:ID_PROCES )"}) {
                db::Query q(dm.IBTransactionSet, QStringList{QString::fromLatin1(sql)});
                q.setParams({idProces});
                q.execSql();
            }
        });
        // Row counts are not checked, so true does not prove that the process existed.
        return true;
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
}

}  // namespace vyx
