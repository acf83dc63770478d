/*
 * Copies the settings into the caller's descriptor as given, leaving its other fields as they
 * were.
 */
#include "vyx/comm/link/ControllerPortParams.h"

namespace vyx {

void UstawParamTrans(TParamTrans& trans, int com, int baudRate, int liczbaProb, int timeoutOdczytu)
{
    trans.port = com;
    trans.predkosc = baudRate;
    trans.IlePowtorzen = liczbaProb;
    trans.ReadTotalTimeoutConstant = timeoutOdczytu;
}

}  // namespace vyx
