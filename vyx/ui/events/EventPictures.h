#pragma once

#include <QPixmap>
#include <QString>

namespace vyx {

// The 40 x 40 pictures of the events list's filter buttons, by name ("ZDARZENIA_MAIL"
// and so on) with "_OFF" (normal and hover) or "_ON" (the active filter): a list, a
// slider panel, a controller and an envelope, drawn here.
QPixmap ObrazekZdarzen(const QString& nazwa, bool wlaczony);

}  // namespace vyx
