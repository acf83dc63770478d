/*
 * Builds the OK and cancel pair either as a plain row or as a button box and returns pointers to
 * the parts. Placing the row or box in the dialog's layout is left to the caller. Both forms
 * connect cancel to reject(), but only the box connects OK to accept().
 */
#include "common/ui/OkCancelRow.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace ui {

OkCancelRow okCancelRow(QDialog* dialog, const QString& cancelText, const char* okName, const char* cancelName)
{
    OkCancelRow r;
    // Made without a parent: it belongs to the caller until added to a layout.
    r.row = new QHBoxLayout;
    // Takes the spare width, which pushes the buttons to the right.
    r.row->addStretch(1);
    r.ok = new QPushButton(QStringLiteral("OK"), dialog);
    r.ok->setDefault(true);
    r.cancel = new QPushButton(cancelText, dialog);
    if (okName)
        r.ok->setObjectName(QString::fromLatin1(okName));
    if (cancelName)
        r.cancel->setObjectName(QString::fromLatin1(cancelName));
    r.row->addWidget(r.ok);
    r.row->addWidget(r.cancel);
    QObject::connect(r.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return r;
}

OkCancelBox okCancelBox(QDialog* dialog, const QString& okText, const QString& cancelText)
{
    OkCancelBox b;
    b.box = new QDialogButtonBox(dialog);
    b.ok = b.box->addButton(okText, QDialogButtonBox::AcceptRole);
    b.ok->setObjectName(QStringLiteral("BitBtn1"));
    b.cancel = b.box->addButton(cancelText, QDialogButtonBox::RejectRole);
    b.cancel->setObjectName(QStringLiteral("BitBtn2"));
    QObject::connect(b.box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(b.box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return b;
}

}  // namespace ui
