#pragma once

#include <QList>
#include <QString>

namespace vyx {

// The maker's setup and programming tools in sub-folders of the program folder. The
// Qvex 500 and Qvex 1000 ones are the first and second builds of this system's setup tool.
struct NarzedzieSerwisowe {
    const char* przycisk;  // the button's name
    const char* napis;     // its caption
    const char* program;   // relative to the program folder
};
const QList<NarzedzieSerwisowe>& narzedziaSerwisowe();

// Starts the tool of the program folder when its file exists: no arguments, its own
// folder as the working folder, not waited for. False (and nothing shown) when the file
// is missing or the start failed.
bool UruchomNarzedzie(const QString& folderProgramu, const QString& program);

}  // namespace vyx
