#pragma once

#include <QStringList>

namespace vyxapp {

// The program's one optional argument turns the frame trace on when it is "/D"
// in any case, blanks around it allowed ("/d", " /D "); anything else, or "/D"
// only as a later argument, leaves it off. `arguments` includes the program name.
bool frameTraceRequested(const QStringList& arguments);

}  // namespace vyxapp
