#include "common/ui/AlarmBeeper.h"

#include <QApplication>
#include <QMetaObject>

namespace ui {

QList<Tone> alarmSignal()
{
    QList<Tone> tones;
    for (int i = 0; i < 5; ++i) {
        tones.append({900, 100});
        tones.append({1200, 200});
    }
    tones.append({900, 100});
    return tones;
}

void ApplicationBeepSink::beep(int, int durationMs)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [] { QApplication::beep(); }, Qt::QueuedConnection);
    QThread::msleep(static_cast<unsigned long>(qMax(0, durationMs)));
}

namespace {
SoundSink* installedSink = nullptr;
}

SoundSink& soundSink()
{
    if (installedSink)
        return *installedSink;
    static ApplicationBeepSink bell;
    return bell;
}

void setSoundSink(SoundSink* sink)
{
    installedSink = sink;
}

TThreadBeep::TThreadBeep(SoundSink& sink, QObject* parent)
    : QThread(parent)
    , sink_(sink)
{
}

void TThreadBeep::run()
{
    for (const Tone& tone : alarmSignal())
        sink_.beep(tone.frequencyHz, tone.durationMs);
}

AlarmBeeper::AlarmBeeper(QObject* parent)
    : QObject(parent)
{
}

AlarmBeeper::~AlarmBeeper()
{
    if (thread_) {
        thread_->wait();
        delete thread_;
    }
}

bool AlarmBeeper::start()
{
    if (thread_)
        return false;
    thread_ = new TThreadBeep(soundSink());
    connect(thread_, &QThread::finished, this, [this] {
        thread_->deleteLater();
        thread_ = nullptr;
        emit finished();
    });
    thread_->start(QThread::LowestPriority);
    return true;
}

}  // namespace ui
