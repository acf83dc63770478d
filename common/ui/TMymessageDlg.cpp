#include "common/ui/TMymessageDlg.h"

#include <algorithm>

#include <QLabel>
#include <QPushButton>

#include "common/ui/ScreenFit.h"
#include "common/ui/WindowPlacement.h"

namespace ui {

TMymessageDlg::TMymessageDlg(const QString& text, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
    , Label1(new QLabel(this))
    , Button1(new QPushButton(QStringLiteral("OK"), this))
{
    // Not empty: an empty title would show the program's internal name.
    setWindowTitle(tr("Komunikat"));
    setModal(true);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(false);
    Label1->setText(wrapToWidth(text, Label1->fontMetrics()));
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    arrange();
}

void TMymessageDlg::arrange()
{
    Label1->adjustSize();
    Button1->resize(Button1->sizeHint());
    const QSize label = Label1->size();
    const QSize button = Button1->size();
    // Wide enough for its caption too: a narrow box has it cut short ("Ko…at").
    const int width = std::max({label.width() + 20, button.width() + 10, captionWidth(windowTitle(), font())});
    const int height = label.height() + button.height() + 30;
    setFixedSize(width, height);
    const int buttonTop = height - button.height() - 5;
    Button1->move((width - button.width()) / 2, buttonTop);
    Label1->move((width - label.width()) / 2, (buttonTop - label.height()) / 2);
    centreOnScreen(this);
}

}  // namespace ui
