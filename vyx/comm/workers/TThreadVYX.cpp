/*
 * Carries a worker from start to completion: uruchom() starts the thread, run() calls the
 * subclass's RunDevice, stores its result, lets oddajWynik deliver a record and then emits
 * koniecWatku. Exceptions from both hooks are swallowed, so koniecWatku still goes out.
 */
#include "vyx/comm/workers/TThreadVYX.h"

#include <QDateTime>

#include "common/text/DelphiTime.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/TextLogs.h"

namespace vyx {

TThreadVYX::TThreadVYX(const Polaczenie& polaczenie, TFkomunikacja& port, QObject* parent)
    : QThread(parent)
    , port_(port)
    , polaczenie_(polaczenie)
{
}

TThreadVYX::~TThreadVYX()
{
    wait();
}

void TThreadVYX::uruchom()
{
    zapiszDebug(QStringLiteral(" : create start "));
    // Connected before start(), so a worker that finishes at once is still deleted.
    if (samoUsuwanie_)
        connect(this, &QThread::finished, this, &QObject::deleteLater);
    start(QThread::LowestPriority);
    zapiszDebug(QStringLiteral(" : create end "));
}

void TThreadVYX::zapiszDebug(const QString& tekst) const
{
    if (dziennik_)
        dziennik_(text::DataCzasTekst(QDateTime::currentDateTime()) + tekst + polaczenie_.TypUrzadzenia);
    else if (vyx::processSettings().debugMode())
        vyx::ZapiszLogTrDebug(text::DataCzasTekst(QDateTime::currentDateTime()) + tekst + polaczenie_.TypUrzadzenia);
}

void TThreadVYX::run()
{
    int wynik = 0;
    try {
        RunDevice(wynik);
    } catch (...) {
        // The routine's last result stands; the completion goes out all the same.
    }
    // Stored before oddajWynik, so a slot triggered by it or by koniecWatku already finds the
    // value in Wynik().
    wynik_ = wynik;
    try {
        oddajWynik(wynik);
    } catch (...) {
    }
    zapiszDebug(QStringLiteral(" : execute pre post "));
    emit koniecWatku(wynik);
    zapiszDebug(QStringLiteral(" : execute po post "));
}

}  // namespace vyx
