#pragma once

#include <QString>

#include "common/records/Projekt.h"

// Which layout a project file name is read with, and how an older layout is
// turned into the build's own.
namespace setup {

struct BuildProfile;

enum class ProjectConversion {
    None,                       // the build's own layout, read directly
    FromSmallPrograms,          // 2,708-byte programs (289,328 or 285,488 bytes)
    FromHlsLayout,              // the third build's 1,796,856 bytes, read by the second build
    FromLargeWithoutOutputs,    // 1,799,372 bytes, read by the second build
    FromCompactWithoutOutputs,  // 1,795,532 bytes, read by the third build
};

struct ProjectReadPlan {
    const ProjectLayout* layout;
    ProjectConversion conversion;
};

// The name rules of each build: the first build reads only its own layout; the
// others choose by whether the name contains ".hv3"/".hv4" and by its extension.
// Names are compared without regard to case.
ProjectReadPlan projectReadPlan(const BuildProfile& build, const QString& fileName);

// Builds the project in the build's own layout from an older record. What the
// older layout does not carry comes from base (the template, or a fresh
// project when there is none), never from the project loaded before.
TProjekt convertProject(const TProjekt& old, ProjectConversion conversion, const TProjekt& base);

}  // namespace setup
