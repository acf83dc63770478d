#pragma once

#include <functional>

class QWidget;

namespace report {
struct Raport;
}

namespace ui {

// Shows a report in the print preview (QPrintPreviewDialog, maximised) from which the user
// prints; the one paint routine of the report layer paints the preview and the printer.
// False when the printer or the painting could not start.
bool PokazPodgladRaportu(const report::Raport& raport, QWidget* parent);

// The message of a printout that failed: "Отсутствие принтера" (PokazKomunikat).
void PokazBrakDrukarki();

// What shows the previews: PokazPodgladRaportu by default. A test puts a function that
// writes the report into a PDF instead (and puts the default back with an empty one).
using PodgladRaportu = std::function<bool(const report::Raport&, QWidget* parent)>;
void ustawPodgladRaportu(PodgladRaportu podglad);
bool podgladRaportu(const report::Raport& raport, QWidget* parent);

}  // namespace ui
