/*
 * Starts the gateway program detached, once a stored connection and the program file are both
 * found.
 */
#include "vyx/core/ftp/FtpGatewayStart.h"

#include <QDir>
#include <QFileInfo>

#include "common/platform/ChildProcess.h"
#include "vyx/core/ftp/FtpConnections.h"

namespace vyx {

bool UruchomBrameFtp(Tdm1& dm, const QString& folderProgramu)
{
    // Read first, so a database error surfaces even where the program is missing.
    if (BrakPolaczenFtp(dm))
        return false;
    const QString program = QDir(folderProgramu).absoluteFilePath(QLatin1String(kProgramBramyFtp));
    if (!QFileInfo(program).isFile())
        return false;
    return platform::startDetached(program, {}, QFileInfo(program).absolutePath());
}

}  // namespace vyx
