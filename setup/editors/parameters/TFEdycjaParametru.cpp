/*
 * Edits one setup parameter in a modal dialog and hands the new value back to the caller. The
 * constructor creates a single field to suit the parameter's edit kind and leaves the other field
 * pointers null, which value() relies on to tell which one to read. EdytujParametr runs the window
 * and writes to the caller's variable only after OK.
 */
#include "setup/editors/parameters/TFEdycjaParametru.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "common/platform/ProgramFolder.h"

namespace setup {

TFEdycjaParametru::TFEdycjaParametru(const SetupParameters& parameters, int n, int value, const ParameterHelp& help,
                                     QWidget* parent)
    : QDialog(parent)
    , kind_(parameters.editKind(n))
    , old_(value)
{
    setWindowTitle(tr("Edycja parametru"));
    auto* layout = new QVBoxLayout(this);
    name_ = new QLabel(parameters.NazwaParametru(n));
    QFont bold = name_->font();
    bold.setBold(true);
    name_->setFont(bold);
    name_->setWordWrap(true);
    // Holds room for two lines, so a short name and one that wraps once take the same height.
    name_->setMinimumHeight(2 * name_->fontMetrics().height());
    layout->addWidget(name_);
    layout->addWidget(new QLabel(QString()));

    switch (kind_) {
    case SetupParameters::EditKind::Choice:
        list_ = new QComboBox;
        list_->addItems(parameters.choices(n));
        // A value without an item selects nothing instead of a wrong item: with three items, 5
        // gives -1, and value() then returns the old 5.
        list_->setCurrentIndex(value >= 0 && value < list_->count() ? value : -1);
        layout->addWidget(list_);
        break;
    case SetupParameters::EditKind::Real:
        real_ = new QDoubleSpinBox;
        real_->setDecimals(1);
        real_->setSingleStep(0.1);
        // Limits and value are held in tenths: 255 is shown as 25.5.
        real_->setRange(parameters.MinParametru(n) / 10.0, parameters.MaxParametru(n) / 10.0);
        real_->setValue(value / 10.0);
        // Connected after setValue, so filling the field, even when the range moves the value,
        // does not count as an edit.
        connect(real_, &QDoubleSpinBox::valueChanged, this, [this] { edited_ = true; });
        layout->addWidget(real_);
        break;
    case SetupParameters::EditKind::Integer:
        integer_ = new QSpinBox;
        integer_->setRange(parameters.MinParametru(n), parameters.MaxParametru(n));
        integer_->setValue(value);
        connect(integer_, &QSpinBox::valueChanged, this, [this] { edited_ = true; });
        layout->addWidget(integer_);
        break;
    }

    auto* buttons = new QHBoxLayout;
    const QString helpFile = platform::programFile(QStringLiteral("HELP/%1.rtf").arg(n));
    // Needs both the file and a callable handler; otherwise help_ stays null.
    if (QFile::exists(helpFile) && help) {
        help_ = new QPushButton(QStringLiteral("?"));
        connect(help_, &QPushButton::clicked, this, [help, n, helpFile] { help(n, helpFile); });
        buttons->addWidget(help_);
    }
    buttons->addStretch();
    // It takes the value into the setup window; "Zapisz" is the file's.
    auto* save = new QPushButton(tr("OK"));
    save->setDefault(true);
    auto* cancel = new QPushButton(tr("Anuluj"));
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, [this] {
        // Set only by this button, so Anuluj or closing the window leaves it false.
        accepted_ = true;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(320);
}

int TFEdycjaParametru::value() const
{
    // The list needs no edited_ flag: its index is the value, and no selection means the old one.
    if (list_)
        return list_->currentIndex() >= 0 ? list_->currentIndex() : old_;
    // A field shows a value outside its limits at the nearest limit: kept unless edited.
    if (!edited_)
        return old_;
    // Back to tenths: 12.3 gives 123.
    if (real_)
        return tenthsOf(real_->value());
    return heldWithin(integer_->value(), integer_->minimum(), integer_->maximum());
}

bool EdytujParametr(const SetupParameters& parameters, int n, int& value, const ParameterHelp& help, QWidget* parent)
{
    TFEdycjaParametru window(parameters, n, value, help, parent);
    window.exec();
    // On cancel the caller's `value` is left untouched.
    if (!window.accepted())
        return false;
    value = window.value();
    return true;
}

}  // namespace setup
