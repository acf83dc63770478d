#pragma once

#include <memory>

#include <QString>
#include <QStringList>

#include "sim/Personality.h"

namespace sim {

// A new personality of the named family, or null for an unknown family.
std::unique_ptr<Personality> createPersonality(const QString& family);

// The family names createPersonality knows.
QStringList personalityFamilies();

}  // namespace sim
