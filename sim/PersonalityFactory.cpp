#include "sim/PersonalityFactory.h"

#include "sim/ControllerPersonality.h"
#include "sim/HlsModulePersonality.h"
#include "sim/Vq02ConverterPersonality.h"

namespace sim {
namespace {

struct Entry {
    const char* family;
    std::unique_ptr<Personality> (*make)();
};

template <typename P>
std::unique_ptr<Personality> make()
{
    return std::make_unique<P>();
}

// One line per device family.
const Entry kFamilies[] = {
    {"controller", &make<ControllerPersonality>},
    {"vq02", &make<Vq02ConverterPersonality>},
    {"hls-module", &make<HlsModulePersonality>},
};

}  // namespace

std::unique_ptr<Personality> createPersonality(const QString& family)
{
    for (const Entry& e : kFamilies)
        if (family.compare(QLatin1String(e.family), Qt::CaseInsensitive) == 0)
            return e.make();
    return nullptr;
}

QStringList personalityFamilies()
{
    QStringList names;
    for (const Entry& e : kFamilies)
        names << QString::fromLatin1(e.family);
    return names;
}

}  // namespace sim
