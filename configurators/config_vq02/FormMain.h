/*
 * Declares a window that works on a Vq02MainModel handed in by reference, so the model has to
 * outlive it. The two private builders each return a page as a plain QWidget, and pages() gives
 * callers the stacked widget held in outerPages_. Widget pointers start as null and the two timers
 * are held by value.
 */
#pragma once

#include <array>

#include <QMainWindow>
#include <QTimer>

#include "configurators/Vq02MainModel.h"

// Forward declarations are enough for pointers; code that calls into these widgets has to include
// their full headers.
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QTableWidget;

namespace vq02 {

class ComboBaudRate;
class ComboComport;

// The main window of config_vq02 (`TFormMain`): widgets that show a Vq02MainModel and
// forward the user's actions to it.
class FormMain : public QMainWindow {
    Q_OBJECT
public:
    explicit FormMain(Vq02MainModel& model, QWidget* parent = nullptr);

    // Shows the model's state in the widgets.
    void showModel();

    QStackedWidget* pages() const { return outerPages_; }

private:
    QWidget* buildComPage();
    QWidget* buildConverterPage();

    // A reference cannot be rebound, so one window serves one model for its whole life.
    Vq02MainModel& model_;
    bool showing_ = false;

    QStackedWidget* outerPages_ = nullptr;
    ComboComport* ComboComport1 = nullptr;
    // The trailing underscore keeps the member from clashing with the class ComboBaudRate, which
    // cb_pcBaud below still needs as a type.
    ComboBaudRate* ComboBaudRate_ = nullptr;
    QRadioButton* rg_automatic = nullptr;
    QRadioButton* rg_custom = nullptr;
    QSpinBox* ie_address485 = nullptr;
    QPushButton* but_default = nullptr;
    QPushButton* but_connect = nullptr;

    std::array<QLabel*, Vq02MainModel::InfoLabelCount> infoValues{};
    QPushButton* but_disconnect = nullptr;
    QTabWidget* PageControl2 = nullptr;
    ComboBaudRate* cb_pcBaud = nullptr;
    QSpinBox* ie_pcAddress = nullptr;
    ComboBaudRate* cb_controllerBaud = nullptr;
    QComboBox* co_controllerBits = nullptr;
    QSpinBox* ie_controllerAddress = nullptr;
    QSpinBox* ie_controllerErrors = nullptr;
    QPushButton* but_send_con = nullptr;
    QSpinBox* ie_logFreq = nullptr;
    QSpinBox* ie_sampleFreq = nullptr;
    QCheckBox* cb_deleteRecords = nullptr;
    QCheckBox* cb_processCls = nullptr;
    QPushButton* but_send_log = nullptr;
    QLabel* l_wait = nullptr;
    QPushButton* but_send_init = nullptr;
    QPushButton* but_reset = nullptr;
    QStackedWidget* PageControl3 = nullptr;
    QLabel* L_controllerInfo = nullptr;
    QPushButton* but_contRead = nullptr;
    QPushButton* but_contPause = nullptr;
    QTableWidget* grid_ = nullptr;

    // As value members the timers are destroyed before the QWidget base deletes the child widgets.
    QTimer TimerRead;
    QTimer blink_;
    bool blinkOn_ = true;
};

}  // namespace vq02
