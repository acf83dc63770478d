#pragma once

#include <memory>

#include <QObject>

class QLocalServer;
class QLocalSocket;

namespace vyxapp {

class ProgramBody;

// A test-only window into the running program, off unless the environment variable
// VYX_PROBE names a local socket (a path): the end-to-end tests that start the real
// program ask it over that socket, one line a question, one line of JSON an answer.
//   state          {"modal": class of the active modal window or "", "modalTitle",
//                   "database": main database connected, "timerMain", "timerLog",
//                   "clock": the clock label, "clockRed", "tiles": [[id, values 1..4], ...],
//                   "alarmSounding": the alarm signal sounds}
//   close          the active modal window is asked to close: {"closed": gone afterwards}
//   close main     the main window is closed as a user closes it, after the answer: {"found": ...}
//   trigger NAME   the main menu's item NAME is triggered after the answer: {"found": ...}
//   click NAME     the active modal window's button NAME (object name) is clicked after the
//                  answer: {"found": ...}
//   page CLASS     the active modal window's page of class CLASS (of its rows of pages) made
//                  current: {"found": ...}
//   accept         the active question box's Yes (OK), or the active dialog accepted, after
//                  the answer: {"found": ...}
// VYX_PROBE_MAX_WAIT_MS, read only with the probe on, shortens the network copy's longest
// wait for the database optimisation; VYX_PROBE_ADDRESS gives the copy another key in
// PROCESY than the computer's address, so two copies on one computer act as two computers.
class ProgramProbe : public QObject {
    Q_OBJECT
public:
    // The probe when VYX_PROBE is set and its socket listens; nullptr otherwise.
    static std::unique_ptr<ProgramProbe> fromEnvironment(ProgramBody& body);
    // VYX_PROBE_MAX_WAIT_MS (0 when unset or not a positive number).
    static int maxWaitMs();
    // VYX_PROBE_ADDRESS (empty when unset).
    static QString address();

    ~ProgramProbe() override;

    // The answer to one question line (without its line end).
    QByteArray answer(const QByteArray& question);

private:
    explicit ProgramProbe(ProgramBody& body);
    void readQuestions(QLocalSocket* socket);

    ProgramBody& body_;
    QLocalServer* server_ = nullptr;
};

}  // namespace vyxapp
