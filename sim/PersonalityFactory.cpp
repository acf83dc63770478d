#include "sim/PersonalityFactory.h"

#include "sim/ControllerPersonality.h"
#include "sim/Vq02ConverterPersonality.h"
#include "sim/HlsPersonality.h"
#include "sim/Prek50Personality.h"
#include "sim/Tkr023Personality.h"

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

template <const char* Model>
std::unique_ptr<Personality> makeHls()
{
    return std::make_unique<HlsPersonality>(QString::fromLatin1(Model));
}

constexpr char kHls2000[] = "hls2000";
constexpr char kHls500[] = "hls-500";
constexpr char kZiz500[] = "ziz-500";
constexpr char kQvx1000[] = "qvx1000";
constexpr char kHlsMas[] = "hlsmas";
constexpr char kBelora[] = "belora";
constexpr char kKonVq[] = "kon-vq";
constexpr char kKonVqQ500[] = "kon-vq-q500";
constexpr char kVrl500[] = "vrl-500";

// One line per device family.
const Entry kFamilies[] = {
    {"controller", &make<ControllerPersonality>},
    {"vq02", &make<Vq02ConverterPersonality>},
    {kHls2000, &makeHls<kHls2000>},
    {kHls500, &makeHls<kHls500>},
    {kZiz500, &makeHls<kZiz500>},
    {kQvx1000, &makeHls<kQvx1000>},
    {kHlsMas, &makeHls<kHlsMas>},
    {kBelora, &makeHls<kBelora>},
    {kKonVq, &makeHls<kKonVq>},
    {kKonVqQ500, &makeHls<kKonVqQ500>},
    {kVrl500, &makeHls<kVrl500>},
    {"tkr023", &make<Tkr023Personality>},
    {"prek-50", &make<Prek50Personality>},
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
