#pragma once

#include <QString>

class Tdm1;

namespace vyx {

// The maker's FTP gateway: a program outside this system in the program folder that
// passes the controllers' data to the FTP connections.
inline constexpr const char* kProgramBramyFtp = "zedidez.exe";

// The last step of the main module's start: when FTP holds a row, starts the gateway of
// the program folder, without arguments and not waited for. True when it was started; a
// missing program or a failed start are ignored (false). The read of FTP is the start's: its
// failure reaches the caller (db::Error), never taken as "no connection defined".
bool UruchomBrameFtp(Tdm1& dm, const QString& folderProgramu);

}  // namespace vyx
