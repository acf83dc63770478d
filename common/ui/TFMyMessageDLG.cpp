/*
 * Asks a Yes/No question, optionally with Cancel, and keeps the answer in wynik_ for reading after
 * the dialog closes. wynik_ starts as the answer for closing without a button, and the Yes and No
 * handlers overwrite it. The layout is done by hand in arrange(), which runs at construction,
 * after a button is added and at each show.
 */
#include "common/ui/TFMyMessageDLG.h"

#include <algorithm>

#include <QLabel>
#include <QPushButton>

#include "common/prompt/Prompt.h"
#include "common/ui/ScreenFit.h"
#include "common/ui/WindowPlacement.h"

namespace ui {

TFMyMessageDLG::TFMyMessageDLG(const QString& text, QWidget* parent)
    : TFMyMessageDLG(text, QStringLiteral("Brindelax"), parent)
{
}

TFMyMessageDLG::TFMyMessageDLG(const QString& text, const QString& caption, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
    , Label1(new QLabel(this))
    , Button1(new QPushButton(tr("Tak"), this))
    , button2(new QPushButton(tr("Nie"), this))
    , wynik_(kOwnNo)
{
    setWindowTitle(caption);
    setModal(true);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(false);
    // The text is broken here with the label's own font, since word wrap is off and arrange()
    // takes the label's natural size as the text's size.
    Label1->setText(wrapToWidth(text, Label1->fontMetrics()));
    connect(Button1, &QPushButton::clicked, this, &TFMyMessageDLG::Button1Click);
    connect(button2, &QPushButton::clicked, this, &TFMyMessageDLG::Button2Click);
    arrange();
}

void TFMyMessageDLG::offerCancel()
{
    if (cancel_)
        return;
    cancel_ = new QPushButton(tr("Anuluj"), this);
    // From here on Escape or the close button means Cancel instead of No. Call this before the
    // dialog is run, or it overwrites an answer already given.
    wynik_ = kOwnCancel;
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    arrange();
}

void TFMyMessageDLG::Button1Click()
{
    wynik_ = kOwnYes;
    accept();
}

void TFMyMessageDLG::Button2Click()
{
    // Set explicitly, because after offerCancel() the starting value is no longer No.
    wynik_ = kOwnNo;
    reject();
}

void TFMyMessageDLG::showEvent(QShowEvent* event)
{
    arrange();
    QDialog::showEvent(event);
}

void TFMyMessageDLG::arrange()
{
    Label1->adjustSize();
    QList<QPushButton*> buttons{Button1, button2};
    if (cancel_)
        buttons << cancel_;
    // Starts invalid (-1 by -1), so the first size hint replaces it; all buttons then share the
    // largest width and height.
    QSize button;
    for (const QPushButton* b : std::as_const(buttons))
        button = button.expandedTo(b->sizeHint());
    const int count = int(buttons.size());
    const QSize label = Label1->size();
    // Wide enough for its caption too, also one the window it opens over lends it at its show.
    const int width = std::max(
        {label.width() + 20, count * button.width() + 5 * (count - 1) + 15, captionWidth(windowTitle(), font())});
    // For a 200x16 label, two 80x24 buttons and a short caption, the width is 220 and the height
    // 70. The buttons then start at x 27 and y 41, and the label at y 12.
    const int height = label.height() + button.height() + 30;
    setFixedSize(width, height);
    const int buttonTop = height - button.height() - 5;
    int left = (width - count * button.width() - 5 * (count - 1)) / 2;
    for (QPushButton* b : std::as_const(buttons)) {
        b->resize(button);
        b->move(left, buttonTop);
        left += button.width() + 5;
    }
    Label1->move((width - label.width()) / 2, (buttonTop - label.height()) / 2);
    centreOnScreen(this);
}

}  // namespace ui
