#include "vyx/config/technology/NameCodePage.h"

#include "common/text/CodePages.h"
#include "vyx/comm/commands/KomendyModulu.h"
#include "vyx/core/catalog/DeviceProfile.h"

namespace vyx {

namespace {

constexpr int kJezykCyrylica = 17;
constexpr int kJezykPC852 = 18;

int stronaJezyka(int bajt, int dotad)
{
    if (bajt == kJezykCyrylica)
        return text::Cyrylica;
    if (bajt == kJezykPC852)
        return text::PC852;
    return dotad;
}

}  // namespace

int stronaKodowaTypu(QStringView typ)
{
    switch (deviceProfile(typ).programEditor) {
    case ProgramEditorFamily::Hls:
    case ProgramEditorFamily::Hls500:
    case ProgramEditorFamily::Qvex1000:
        return text::Polska;
    case ProgramEditorFamily::Qvex700:
        return text::Cyrylica;
    default:
        break;
    }
    return 0;
}

int stronaKodowaMenu(const InfoMenu* menu)
{
    if (!menu)
        return text::Polska;
    return stronaJezyka(menu->jezyki[3], stronaJezyka(menu->jezyki[1], text::Polska));
}

}  // namespace vyx
