/*
 * Answers the program's prompts with modal Qt windows. Message, question and choice boxes are
 * built by makeBox, which sets the icon, caption, owner and wrapped text, and then run in a nested
 * event loop. The file dialogs take their owner from dialogOwner as well. Since that owner can
 * delete a box while the loop runs, a box is watched through a QPointer and is touched again only
 * when it still exists.
 */
#include "common/ui/WidgetPrompt.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>

#include "common/ui/CaptionFallback.h"
#include "common/ui/NobodyToAnswer.h"
#include "common/ui/TMymessageDlg.h"
#include "common/ui/TFormHaslo.h"
#include "common/ui/TFMyMessageDLG.h"
#include "common/ui/ScreenFit.h"
#include "common/ui/WindowPlacement.h"

namespace ui {

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// A box given no caption is captioned by its kind, as the short forms of the message boxes
// are: an empty title would show the program's internal name.
QString captionOf(MessageIcon icon, const QString& caption)
{
    if (!caption.isEmpty())
        return caption;
    switch (icon) {
    case MessageIcon::Information:
        return QCoreApplication::translate("ui::MessageBoxes", "Informacja");
    case MessageIcon::Warning:
        return QCoreApplication::translate("ui::MessageBoxes", "Uwaga");
    case MessageIcon::Error:
        return QCoreApplication::translate("ui::MessageBoxes", "Błąd");
    case MessageIcon::Question:
        return QCoreApplication::translate("ui::MessageBoxes", "Pytanie");
    }
    // Reached only by a value outside the enumeration; the caption is then still empty.
    return caption;
}

// Qt's own file dialog, never the desktop's: the desktop's runs outside the program's windows,
// where the end of the program (DialogDismissal.h) cannot close it.
constexpr QFileDialog::Options kFileDialogOptions = QFileDialog::DontUseNativeDialog;

}  // namespace

std::unique_ptr<QMessageBox> WidgetPrompt::makeBox(MessageIcon icon, const QString& caption, const QString& text,
                                                   QMessageBox::StandardButtons buttons)
{
    // The box starts with no text because the wrapping below measures with the font of the
    // finished box.
    auto box
        = std::make_unique<QMessageBox>(boxIcon(icon), captionOf(icon, caption), QString(), buttons, dialogOwner());
    // Without this, QMessageBox guesses the format, and a text that looks like HTML, such as one
    // holding <b>, would be shown as markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(wrapToWidth(text, box->fontMetrics()));
    return box;
}

namespace {

// Runs the box; should its owner take it away while it is open, the box is not freed twice.
int runBox(std::unique_ptr<QMessageBox> box)
{
    // The QPointer turns null when the box is destroyed, while the unique_ptr keeps the old
    // address. That address has to be released before the unique_ptr goes out of scope.
    const QPointer<QMessageBox> alive(box.get());
    const int answer = box->exec();
    if (!alive)
        (void)box.release();
    return answer;
}

}  // namespace

void WidgetPrompt::message(MessageIcon icon, const QString& caption, const QString& text)
{
    runBox(makeBox(icon, caption, text, QMessageBox::Ok));
}

bool WidgetPrompt::question(const QString& caption, const QString& text)
{
    std::unique_ptr<QMessageBox> box
        = makeBox(MessageIcon::Question, caption, text, QMessageBox::Yes | QMessageBox::No);
    // Enter pressed at once, Esc and closing the box all give No, so an action is confirmed only
    // by choosing Yes.
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
    return runBox(std::move(box)) == QMessageBox::Yes;
}

void WidgetPrompt::ownMessage(const QString& text)
{
    TMymessageDlg dialog(text);
    dialog.exec();
}

int WidgetPrompt::ownYesNo(const QString& text)
{
    TFMyMessageDLG dialog(text);
    dialog.exec();
    // The answer is kept in the dialog, so it is read after exec returns and before the dialog
    // leaves scope.
    return dialog.wynik();
}

int WidgetPrompt::ownYesNoCancel(const QString& text)
{
    TFMyMessageDLG dialog(text);
    // The Cancel choice has to be offered before exec, which returns only when the dialog is
    // finished.
    dialog.offerCancel();
    dialog.exec();
    return dialog.wynik();
}

int WidgetPrompt::choice(const QString& caption, const QString& text, const QStringList& options)
{
    std::unique_ptr<QMessageBox> box = makeBox(MessageIcon::Question, caption, text, QMessageBox::Cancel);
    // Holds the buttons in the order of the options, so a button's position here is the index of
    // its option.
    QList<QAbstractButton*> buttons;
    for (const QString& option : options)
        buttons << box->addButton(option, QMessageBox::AcceptRole);
    box->setDefaultButton(QMessageBox::Cancel);
    box->setEscapeButton(QMessageBox::Cancel);
    // runBox does not fit here: it frees the box before returning, and the clicked button must be
    // read from a live box.
    const QPointer<QMessageBox> alive(box.get());
    box->exec();
    if (!alive) {
        (void)box.release();
        // A box taken away by its owner counts as cancelled.
        return -1;
    }
    // Cancel is not in the list, so indexOf gives -1 for it. With options A and B, clicking B
    // returns 1.
    return int(buttons.indexOf(box->clickedButton()));
}

QString WidgetPrompt::openFileName(const QString& caption, const QString& folder, const QString& filter)
{
    // Qt returns an empty string when the user cancels, and that is passed on unchanged; the other
    // file dialogs here do likewise with an empty list or string.
    return QFileDialog::getOpenFileName(dialogOwner(), caption, folder, filter, nullptr, kFileDialogOptions);
}

QString WidgetPrompt::saveFileName(const QString& caption, const QString& folder, const QString& filter)
{
    return QFileDialog::getSaveFileName(dialogOwner(), caption, folder, filter, nullptr, kFileDialogOptions);
}

QStringList WidgetPrompt::openFileNames(const QString& caption, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileNames(dialogOwner(), caption, folder, filter, nullptr, kFileDialogOptions);
}

QString WidgetPrompt::existingFolder(const QString& caption, const QString& folder)
{
    return QFileDialog::getExistingDirectory(dialogOwner(), caption, folder,
                                             kFileDialogOptions | QFileDialog::ShowDirsOnly);
}

}  // namespace ui

namespace ui {

QString WidgetPrompt::hiddenText(const QString& label)
{
    // Starts empty and is returned as the password dialog leaves it.
    QString text;
    TFormHaslo::PodajHaslo(label, text);
    return text;
}

void useWidgetPrompt()
{
    // Static because setDefaultPrompt is given its address: the object has to outlive this
    // function.
    static WidgetPrompt widgets;
    setDefaultPrompt(&widgets);
    CaptionFallback::install();
    answerForNobodyWhenAsked();
}

}  // namespace ui
