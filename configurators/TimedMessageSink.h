#pragma once

#include <QColor>
#include <QString>

namespace vq02 {

// The timed message window (`TFormInfo`): one message at a time, closed by its timer.
class TimedMessageSink {
public:
    virtual ~TimedMessageSink() = default;
    virtual void pokazOkno(const QColor& colour, const QString& text, int milliseconds) = 0;
    virtual void close() = 0;
};

// The two-bar progress window of the port search. Its cancel button reaches the
// searching code as a cancel request (`przerwijSzukanie`).
class SearchProgressSink {
public:
    virtual ~SearchProgressSink() = default;
    virtual void open(const QString& caption, int outerMaximum, int innerMaximum) = 0;
    // A negative position or an empty text leaves that part as it is.
    virtual void update(int outerPosition, int innerPosition, const QString& innerText, const QString& outerText) = 0;
    virtual void close() = 0;
};

// The wait window (`TFormWait`), shown while a command the user started works on the line.
class LinkWaitSink {
public:
    virtual ~LinkWaitSink() = default;
    virtual void pokazOkno() = 0;
    virtual void zamknij() = 0;
};

}  // namespace vq02
