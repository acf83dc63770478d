/*
 * Picks the not-a-number message by build kind; the leading space and the U+00A0 belong to the
 * texts.
 */
#include "setup/editors/shared/NumberTexts.h"

namespace setup {

QString notNumericText(BuildKind build)
{
    return build == BuildKind::SetupQvex500 ? QStringLiteral(" To nie jest format numeryczny")
                                            : QStringLiteral("This\u00A0is not numeric format");
}

}  // namespace setup
