/*
 * Picks the code page of a controller's names, from the type constant and the catalogue's program
 * editor family, or from the language bytes of a menu descriptor.
 */
#include "vyx/config/technology/NameCodePage.h"

#include "vyx/comm/commands/KomendyModulu.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/DeviceProfile.h"

namespace vyx {

bool jezykZMenu(QStringView typ)
{
    return typ == kTypeHls2000 || typ == kTypeKonVqQ500;
}

bool stronaDoWyboru(QStringView typ)
{
    return jezykZMenu(typ) && deviceProfile(typ).programEditor == ProgramEditorFamily::Hls500;
}

int stronaBezJezyka(QStringView typ)
{
    switch (deviceProfile(typ).programEditor) {
    case ProgramEditorFamily::Hls:
    case ProgramEditorFamily::Hls500:
    case ProgramEditorFamily::Qvex1000:
        return text::Polska;
    default:
        break;
    }
    return 0;
}

int stronaKodowaMenu(const InfoMenu& menu)
{
    // The second byte decides only when stronaJezyka gives no page for the fourth, though value_or
    // has its argument computed either way.
    return text::stronaJezyka(menu.jezyki[3]).value_or(text::trybKodowaniaZJezyka(menu.jezyki[1]));
}

}  // namespace vyx
