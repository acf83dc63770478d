/*
 * Rewrites the box from its textEdited signal, which setText does not emit, so the handler cannot
 * call itself again.
 */
#include "setup/editors/shared/UpperCaseBox.h"

#include <QLineEdit>

namespace setup {

void keepUpperCase(QLineEdit* box)
{
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& typed) {
        // setText moves the cursor to the end, so its place is read first.
        const int at = box->cursorPosition();
        const QString upper = typed.toUpper();
        if (upper != typed) {
            box->setText(upper);
            box->setCursorPosition(at);
        }
    });
}

}  // namespace setup
