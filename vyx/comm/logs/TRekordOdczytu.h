#pragma once

#include <QMetaType>

namespace vyx {

// The read record of one log read: the controller, the result, and the two log
// positions the last measurement left in the live-state record. The main window
// keeps one; a reader works on a copy and hands it back when it ends.
struct TRekordOdczytu {
    qint32 IdSterownika = 0;     // LOGGERS.ID_LOGGER
    qint32 WynikOdczytu = 0;     // result of the read (0 success, 200 no database or an exception, ...)
    qint32 WskaznikZapisu = 0;   // the controller's write position (HLS family: the write page)
    qint32 WskaznikOdczytu = 0;  // the read position (HLS family: the PC read page the controller reports)
};

}  // namespace vyx

Q_DECLARE_METATYPE(vyx::TRekordOdczytu)
