/*
 * Shows a report in Qt's print preview through a replaceable function. podgladRaportu calls the
 * replacement last set by ustawPodgladRaportu, and falls back to PokazPodgladRaportu while that is
 * empty. A direct call to PokazPodgladRaportu bypasses the replacement.
 */
#include "common/ui/ReportPreview.h"

#include <QCoreApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "common/report/Report.h"
#include "common/ui/MessageBoxes.h"

namespace ui {

namespace {

PodgladRaportu& zastepczy()
{
    static PodgladRaportu p;
    return p;
}

}  // namespace

bool PokazPodgladRaportu(const report::Raport& raport, QWidget* parent)
{
    QPrinter drukarka(QPrinter::HighResolution);
    if (!drukarka.isValid())
        return false;
    drukarka.setDocName(raport.tytul);
    bool ok = true;
    QPrintPreviewDialog podglad(&drukarka, parent);
    podglad.setWindowState(podglad.windowState() | Qt::WindowMaximized);
    QObject::connect(&podglad, &QPrintPreviewDialog::paintRequested, &podglad, [&](QPrinter* p) {
        p->setDocName(raport.tytul);
        // The preview asks for painting again on printing or a changed page setup. Drukuj stands
        // left of && so it still paints after an earlier failure, while ok stays false once a pass
        // has failed.
        ok = report::Drukuj(*p, raport) > 0 && ok;
    });
    podglad.exec();
    return ok;
}

void PokazBrakDrukarki()
{
    PokazKomunikat(QCoreApplication::translate("ui::Wydruk", "Отсутствие принтера"));
}

void ustawPodgladRaportu(PodgladRaportu podglad)
{
    zastepczy() = std::move(podglad);
}

bool podgladRaportu(const report::Raport& raport, QWidget* parent)
{
    if (zastepczy())
        return zastepczy()(raport, parent);
    return PokazPodgladRaportu(raport, parent);
}

}  // namespace ui
