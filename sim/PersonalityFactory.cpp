/*
 * Turns a family name into a new simulated device. A fixed table of makers is searched first, then
 * the model lists of three personalities that each serve several models and take the matched model
 * in their constructor. The listing function walks the same sources in the same order, so a name
 * it returns can also be created.
 */
#include "sim/PersonalityFactory.h"

#include "sim/ControllerPersonality.h"
#include "sim/Vq02ConverterPersonality.h"
#include "sim/HlsPersonality.h"
#include "sim/Prek50Personality.h"
#include "sim/Qvex700Personality.h"
#include "sim/TerminalPersonality.h"
#include "sim/TksPersonality.h"
#include "sim/Tkr023Personality.h"

namespace sim {
namespace {

struct Entry {
    const char* family;
    std::unique_ptr<Personality> (*make)();
};

// Gives each table entry the one plain function type that Entry holds; P must have a default
// constructor.
template <typename P>
std::unique_ptr<Personality> make()
{
    return std::make_unique<P>();
}

// One line per device family; the models of the HLS family, the identification
// terminals and the TKS-type controllers (each personality's models()) come after them.
const Entry kFamilies[] = {
    {"controller", &make<ControllerPersonality>}, {"vq02", &make<Vq02ConverterPersonality>},
    {"tkr023", &make<Tkr023Personality>},         {"prek-50", &make<Prek50Personality>},
    {"qvex700", &make<Qvex700Personality>},
};

}  // namespace

std::unique_ptr<Personality> createPersonality(const QString& family)
{
    for (const Entry& e : kFamilies)
        if (family.compare(QLatin1String(e.family), Qt::CaseInsensitive) == 0)
            return e.make();
    // The constructor gets the name as spelled in the model list, not as the caller typed it, so
    // differences in case end here.
    for (const QString& model : HlsPersonality::models())
        if (family.compare(model, Qt::CaseInsensitive) == 0)
            return std::make_unique<HlsPersonality>(model);
    for (const QString& model : TerminalPersonality::models())
        if (family.compare(model, Qt::CaseInsensitive) == 0)
            return std::make_unique<TerminalPersonality>(model);
    for (const QString& model : TksPersonality::models())
        if (family.compare(model, Qt::CaseInsensitive) == 0)
            return std::make_unique<TksPersonality>(model);
    return nullptr;
}

QStringList personalityFamilies()
{
    QStringList names;
    for (const Entry& e : kFamilies)
        names << QString::fromLatin1(e.family);
    return names + HlsPersonality::models() + TerminalPersonality::models() + TksPersonality::models();
}

}  // namespace sim
