#pragma once

#include <functional>

#include <QDialog>
#include <QTimer>

class QLabel;
class QProgressBar;

namespace vyx {

// What the wait window does to the databases.
struct UslugiOczekiwania {
    std::function<void()> rozlaczBaze;        // RozlaczBaze of the main database
    std::function<void()> polaczBaze;         // connect the main database (errors ignored)
    std::function<bool()> zamykanieTrwa;      // Tdm2.SprawdzZamykanie
    std::function<void(int)> ustawZamykanie;  // this copy's ZAMYKANIE: 2 acknowledged, 0 given up
    std::function<void(int ms)> pauza;        // between the progress steps (unset: 20 ms with events)
    int maksCzekanieMs = 600000;              // TimerMaxCzekanie
};

// The network copy's wait while the database tool optimises the main database: the
// database is let go of and the request acknowledged, the window waits for the request
// to be withdrawn (or gives up after TimerMaxCzekanie), connects again and closes. The
// user cannot close it; the program's end closes it at once.
class TfOczekiwanieopty : public QDialog {
    Q_OBJECT
public:
    explicit TfOczekiwanieopty(UslugiOczekiwania uslugi, QWidget* parent = nullptr);

    QTimer Timer1;            // 200 ms, once
    QTimer Timersprawdz;      // 2 s
    QTimer TimerMaxCzekanie;  // 10 minutes

    QLabel* Label1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    bool zamkniecieDozwolone() const { return mozliwe_; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Timer1Timer();
    void TimersprawdzTimer();
    void TimerMaxCzekanieTimer();
    void polacz();
    // The window may close now: its wait is over, or the program ends (the wait is dropped).
    bool moznaZamknac();

    UslugiOczekiwania uslugi_;
    bool mozliwe_ = false;
};

// PokazOczekiwanie: the wait window shown modally, then freed.
void PokazOczekiwanie(const UslugiOczekiwania& uslugi, QWidget* parent = nullptr);

}  // namespace vyx
