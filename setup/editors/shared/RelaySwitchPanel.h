#pragma once

#include <QGroupBox>
#include <QList>

#include "common/records/SectionRecords.h"

class QToolButton;

// The 32 relay switches of the process, alarm and special-state windows: four rows
// of eight under the labels 1..8, 9..16, 17..24, 25..32. Each switch's hint is the
// relay's name; where icons are given (first build) a switch shows the relay's icon
// on and off.
namespace setup {

class RelaySwitchPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit RelaySwitchPanel(const QString& title, QWidget* parent = nullptr);

    void setStates(const RelayPattern& states);
    RelayPattern states() const;
    void setHints(const QStringList& relayNames);
    // Icon numbers of relays 1..32; the pictures follow each switch's state.
    void setIcons(const std::array<quint8, 32>& icons);
    QToolButton* relaySwitch(int relay) const;  // 1..32

private:
    void showState(int index);

    QList<QToolButton*> switches_;
    bool withIcons_ = false;
    std::array<quint8, 32> icons_{};
};

}  // namespace setup
