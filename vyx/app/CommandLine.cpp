/*
 * Tests only the argument after the program name; without one the answer is false.
 */
#include "vyx/app/CommandLine.h"

#include "common/bus/FrameTrace.h"

namespace vyxapp {

bool frameTraceRequested(const QStringList& arguments)
{
    return arguments.size() > 1 && bus::traceSwitchGiven({arguments.at(1)});
}

}  // namespace vyxapp
