/*
 * Shows the setup tool's own modal message and yes/no boxes, laid out by hand instead of with a Qt
 * layout. Each constructor sizes its label and buttons first, derives the fixed window size from
 * them, then places the children and centres the window. The two free functions wrap a box in a
 * blocking call.
 */
#include "setup/link/ui/SetupDialogs.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace setuplink {

namespace {

// CustomizeWindowHint drops the default title bar controls, leaving just the title and close
// button named here.
constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
    Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

QLabel* makeLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Without a layout the label would keep a default size, and the callers compute the window
    // from its width and height.
    label->adjustSize();
    return label;
}

}  // namespace

void centreOnScreen(QWidget* window)
{
    // A window without a screen falls back to the primary one; with neither, it stays where it is.
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

TMymessageDlg::TMymessageDlg(const QString& text, QWidget* parent) : QDialog(parent, kDialogFlags)
{
    setWindowTitle(QString());
    label_ = makeLabel(text, this);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->adjustSize();
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    const int width = qMax(label_->width() + 20, ok_->width() + 10);
    const int height = label_->height() + ok_->height() + 30;
    setFixedSize(width, height);
    // The button goes first because the label's height is worked out from ok_->y().
    ok_->move((width - ok_->width()) / 2, height - 5 - ok_->height());
    label_->move((width - label_->width()) / 2, (height - ok_->y()) / 2);
    centreOnScreen(this);
}

TFMyMessageDLG::TFMyMessageDLG(const QString& text, BuildKind build, QWidget* parent)
    : QDialog(parent, kDialogFlags)
{
    setWindowTitle(QString());
    const bool polish = build == BuildKind::SetupQvex500;
    label_ = makeLabel(text, this);
    yes_ = new QPushButton(polish ? QStringLiteral("Tak") : QStringLiteral("Yes"), this);
    no_ = new QPushButton(polish ? QStringLiteral("Nie") : QStringLiteral("No"), this);
    yes_->adjustSize();
    // Both buttons share one size, so the width sums below can use yes_ alone.
    no_->resize(yes_->size());
    connect(yes_, &QPushButton::clicked, this, [this] {
        answer_ = 6;
        accept();
    });
    connect(no_, &QPushButton::clicked, this, [this] {
        answer_ = 7;
        reject();
    });

    const int width = qMax(label_->width() + 20, 2 * yes_->width() + 20);
    const int height = label_->height() + yes_->height() + 30;
    setFixedSize(width, height);
    // Two buttons and a gap of 5: at 75 wide the pair takes 155, and the window is at least 170.
    const int pair = 2 * yes_->width() + 5;
    const int left = (width - pair) / 2;
    const int top = height - 5 - yes_->height();
    yes_->move(left, top);
    no_->move(left + yes_->width() + 5, top);
    label_->move((width - label_->width()) / 2, (height - top) / 2);
    centreOnScreen(this);
}

void PokazKomunikat(const QString& text)
{
    TMymessageDlg dialog(text);
    dialog.exec();
}

int PytanieWlasne(const QString& text, BuildKind build)
{
    TFMyMessageDLG dialog(text, build);
    dialog.exec();
    // exec() would return accepted or rejected; the answer is the 6 or 7 kept in the dialog, and
    // closing it leaves the initial 7.
    return dialog.answer();
}

}  // namespace setuplink
