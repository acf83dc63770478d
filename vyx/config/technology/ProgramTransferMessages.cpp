/*
 * Words the success messages of a program transfer; `numer` is used only for a numbered program,
 * as arg() belongs to the second branch alone.
 */
#include "vyx/config/technology/ProgramTransferMessages.h"

#include <QCoreApplication>

namespace vyx {

QString tekstProgramuOdczytanego(int numer, bool mycie)
{
    return mycie
        ? QCoreApplication::translate("vyx::ProgramTransferMessages", "Программа мойки считана из контроллера.")
        : QCoreApplication::translate("vyx::ProgramTransferMessages", "Программа %1 считана из контроллера.")
              .arg(numer);
}

// The context is spelled out because a free function has no tr() of its own.
QString tekstProgramuWyslanego(int numer, bool mycie)
{
    return mycie
        ? QCoreApplication::translate("vyx::ProgramTransferMessages", "Программа мойки записана в контроллер.")
        : QCoreApplication::translate("vyx::ProgramTransferMessages", "Программа %1 записана в контроллер.").arg(numer);
}

}  // namespace vyx
