#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include <QString>

#include "vyx/comm/link/ControllerPortParams.h"

namespace ui {
class Prompt;
}

namespace vyx {
class TFkomunikacja;

class ControllerCodePage;
class TechnologyRecord;

// The read of the names page from an HLS-type controller (not the Qvex 700): the 100
// programs whole into the technology record with their names, then the washing-step and
// step names. The direct link serves "hls-500", "ziz-500" and "kon-vq-q500"; the others are
// read through their communication module. No window: what the page shows comes back
// through the callbacks.
struct ZdarzeniaOdczytuNazw {
    std::function<void(int maksimum)> wskaznik;  // the gauge from 0 to the maximum
    std::function<void()> postep;                // gauge + 1; events pumped
    std::function<void(int n, const QString& nazwa)> program;
    std::function<void(int n, const QString& nazwa)> krok;
    std::function<void(int n, const QString& nazwa)> krokMycia;
    // Runs one device call (the page: on a worker while its events run). Unset: in place.
    std::function<void(const std::function<void()>&)> naLaczu;
};

class OdczytNazw {
public:
    // `strona`: the controller's code page, told what the language read gives.
    OdczytNazw(TFkomunikacja& kom, ui::Prompt& prompt, TechnologyRecord& rekord, ControllerCodePage& strona,
               QString typ, std::uint8_t adres, TParamTrans param, const std::atomic<bool>& stop,
               ZdarzeniaOdczytuNazw zdarzenia);

    // The result of a read the user declined at its question, or one stopped before anything
    // was read for want of a code page (the user has been told why): nothing more is said.
    static constexpr int kOdmowa = -1000;

    // The programs: after the question "Отсчитать из установки" (No: kOdmowa), the code page
    // of the names (the controller's language asked again where the type tells one:
    // ControllerCodePage::ustal; none: kOdmowa), the parts per program (3 on the direct link, else by the
    // firmware version: 2 below 501, 3 to 899, 5 with 50 steps from 900), then for each
    // program its parts. 0, or the failing result.
    int czytajProgramy();
    // The step names (washing steps: `mycie`) in requests of 8 names, in the page of the
    // programs' read (else as ControllerCodePage::ustal gives it; none: kOdmowa). 0 or the
    // failing result.
    int czytajKroki(bool mycie);

    int czesciNaProgram() const { return czesci_; }
    int krokiNaProgram() const { return krokiNaProgram_; }

    static bool laczeBezposrednie(QStringView typ);
    // The requests of a step-name read: 3 on the direct link, 4 for "qvx1000", else 2;
    // washing steps 2.
    static int liczbaZapytan(QStringView typ, bool mycie);
    // The rows they fill: 32 for "qvx1000", 20 on the direct link, else 16; washing 16.
    static int liczbaWierszy(QStringView typ, bool mycie);

private:
    int naLaczu(const std::function<int()>& wywolanie);
    int rozmowaModulu(const std::function<int()>& post, const std::function<int()>& odbior);
    bool ustalStroneKodowa(bool odswiez);
    bool ustawCzesci(int& wynik);

    TFkomunikacja& kom_;
    ui::Prompt& prompt_;
    TechnologyRecord& rekord_;
    ControllerCodePage& strona_;
    QString typ_;
    std::uint8_t adres_;
    TParamTrans param_;
    const std::atomic<bool>& stop_;
    ZdarzeniaOdczytuNazw z_;
    int stronaNazw_ = 0;
    int czesci_ = 2;
    int krokiNaProgram_ = 30;
};

}  // namespace vyx
