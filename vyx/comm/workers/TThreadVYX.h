#pragma once

#include <atomic>
#include <functional>

#include <QString>
#include <QThread>

namespace vyx {

class TFkomunikacja;

// A worker thread of the polling cycle: carries one controller's connection data,
// runs one virtual work routine at the lowest priority and hands the result back.
//
// Use: construct, connect to its completion signal (the receiver lives on the main
// thread, so the signal arrives queued there), then uruchom(). Nothing runs before
// uruchom(), so the handler is always in place before the thread can finish. By
// default the object deletes itself (deleteLater) once the thread has finished.
class TThreadVYX : public QThread {
    Q_OBJECT
public:
    struct Polaczenie {
        int NumerCom = 0;       // LOGGERS.COM
        quint8 AdresRS = 0;     // LOGGERS.ADDRESS485
        int Predkosc = 0;       // LOGGERS.BAUDRATE (bit/s)
        int Protokol = 0;       // LOGGERS.PROTOCOL
        QString TypUrzadzenia;  // LOGGERS.DEVICETYPE
    };

    TThreadVYX(const Polaczenie& polaczenie, TFkomunikacja& port, QObject* parent = nullptr);
    ~TThreadVYX() override;

    // Starts the work at the lowest priority.
    void uruchom();
    // Off: the creator deletes the object itself (tests that look at it afterwards).
    void setSamoUsuwanie(bool wlaczone) { samoUsuwanie_ = wlaczone; }
    // The debug lines go to "TrDebug.txt" in debug mode unless another writer is given.
    void setDziennik(std::function<void(const QString&)> zapis) { dziennik_ = std::move(zapis); }

    const Polaczenie& polaczenie() const { return polaczenie_; }
    // The work routine's result once the thread has finished.
    int Wynik() const { return wynik_.load(); }

signals:
    // Emitted once by every worker at the end of its run, whatever the outcome
    // (an exception in the work routine included), with the routine's last result.
    void koniecWatku(int wynik);

protected:
    // The work: sets Wynik (0 success) and may leave a result record.
    virtual void RunDevice(int& Wynik) = 0;
    // Runs on the worker after RunDevice, before koniecWatku: a subclass emits its
    // result record here.
    virtual void oddajWynik(int wynik) { Q_UNUSED(wynik); }

    // A debug line: date and time, the text and the device-type code.
    void zapiszDebug(const QString& tekst) const;

    TFkomunikacja& port_;

private:
    void run() final;

    Polaczenie polaczenie_;
    std::atomic<int> wynik_{0};
    bool samoUsuwanie_ = true;
    std::function<void(const QString&)> dziennik_;
};

}  // namespace vyx
