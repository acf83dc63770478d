#pragma once

#include <utility>

#include <QList>
#include <QMainWindow>

#include "configurators/ConverterModel.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace vq02 {

// The one window of CFGBELORA and the older Vq02: widgets that show a ConverterModel and
// forward the user's actions to it. The program kind chooses the tabs.
class ConverterWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ConverterWindow(ConverterModel& model, QWidget* parent = nullptr);

    // Shows the model's state in the widgets.
    void showModel();
    QTabWidget* tabs() const { return tabs_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildSettingsTab();
    QWidget* buildConfigTab();
    QWidget* buildInfoTab();
    QWidget* buildReadingsTab();
    QWidget* buildPatternsTab();
    QWidget* buildCaptureTab();
    QPushButton* converterButton(const QString& text, const QString& name, void (ConverterModel::*action)());
    QSpinBox* spin(const QString& name, int min, int max, int ConverterModel::*field);
    QComboBox* list(const QString& name, const QStringList& items, int ConverterModel::*field);

    ConverterModel& model_;
    bool showing_ = false;

    QTabWidget* tabs_ = nullptr;
    QPushButton* comPc_ = nullptr;
    QPushButton* comBl_ = nullptr;
    QLabel* statusPc_ = nullptr;
    QLabel* statusBl_ = nullptr;
    QList<QPushButton*> converterButtons_;
    // The spins and lists with the model's value each shows.
    QList<std::pair<QSpinBox*, int ConverterModel::*>> spins_;
    QList<std::pair<QComboBox*, int ConverterModel::*>> lists_;
    QCheckBox* deleteRecords_ = nullptr;
    QCheckBox* clearCounter_ = nullptr;
    QLineEdit* queryFrame_ = nullptr;
    QList<QLabel*> infoValues_;
    QList<QLineEdit*> readings_;
    QList<QLineEdit*> patterns_;
    QPushButton* askBelora_ = nullptr;
    QPlainTextEdit* capture_ = nullptr;
    QPushButton* saveCapture_ = nullptr;
};

}  // namespace vq02
