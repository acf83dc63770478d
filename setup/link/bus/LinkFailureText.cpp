#include "setup/link/bus/LinkFailureText.h"

#include <QCoreApplication>
#include <QStringList>

#include "common/bus/LinkFailure.h"

namespace setup {

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("setup::LinkFailureText", text);
}
}  // namespace

QString linkFailureCause(int code, bus::OpenFailure openFailure)
{
    QString cause;
    switch (bus::classifyLinkResult(code, openFailure)) {
    case bus::LinkFailure::None:
        return {};
    case bus::LinkFailure::PortMissing:
        cause = tr("brak portu");
        break;
    case bus::LinkFailure::PortBusy:
        cause = tr("port zajęty lub niedostępny");
        break;
    case bus::LinkFailure::PortUnusable:
        cause = tr("błąd portu");
        break;
    case bus::LinkFailure::NoAnswer:
        cause = tr("brak odpowiedzi");
        break;
    case bus::LinkFailure::BadAnswer:
        cause = tr("błędna odpowiedź");
        break;
    case bus::LinkFailure::Cancelled:
        cause = tr("przerwano");
        break;
    case bus::LinkFailure::Other:
        cause = tr("błąd");
        break;
    }
    return tr("%1 (kod %2)").arg(cause).arg(code);
}

QString linkFailureMessage(const QString& head, const QString& step, int code, bus::OpenFailure openFailure)
{
    QStringList parts;
    if (!step.isEmpty())
        parts << step;
    const QString cause = linkFailureCause(code, openFailure);
    if (!cause.isEmpty())
        parts << cause;
    return parts.isEmpty() ? head : head + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}

QString readingStepText()
{
    return tr("odczyt");
}

QString sendingStepText()
{
    return tr("wysyłanie");
}

QString stopCheckStepText()
{
    return tr("odczyt stanu sterownika");
}

}  // namespace setup
