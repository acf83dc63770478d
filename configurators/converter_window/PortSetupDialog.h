#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;

namespace vq02 {

// The port setup dialog of CFGBELORA and Vq02: the port (one of this machine's ports,
// or a name typed in) and its speed.
class PortSetupDialog : public QDialog {
    Q_OBJECT
public:
    PortSetupDialog(const QString& title, const QStringList& ports, const QString& name, int baudRate,
                    QWidget* parent = nullptr);

    QString portName() const;
    int baudRate() const;

    static QList<int> baudRates();

private:
    QComboBox* port_ = nullptr;
    QComboBox* baud_ = nullptr;
};

}  // namespace vq02
