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

// How the start of a tool went, and the file that was looked for.
struct StartNarzedzia {
    enum class Wynik { Uruchomiono, BrakPliku, NieUruchomiono };
    Wynik wynik = Wynik::BrakPliku;
    QString plik;  // the absolute path of the tool's file
};

// Starts the tool of the program folder when its file exists: no arguments, its own
// folder as the working folder, not waited for.
StartNarzedzia UruchomNarzedzie(const QString& folderProgramu, const QString& program);

// What the user is told about a start that did not happen (empty for a started tool):
// the missing file, or the file that would not start.
QString OpisStartuNarzedzia(const StartNarzedzia& start);

}  // namespace vyx
