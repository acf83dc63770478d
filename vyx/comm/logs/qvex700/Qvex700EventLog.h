#pragma once

#include <QByteArray>
#include <QString>

class ProcessStore;

namespace vyx::qvexlog {

struct Qvex700Record;

// The short Polish name of a Qvex 700 record type kept in QVEX700_LOG.OPIS_TYPU; a type
// without a name gives its code as "0x%4.4X".
QString OpisTypuQvex700(quint16 typ);
// The description of a kept row as the window shows it: the name this program keeps for
// the type, in the program's language; any other text as it was kept.
QString OpisTypuDoPokazania(quint16 typ, const QString& zapisany);

// The bytes as "%2.2X " text: two upper-case hex digits and a blank per byte.
QString DaneZdarzeniaQvex700(const QByteArray& bytes);

// Keeps one record of a Qvex 700 log page in the controller's event list QVEX700_LOG, in
// the page's transaction: the controller, the record's time, its type, the type's name,
// an empty second description and the 32 bytes as text. A record without a valid time
// is not kept; a row with the same key (controller, time, type) is left as it is, so a
// page read again adds nothing. The statements run in the store's page transaction and are
// kept by the store for the next records and pages. Throws db::Error; the caller rolls the
// page back.
void ZapiszZdarzenieQvex700(ProcessStore& strona, qint32 idSterownika, const Qvex700Record& rekord);

}  // namespace vyx::qvexlog
