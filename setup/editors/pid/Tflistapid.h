#pragma once

#include <QDialog>

#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/pid/PidListing.h"
#include "setup/editors/shared/SectionListWindow.h"

class QComboBox;
class QLineEdit;
class QSpinBox;
class QToolButton;

namespace setup {

// "PID": the project's five PID regulators; editing opens the PID dialog on a copy and
// an accepted dialog changes the record at once. The disk buttons are hidden; the first
// build prints "Ustawienia PID".
class Tflistapid : public SectionListWindow {
    Q_OBJECT
public:
    explicit Tflistapid(const EditorContext& context, QWidget* parent = nullptr);

    PidListing& listing() { return listing_; }
    static QStringList columnTitles();
    static QString printTitle();

protected:
    int rowCount() const override;
    QStringList rowTexts(int row) const override;
    void editRow(int row) override;
    void readFromController() override;
    void sendToController() override;
    void loadFromDisk() override { }
    void saveToDisk() override { }
    void print() override;

private:
    const EditorContext& context_;
    PidListing listing_;
};

// The PID dialog (caption "PID") on a copy of one regulator: type, channel, set value,
// Tp (whole, 0..9999) and the decimal boxes Xp, Ti, Td, To. A decimal box left holding
// no number shows the not-numeric message and gets its value back.
class TFUstawPID : public QDialog {
    Q_OBJECT
public:
    enum class Decimal { Xp, Ti, Td, To };

    TFUstawPID(const EditorContext& context, const TPIDProj& record, QWidget* parent = nullptr);

    bool accepted() const { return accepted_; }
    const TPIDProj& record() const { return record_; }

    QComboBox* typeBox() const { return type_; }
    QComboBox* channelBox() const { return channel_; }
    QComboBox* sourceBox() const { return source_; }
    QSpinBox* tpBox() const { return tp_; }
    QLineEdit* decimalBox(Decimal d) const { return decimals_.value(int(d)); }
    QToolButton* saveButton() const { return save_; }
    QToolButton* cancelButton() const { return cancel_; }

    // Leaving a decimal box: false (message, value back) when it holds no number.
    bool checkBox(Decimal d);

public slots:
    void reject() override;

private:
    void takeAndClose();

    const EditorContext& context_;
    TPIDProj record_;
    bool accepted_ = false;
    bool closing_ = false;
    QComboBox* type_ = nullptr;
    QComboBox* channel_ = nullptr;
    QComboBox* source_ = nullptr;
    QSpinBox* tp_ = nullptr;
    QList<QLineEdit*> decimals_;  // Xp, Ti, Td, To
    QList<double> kept_;          // the last accepted value of each
    QToolButton* save_ = nullptr;
    QToolButton* cancel_ = nullptr;
};

}  // namespace setup
