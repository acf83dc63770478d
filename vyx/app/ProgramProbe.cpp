/*
 * Answers one-line questions about the running program over a local socket, with one line of JSON
 * each. fromEnvironment creates the probe and starts listening, the constructor hooks up each
 * client, and readQuestions passes complete lines to answer. Nothing is cached: windows are looked
 * up anew for each question. Most actions are queued with a zero timer, so the reply leaves before
 * the action can block or end the program; "close" acts at once, because its reply reports the
 * outcome. The probe holds a reference to the ProgramBody, which must outlive it.
 */
#include "vyx/app/ProgramProbe.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "common/ui/AlarmBeeper.h"
#include "common/ui/PagesInRows.h"
#include "vyx/app/ProgramBody.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/ui/TMainForm.h"
#include "vyx/ui/tiles/TVYXSimple2.h"

namespace vyxapp {

namespace {
// The first variable switches the probe on; the other two are ignored while it is unset or empty.
const char kProbeVariable[] = "VYX_PROBE";
const char kMaxWaitVariable[] = "VYX_PROBE_MAX_WAIT_MS";
const char kAddressVariable[] = "VYX_PROBE_ADDRESS";

// The compact form has no line breaks, and those inside strings are escaped, so a reply always
// fits the one-line protocol.
QByteArray json(const QJsonObject& o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}
}  // namespace

// The caller owns the probe and must keep it as long as questions are to be answered. A socket
// that cannot listen gives a warning and nullptr, the same result as a probe switched off.
std::unique_ptr<ProgramProbe> ProgramProbe::fromEnvironment(ProgramBody& body)
{
    const QString name = qEnvironmentVariable(kProbeVariable);
    if (name.isEmpty())
        return nullptr;
    // The constructor is private, which rules out std::make_unique.
    std::unique_ptr<ProgramProbe> probe(new ProgramProbe(body));
    // A socket file left by a crashed run would otherwise make listen() fail with the address in
    // use.
    QLocalServer::removeServer(name);
    if (!probe->server_->listen(name)) {
        qWarning("vyx: the probe socket %s does not listen: %s", qPrintable(name),
                 qPrintable(probe->server_->errorString()));
        return nullptr;
    }
    return probe;
}

int ProgramProbe::maxWaitMs()
{
    if (qEnvironmentVariable(kProbeVariable).isEmpty())
        return 0;
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue(kMaxWaitVariable, &ok);
    // "250" gives 250; "-5", "abc" and an unset variable give 0.
    return ok && ms > 0 ? ms : 0;
}

QString ProgramProbe::address()
{
    if (qEnvironmentVariable(kProbeVariable).isEmpty())
        return QString();
    return qEnvironmentVariable(kAddressVariable).trimmed();
}

ProgramProbe::ProgramProbe(ProgramBody& body)
    : body_(body)
    , server_(new QLocalServer(this))
{
    connect(server_, &QLocalServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (QLocalSocket* s = server_->nextPendingConnection()) {
            // The sockets are children of the server; without this, closed ones would pile up
            // until the server is destroyed.
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this, [this, s] { readQuestions(s); });
        }
    });
}

ProgramProbe::~ProgramProbe()
{
    server_->close();
}

void ProgramProbe::readQuestions(QLocalSocket* socket)
{
    // readyRead follows chunks of data, not lines: two questions at once are both answered here,
    // and half a line stays buffered until its end arrives.
    while (socket->canReadLine()) {
        const QByteArray question = socket->readLine().trimmed();
        socket->write(answer(question) + '\n');
        // Pushes the reply out now, since a queued action may open a modal loop or end the
        // program.
        socket->flush();
    }
}

// Both pointers may be null, and the branches then answer with false, empty or not found.
// Questions arrive trimmed, so a bare "click" without a name matches no prefix and ends as an
// unknown question.
QByteArray ProgramProbe::answer(const QByteArray& question)
{
    TMainForm* form = body_.mainForm();
    QWidget* modal = QApplication::activeModalWidget();
    if (question == "state") {
        QJsonObject o;
        o.insert("modal", modal ? QString::fromLatin1(modal->metaObject()->className()) : QString());
        o.insert("modalTitle", modal ? modal->windowTitle() : QString());
        o.insert("database", dm1 && dm1->isConnected());
        o.insert("timerMain", form && form->TimerMain.isActive());
        o.insert("timerLog", form && form->TimerLog.isActive());
        // ProgramWiring creates the beeper as a child of the main window; until then the signal
        // counts as silent.
        const ui::AlarmBeeper* beeper = form ? form->findChild<ui::AlarmBeeper*>() : nullptr;
        o.insert("alarmSounding", beeper && beeper->isRunning());
        const QLabel* clock = form ? form->clockLabel() : nullptr;
        o.insert("clock", clock ? clock->text() : QString());
        // Relies on the style text ProgramWiring sets, "color: red;" or "color: black;".
        o.insert("clockRed", clock && clock->styleSheet().contains(QLatin1String("red")));
        QJsonArray tiles;
        if (form)
            for (const vyx::TVYXSimple2* tile : form->findChildren<vyx::TVYXSimple2*>()) {
                // The tag comes first, then the texts in model order: tag 7 with "21.5" and "40"
                // gives [7,"21.5","40"].
                QJsonArray t{tile->tag()};
                for (const vyx::EtykietaKafelka& e : tile->model().Biezaca)
                    t.append(e.tekst);
                tiles.append(t);
            }
        o.insert("tiles", tiles);
        return json(o);
    }
    if (question == "close main") {
        // As a user closes it, whatever window is open over it, after the answer.
        if (form)
            QTimer::singleShot(0, form, [form] { form->close(); });
        return json({{"found", form != nullptr}});
    }
    if (question == "close") {
        // Closing may delete the window, which turns the QPointer null and counts as closed. A
        // window that refuses stays visible and gives false. `modal` is afterwards only compared
        // with null, never dereferenced.
        const QPointer<QWidget> asked = modal;
        if (asked)
            asked->close();
        return json({{"closed", modal && (!asked || !asked->isVisible())}});
    }
    if (question.startsWith("trigger ")) {
        // 8 is the length of "trigger ". The action is also the timer's context object, so the
        // call is dropped if the action is destroyed first. "found" only tells that the item
        // exists: triggering a disabled one does nothing.
        QAction* action = form ? form->menuAction(QString::fromUtf8(question.mid(8).trimmed())) : nullptr;
        // After the answer: the item may run a modal window or close the program.
        if (action)
            QTimer::singleShot(0, action, [action] { action->trigger(); });
        return json({{"found", action != nullptr}});
    }
    if (question.startsWith("click ")) {
        auto* button
            = modal ? modal->findChild<QAbstractButton*>(QString::fromUtf8(question.mid(6).trimmed())) : nullptr;
        // After the answer: the button may run a wait of its own.
        if (button)
            QTimer::singleShot(0, button, [button] { button->click(); });
        return json({{"found", button != nullptr}});
    }
    if (question.startsWith("page ")) {
        // The page whose class is named, of the active modal window's rows of pages, made
        // current as a click on its name does, after the answer (entering a page may ask).
        const QByteArray className = question.mid(5).trimmed();
        // Without a modal window the list is empty. The name must match the meta-object's class
        // name exactly, namespace included, and the first match wins.
        for (ui::PagesInRows* pages : modal ? modal->findChildren<ui::PagesInRows*>() : QList<ui::PagesInRows*>())
            for (int i = 0; i < pages->count(); ++i)
                if (className == pages->widget(i)->metaObject()->className()) {
                    QTimer::singleShot(0, pages, [pages, i] { pages->setCurrentIndex(i); });
                    return json({{"found", true}});
                }
        return json({{"found", false}});
    }
    if (question == "accept") {
        // A question box's Yes (or OK), any other dialog's accept, after the answer.
        auto* box = qobject_cast<QMessageBox*>(modal);
        // The button is clicked because QMessageBox reports which button was pressed; a plain
        // accept() would not count as Yes. A box with neither Yes nor OK falls through to
        // accept(), being a QDialog itself.
        QAbstractButton* yes = box ? box->button(QMessageBox::Yes) : nullptr;
        if (box && !yes)
            yes = box->button(QMessageBox::Ok);
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (yes)
            QTimer::singleShot(0, yes, [yes] { yes->click(); });
        else if (dialog)
            QTimer::singleShot(0, dialog, [dialog] { dialog->accept(); });
        return json({{"found", yes != nullptr || dialog != nullptr}});
    }
    return json({{"error", QStringLiteral("unknown question")}});
}

}  // namespace vyxapp
