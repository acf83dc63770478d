/*
 * Fills in the warning box and the run log but leaves progress empty, so advance() does nothing
 * until a caller sets it.
 */
#include "vyx/core/schema/SchemaNotices.h"

#include "vyx/core/TextLogs.h"

namespace schema {

SchemaNotices programNotices(std::function<void(const QString& caption, const QString& text)> warningBox)
{
    SchemaNotices notices;
    notices.warning = std::move(warningBox);
    notices.runLog = [](const QString& line) { vyx::DopiszDoLogu(QString::fromLatin1(vyx::kRunLogFile), line); };
    return notices;
}

}  // namespace schema
