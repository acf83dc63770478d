#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "sim/HlsPersonality.h"

// An HLS controller whose next log-page request, once armed, waits until the test lets it go:
// the reader then stands between two pages. It counts the log pages asked for.
class StronaNaZatrzymanie final : public sim::Personality {
public:
    QString family() const override { return hls.family(); }
    void configure(const QJsonObject& stan) override { hls.configure(stan); }
    QByteArray reply(const sim::Request& r) override
    {
        if (r.letter == 'D' && r.subCommand == 0x01) {
            ++zadaniaStron;
            if (uzbrojona.exchange(false)) {
                std::unique_lock lock(mutex_);
                zatrzymana_ = true;
                cv_.wait(lock, [this] { return zwolniona_; });
            }
        }
        return hls.reply(r);
    }

    bool zatrzymana()
    {
        std::lock_guard lock(mutex_);
        return zatrzymana_;
    }
    void zwolnij()
    {
        std::lock_guard lock(mutex_);
        zwolniona_ = true;
        cv_.notify_all();
    }

    sim::HlsPersonality hls{QStringLiteral("hls2000")};
    std::atomic<bool> uzbrojona{false};
    std::atomic<int> zadaniaStron{0};

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool zatrzymana_ = false;
    bool zwolniona_ = false;
};
