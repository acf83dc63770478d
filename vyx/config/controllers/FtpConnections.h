#pragma once

#include <QStringList>

class Tdm1;

namespace vyx {

// The FTP connections for the selectors: names and their FTP_ID values as text, in name
// order, after a first entry (empty name, id "0") that stands for "not connected".
// Database errors reach the caller.
void ListaFtp(Tdm1& dm, QStringList& nazwy, QStringList& id);

}  // namespace vyx
