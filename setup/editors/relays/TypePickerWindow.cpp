/*
 * Builds modal pickers that each hand back one choice. The two type pickers share a base that lays
 * out label and button rows from prepared lists, while the icon picker fills its own grid. A click
 * stores the button's index and closes the window; the opener functions keep the picker on their
 * stack and read the stored choice once exec() returns.
 */
#include "setup/editors/relays/TypePickerWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "setup/editors/shared/RelayChoices.h"
#include "setup/editors/shared/RelayIconPictures.h"
#include "setup/editors/relays/RelayTransfer.h"

namespace setup {

namespace {

constexpr int kIconsPerRow = 5;

}  // namespace

TypePickerWindow::TypePickerWindow(const QString& caption, const QStringList& labels, const QStringList& captions,
                                   int current, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(caption);
    setModal(true);
    auto* column = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // The captions set the number of rows; a missing label gives an empty text through value().
    // Buttons are appended in type order, so a button's index in buttons_ is its type.
    for (int t = 0; t < captions.size(); ++t) {
        grid->addWidget(new QLabel(labels.value(t)), t, 0);
        auto* b = new QPushButton(captions[t]);
        b->setObjectName(QStringLiteral("Typ%1").arg(t));
        b->setCheckable(true);
        b->setChecked(t == current);
        b->setMinimumWidth(260);
        // The type is captured by value because the loop variable is gone by the time the button
        // is clicked.
        connect(b, &QPushButton::clicked, this, [this, t] {
            chosen_ = t;
            accept();
        });
        grid->addWidget(b, t, 1);
        buttons_ << b;
    }
    column->addLayout(grid);
    cancel_ = new QPushButton(tr("Anuluj"));
    cancel_->setObjectName(QStringLiteral("Anuluj"));
    // Only this button sets cancelled_. The close box and Escape reach reject() without passing
    // here, which is how result() tells the two ways of leaving apart.
    connect(cancel_, &QPushButton::clicked, this, [this] {
        cancelled_ = true;
        reject();
    });
    column->addWidget(cancel_, 0, Qt::AlignRight);
}

bool TypePickerWindow::result(int& type) const
{
    if (cancelled_)
        return false;
    // With no button pressed chosen_ is still -1, and the caller's type must not be overwritten
    // with it.
    if (chosen_ >= 0)
        type = chosen_;
    return true;
}

// The lists are built by lambdas called on the spot, since the base constructor needs them before
// this class has a body to run. Both loops use the same count from the build, so labels and
// captions stay paired.
TFTypPrzekTable::TFTypPrzekTable(const BuildProfile& build, int current, QWidget* parent)
    : TypePickerWindow(
        tr("Parametry czasowe"),
        [&] {
            QStringList l;
            for (int t = 0; t < timingTypeCount(build); ++t)
                l << tr("Typ czasowy %1").arg(t);
            return l;
        }(),
        [&] {
            QStringList c;
            for (int t = 0; t < timingTypeCount(build); ++t)
                c << timingTypePickerText(t);
            return c;
        }(),
        current, parent)
{
    setObjectName(QStringLiteral("FTypPrzekTable"));
}

TFTypReglerTable::TFTypReglerTable(int current, QWidget* parent)
    : TypePickerWindow(
        tr("Typ regulatora"),
        [] {
            QStringList l;
            for (int t = 0; t < RegulatorTypeCount; ++t)
                l << tr("Algorytm %1").arg(t);
            return l;
        }(),
        [] {
            QStringList c;
            for (int t = 0; t < RegulatorTypeCount; ++t)
                c << regulatorTypePickerText(t);
            return c;
        }(),
        current, parent)
{
    setObjectName(QStringLiteral("FTypReglerTable"));
}

Tfwyborikony::Tfwyborikony(int current, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fwyborikony"));
    setWindowTitle(tr("Wybierz ikonę"));
    setModal(true);
    auto* column = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    for (int k = 0; k < RelayIconLimit; ++k) {
        auto* b = new QToolButton;
        b->setObjectName(QStringLiteral("Ikona%1").arg(k));
        b->setCheckable(true);
        b->setChecked(k == current);
        b->setIcon(IkonaPrzekaznikaWl(k));
        b->setIconSize(QSize(24, 24));
        b->setFixedSize(40, 40);
        connect(b, &QToolButton::clicked, this, [this, k] {
            chosen_ = k;
            accept();
        });
        // Icons fill the grid row by row: icon 7 lands in row 1, column 2.
        grid->addWidget(b, k / kIconsPerRow, k % kIconsPerRow);
        buttons_ << b;
    }
    column->addLayout(grid);
    cancel_ = new QPushButton(tr("Anuluj"));
    cancel_->setObjectName(QStringLiteral("Anuluj"));
    connect(cancel_, &QPushButton::clicked, this, [this] {
        chosen_ = -1;
        reject();
    });
    column->addWidget(cancel_, 0, Qt::AlignRight);
}

// The type serves twice: it marks the current button when the picker is built, then receives the
// choice.
bool WybierzTypCzasowy(const BuildProfile& build, int& type, QWidget* parent)
{
    TFTypPrzekTable picker(build, type, parent);
    picker.exec();
    return picker.result(type);
}

bool WybierzTypRegulatora(int& type, QWidget* parent)
{
    TFTypReglerTable picker(type, parent);
    picker.exec();
    return picker.result(type);
}

// The answer may be -1, so a caller has to test it before using it as an icon number.
int WybierzIkonePrzekaznika(int current, QWidget* parent)
{
    Tfwyborikony picker(current, parent);
    picker.exec();
    return picker.chosen();
}

}  // namespace setup
