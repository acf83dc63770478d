#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "common/records/ProgramRecord.h"
#include "vyx/comm/link/ControllerPortParams.h"
#include "vyx/config/technology/ControllerCodePage.h"
#include "vyx/config/technology/WashingProgramEditing.h"

namespace ui {
class Prompt;
}

namespace vyx {
class TFkomunikacja;

// What a washing-program transfer shows and asks of its caller, on the caller's thread.
struct ZdarzeniaTransferuMycia {
    std::function<void(int pozycja, int maksimum)> postep;  // the progress window
    std::function<void()> ukryjPostep;
    std::function<void()> zdarzenia;            // window events processed between commands
    const std::atomic<bool>* anuluj = nullptr;  // the progress window's cancel flag
};

// Sending and reading one program of an HLS-family controller block by block, over the
// direct link or through its communication module. A transfer that went through says so;
// every failure has been shown ("Нет связи", or the STOP message) when a call returns
// false; blocks already sent stay sent and blocks already read stay in the record.
class WashingProgramTransfer {
public:
    // `strona`: the controller's code page (its language is asked before the first name goes
    // out or comes in while the page is not known; without one nothing goes out or is read).
    WashingProgramTransfer(TFkomunikacja& kom, ui::Prompt& prompt, std::uint8_t adres, TParamTrans param,
                           RodzinaProgramuMycia rodzina, ControllerCodePage& strona, ZdarzeniaTransferuMycia zdarzenia);

    // Blocks of a transfer: 3 on the direct link; through the module by the firmware
    // version (setup value 99): 2 up to 500, 3 from 501 to 899, 5 from 900. 0 when the
    // setup values could not be read ("Нет связи" shown).
    int liczbaBlokow();
    static int blokiWersji(int wersja);

    // The send of `program` named `nazwa`, ended by its message; through the module followed
    // by the restart question (PytajOReset). A value of a page the wire cannot carry refuses
    // the whole send (the values named) before the first page goes out; a name with letters
    // the controller's page lacks goes out only when the user says so.
    bool wyslij(const setup::TProgramProj& program, const QString& nazwa);
    // The read into `program` (its number says which) and its name; afterwards the step count
    // is 50 after more than 4 blocks, else 30, and program 101 is named "МОЙКА".
    bool czytaj(setup::TProgramProj& program, QString& nazwa);

private:
    // Through the module: the controller must be stopped (a failed state read stops too).
    bool kontrolaStopu();
    // The module's answer to the last post, waited for up to 5 s; false also when cancelled
    // (`anulowano_` then set).
    bool czekajNaOdpowiedz();
    // After a post through the module: progress, the pause, then the module's answer;
    // false when cancelled or unanswered ("Нет связи" shown unless cancelled).
    bool poPoscie();
    // The progress window's cancel, or the program's end (the bus master's frames then give up
    // at once): the transfer stops with nothing more said.
    bool anulowano() const;
    void postep();
    void zdarzenia();
    void brakPolaczenia();
    // A command's code: true for 0, else "Нет связи" shown (not once cancelled).
    bool polaczono(int kod);
    // The code page of the names, the controller's language asked when it is not known
    // (ControllerCodePage::ustal); false when the transfer does not go on (said, or cancelled).
    bool ustalStrone(KierunekNazw kierunek);

    TFkomunikacja& kom_;
    ui::Prompt& prompt_;
    std::uint8_t adres_;
    TParamTrans param_;
    bool modul_;
    setup::stepwire::StepFamily rodzinaKroku_;
    ControllerCodePage& strona_;
    int stronaNazw_ = 0;
    ZdarzeniaTransferuMycia z_;
    int pozycja_ = 0;
    int maksimum_ = 0;
};

}  // namespace vyx
