/*
 * Repeats single bus master commands until one succeeds or the tries run out. Each command
 * procedure wraps its call in a lambda and hands it to the private retry, adding its own pause and
 * whether a port failure ends the tries. The lambdas capture by reference, so each try works on
 * the caller's own output object.
 */
#include "configurators/Vq02Procedures.h"

#include "common/bus/BusTransaction.h"
#include "common/bus/Frame.h"
#include "configurators/Vq02BusMaster.h"

namespace vq02 {

namespace {
constexpr int kPauseBetweenTries = 100;
// With three tries, the two pauses between them add up to 1200 ms on top of the time-outs.
constexpr int kPauseDataProcessTest = 600;
constexpr int kPauseCurrentValues = 200;
}  // namespace

Vq02Procedures::Vq02Procedures(Vq02BusMaster& busMaster, platform::Timing& timing)
    : bus_(busMaster)
    , timing_(timing)
{
}

int Vq02Procedures::retry(const TParamTrans& trans, int pauseMs, bool stopOnPortFailure,
                          const std::function<int()>& attempt)
{
    // Set on the shared bus master, so the value stays in force after the call until the next
    // procedure sets its own.
    bus_.setReadTotalTimeoutConstant(trans.ReadTotalTimeoutConstant);
    bus::RetryPlan plan;
    plan.tries = trans.IlePowtorzen;
    plan.pauseMs = pauseMs;
    // Without this a port failure is repeated like any other error.
    if (stopOnPortFailure)
        plan.stopOn = {bus::ResultPortError};
    // The bus:: prefix is needed: a plain retry would name this member function.
    return bus::retry(timing_, plan, attempt);
}

int Vq02Procedures::CzytajTypSterownika(QString& type, int address, const TParamTrans& trans)
{
    // Used while searching, where repeating on a port that cannot be used would only slow down the
    // move to the next one.
    return retry(trans, kPauseBetweenTries, true, [&] { return bus_.CzytajTypSterownika(type, address, trans); });
}

int Vq02Procedures::CzytajVq_TypSterownika(QString& type, int address, const TParamTrans& trans)
{
    return retry(trans, kPauseBetweenTries, false, [&] { return bus_.CzytajVq_TypSterownika(type, address, trans); });
}

int Vq02Procedures::CzytajVQ_info(TVQ_info& info, int address, const TParamTrans& trans)
{
    return retry(trans, kPauseBetweenTries, false, [&] { return bus_.CzytajVQ_info(info, address, trans); });
}

int Vq02Procedures::ZapisVQ_settings(const TVQ_settings& settings, int address, const TParamTrans& trans)
{
    return retry(trans, kPauseBetweenTries, false, [&] { return bus_.ZapisVQ_settings(settings, address, trans); });
}

int Vq02Procedures::ZapisVQ_logs(const TVQ_logSetting& settings, int address, const TParamTrans& trans)
{
    return retry(trans, kPauseBetweenTries, false, [&] { return bus_.ZapisVQ_logs(settings, address, trans); });
}

int Vq02Procedures::ZapisVQ_init(int address, const TParamTrans& trans)
{
    return retry(trans, kPauseBetweenTries, false, [&] { return bus_.ZapisVQ_init(address, trans); });
}

int Vq02Procedures::ZapisVQ_restart(int address, const TParamTrans& trans)
{
    return retry(trans, kPauseBetweenTries, false, [&] { return bus_.ZapisVQ_restart(address, trans); });
}

int Vq02Procedures::czytajVq_DataProcessTest(std::uint8_t& result, int address, const TParamTrans& trans)
{
    return retry(trans, kPauseDataProcessTest, false,
                 [&] { return bus_.czytajVq_DataProcessTest(result, address, trans); });
}

int Vq02Procedures::czytajVQ_vyxTest(TVQ_vyxTest& record, int address, const TParamTrans& trans)
{
    return retry(trans, kPauseCurrentValues, false, [&] { return bus_.czytajVQ_vyxTest(record, address, trans); });
}

}  // namespace vq02
