#pragma once

#include <functional>

#include <QObject>

class QSocketNotifier;

namespace vyxapp {

// Turns SIGTERM, SIGINT and SIGHUP into a call on the main thread, so a stopped
// program closes its main window as the user does (with its run-log lines).
class StopSignals : public QObject {
    Q_OBJECT
public:
    explicit StopSignals(std::function<void()> onStop, QObject* parent = nullptr);
    ~StopSignals() override;

private:
    std::function<void()> onStop_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace vyxapp
