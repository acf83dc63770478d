#pragma once

#include <QDateTime>

#include "common/bus/TOdczyty.h"
#include "setup/editors/shared/EditorContext.h"

// The readings window's commands: the current readings, the controller's clock and, in
// the second and third builds, the program version from the setup block. Each takes the
// connection values the caller fetched just before (PobierzParametryPolaczenia).
namespace setup {

class ReadingsExchange {
public:
    explicit ReadingsExchange(const EditorContext& context);

    // The connection values the main window shows now.
    setuplink::SetupConnection connection() const;

    // CzytajBiezace, on both links the plain command.
    int readings(const setuplink::SetupConnection& c, bus::TOdczyty& out);

    // The clock with 0 seconds already in `when`. SetupQvex500: the plain clock write
    // ('G' 0x01); the second and third builds have none and set the clock through the
    // module (hand-over 'G' 0x06, the wait for the module, the collect of 4); the
    // readings window is reached there only with the module link on.
    int setClock(const setuplink::SetupConnection& c, const QDateTime& when);

    // Whether the window shows the program version (second and third builds).
    bool showsVersion() const;
    // CzytajSetupSterownika, which itself says "No communication" on failure; on
    // success word 99 (signed) of the setup block.
    bool programVersion(const setuplink::SetupConnection& c, ui::Prompt& prompt, int& word99);

private:
    const EditorContext& context_;
};

}  // namespace setup
