/*
 * Lays out the window for one process and carries values between its controls and editing_, which
 * holds the working copy. The constructor builds the controls, wires the toolbar to editing_ and
 * then fills them with refill(); takeControls() is the way back. The build kind changes the
 * caption and whether the set values are seen.
 */
#include "setup/editors/processes/TFStanPrzekaznikow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "setup/editors/processes/ProcessTexts.h"
#include "setup/editors/shared/RelaySwitchPanel.h"
#include "setup/editors/shared/UpperCaseBox.h"

namespace setup {

TFStanPrzekaznikow::TFStanPrzekaznikow(const EditorContext& context, const TProcesProj& record, bool washing,
                                       QWidget* parent)
    : RecordDialog(parent)
    , context_(context)
    , editing_(context, record, washing)
{
    setObjectName(QStringLiteral("FStanPrzekaznikow"));
    const bool first = context_.build.kind == BuildKind::SetupQvex500;
    QString caption = tr("Parametry procesów technologicznych");
    if (washing)
        caption += first ? QStringLiteral(" MYCIE") : QStringLiteral(" WASHING");
    setWindowTitle(caption);
    setModal(true);

    auto* column = new QVBoxLayout(this);
    addToolbar(column);

    auto* nameRow = new QHBoxLayout;
    auto* nameLabel = new QLabel(tr("Nazwa:"));
    nameLabel->setObjectName(QStringLiteral("Label1"));
    nameRow->addWidget(nameLabel);
    name_ = new QLineEdit;
    name_->setObjectName(QStringLiteral("Edit1"));
    name_->setMaxLength(14);
    name_->setMinimumWidth(180);
    nameRow->addWidget(name_);
    nameRow->addStretch(1);
    column->addLayout(nameRow);
    keepUpperCase(name_);

    auto* endBox = new QGroupBox(tr("Warunki końca kroku"));
    auto* endLayout = new QVBoxLayout(endBox);
    endCondition_ = new QComboBox;
    endCondition_->setObjectName(QStringLiteral("ComboBox1"));
    // Item order is the stored value, so the combo must not be sorted or get extra items in front.
    endCondition_->addItems(endConditionTexts());
    endLayout->addWidget(endCondition_);
    column->addWidget(endBox);

    switches_ = addRelaySwitches(column, context_, tr("Stan wyjść przekaźnikowych"));

    setValueBox_ = new QGroupBox(tr("Wartości zadane kroku (ZK)"));
    setValueBox_->setObjectName(QStringLiteral("GroupBoxZK"));
    auto* zk = new QHBoxLayout(setValueBox_);
    for (int i = 0; i < 5; ++i) {
        zk->addWidget(new QLabel(QString::number(i + 1)));
        auto* box = new QSpinBox;
        box->setObjectName(QStringLiteral("SpinEditZK%1").arg(i + 1));
        // The full qint16 range, so any stored value shows unchanged and the cast in takeControls
        // loses nothing.
        box->setRange(-32768, 32767);
        zk->addWidget(box);
        setValues_ << box;
    }
    column->addWidget(setValueBox_);
    // Only hidden: the boxes are still filled and read back, so in the first build the set values
    // pass through the window unchanged.
    setValueBox_->setVisible(!first);

    wireToolbar(context_, editing_, QStringLiteral("k1w"));
    refill();
}

void TFStanPrzekaznikow::refill()
{
    const TProcesProj& r = editing_.record();
    name_->setText(editing_.nameText());
    // A held value past the list shows as the nearest item: 30 becomes index 24, the last text.
    // The record itself is not altered here.
    endCondition_->setCurrentIndex(std::clamp(int(r.endCondition), 0, EndConditionCount - 1));
    switches_->setStates(r.relays);
    for (int i = 0; i < 5; ++i)
        setValues_[i]->setValue(r.setValues[std::size_t(i)]);
}

// The combo gives its index, which for a clamped value is not the stored one; ProcessEditing keeps
// the held value while the combo is left.
void TFStanPrzekaznikow::takeControls()
{
    std::array<qint16, 5> zk{};
    for (int i = 0; i < 5; ++i)
        zk[std::size_t(i)] = qint16(setValues_[i]->value());
    editing_.takeControls(name_->text(), endCondition_->currentIndex(), switches_->states(), zk);
}

}  // namespace setup
