#pragma once

#include <memory>

#include <QString>

#include "vyx/core/db/Tdm1.h"

// A new embedded "vyx3.gdb" in the folder, brought to the current schema and connected as
// the main module (writes without a flush per commit, so the upgrade chain runs fast).
// Null (with a test failure recorded) when it cannot be made.
std::unique_ptr<Tdm1> nowaBazaTestowa(const QString& folder);
