/*
 * Lists the missing file names and turns the user's answer into a bool. The two buttons end the
 * dialog through accept and reject, and raportBrakujacychPlikow runs it from a local object and
 * compares the outcome with Accepted.
 */
#include "setup/editors/pictures/TFbrakplikow.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace setup {

TFbrakplikow::TFbrakplikow(const QStringList& missing, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Fbrakplikow"));
    setWindowTitle(tr("Raport brakujących plików"));
    auto* layout = new QVBoxLayout(this);
    // Needs no parent here: the layout already belongs to the dialog, so adding the list hands its
    // ownership to the dialog.
    list_ = new QListWidget;
    list_->addItems(missing);
    layout->addWidget(list_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(tr("OK"));
    ok->setObjectName(QStringLiteral("OK"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(tr("Anuluj"));
    cancel->setObjectName(QStringLiteral("Anuluj"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    resize(520, 300);
}

bool raportBrakujacychPlikow(const QStringList& missing, QWidget* parent)
{
    TFbrakplikow report(missing, parent);
    return report.exec() == QDialog::Accepted;
}

}  // namespace setup
