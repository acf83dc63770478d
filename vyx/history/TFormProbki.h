#pragma once

#include <QDialog>
#include <QList>

#include "vyx/history/ProcessSamples.h"
#include "vyx/history/SampleColumnSet.h"

class QLabel;
class QTableView;
class QToolButton;

namespace vyx {

class ProcessList;
class SamplesModel;

// The samples window "Список записей": the samples of the process list's current process
// in a grid whose columns follow the controller family, with the text export. It lives as
// long as the program and is shown modally.
class TFormProbki : public QDialog {
    Q_OBJECT
public:
    TFormProbki(ProcessList& lista, QWidget* parent = nullptr);

    // Reload: the column set of the current process, then its samples. Database errors
    // reach the caller; false when the wait for the samples was cancelled (the grid empty).
    bool sb_detalRefreshClick();
    // The text export to the file; the completion message when written, the error otherwise.
    bool EksportujProbkiTXT(const QString& fileName);

    const QList<KolumnaProbek>& kolumny() const { return kolumny_; }
    ProcessSamples& probki() { return probki_; }
    QTableView* grid() const { return grid_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void RxSpeedButton2Click();
    QString naglowek() const;

    ProcessList& lista_;
    ProcessSamples probki_;
    QList<KolumnaProbek> kolumny_;
    SamplesModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
    QLabel* pola_[5] = {};
    QToolButton* zamknij_ = nullptr;
};

}  // namespace vyx
