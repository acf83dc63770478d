#pragma once

#include <functional>
#include <thread>

#include <QObject>

namespace vyxapp {

// Turns SIGTERM, SIGINT and SIGHUP into a call on the main thread, so a stopped
// program closes its main window as the user does (with its run-log lines). `atOnce` runs
// on the signal's own thread first (it must be safe there): what must not wait for the main
// thread, which may be waiting for something the stop should end.
// blockStopSignals() must run first in main(), before any thread starts: every
// thread then inherits the blocked signals, so no system call of the database
// engine or the bus is interrupted; one thread of this class waits for them.
class StopSignals : public QObject {
    Q_OBJECT
public:
    explicit StopSignals(std::function<void()> onStop, std::function<void()> atOnce = {}, QObject* parent = nullptr);
    ~StopSignals() override;

    static void blockStopSignals();

private:
    std::function<void()> onStop_;
    std::function<void()> atOnce_;
    std::thread waiter_;
};

}  // namespace vyxapp
