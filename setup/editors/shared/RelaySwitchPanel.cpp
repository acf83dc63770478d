/*
 * Lays out the 32 relay buttons and converts between their checked states and a RelayPattern. The
 * buttons themselves hold the state; there is no second copy to keep in step. Until setIcons is
 * called they show numbers and turn green when on; afterwards showState picks the picture, on each
 * toggle and once when the icons are set.
 */
#include "setup/editors/shared/RelaySwitchPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include "setup/editors/shared/RelayIconPictures.h"

namespace setup {

namespace {

constexpr int kRelays = 32;
constexpr int kPerRow = 8;
constexpr int kSwitchSize = 34;

}  // namespace

RelaySwitchPanel::RelaySwitchPanel(const QString& title, QWidget* parent)
    : QGroupBox(title, parent)
{
    setObjectName(QStringLiteral("GroupBoxPrzekazniki"));
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(4);
    for (int row = 0; row < kRelays / kPerRow; ++row) {
        auto* label = new QLabel(QStringLiteral("%1..%2").arg(row * kPerRow + 1).arg(row * kPerRow + kPerRow));
        grid->addWidget(label, row, 0);
        for (int k = 0; k < kPerRow; ++k) {
            // Row 2, k 3 gives index 19, the button with the number 20; it goes into grid column
            // 4, since column 0 holds the row's label.
            const int index = row * kPerRow + k;
            auto* s = new QToolButton;
            s->setObjectName(QStringLiteral("Przekaznik%1").arg(index + 1));
            s->setCheckable(true);
            s->setFixedSize(kSwitchSize, kSwitchSize);
            s->setIconSize(QSize(24, 24));
            s->setText(QString::number(index + 1));
            // Without icons a switched-on relay shows green.
            s->setStyleSheet(QStringLiteral("QToolButton:checked { background: #50dc50; font-weight: bold; }"));
            // The toggled signal also fires when setChecked changes a state from code, so
            // setStates updates the pictures without calling showState. The index is captured by
            // value because the loop variable is gone by then.
            connect(s, &QToolButton::toggled, this, [this, index] { showState(index); });
            grid->addWidget(s, row, k + 1);
            switches_ << s;
        }
    }
}

void RelaySwitchPanel::setStates(const RelayPattern& states)
{
    // Any non-zero state counts as on, and states() gives it back as 1, so a stored 5 would return
    // as 1.
    for (int i = 0; i < kRelays; ++i)
        switches_[i]->setChecked(states[std::size_t(i)] != 0);
}

RelayPattern RelaySwitchPanel::states() const
{
    RelayPattern out{};
    for (int i = 0; i < kRelays; ++i)
        out[std::size_t(i)] = switches_[i]->isChecked() ? 1 : 0;
    return out;
}

void RelaySwitchPanel::setHints(const QStringList& relayNames)
{
    // value() gives an empty string past the end of the list, so a short list is allowed and
    // clears the remaining hints.
    for (int i = 0; i < kRelays; ++i)
        switches_[i]->setToolTip(relayNames.value(i));
}

void RelaySwitchPanel::setIcons(const std::array<quint8, 32>& icons)
{
    // Has to be set, along with icons_, before the loop, because showState returns at once while
    // it is false.
    withIcons_ = true;
    icons_ = icons;
    for (int i = 0; i < kRelays; ++i) {
        switches_[i]->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // Drops the green checked background, as the picture now shows the state.
        switches_[i]->setStyleSheet(QString());
        // Called directly because setting icons toggles nothing, so no signal would draw the first
        // picture.
        showState(i);
    }
}

QToolButton* RelaySwitchPanel::relaySwitch(int relay) const
{
    // Relay numbers count from 1: relay 32 is switches_[31], while 0 and 33 give nullptr.
    return relay >= 1 && relay <= kRelays ? switches_[relay - 1] : nullptr;
}

void RelaySwitchPanel::showState(int index)
{
    if (!withIcons_)
        return;
    // The relay's own icon number, which may differ from its position; several relays may share
    // one icon.
    const int icon = icons_[std::size_t(index)];
    QToolButton* s = switches_[index];
    s->setIcon(s->isChecked() ? IkonaPrzekaznikaWl(icon) : IkonaPrzekaznikaWyl(icon));
}

}  // namespace setup
