#pragma once

#include <QString>

// "COMn" names keep their Windows meaning everywhere (ini files, database, lists,
// command lines). Section [Porty] of the program's "ustawienia.ini" maps them to
// device paths, one key per port ("COM3=/dev/ttyUSB0"); an unmapped COMn is
// /dev/ttyS<n-1>.
namespace bus {

// The COM port number of a "COMn" name (any case, no blanks), or 0 for any other text.
int comPortNumber(const QString& name);

// The device path of a port name: a COMn name through the map of `settingsFile`,
// any other text as it is.
QString serialDevicePath(const QString& name, const QString& settingsFile);

// The same with "ustawienia.ini" of the program folder.
QString serialDevicePath(const QString& name);

// The value of key `COMn` of section [Porty] in `settingsFile`, empty when missing. The
// file is read again only when its modification time or size changed since the last read.
QString portMapEntry(const QString& settingsFile, int portNumber);

}  // namespace bus
