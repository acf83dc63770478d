#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

#include "vyx/core/catalog/TSterownikUstawienia.h"

namespace vyx {

class Qvex700Writer;

// Turns one Qvex 700 log page into processes, samples, events, staged program starts,
// set values, identifiers and program and step names of the process store, and keeps
// every record with a valid time in the controller's event list (QVEX700_LOG).
//
// The writer's store must work in its caller's transaction (LogStore::zacznij): the
// page's rows are kept or dropped together. Records are handled in order while their
// address (firstAddress + index) does not pass the controller's write address. A record
// whose own content cannot be handled is written to `debug` with its address and passed
// over; a database failure throws db::Error or shows in the store's failed(), and the
// caller rolls the page back. Handling a page twice stores nothing twice.
void PrzetworzStroneQVEX700(const QByteArray& page, vyx::Qvex700Writer& writer, qint32 idSterownika, qint32 adresZapisu,
                            const vyx::TSterownikUstawienia& ustawienia, int firstAddress,
                            const std::function<void(const QString&)>& debug = {});

}  // namespace vyx
