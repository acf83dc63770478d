#pragma once

#include <optional>

#include <QString>

#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/shared/RelayChoices.h"
#include "common/records/SectionRecords.h"

// The relay window without its window: its own copy of one relay and, in the first
// build, of the relay's icon number; the opener hands both back only on accept.
namespace setup {

// The four regulator parameters in the order of the window's boxes.
enum class RelayParameter { P8, P7, P5, P6 };

// What the window's controls show when "Wyjście z zatwierdzeniem" is pressed.
struct RelayControls {
    QString name;
    int timingType = 0;
    int timeA = 0;
    int timeB = 0;
    int regulatorType = 0;
    int inputIndex = 0;  // of the input box that belongs to the regulator type
    int source = 0;      // the set-value box's index
    QString p8, p7, p5, p6;
};

class RelayEditing {
public:
    RelayEditing(const EditorContext& context, const TPrzekaznikProj& record, int icon);

    const TPrzekaznikProj& record() const { return record_; }
    int icon() const { return icon_; }
    void setIcon(int icon) { icon_ = icon; }

    QString nameText() const;
    int inputIndex() const { return record_.inputWord & 0xFF; }
    int source() const { return (record_.inputWord >> 8) & 0xFF; }
    // The box's text of a tenths field: value / 10 with one decimal.
    QString parameterText(RelayParameter p) const;

    // A box's text checked as it is left: empty when it is taken, else the message
    // (after which the box shows "0").
    static QString rangeFault(RelayParameter p, const QString& text);
    // The text as tenths (x 10, ties to even); nothing when it is no number.
    static std::optional<int> tenths(const QString& text);
    // Input word: source x 256 + the input's index.
    static qint32 inputWord(int source, int inputIndex);

    void accept(const RelayControls& controls);

private:
    const EditorContext& context_;
    TPrzekaznikProj record_;
    int icon_;
};

}  // namespace setup
