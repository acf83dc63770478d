/*
 * Checks for and deletes one identifier of a controller, matched on controller number, text and
 * kind together, through the shared dictionary helpers.
 */
#include "vyx/core/dictionaries/ControllerIdentifiers.h"

#include "vyx/core/dictionaries/DictionaryStatements.h"

namespace vyx::IdentyfikatorySterownika {

bool jestIdentyfikator(Tdm1& dm, qint32 idLogger, const QString& identyfikator, int rodzaj)
{
    return jestWierszSlownika(dm,
                              QStringLiteral("select * from IDENTYFIKATORY2 where id_logger= :STER and "
                                             "IDENTYFIKATOR= :IDENTYFIKATOR and ID_RODZAJ= :ID_RODZAJ"),
                              {idLogger, identyfikator, rodzaj});
}

// Values are bound by position, so their order must follow the parameters in the text. The number
// of deleted rows is not checked: true does not prove that the identifier was there.
bool usun(Tdm1& dm, qint32 idLogger, const QString& identyfikator, int rodzaj)
{
    return wykonajPolecenia(dm,
                            {{QStringLiteral("delete from IDENTYFIKATORY2 where ID_LOGGER = :STER and "
                                             "IDENTYFIKATOR = :IDENTYFIKATOR and ID_RODZAJ = :ID_RODZAJ"),
                              {idLogger, identyfikator, rodzaj}}});
}

}  // namespace vyx::IdentyfikatorySterownika
