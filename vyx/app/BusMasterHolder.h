#pragma once

#include <memory>

namespace vyx {
class TFkomunikacja;
}  // namespace vyx

namespace vyxapp {

// Owns the bus master for the run and ends it safely: the port is closed and the
// master freed only when no worker uses it any more.
class BusMasterHolder {
public:
    BusMasterHolder() = default;
    ~BusMasterHolder();
    BusMasterHolder(const BusMasterHolder&) = delete;
    BusMasterHolder& operator=(const BusMasterHolder&) = delete;

    void reset(std::unique_ptr<vyx::TFkomunikacja> master);
    vyx::TFkomunikacja* get() const { return master_.get(); }

    // At shut-down, after the wait for the workers. With no worker running
    // (`runningWorkers` 0 or less) the port is closed and the master freed: true.
    // Otherwise the master and its open port are left to the ending worker: the
    // master is never freed (the process ends with the worker), and the result
    // is false.
    bool shutDown(int runningWorkers);
    bool leftToWorker() const { return leftToWorker_; }

private:
    std::unique_ptr<vyx::TFkomunikacja> master_;
    bool leftToWorker_ = false;
};

}  // namespace vyxapp
