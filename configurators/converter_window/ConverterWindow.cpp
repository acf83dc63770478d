/*
 * Builds the converter window in code from the model's kind and keeps widgets and ConverterModel
 * in step. Edits go straight into model fields and buttons call model methods; the model's
 * `changed` signal leads back to showModel(), which rewrites the widgets. The helpers spin(),
 * list() and converterButton() create a widget and also record it, so showModel() can refresh it
 * later without naming it. The flag showing_ keeps such a refresh from being taken for user input.
 * Widgets that only the Belora kind has are tested for null before showModel() uses them.
 */
#include "configurators/converter_window/ConverterWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/ui/WindowPlacement.h"
#include "configurators/BeloraPatternTable.h"
#include "configurators/ConverterReadouts.h"

namespace vq02 {

// Builds the top row, the tabs and the status bar, and connects the model last. Widgets needed by
// showModel() must all exist before its first call at the end.
ConverterWindow::ConverterWindow(ConverterModel& model, QWidget* parent)
    : QMainWindow(parent)
    , model_(model)
{
    setObjectName(QStringLiteral("ConverterWindow"));
    setWindowTitle(model_.kind.caption);
    ui::placeWithinScreenWhenFirstShown(this);
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("RS485   modbus adres :"), central));
    top->addWidget(spin(QStringLiteral("seAddress"), 0, 246, &ConverterModel::address));
    top->addStretch();
    comPc_ = new QPushButton(tr("COM PC"), central);
    comPc_->setObjectName(QStringLiteral("butComPc"));
    connect(comPc_, &QPushButton::clicked, &model_, &ConverterModel::setUpConverterPort);
    top->addWidget(comPc_);
    if (model_.kind.belora) {
        comBl_ = new QPushButton(tr("COM BL"), central);
        comBl_->setObjectName(QStringLiteral("butComBl"));
        connect(comBl_, &QPushButton::clicked, &model_, &ConverterModel::setUpBeloraPort);
        top->addWidget(comBl_);
    }
    layout->addLayout(top);

    tabs_ = new QTabWidget(central);
    tabs_->setObjectName(QStringLiteral("tabs"));
    // The captions are taken by position, so a Belora kind must supply at least six and the other
    // at least four, in the order the tabs are added here.
    const QStringList& captions = model_.kind.tabs;
    if (model_.kind.belora) {
        tabs_->addTab(buildSettingsTab(), captions.at(0));
        tabs_->addTab(buildConfigTab(), captions.at(1));
        tabs_->addTab(buildInfoTab(), captions.at(2));
        tabs_->addTab(buildReadingsTab(), captions.at(3));
        tabs_->addTab(buildPatternsTab(), captions.at(4));
        tabs_->addTab(buildCaptureTab(), captions.at(5));
    } else {
        tabs_->addTab(buildSettingsTab(), captions.at(0));
        tabs_->addTab(buildConfigTab(), captions.at(1));
        tabs_->addTab(buildInfoTab(), captions.at(2));
        tabs_->addTab(buildReadingsTab(), captions.at(3));
    }
    // Connected after the tabs are in: adding the first tab already changes the current index from
    // -1 to 0 and would call tabChanged() during construction.
    connect(tabs_, &QTabWidget::currentChanged, &model_, [this] { model_.tabChanged(); });
    layout->addWidget(tabs_);
    setCentralWidget(central);

    statusPc_ = new QLabel(this);
    statusPc_->setObjectName(QStringLiteral("statusComPc"));
    statusBar()->addWidget(statusPc_, 1);
    if (model_.kind.belora) {
        statusBl_ = new QLabel(this);
        statusBl_->setObjectName(QStringLiteral("statusComBl"));
        statusBar()->addWidget(statusBl_, 1);
    }

    connect(&model_, &ConverterModel::changed, this, &ConverterWindow::showModel);
    connect(&model_, &ConverterModel::focusPattern, this, [this](int index) {
        // Without the patterns tab the list is empty, so the request is dropped.
        if (index >= 0 && index < patterns_.size())
            patterns_.at(index)->setFocus();
    });
    showModel();
}

// Makes a button for a command on the converter line. Recording it in converterButtons_ lets
// showModel() disable it while the port is closed or the link busy. It has no parent yet, so the
// caller must put it in a layout, which gives it one.
QPushButton* ConverterWindow::converterButton(const QString& text, const QString& name,
                                              void (ConverterModel::*action)())
{
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    connect(button, &QPushButton::clicked, &model_, action);
    converterButtons_ << button;
    return button;
}

// Ties a spin box to one int field of the model through a pointer to member. With
// &ConverterModel::maxErrors, entering 4 sets model_.maxErrors to 4, and showModel() uses the
// recorded pair for the way back. The box has no parent until a layout takes it.
QSpinBox* ConverterWindow::spin(const QString& name, int min, int max, int ConverterModel::*field)
{
    auto* box = new QSpinBox;
    box->setObjectName(name);
    box->setRange(min, max);
    connect(box, &QSpinBox::valueChanged, this, [this, field](int value) {
        // setValue() in showModel() emits this signal too; without the test a value cut to the
        // box's range would overwrite the model's.
        if (!showing_)
            model_.*field = value;
    });
    spins_.append({box, field});
    return box;
}

// Does the same for a drop-down list; the field receives the index of the entry, not its text or
// the number it shows.
QComboBox* ConverterWindow::list(const QString& name, const QStringList& items, int ConverterModel::*field)
{
    auto* box = new QComboBox;
    box->setObjectName(name);
    // Filling an empty list selects entry 0, so the items go in before the connection; otherwise
    // building the window would put 0 into the model's field.
    box->addItems(items);
    connect(box, &QComboBox::currentIndexChanged, this, [this, field](int index) {
        // An index of -1 means nothing is selected and is not stored.
        if (!showing_ && index >= 0)
            model_.*field = index;
    });
    lists_.append({box, field});
    return box;
}

// Holds the transmission settings for both sides of the converter. The Belora kind gets other
// captions, a tool tip and no controller address row.
QWidget* ConverterWindow::buildSettingsTab()
{
    const bool belora = model_.kind.belora;
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    auto* pc = new QGroupBox(tr("Parametry transmisji z PC"), page);
    auto* pcForm = new QFormLayout(pc);
    // pcBaud holds a position in pcBaudTexts(): choosing the third entry stores 2. Reordering
    // those texts would change what a stored index means.
    pcForm->addRow(tr("Prędkość"), list(QStringLiteral("cbPcBaud"), pcBaudTexts(), &ConverterModel::pcBaud));
    QSpinBox* pcAddress
        = spin(QStringLiteral("sePcAddress"), 0, ConverterModel::kMaxAddress, &ConverterModel::pcAddress);
    if (belora)
        pcAddress->setToolTip(tr("Adres konwertera na linii PC. \"Czytaj\" wpisuje tu adres, pod którym konwerter "
                                 "odpowiedział; \"Wyslij\" ustawia konwerterowi adres z tego pola."));
    pcForm->addRow(belora ? tr("adres modbus") : tr("adres "), pcAddress);
    layout->addWidget(pc);

    auto* controller = new QGroupBox(
        belora ? tr("Parametry transmisji z BELORA") : tr("Parametry transmisji ze sterownikiem"), page);
    auto* controllerForm = new QFormLayout(controller);
    controllerForm->addRow(
        tr("Prędkość"),
        list(QStringLiteral("cbControllerBaud"), controllerBaudTexts(), &ConverterModel::controllerBaud));
    controllerForm->addRow(tr("Format ramki"),
                           list(QStringLiteral("cbFrameFormat"), frameFormatTexts(), &ConverterModel::frameFormat));
    controllerForm->addRow(tr("max błędów transmisji "),
                           spin(QStringLiteral("seMaxErrors"), 0, 10, &ConverterModel::maxErrors));
    if (!belora)
        controllerForm->addRow(tr("adres "),
                               spin(QStringLiteral("seControllerAddress"), 0, ConverterModel::kMaxAddress,
                                    &ConverterModel::controllerAddress));
    layout->addWidget(controller);
    // This button's object name is also the key by which showModel() ties it to settingsRead, so
    // rename both together.
    layout->addWidget(converterButton(tr("Wyslij"), QStringLiteral("butSendSettings"), &ConverterModel::sendSettings),
                      0, Qt::AlignLeft);
    layout->addStretch();
    return page;
}

// Lays the groups out in a two-column grid: timing and initialisation above, the Belora query (if
// the kind has it) and the defaults below.
QWidget* ConverterWindow::buildConfigTab()
{
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);

    auto* timing = new QGroupBox(tr("Zaleznosci czasowe"), page);
    auto* timingForm = new QFormLayout(timing);
    timingForm->addRow(tr("Cz. probkowania   [ms]"),
                       spin(QStringLiteral("seSampling"), 0, ConverterModel::kMaxPeriod, &ConverterModel::samplingMs));
    timingForm->addRow(tr("Cz. rejestracji         [min]"),
                       spin(QStringLiteral("seLogging"), 0, ConverterModel::kMaxPeriod, &ConverterModel::loggingMin));
    timingForm->addRow(converterButton(tr("Wyslij"), QStringLiteral("butSendTiming"), &ConverterModel::sendTiming));
    layout->addWidget(timing, 0, 0);

    auto* init = new QGroupBox(tr("Inicjalizacja"), page);
    auto* initLayout = new QVBoxLayout(init);
    deleteRecords_ = new QCheckBox(tr("Kasuj rejestracje"), init);
    deleteRecords_->setObjectName(QStringLiteral("cbDeleteRecords"));
    clearCounter_ = new QCheckBox(tr("Kasuj licznik procesow"), init);
    clearCounter_->setObjectName(QStringLiteral("cbClearCounter"));
    // The tick boxes only note the choice in the model; nothing is sent until the button below
    // calls initialise(). toggled is emitted by setChecked() as well, hence the showing_ test.
    connect(deleteRecords_, &QCheckBox::toggled, this, [this](bool on) {
        if (!showing_)
            model_.deleteRecords = on;
    });
    connect(clearCounter_, &QCheckBox::toggled, this, [this](bool on) {
        if (!showing_)
            model_.clearProcessCounter = on;
    });
    initLayout->addWidget(deleteRecords_);
    initLayout->addWidget(clearCounter_);
    initLayout->addWidget(converterButton(tr("Wyslij"), QStringLiteral("butInitialise"), &ConverterModel::initialise));
    layout->addWidget(init, 0, 1);

    if (model_.kind.belora) {
        auto* query = new QGroupBox(tr("Adres Belory"), page);
        auto* queryForm = new QFormLayout(query);
        queryFrame_ = new QLineEdit(query);
        queryFrame_->setObjectName(QStringLiteral("edQueryFrame"));
        queryFrame_->setMaxLength(ConverterModel::kQueryFrameMaxLength);
        // textEdited comes from typing and not from setText(), so no showing_ test is needed here.
        connect(queryFrame_, &QLineEdit::textEdited, this, [this](const QString& text) { model_.queryFrame = text; });
        queryForm->addRow(tr("Ramka zapytania dla Belory"), queryFrame_);
        queryForm->addRow(
            converterButton(tr("Wyslij"), QStringLiteral("butSendQuery"), &ConverterModel::sendQueryFrame));
        layout->addWidget(query, 1, 0);
    }

    auto* defaults = new QGroupBox(tr("Default "), page);
    auto* defaultsLayout = new QVBoxLayout(defaults);
    defaultsLayout->addWidget(
        converterButton(tr("Inicjalizacja EEPROM"), QStringLiteral("butEeprom"), &ConverterModel::restoreDefaults));
    layout->addWidget(defaults, 1, 1);
    // The empty row below the groups takes the spare height and keeps them at the top.
    layout->setRowStretch(2, 1);
    return page;
}

// Creates one value label per entry of model_.info, in the same order, because showModel() fills
// them by index.
QWidget* ConverterWindow::buildInfoTab()
{
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    const QStringList captions = model_.kind.belora ? beloraInfoLabels() : vq02InfoLabels();
    for (int i = 0; i < model_.info.size(); ++i) {
        auto* value = new QLabel(page);
        value->setObjectName(QStringLiteral("infoValue%1").arg(i));
        infoValues_ << value;
        // A value without a caption goes into the third column of the row above. With 5 captions
        // and 6 values, value 5 lands in row 4, column 2, beside value 4.
        if (i < captions.size()) {
            layout->addWidget(new QLabel(captions.at(i), page), i, 0);
            layout->addWidget(value, i, 1);
        } else {
            layout->addWidget(value, i - 1, 2);  // the software version beside "Build"
        }
    }
    // The button takes the first row after the captions, so the layout follows the length of the
    // caption list.
    layout->addWidget(converterButton(tr("Czytaj"), QStringLiteral("butReadInfo"), &ConverterModel::readInfo),
                      static_cast<int>(captions.size()), 0, Qt::AlignLeft);
    layout->setRowStretch(static_cast<int>(captions.size()) + 1, 1);
    layout->setColumnStretch(3, 1);
    return page;
}

// Shows the readings as read-only boxes in two halves side by side, with labels in columns 0 and 2
// and boxes in 1 and 3.
QWidget* ConverterWindow::buildReadingsTab()
{
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    const QStringList labels = readingLabels();
    // Rounds up so that an odd count puts the extra reading on the left: 7 labels give 4 rows,
    // indexes 0 to 3 go left, and index 4 starts the right half in row 0.
    const int rows = (static_cast<int>(labels.size()) + 1) / 2;
    for (int i = 0; i < labels.size(); ++i) {
        auto* box = new QLineEdit(page);
        box->setObjectName(QStringLiteral("reading%1").arg(i));
        box->setReadOnly(true);
        readings_ << box;
        const int column = i < rows ? 0 : 2;
        layout->addWidget(new QLabel(labels.at(i), page), i % rows, column);
        layout->addWidget(box, i % rows, column + 1);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(
        converterButton(tr("czytaj biezace"), QStringLiteral("butReadReadings"), &ConverterModel::readReadings));
    buttons->addWidget(converterButton(tr(" Test przetwarzania danych"), QStringLiteral("butDataTest"),
                                       &ConverterModel::dataProcessTest));
    buttons->addStretch();
    layout->addLayout(buttons, rows, 0, 1, 4);
    layout->setRowStretch(rows + 1, 1);
    return page;
}

// Creates an edit box for each entry of patternFields(). The position in patterns_ is the
// pattern's index, which typing, refreshing and focusPattern all rely on.
QWidget* ConverterWindow::buildPatternsTab()
{
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    // Three blocks of ten rows, so the grid is laid out for up to 30 patterns; a further one would
    // stand outside the six columns that the button row spans.
    constexpr int kColumns = 3;
    for (int i = 0; i < kPatternCount; ++i) {
        const PatternField& field = patternFields()[i];
        auto* box = new QLineEdit(page);
        box->setObjectName(QStringLiteral("pattern%1").arg(i));
        // The limit comes from the field's own description, so a longer text cannot be typed in.
        box->setMaxLength(field.editLimit());
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString& text) { model_.patterns[i] = text; });
        patterns_ << box;
        // Fills downwards, ten to a block, each block being a label and a box column: pattern 23
        // has its label in row 3, column 4 and its box in column 5.
        const int row = i % 10;
        const int column = 2 * (i / 10);
        layout->addWidget(new QLabel(QString::fromLatin1(field.label), page), row, column);
        layout->addWidget(box, row, column + 1);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(converterButton(tr("Wyslij"), QStringLiteral("butSendPatterns"), &ConverterModel::sendPatterns));
    buttons->addWidget(converterButton(tr("Czytaj"), QStringLiteral("butReadPatterns"), &ConverterModel::readPatterns));
    buttons->addStretch();
    layout->addLayout(buttons, 10, 0, 1, 2 * kColumns);
    layout->setRowStretch(11, 1);
    return page;
}

// Shows the captured text read-only, with buttons to ask and to save. These are not made by
// converterButton(), because they depend on beloraOpen() and saveCaptureEnabled() and not on the
// converter port.
QWidget* ConverterWindow::buildCaptureTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    askBelora_ = new QPushButton(tr("Wyslij  Zapytanie dla BL"), page);
    askBelora_->setObjectName(QStringLiteral("butAskBelora"));
    connect(askBelora_, &QPushButton::clicked, &model_, &ConverterModel::askBelora);
    capture_ = new QPlainTextEdit(page);
    capture_->setObjectName(QStringLiteral("memoCapture"));
    capture_->setReadOnly(true);
    saveCapture_ = new QPushButton(tr("Zapisz Ramke"), page);
    saveCapture_->setObjectName(QStringLiteral("butSaveCapture"));
    connect(saveCapture_, &QPushButton::clicked, &model_, &ConverterModel::saveCapture);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(askBelora_);
    buttons->addWidget(saveCapture_);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addWidget(capture_);
    return page;
}

// Copies the whole model into the widgets and works out which buttons may be used. It runs at
// construction and on each `changed` signal, so it has to be cheap to repeat and must not disturb
// text the user is editing.
void ConverterWindow::showModel()
{
    // Set for the whole refresh, as the setters below emit the same signals as user input does.
    showing_ = true;
    // The box cuts a value to its range, but the model keeps its own: maxErrors 15 shows as 10 and
    // stays 15 until the user changes the box.
    for (const auto& [box, field] : std::as_const(spins_))
        box->setValue(model_.*field);
    for (const auto& [box, field] : std::as_const(lists_))
        box->setCurrentIndex(model_.*field);
    deleteRecords_->setChecked(model_.deleteRecords);
    clearCounter_->setChecked(model_.clearProcessCounter);
    // setText() moves the cursor to the end, so an unchanged text is left alone; otherwise a
    // refresh during typing would throw the user out of the middle of the word.
    if (queryFrame_ && queryFrame_->text() != model_.queryFrame)
        queryFrame_->setText(model_.queryFrame);
    for (int i = 0; i < infoValues_.size(); ++i)
        infoValues_.at(i)->setText(model_.info.value(i));
    for (int i = 0; i < readings_.size(); ++i)
        readings_.at(i)->setText(model_.readings.value(i));
    for (int i = 0; i < patterns_.size(); ++i)
        if (patterns_.at(i)->text() != model_.patterns.value(i))
            patterns_.at(i)->setText(model_.patterns.value(i));

    // Commands need an open port and a free link; the per-button condition comes on top.
    const bool commands = model_.converterOpen() && !model_.linkBusy;
    for (QPushButton* button : std::as_const(converterButtons_)) {
        // A send goes out only once a read has put the converter's values into its form.
        const QString name = button->objectName();
        // Matches by object name: patterns wait for patternsRead, settings, timing and query for
        // settingsRead, and the rest, such as the read buttons, need no earlier read. With the
        // port open but settingsRead false, butSendTiming stays disabled while butReadInfo works.
        const bool formRead = name == QLatin1String("butSendPatterns") ? model_.patternsRead
            : name == QLatin1String("butSendSettings") || name == QLatin1String("butSendTiming")
                || name == QLatin1String("butSendQuery")
            ? model_.settingsRead
            : true;
        button->setEnabled(commands && formRead);
        // The tool tip names the read that is still needed, and is cleared once it has been done.
        // A button disabled just by a closed port or a busy link gets no hint.
        if (!formRead)
            button->setToolTip(name == QLatin1String("butSendPatterns") ? tr("Najpierw odczytaj wzorce (\"Czytaj\")")
                                                                        : tr("Najpierw odczytaj Info (\"Czytaj\")"));
        else
            button->setToolTip(QString());
    }
    comPc_->setEnabled(!model_.linkBusy);
    statusPc_->setText(model_.converterStatus());
    if (statusBl_)
        statusBl_->setText(model_.beloraStatus());
    // Depends on the Belora port alone, so a closed converter port does not disable it.
    if (askBelora_)
        askBelora_->setEnabled(model_.beloraOpen());
    if (capture_) {
        // Replacing the text resets the scroll position, so it is done only when the capture has
        // changed, and the view then jumps to the newest lines at the end.
        if (capture_->toPlainText() != model_.capture) {
            capture_->setPlainText(model_.capture);
            capture_->verticalScrollBar()->setValue(capture_->verticalScrollBar()->maximum());
        }
        // Needs no null test of its own, as buildCaptureTab() creates it together with capture_.
        saveCapture_->setEnabled(model_.saveCaptureEnabled());
    }
    showing_ = false;
}

void ConverterWindow::closeEvent(QCloseEvent* event)
{
    // The ports are closed as soon as the window is asked to close, before the base class handles
    // the event.
    model_.closePorts();
    QMainWindow::closeEvent(event);
}

}  // namespace vq02
