/*
 * Implements the special-state list window and the window that edits one state. A row opens the
 * edit window on a copy, and the list is redrawn only if the edit returns true. Inside the edit
 * window refill() and takeControls() carry values between the controls and editing_, which also
 * does the file and controller work behind the toolbar.
 */
#include "setup/editors/alarms/Tflistafunkcji.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "setup/editors/alarms/AlarmChoices.h"
#include "setup/editors/shared/EditorPrinting.h"
#include "setup/editors/shared/RecordNames.h"
#include "setup/editors/shared/RelaySwitchPanel.h"
#include "setup/editors/alarms/AlarmEditorOpeners.h"

namespace setup {

// Four widths for four titles, matched by position; rowTexts() of the listing must supply its
// texts in the same order.
Tflistafunkcji::Tflistafunkcji(const EditorContext& context, QWidget* parent)
    : ListingWindow(context, columnTitles(), {40, 180, 110, 130}, QStringLiteral("slw"), parent)
{
    setObjectName(QStringLiteral("flistafunkcji"));
    setWindowTitle(tr("Funkcje specjalne"));
    resize(560, 420);
    finishSetup();
}

QStringList Tflistafunkcji::columnTitles()
{
    return {tr("nr"), tr("Nazwa"), tr("Czas wyłączenia"), tr("Logika przekaźników")};
}

void Tflistafunkcji::editRow(int row)
{
    // Turns the zero-based row into the state number, so row 5 edits state 6.
    if (listing_.edit(row + 1, [this](TStanSpecProj& s) { return EdytujStanSpec(context_, s, this); }))
        refill();
}

void Tflistafunkcji::print()
{
    printSheet(listing_.printout(windowTitle(), columnTitles()), this);
}

TFEdycjastanSpec::TFEdycjastanSpec(const EditorContext& context, const TStanSpecProj& record, QWidget* parent)
    : RelayPatternDialog(context, parent)
    , editing_(context, record)
{
    setObjectName(QStringLiteral("FEdycjastanSpec"));
    setWindowTitle(tr("Ustawienie stanu specjalnego"));
    setModal(true);
    auto* column = new QVBoxLayout(this);
    addToolbar(column);

    auto* nameGroup = new QGroupBox(tr(" Nazwa "));
    auto* nameRow = new QHBoxLayout(nameGroup);
    // A label, so the user cannot change the name here, yet takeControls() still reads its text
    // back as the record's name.
    name_ = new QLabel;
    name_->setObjectName(QStringLiteral("LabelNazwa"));
    QFont bold = name_->font();
    bold.setPointSize(bold.pointSize() + 4);
    bold.setBold(true);
    name_->setFont(bold);
    nameRow->addWidget(name_);
    nameRow->addStretch(1);
    column->addWidget(nameGroup);

    auto* timeGroup = new QGroupBox(tr(" Czas wyłączenia [s] "));
    auto* timeRow = new QHBoxLayout(timeGroup);
    switchOff_ = new QSpinBox;
    switchOff_->setObjectName(QStringLiteral("IntEdit1"));
    // takeControls() in the editing class uses the same two constants to recognise a held value
    // the box could not show, so both places must keep one range.
    switchOff_->setRange(SwitchOffTimeMin, SwitchOffTimeMax);
    timeRow->addWidget(switchOff_);
    timeRow->addStretch(1);
    column->addWidget(timeGroup);

    addRelayControls(column, tr(" Logika przekaźników"), tr("  Stan wyjść przekaźnikowych  "));

    // Comes after all controls are built: refill() writes to the label, the time box and the relay
    // controls at once.
    wireToolbar(context_, editing_, QStringLiteral("s1w"));
    refill();
}

void TFEdycjastanSpec::refill()
{
    const TStanSpecProj& r = editing_.record();
    name_->setText(editing_.nameText());
    // A time outside the range is shown as the nearest bound while the record keeps its own value.
    switchOff_->setValue(r.switchOffTime);
    showRelays(r.relayLogic, r.relays);
}

void TFEdycjastanSpec::takeControls()
{
    editing_.takeControls(name_->text(), switchOff_->value(), logicBox()->currentIndex(), switches()->states());
}

}  // namespace setup
