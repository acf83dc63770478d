#include "vyx/ui/WorkerWait.h"

#include <QCoreApplication>
#include <QThread>

#include "vyx/comm/link/TransmitState.h"

namespace vyx {

bool CzekajNaWatki(bool czekaj, int tries, int intervalMs)
{
    if (!czekaj)
        return TX_ThreadsRunning.load() <= 0;
    for (int i = 0; i < tries && TX_ThreadsRunning.load() > 0; ++i) {
        BreakTransmit.store(true);
        QCoreApplication::processEvents();
        QThread::msleep(static_cast<unsigned long>(intervalMs));
    }
    // The last completion may have been queued during the final sleep.
    QCoreApplication::processEvents();
    return TX_ThreadsRunning.load() <= 0;
}

}  // namespace vyx
