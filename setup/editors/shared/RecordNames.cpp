/*
 * Converts names between the windows' Unicode text and the records' bytes, with the code page
 * deciding the encoding in both directions.
 */
#include "setup/editors/shared/RecordNames.h"

#include "common/text/Charsets.h"
#include "common/text/CodePages.h"
#include "setup/link/SetupCodePages.h"

namespace setup {

namespace {

constexpr int kNameBoxLength = 14;

}  // namespace

QByteArray recordName(const QString& typed, int strona, int maxLength)
{
    // Upper-casing comes before the cut because it can lengthen a text, as ß becomes SS. This
    // limit counts characters, while maxLength below counts bytes after encoding.
    const QString shown = typed.toUpper().left(kNameBoxLength);
    return UsunPolskieZnaki(text::encode(text::ansiPageOf(strona), shown), strona).left(maxLength);
}

QStringList relayNamesOf(const EditorContext& context)
{
    QStringList out;
    const auto page = text::ansiPageOf(context.settings.codePage);
    for (const TPrzekaznikProj& r : context.document.projekt().relays)
        out << text::decode(page, r.name);
    return out;
}

}  // namespace setup
