/*
 * Puts the outcome of a transfer into a translated message box. subjectText() gives a name that
 * fits the `subject` of sayTransferEnd(), which sets it into a sentence chosen by direction and
 * result. Neither function keeps any state; the box goes through the prompt of the given context.
 */
#include "setup/editors/shared/TransferReport.h"

#include <QCoreApplication>

#include "common/prompt/Prompt.h"

namespace setup {

namespace {

// The context of the texts below.
struct ReportTexts {
    // Gives the struct a static tr(), so the free functions below can translate. The context name
    // is part of the key under which translations are found, so changing it would lose them.
    Q_DECLARE_TR_FUNCTIONS(setup::TransferReport)
};

}  // namespace

QString subjectText(TransferSubject subject, int number)
{
    // `number` enters only the texts with a %1: Alarm with 3 gives "alarm 3", while Alarms ignores
    // it. Numbered subjects left at the default show 0. A value outside the enumeration falls
    // through to the empty string at the end.
    switch (subject) {
    case TransferSubject::Setup:
        return ReportTexts::tr("Setup");
    case TransferSubject::Passwords:
        return ReportTexts::tr("hasła");
    case TransferSubject::InputTypes:
        return ReportTexts::tr("typy wejść pomiarowych");
    case TransferSubject::Alarm:
        return ReportTexts::tr("alarm %1").arg(number);
    case TransferSubject::Alarms:
        return ReportTexts::tr("alarmy");
    case TransferSubject::SpecialState:
        return ReportTexts::tr("stan specjalny %1").arg(number);
    case TransferSubject::SpecialStates:
        return ReportTexts::tr("stany specjalne");
    case TransferSubject::Process:
        return ReportTexts::tr("proces %1").arg(number);
    case TransferSubject::Processes:
        return ReportTexts::tr("procesy");
    case TransferSubject::WashingProcess:
        return ReportTexts::tr("proces mycia %1").arg(number);
    case TransferSubject::WashingProcesses:
        return ReportTexts::tr("procesy mycia");
    case TransferSubject::Relays:
        return ReportTexts::tr("przekaźniki");
    case TransferSubject::Program:
        return ReportTexts::tr("program %1").arg(number);
    case TransferSubject::Programs:
        return ReportTexts::tr("programy");
    case TransferSubject::WashingProgram:
        return ReportTexts::tr("program mycia");
    case TransferSubject::Pid:
        return ReportTexts::tr("PID");
    case TransferSubject::AnalogOutputs:
        return ReportTexts::tr("wyjścia analogowe");
    case TransferSubject::Menu:
        return ReportTexts::tr("menu");
    case TransferSubject::Pictures:
        return ReportTexts::tr("grafika");
    case TransferSubject::Clock:
        return ReportTexts::tr("zegar");
    }
    return {};
}

void sayTransferEnd(const EditorContext& context, TransferKind kind, SectionTransferResult result,
                    const QString& subject)
{
    // The sentence is translated before arg() puts the subject in, so a translation may place %1
    // where its grammar needs it. Read, Completed and "alarm 3" give "Odczytano ze sterownika:
    // alarm 3."
    const bool read = kind == TransferKind::Read;
    switch (result) {
    case SectionTransferResult::Completed:
        context.prompt.ownMessage(
            (read ? ReportTexts::tr("Odczytano ze sterownika: %1.") : ReportTexts::tr("Wysłano do sterownika: %1."))
                .arg(subject));
        return;
    case SectionTransferResult::Cancelled:
        context.prompt.ownMessage(
            (read ? ReportTexts::tr("Odczyt przerwany: %1.") : ReportTexts::tr("Wysyłanie przerwane: %1."))
                .arg(subject));
        return;
    case SectionTransferResult::FailedUnsaid:
        context.prompt.ownMessage(
            (read ? ReportTexts::tr("Odczyt nie powiódł się: %1.") : ReportTexts::tr("Wysyłanie nie powiodło się: %1."))
                .arg(subject));
        return;
    // Failed stands for an end that has already been explained to the user, so another box would
    // only repeat it; FailedUnsaid is the result that still needs words.
    case SectionTransferResult::Failed:
        return;
    }
}

}  // namespace setup
