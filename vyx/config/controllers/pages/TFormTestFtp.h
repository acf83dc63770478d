#pragma once

#include <QDialog>
#include <QTimer>

#include "vyx/config/controllers/pages/FtpGatewayTest.h"

class QLabel;
class QProgressBar;
class QPushButton;
class Tdm1;

namespace vyx {

// The FTP test window ("Testowanie połączenia FTP"): once a second it checks that the FTP
// gateway runs and shows the controller's last activity time (LOGGERS.FTP_LAST_ACTIVITY_DT)
// with its delay; its bar counts the ticks up to the gateway's delay after a successful run.
class TFormTestFtp : public QDialog {
    Q_OBJECT
public:
    // Reads the gateway settings ("zedidez.ini", section "gftp") of the program folder.
    TFormTestFtp(Tdm1& dm, const QString& folderProgramu, QWidget* parent = nullptr);

    // Remembers the key, resets the label and the bar, starts the tick and shows the window
    // modally (through `pokaz` when a test sets it).
    void Pokaz(qint32 idLogger);
    // One tick.
    void SprawdzFtp();

    const TUstawieniaGftp& ustawienia() const { return ustawienia_; }
    QLabel* wynik() const { return wynik_; }
    QProgressBar* postep() const { return postep_; }
    QPushButton* zamknij() const { return zamknij_; }
    QTimer& timer() { return timer_; }
    std::function<int(TFormTestFtp&)> pokaz;

private:
    Tdm1& dm_;
    TUstawieniaGftp ustawienia_;
    qint32 idLogger_ = 0;
    QLabel* wynik_;
    QProgressBar* postep_;
    QPushButton* zamknij_;
    QTimer timer_;
};

}  // namespace vyx
