#include "common/platform/ProgramEnd.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<bool> ending{false};
}  // namespace

void beginProgramEnd()
{
    ending.store(true);
}

bool programEnding()
{
    return ending.load();
}

void newProgramRun()
{
    ending.store(false);
}

}  // namespace platform
