#pragma once

class QDialog;
class QDialogButtonBox;
class QHBoxLayout;
class QPushButton;
class QString;

namespace ui {

// The OK and cancel buttons at the bottom right of a dialog: OK is the default button,
// cancel rejects the dialog. What OK does is the caller's to connect (mostly accept).
struct OkCancelRow {
    QHBoxLayout* row;
    QPushButton* ok;
    QPushButton* cancel;
};

// The row with "OK" and `cancelText` (the dialog's own word for it); the buttons get the
// object names given, when given.
OkCancelRow okCancelRow(QDialog* dialog, const QString& cancelText, const char* okName = nullptr,
                        const char* cancelName = nullptr);

// The same pair in a button box, in the platform's order: the accept button (`okText`,
// object name "BitBtn1") accepts the dialog, the reject button (`cancelText`, "BitBtn2")
// rejects it.
struct OkCancelBox {
    QDialogButtonBox* box;
    QPushButton* ok;
    QPushButton* cancel;
};
OkCancelBox okCancelBox(QDialog* dialog, const QString& okText, const QString& cancelText);

}  // namespace ui
