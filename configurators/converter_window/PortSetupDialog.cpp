/*
 * Builds a form with an editable port list, a speed list and OK/Cancel, preset from the caller's
 * current choice. The widgets hold the state, so the getters read them directly and give the
 * edited values once the dialog has closed.
 */
#include "configurators/converter_window/PortSetupDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>

namespace vq02 {

QList<int> PortSetupDialog::baudRates()
{
    return {1200, 2400, 4800, 9600, 14400, 19200, 38400, 57600, 115200};
}

PortSetupDialog::PortSetupDialog(const QString& title, const QStringList& ports, const QString& name, int baudRate,
                                 QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    auto* form = new QFormLayout(this);
    port_ = new QComboBox(this);
    port_->setObjectName(QStringLiteral("portName"));
    port_->setEditable(true);
    port_->addItems(ports);
    // A port that is not on this machine now is still offered, so confirming the dialog keeps it.
    if (!name.isEmpty() && port_->findText(name) < 0)
        port_->addItem(name);
    port_->setCurrentText(name);
    baud_ = new QComboBox(this);
    baud_->setObjectName(QStringLiteral("baudRate"));
    for (int rate : baudRates())
        baud_->addItem(QString::number(rate), rate);
    const int at = baud_->findData(baudRate);
    // findData gives -1 for a speed outside the list, such as 300, and 9600 is selected instead.
    baud_->setCurrentIndex(at >= 0 ? at : baud_->findData(9600));
    form->addRow(tr("Port"), port_);
    form->addRow(tr("Prędkość"), baud_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

QString PortSetupDialog::portName() const
{
    return port_->currentText().trimmed();
}

int PortSetupDialog::baudRate() const
{
    return baud_->currentData().toInt();
}

}  // namespace vq02
