/*
 * Ends the bus master in one of two ways: closed and freed, or abandoned to a running worker.
 */
#include "vyx/app/BusMasterHolder.h"

#include "vyx/comm/link/TFkomunikacja.h"

namespace vyxapp {

BusMasterHolder::~BusMasterHolder()
{
    // release() gives up ownership without deleting, so the unique_ptr's own destructor finds
    // nothing to free.
    if (leftToWorker_)
        (void)master_.release();
}

void BusMasterHolder::reset(std::unique_ptr<vyx::TFkomunikacja> master)
{
    master_ = std::move(master);
    leftToWorker_ = false;
}

bool BusMasterHolder::shutDown(int runningWorkers)
{
    if (!master_)
        return true;
    if (runningWorkers > 0) {
        leftToWorker_ = true;
        return false;
    }
    master_->ZamknijPort();
    master_.reset();
    return true;
}

}  // namespace vyxapp
