#pragma once

namespace vq02 {

// The program's two pauses.
class Vq02Pauses {
public:
    virtual ~Vq02Pauses() = default;
    // Waits while processing pending events (timers and clicks run inside).
    virtual void czekajMs(int milliseconds) = 0;
    // Waits at least the time without processing events (between tries of a command).
    virtual void czekajDokladnie(int milliseconds) = 0;
};

// The real pauses: an event-processing wait and a steady-clock wait.
class SystemPauses : public Vq02Pauses {
public:
    void czekajMs(int milliseconds) override;
    void czekajDokladnie(int milliseconds) override;
};

}  // namespace vq02
