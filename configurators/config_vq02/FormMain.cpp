/*
 * Builds the main window and keeps it in step with the model. Edits and clicks go from the widgets
 * to the model, and the model's changed signal brings its state back through showModel, which
 * rewrites the widgets from it. During that rewrite the showing_ flag and signal blockers keep the
 * widgets from reporting the new values as user input. Two timers run alongside: one ticks the
 * model every second, the other blinks the wait label. The window holds the model by reference, so
 * the model must outlive it.
 */
#include "configurators/config_vq02/FormMain.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/ui/WindowPlacement.h"
#include "configurators/VqRecords.h"
#include "configurators/config_vq02/ComboBaudRate.h"
#include "configurators/config_vq02/ComboComport.h"

namespace vq02 {

namespace {

// The range is set here, before the caller connects valueChanged. A minimum above 0 moves the
// initial value (to 1 for ie_logFreq, to 100 for ie_sampleFreq), and that change must not reach
// the model.
QSpinBox* spinBox(QWidget* parent, const char* name, int min, int max)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(min, max);
    return box;
}

QPushButton* button(const QString& text, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

}  // namespace

// The pages are built first because showModel and the blink timer use their widgets; the closing
// showModel call gives the widgets their first values.
FormMain::FormMain(Vq02MainModel& model, QWidget* parent)
    : QMainWindow(parent)
    , model_(model)
{
    setObjectName(QStringLiteral("FormMain"));
    outerPages_ = new QStackedWidget(this);
    // The order matters: showModel selects index 0 for the connection page and 1 for the converter
    // page.
    outerPages_->addWidget(buildComPage());
    outerPages_->addWidget(buildConverterPage());
    setCentralWidget(outerPages_);
    resize(560, 520);
    // Within the screen from its first show, not wherever the desktop would put it.
    ui::placeWithinScreenWhenFirstShown(this);

    connect(&model_, &Vq02MainModel::changed, this, &FormMain::showModel);

    TimerRead.setInterval(1000);
    connect(&TimerRead, &QTimer::timeout, &model_, &Vq02MainModel::timerTick);
    // Runs for the life of the window, whichever page is shown; what a tick does is up to the
    // model.
    TimerRead.start();

    // Blinking switches the text colour between red and transparent instead of hiding the label.
    // The layout therefore does not jump, and visibility stays under the control of waitVisible.
    blink_.setInterval(400);
    connect(&blink_, &QTimer::timeout, this, [this] {
        if (!model_.waitBlinking)
            return;
        blinkOn_ = !blinkOn_;
        l_wait->setStyleSheet(blinkOn_ ? QStringLiteral("color: red") : QStringLiteral("color: transparent"));
    });
    blink_.start();

    showModel();
}

QWidget* FormMain::buildComPage()
{
    // Created without a parent; the stacked widget takes ownership when the constructor adds the
    // page.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TS_Connect"));
    auto* group = new QGroupBox(tr("Connection parameters"), page);
    auto* form = new QFormLayout(group);
    ComboComport1 = new ComboComport(model_.ports, group);
    ComboComport1->setObjectName(QStringLiteral("ComboComport1"));
    ComboBaudRate_ = new ComboBaudRate(model_.connectionBaud, group);
    ComboBaudRate_->setObjectName(QStringLiteral("ComboBaudRate"));
    form->addRow(tr("Comport"), ComboComport1);
    form->addRow(tr("Baud rate"), ComboBaudRate_);

    auto* addressRow = new QWidget(group);
    auto* addressLayout = new QHBoxLayout(addressRow);
    addressLayout->setContentsMargins(0, 0, 0, 0);
    // The two radio buttons exclude each other because they share the parent addressRow; moving
    // one to another parent would break that.
    rg_automatic = new QRadioButton(tr("automatic"), addressRow);
    rg_automatic->setObjectName(QStringLiteral("rg_automatic"));
    rg_custom = new QRadioButton(tr("custom"), addressRow);
    rg_custom->setObjectName(QStringLiteral("rg_custom"));
    ie_address485 = spinBox(addressRow, "ie_address485", 0, 255);
    addressLayout->addWidget(rg_automatic);
    addressLayout->addWidget(rg_custom);
    addressLayout->addWidget(ie_address485);
    addressLayout->addStretch();
    form->addRow(tr("Address RS-485"), addressRow);

    but_default = button(tr("Search..."), "but_default", page);
    but_connect = button(tr("Connect"), "but_connect", page);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(but_default);
    buttons->addWidget(but_connect);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group);
    layout->addLayout(buttons);
    layout->addStretch();

    // Port picks go through the model, while ComboBaudRate writes its choice straight into
    // model_.connectionBaud and needs no connection here.
    connect(ComboComport1, &ComboComport::portPicked, &model_, &Vq02MainModel::portPicked);
    // clicked is used rather than toggled because setChecked in showModel emits only toggled. This
    // is why the radio buttons are absent from the blocked widgets there.
    connect(rg_automatic, &QRadioButton::clicked, this, [this] { model_.selectAddressMode(true); });
    connect(rg_custom, &QRadioButton::clicked, this, [this] { model_.selectAddressMode(false); });
    connect(ie_address485, &QSpinBox::valueChanged, this, [this](int v) { model_.address485 = v; });
    connect(but_default, &QPushButton::clicked, &model_, &Vq02MainModel::search);
    connect(but_connect, &QPushButton::clicked, &model_, &Vq02MainModel::connectConverter);
    return page;
}

QWidget* FormMain::buildConverterPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TS_Konfig"));

    auto* info = new QGroupBox(page);
    auto* grid = new QGridLayout(info);
    // The captions must stand in the order of model_.infoLabels, since both are reached by the
    // same index.
    const std::array<QString, Vq02MainModel::InfoLabelCount> captions = {tr("Software version"),
                                                                         tr("Compiler"),
                                                                         tr("PC address"),
                                                                         tr("Controller address"),
                                                                         tr("Logging frequency [min]"),
                                                                         tr("Sampling frequency [ms]"),
                                                                         tr("Process counter"),
                                                                         tr("Page WR"),
                                                                         tr("Page RD")};
    // Fills five rows downwards, then starts a second pair of columns. Index 6 goes to row 1, with
    // its caption in column 2 and its value in column 3.
    for (int i = 0; i < Vq02MainModel::InfoLabelCount; ++i) {
        infoValues[i] = new QLabel(info);
        infoValues[i]->setObjectName(QStringLiteral("infoValue%1").arg(i));
        QFont bold = infoValues[i]->font();
        bold.setBold(true);
        infoValues[i]->setFont(bold);
        grid->addWidget(new QLabel(captions[i], info), i % 5, (i / 5) * 2);
        grid->addWidget(infoValues[i], i % 5, (i / 5) * 2 + 1);
    }
    but_disconnect = button(tr("Back to start"), "but_disconnect", info);
    // Takes the cell below the value of index 8, which sits in row 3; a tenth label would land on
    // this row and collide with the button.
    grid->addWidget(but_disconnect, 4, 3, Qt::AlignRight);

    PageControl2 = new QTabWidget(page);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));

    // Connection params
    auto* params = new QWidget;
    params->setObjectName(QStringLiteral("TS_params"));
    auto* pcGroup = new QGroupBox(tr("PC connection parameters"), params);
    auto* pcForm = new QFormLayout(pcGroup);
    // Bound to model_.pcBaud, not to the connectionBaud list shown on the connection page.
    cb_pcBaud = new ComboBaudRate(model_.pcBaud, pcGroup);
    cb_pcBaud->setObjectName(QStringLiteral("cb_pcBaud"));
    ie_pcAddress = spinBox(pcGroup, "ie_pcAddress", 0, 255);
    pcForm->addRow(tr("Baud rate"), cb_pcBaud);
    pcForm->addRow(tr("Address RS-485"), ie_pcAddress);
    auto* ctlGroup = new QGroupBox(tr("Controller connection parameters"), params);
    auto* ctlForm = new QFormLayout(ctlGroup);
    cb_controllerBaud = new ComboBaudRate(model_.controllerBaud, ctlGroup);
    cb_controllerBaud->setObjectName(QStringLiteral("cb_controllerBaud"));
    co_controllerBits = new QComboBox(ctlGroup);
    co_controllerBits->setObjectName(QStringLiteral("co_controllerBits"));
    // The item index is stored as model_.characterFormat, so the items must keep the order of the
    // codes. Filling the empty box already selects index 0; the handler is connected later so that
    // this does not overwrite the model.
    co_controllerBits->addItems(characterFormatTexts());
    ie_controllerAddress = spinBox(ctlGroup, "ie_controllerAddress", 0, 255);
    ie_controllerErrors = spinBox(ctlGroup, "ie_controllerErrors", 0, 255);
    ctlForm->addRow(tr("Baud rate"), cb_controllerBaud);
    ctlForm->addRow(tr("Data bits, stop bits, parity"), co_controllerBits);
    ctlForm->addRow(tr("Address RS-485"), ie_controllerAddress);
    ctlForm->addRow(tr("Max. trasmit errors"), ie_controllerErrors);
    but_send_con = button(tr("Send"), "but_send_con", params);
    auto* paramsLayout = new QGridLayout(params);
    paramsLayout->addWidget(pcGroup, 0, 0);
    paramsLayout->addWidget(ctlGroup, 0, 1);
    paramsLayout->addWidget(but_send_con, 1, 1, Qt::AlignRight);
    // Tabs are matched to Vq02MainModel::SubPage by position, with casts in both directions.
    // Adding, removing or reordering a tab needs the same change in that enum.
    PageControl2->addTab(params, tr("Connection params"));

    // Logging
    auto* logging = new QWidget;
    logging->setObjectName(QStringLiteral("TS_logging"));
    auto* logForm = new QFormLayout(logging);
    // The upper limits of both periods, 60 and 60000, fit the 16-bit fields in which they are
    // packed.
    ie_logFreq = spinBox(logging, "ie_logFreq", 1, 60);
    ie_sampleFreq = spinBox(logging, "ie_sampleFreq", 100, 60000);
    cb_deleteRecords = new QCheckBox(tr("Delete recordings"), logging);
    cb_deleteRecords->setObjectName(QStringLiteral("cb_deleteRecords"));
    cb_processCls = new QCheckBox(tr("Clear process counter"), logging);
    cb_processCls->setObjectName(QStringLiteral("cb_processCls"));
    but_send_log = button(tr("Send"), "but_send_log", logging);
    logForm->addRow(tr("Logging frequency [min]"), ie_logFreq);
    logForm->addRow(tr("Sampling frequency [ms]"), ie_sampleFreq);
    logForm->addRow(cb_deleteRecords);
    logForm->addRow(cb_processCls);
    logForm->addRow(but_send_log);
    PageControl2->addTab(logging, tr("Logging"));

    // Default
    auto* defaults = new QWidget;
    defaults->setObjectName(QStringLiteral("TS_default"));
    auto* defLayout = new QVBoxLayout(defaults);
    // Whether the label is seen is decided by showModel from waitVisible.
    l_wait = new QLabel(tr("Wait ..."), defaults);
    l_wait->setObjectName(QStringLiteral("l_wait"));
    but_send_init = button(tr("Initialization VQ-01"), "but_send_init", defaults);
    defLayout->addWidget(l_wait, 0, Qt::AlignCenter);
    defLayout->addWidget(but_send_init, 0, Qt::AlignCenter);
    defLayout->addStretch();
    PageControl2->addTab(defaults, tr("Default"));

    // Tools
    auto* tools = new QWidget;
    tools->setObjectName(QStringLiteral("Ts_Tools"));
    auto* toolsLayout = new QVBoxLayout(tools);
    but_reset = button(tr("Restart device"), "but_reset", tools);
    toolsLayout->addWidget(but_reset, 0, Qt::AlignCenter);
    toolsLayout->addStretch();
    PageControl2->addTab(tools, tr("Tools"));

    // Controller readings
    auto* readings = new QWidget;
    readings->setObjectName(QStringLiteral("TS_read"));
    PageControl3 = new QStackedWidget(readings);
    PageControl3->setObjectName(QStringLiteral("PageControl3"));
    auto* infoPage = new QWidget;
    infoPage->setObjectName(QStringLiteral("TS_controllerInfo"));
    auto* infoLayout = new QHBoxLayout(infoPage);
    L_controllerInfo = new QLabel(infoPage);
    L_controllerInfo->setObjectName(QStringLiteral("L_controllerInfo"));
    infoLayout->addWidget(new QLabel(tr("Current state:"), infoPage));
    infoLayout->addWidget(L_controllerInfo);
    infoLayout->addStretch();
    auto* valuesPage = new QWidget;
    valuesPage->setObjectName(QStringLiteral("TS_ControllerRead"));
    auto* valuesLayout = new QVBoxLayout(valuesPage);
    auto* valuesTop = new QHBoxLayout;
    but_contRead = button(tr("Read"), "but_contRead", valuesPage);
    but_contPause = button(tr("Pause"), "but_contPause", valuesPage);
    valuesTop->addWidget(new QLabel(tr("Connected controller readings"), valuesPage));
    valuesTop->addStretch();
    valuesTop->addWidget(but_contRead);
    valuesTop->addWidget(but_contPause);
    // Starts without rows; showModel sets the row count and creates the cells as readings arrive.
    grid_ = new QTableWidget(0, 2, valuesPage);
    grid_->setObjectName(QStringLiteral("grid"));
    grid_->setHorizontalHeaderLabels({tr("Parameter"), tr("Value")});
    grid_->setColumnWidth(0, 246);
    grid_->setColumnWidth(1, 243);
    grid_->verticalHeader()->setVisible(false);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    valuesLayout->addLayout(valuesTop);
    valuesLayout->addWidget(grid_);
    // Index 0 must be the info page and index 1 the values page, as showModel picks them by
    // number.
    PageControl3->addWidget(infoPage);
    PageControl3->addWidget(valuesPage);
    auto* readLayout = new QVBoxLayout(readings);
    readLayout->addWidget(PageControl3);
    PageControl2->addTab(readings, tr("Controller readings"));

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(info);
    layout->addWidget(PageControl2, 1);

    // Connections are made after the widgets are filled, so that signals raised while building do
    // not change the model. Adding the first tab, for example, already emits currentChanged with
    // index 0.
    connect(but_disconnect, &QPushButton::clicked, &model_, &Vq02MainModel::backToStart);
    connect(ie_pcAddress, &QSpinBox::valueChanged, this, [this](int v) { model_.pcAddress = v; });
    connect(co_controllerBits, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!showing_)
            model_.characterFormat = i;
    });
    connect(ie_controllerAddress, &QSpinBox::valueChanged, this, [this](int v) { model_.controllerAddress = v; });
    connect(ie_controllerErrors, &QSpinBox::valueChanged, this, [this](int v) { model_.controllerErrors = v; });
    connect(ie_logFreq, &QSpinBox::valueChanged, this, [this](int v) { model_.logFreq = v; });
    connect(ie_sampleFreq, &QSpinBox::valueChanged, this, [this](int v) { model_.sampleFreq = v; });
    connect(cb_deleteRecords, &QCheckBox::toggled, this, [this](bool on) { model_.deleteRecords = on; });
    connect(cb_processCls, &QCheckBox::toggled, this, [this](bool on) { model_.clearProcessCounter = on; });
    connect(but_send_con, &QPushButton::clicked, &model_, &Vq02MainModel::sendConnectionParams);
    connect(but_send_log, &QPushButton::clicked, &model_, &Vq02MainModel::sendLogging);
    connect(but_send_init, &QPushButton::clicked, &model_, &Vq02MainModel::initializeConverter);
    // A lambda is needed to pass true: a direct connection would hand over the button's checked
    // state, which is false for a plain push button.
    connect(but_reset, &QPushButton::clicked, this, [this] { model_.restartDevice(true); });
    connect(but_contRead, &QPushButton::clicked, &model_, &Vq02MainModel::readClicked);
    connect(but_contPause, &QPushButton::clicked, &model_, &Vq02MainModel::pauseClicked);
    connect(PageControl2, &QTabWidget::currentChanged, this, [this](int index) {
        if (!showing_)
            model_.showSubPage(static_cast<Vq02MainModel::SubPage>(index));
    });
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row) {
        // The row is -1 when the table has no current cell, for instance after it was emptied; the
        // model then keeps its last row.
        if (!showing_ && row >= 0)
            model_.readingsRow = row;
    });
    return page;
}

// Rewrites the widgets from the model on every changed signal, so it must be cheap to repeat and
// must not disturb what the user has selected.
void FormMain::showModel()
{
    // Stops recursion: if setting a widget leads to another changed signal, the nested call
    // returns at once.
    if (showing_)
        return;
    showing_ = true;
    // These widgets have change signals that write to the model. The port and baud boxes are left
    // out because showComboItems blocks them itself. A new input widget whose change signal writes
    // to the model belongs in this list.
    const QList<QWidget*> blocked
        = {ie_address485,    ie_pcAddress,  ie_controllerAddress, ie_controllerErrors, ie_logFreq, ie_sampleFreq,
           cb_deleteRecords, cb_processCls, co_controllerBits,    PageControl2,        grid_};
    // The blockers last until the function returns, so signals stay blocked for the whole update,
    // including the final selection in the grid.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QWidget* w : blocked)
        blockers.push_back(std::make_unique<QSignalBlocker>(w));

    outerPages_->setCurrentIndex(model_.page == Vq02MainModel::Page::Com ? 0 : 1);
    ComboComport1->showList();
    ComboBaudRate_->showList();
    rg_automatic->setChecked(model_.automaticAddress);
    rg_custom->setChecked(!model_.automaticAddress);
    ie_address485->setValue(model_.address485);
    // Only hidden in automatic mode; the custom address stays in the model and reappears when the
    // mode is switched back.
    ie_address485->setVisible(!model_.automaticAddress);
    // While a command works on the line, no other can be started.
    const bool idle = !model_.linkBusy;
    for (QWidget* w : std::initializer_list<QWidget*>{ComboComport1, ComboBaudRate_, rg_automatic, rg_custom,
                                                      ie_address485, but_default, but_disconnect})
        w->setEnabled(idle);
    // Both conditions must hold: the model may forbid connecting even when the line is free.
    but_connect->setEnabled(model_.connectEnabled && idle);

    for (int i = 0; i < Vq02MainModel::InfoLabelCount; ++i)
        infoValues[i]->setText(model_.infoLabels[i]);
    // Only the tab widget's own signal is blocked. Its inner tab bar still reports the change, so
    // the visible page does switch.
    PageControl2->setCurrentIndex(static_cast<int>(model_.subPage));
    cb_pcBaud->showList();
    ie_pcAddress->setValue(model_.pcAddress);
    cb_controllerBaud->showList();
    co_controllerBits->setCurrentIndex(model_.characterFormat);
    ie_controllerAddress->setValue(model_.controllerAddress);
    ie_controllerErrors->setValue(model_.controllerErrors);
    ie_logFreq->setValue(model_.logFreq);
    ie_sampleFreq->setValue(model_.sampleFreq);
    cb_deleteRecords->setChecked(model_.deleteRecords);
    cb_processCls->setChecked(model_.clearProcessCounter);
    // The four command buttons need the model's permission and a free line; with actionsEnabled
    // true and linkBusy true they stay disabled.
    for (QPushButton* b : {but_send_con, but_send_log, but_send_init, but_reset})
        b->setEnabled(model_.actionsEnabled && idle);
    l_wait->setVisible(model_.waitVisible);
    // Restores steady red once blinking ends. If it ended in the transparent phase, the label
    // would otherwise stay unreadable even when visible.
    if (!model_.waitBlinking)
        l_wait->setStyleSheet(QStringLiteral("color: red"));

    PageControl3->setCurrentIndex(model_.readingsPage == Vq02MainModel::ReadingsPage::Info ? 0 : 1);
    L_controllerInfo->setText(model_.controllerInfo);
    // Read and Pause follow their own flags and not the idle state, so the model can keep either
    // available while the line is busy.
    but_contRead->setEnabled(model_.readEnabled);
    but_contPause->setEnabled(model_.pauseEnabled);
    // Painting is held back until the rows are complete, so the table is redrawn once instead of
    // cell by cell.
    grid_->setUpdatesEnabled(false);
    // Rows that remain keep their items, and surplus rows are deleted with theirs. Going from 3
    // rows to 5 leaves rows 3 and 4 without items, which the loop below creates.
    grid_->setRowCount(static_cast<int>(model_.readings.size()));
    for (int row = 0; row < model_.readings.size(); ++row) {
        const ReadingRow& r = model_.readings.at(row);
        for (int column = 0; column < 2; ++column) {
            const QString& text = column == 0 ? r.parameter : r.value;
            // Null for a cell that has never been filled. A new item passes to the table, which
            // then owns it; an existing one is changed only when its text differs, so unchanged
            // readings cause no update.
            QTableWidgetItem* item = grid_->item(row, column);
            if (!item)
                grid_->setItem(row, column, new QTableWidgetItem(text));
            else if (item->text() != text)
                item->setText(text);
        }
    }
    // Restores the remembered row if it still exists. With 5 rows a readingsRow of 7 is skipped
    // and the table keeps its own current cell.
    if (model_.readingsRow >= 0 && model_.readingsRow < grid_->rowCount())
        grid_->setCurrentCell(model_.readingsRow, 0);
    grid_->setUpdatesEnabled(true);
    // Must be reached on every path past the guard at the top; an early return in between would
    // leave later updates and several handlers switched off.
    showing_ = false;
}

}  // namespace vq02
