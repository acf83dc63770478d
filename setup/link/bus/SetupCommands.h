#pragma once

#include <cstdint>
#include <functional>

#include <QByteArray>
#include <QDateTime>

#include "common/bus/ParamTrans.h"
#include "common/bus/TOdczyty.h"
#include "setup/link/bus/SetupBusMaster.h"
#include "setup/link/bus/SetupLinkSettings.h"

namespace setuplink {

// Results of the module-link wait besides the transaction codes.
enum ModuleWaitResult : int {
    kPanelTimeout = -1,  // no answer-ready flag within WaitForPanel seconds
    kCancelled = -2,     // the progress window's cancel flag was set
};

constexpr int kTries = 3;
constexpr int kRetryPauseMs = 100;
constexpr int kModuleSettleMs = 100;
constexpr int kDirectWriteReplyLength = 11;

// The setup tool's commands that carry no data block of their own, the
// generic direct/module exchanges the data-block commands are built on, the
// retry procedure and the module-link wait. Each command exists once as a
// single try (`...Once`) and once as the retrying procedure of the same name.
// Where a failed exchange stopped: the command itself (direct link), or on the module
// link the hand-over, the wait for the panel or the collect of its answer.
enum class FailedStep { Command, HandOver, PanelWait, Answer };

class SetupCommands {
public:
    SetupCommands(SetupBusMaster& master, const SetupLinkSettings& settings);

    // Retry procedure: time-out := timeoutStand, up to 3 tries 100 ms apart.
    int retry(const std::function<int()>& once);
    // Restart variant: time-out, one try, then 100 ms whatever the result.
    int tryOnceThenPause(const std::function<int()>& once);

    // --- single tries ---
    int CzytajBiezaceOnce(bus::TOdczyty& out, std::uint8_t adres, const TParamTrans& param);
    int ZapiszCzasOnce(const QDateTime& when, std::uint8_t adres, const TParamTrans& param);
    int ModulZapiszCzasOnce(const QDateTime& when, std::uint8_t adres, const TParamTrans& param);
    int ResetujSterownikOnce(std::uint8_t adres, const TParamTrans& param);
    int ModulResetujSterownikOnce(std::uint8_t adres, const TParamTrans& param);
    int ModulOdbierzOdpowiedzOnce(int answerLength, std::uint8_t adres, const TParamTrans& param);
    int directExchangeOnce(const QByteArray& inner, int replyLength, QByteArray& reply, std::uint8_t adres,
                           const TParamTrans& param);
    int moduleHandOverOnce(const QByteArray& inner, bool isRead, std::uint8_t adres, const TParamTrans& param);
    int moduleCollectOnce(int replyLength, QByteArray& reply, std::uint8_t adres, const TParamTrans& param);

    // --- procedures ---
    int CzytajBiezace(bus::TOdczyty& out, std::uint8_t adres, const TParamTrans& param);
    int ZapiszCzas(const QDateTime& when, std::uint8_t adres, const TParamTrans& param);
    // Hand-over of the module clock block (reply unchecked); follow with
    // moduleWaitAndCollectWrite.
    int ModulZapiszCzas(const QDateTime& when, std::uint8_t adres, const TParamTrans& param);
    int ResetujSterownik(std::uint8_t adres, const TParamTrans& param);
    int ModulResetujSterownik(std::uint8_t adres, const TParamTrans& param);
    // Collects the answer to a write: 4 after ordinary writes, 6 after
    // data-flash page writes; 7 when reply byte 1 is not 'F'.
    int ModulOdbierzOdpowiedz(int answerLength, std::uint8_t adres, const TParamTrans& param);

    // Direct command ('F' 0x08 + inner block) with a reply of known length.
    int directRead(const QByteArray& inner, int replyLength, QByteArray& reply, std::uint8_t adres,
                   const TParamTrans& param);
    int directWrite(const QByteArray& inner, std::uint8_t adres, const TParamTrans& param,
                    int replyLength = kDirectWriteReplyLength);
    // Module hand-over ('G' 0x09 + inner block), 7-byte reply; a read
    // hand-over returns 7 unless reply bytes 1 and 2 are 'G' 0x09.
    int moduleHandOverRead(const QByteArray& inner, std::uint8_t adres, const TParamTrans& param);
    int moduleHandOverWrite(const QByteArray& inner, std::uint8_t adres, const TParamTrans& param);
    // Module collect ('F' 0x09) of a read answer of known total length.
    int moduleCollect(int replyLength, QByteArray& reply, std::uint8_t adres, const TParamTrans& param);

    // After a hand-over: 100 ms with events, then poll the readings until the
    // answer-ready flag is set (0), WaitForPanel seconds pass (kPanelTimeout)
    // or `cancelled` says so (kCancelled).
    int waitForPanel(std::uint8_t adres, const TParamTrans& param, const std::function<bool()>& cancelled = {});

    // The module link's three steps, stopping at the first failure: the
    // hand-over, waitForPanel, then the collect.
    int moduleSequence(const std::function<int()>& handOver, std::uint8_t adres, const TParamTrans& param,
                       const std::function<bool()>& cancelled, const std::function<int()>& collect);
    // The step of the last module sequence that failed (HandOver when none has).
    FailedStep lastModuleStep() const { return lastModuleStep_; }

    // The whole module-link sequence of a write: hand-over, wait, collect the
    // answer of `answerLength` (4, or 6 after data-flash page writes).
    int moduleWrite(const QByteArray& inner, std::uint8_t adres, const TParamTrans& param, int answerLength = 4,
                    const std::function<bool()>& cancelled = {});
    // ... and of a read: hand-over, wait, collect a reply of `replyLength`.
    int moduleRead(const QByteArray& inner, int replyLength, QByteArray& reply, std::uint8_t adres,
                   const TParamTrans& param, const std::function<bool()>& cancelled = {});
    // Clock through the module: ModulZapiszCzas, wait, ModulOdbierzOdpowiedz(4).
    int moduleSetClock(const QDateTime& when, std::uint8_t adres, const TParamTrans& param,
                       const std::function<bool()>& cancelled = {});

    // The panel wait in ms: WaitForPanel seconds unless overridden (tests).
    int panelWaitMs() const;
    void overridePanelWaitMs(int ms) { panelWaitOverrideMs_ = ms; }

    SetupBusMaster& master() { return master_; }
    const SetupLinkSettings& settings() const { return settings_; }

private:
    int exchange(const QByteArray& request, int replyLength, QByteArray& reply, const TParamTrans& param);

    SetupBusMaster& master_;
    const SetupLinkSettings& settings_;
    int panelWaitOverrideMs_ = -1;
    FailedStep lastModuleStep_ = FailedStep::HandOver;
};

}  // namespace setuplink
