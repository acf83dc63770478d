#pragma once

#include <cstdint>
#include <functional>

#include <QString>

#include "common/bus/ParamTrans.h"
#include "common/platform/Timing.h"
#include "configurators/VqRecords.h"

namespace vq02 {

class Vq02BusMaster;

// The retrying procedures of the converter commands: each sets the read time-out constant
// from the descriptor, then calls its command up to `IlePowtorzen` times, stopping at the
// first 0, with a precise pause between tries; the last result is returned. A descriptor
// with no tries sends nothing and yields 0.
class Vq02Procedures {
public:
    Vq02Procedures(Vq02BusMaster& busMaster, platform::Timing& timing);

    // Also stops at 1 (the port cannot be used).
    int CzytajTypSterownika(QString& type, int address, const TParamTrans& trans);
    int CzytajVq_TypSterownika(QString& type, int address, const TParamTrans& trans);
    int CzytajVQ_info(TVQ_info& info, int address, const TParamTrans& trans);
    int ZapisVQ_settings(const TVQ_settings& settings, int address, const TParamTrans& trans);
    int ZapisVQ_logs(const TVQ_logSetting& settings, int address, const TParamTrans& trans);
    int ZapisVQ_init(int address, const TParamTrans& trans);
    int ZapisVQ_restart(int address, const TParamTrans& trans);
    // 600 ms between tries.
    int czytajVq_DataProcessTest(std::uint8_t& result, int address, const TParamTrans& trans);
    // 200 ms between tries.
    int czytajVQ_vyxTest(TVQ_vyxTest& record, int address, const TParamTrans& trans);

    Vq02BusMaster& busMaster() { return bus_; }

private:
    int retry(const TParamTrans& trans, int pauseMs, bool stopOnPortFailure, const std::function<int()>& attempt);

    Vq02BusMaster& bus_;
    platform::Timing& timing_;
};

}  // namespace vq02
