/*
 * Shows a sheet in the print preview and reports a failed painting once the preview has closed.
 */
#include "setup/editors/shared/EditorPrinting.h"

#include <QCoreApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "common/prompt/Prompt.h"

namespace setup {

bool printSheet(const report::SiatkaDoDruku& sheet, QWidget* parent)
{
    bool ok = true;
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, parent);
    // The preview may ask for painting repeatedly. Painting stands first in the condition so it
    // runs each time, and one failure keeps ok false.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, parent,
                     [&](QPrinter* p) { ok = report::DrukujSiatke(*p, sheet) && ok; });
    preview.exec();
    if (!ok)
        ui::prompt().message(ui::MessageIcon::Error, QString(),
                             QCoreApplication::translate("setup::EditorFiles", "Nie można drukować."));
    return ok;
}

}  // namespace setup
