#pragma once

#include <QString>
#include <QStringList>

#include "common/records/BuildProfile.h"

// The descriptors of the controller's setup parameters 1..100 per build: name,
// value text, how the parameter is edited and its limits (real parameters in
// tenths). The first build takes its names from "qvex.ini" in the program folder
// (section "setup_pl", keys "s000".."s099", Windows-1250), and a name the file does not
// give (or the whole file, when missing) from the others' list in Polish; the others
// carry their list.
namespace setup {

class SetupParameters {
public:
    enum class EditKind { Integer, Real, Choice };

    static constexpr int WordCount = 101;
    static constexpr int VersionWord = 99;

    // `programFolder` is where the first build looks for "qvex.ini".
    SetupParameters(BuildKind build, const QString& programFolder);

    BuildKind build() const { return build_; }
    // Rows of the setup grid: 100 in the first build, 97 in the others (whose word
    // 99 is shown as the version label).
    int rowCount() const;
    bool showsVersion() const { return build_ != BuildKind::SetupQvex500; }
    static QString rowCaption(int n);
    static QString versionText(int word99);

    QString NazwaParametru(int n) const;
    QString TekstWartosci(int n, int value) const;
    int MinParametru(int n) const;
    int MaxParametru(int n) const;

    EditKind editKind(int n) const;
    // The texts of a choice parameter, item i standing for value i.
    QStringList choices(int n) const;
    static bool isReal(int n);

private:
    BuildKind build_;
    QStringList iniNames_;  // first build: names of parameters 1..100
};

// The editor's returns: a real field's value times 10 taken to the nearest integer,
// halves to even; an integer held within the limits.
int tenthsOf(double value);
int heldWithin(int value, int minimum, int maximum);

}  // namespace setup
