#pragma once

#include <cstddef>

#include <QCoreApplication>
#include <QStringList>

namespace setup {

// The texts of a choice list (marked with QT_TRANSLATE_NOOP) in the build's language.
template <std::size_t N>
QStringList translatedTexts(const char* context, const char* const (&texts)[N])
{
    QStringList out;
    for (const char* t : texts)
        out << QCoreApplication::translate(context, t);
    return out;
}

}  // namespace setup
