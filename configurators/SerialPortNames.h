#pragma once

#include <QString>
#include <QStringList>

namespace vq02 {

// The serial ports of this machine by their COM names: every "COMn" key of section
// [Porty] of the settings file, then each port the system lists, named by the key that
// maps to it or, for /dev/ttyS<k>, COM<k+1>. Ports with no COM name are left out.
QStringList serialPortNames(const QString& settingsFile);

// The same with "ustawienia.ini" of the program folder.
QStringList serialPortNames();

// A list of the ports `from`..`to` (`PodajPorty2`): "COM<n>   <brak>" for each number,
// then every entry holding a present port's name followed by a blank becomes the bare name.
QStringList PodajPorty2(int from, int to, const QStringList& presentPorts);

}  // namespace vq02
