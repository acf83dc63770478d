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
    Label1->setText(wrapToWidth(text, Label1->fontMetrics()));
    connect(Button1, &QPushButton::clicked, this, &TFMyMessageDLG::Button1Click);
    connect(button2, &QPushButton::clicked, this, &TFMyMessageDLG::Button2Click);
    arrange();
}

void TFMyMessageDLG::Button1Click()
{
    wynik_ = kOwnYes;
    accept();
}

void TFMyMessageDLG::Button2Click()
{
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
    const QSize button = Button1->sizeHint().expandedTo(button2->sizeHint());
    Button1->resize(button);
    button2->resize(button);
    const QSize label = Label1->size();
    // Wide enough for its caption too, also one the window it opens over lends it at its show.
    const int width = std::max({label.width() + 20, 2 * button.width() + 20, captionWidth(windowTitle(), font())});
    const int height = label.height() + button.height() + 30;
    setFixedSize(width, height);
    const int buttonTop = height - button.height() - 5;
    const int firstLeft = (width - 2 * button.width() - 5) / 2;
    Button1->move(firstLeft, buttonTop);
    button2->move(firstLeft + button.width() + 5, buttonTop);
    Label1->move((width - label.width()) / 2, (buttonTop - label.height()) / 2);
    centreOnScreen(this);
}

}  // namespace ui
