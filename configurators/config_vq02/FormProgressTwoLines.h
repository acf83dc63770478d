#pragma once

#include <QDialog>
#include <QEvent>
#include <QPointer>

#include "configurators/Vq02Feedback.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace vq02 {

// Two-bar progress window (`TForm_ProcesInfo2`), driven by posted events so its updates
// appear when the main thread next processes events. Its cancel button only asks the
// owner to stop (signal `cancelRequested`); the owner closes it.
class FormProgressTwoLines : public QDialog {
    Q_OBJECT
public:
    // The shared state carried by a progress event.
    struct State {
        int globalPosition = 0;
        int itemPosition = 0;
        QString globalText;
        QString itemText;
    };
    static const QEvent::Type kProgressEvent;  // message 1025

    explicit FormProgressTwoLines(QWidget* parent = nullptr);

    State state;
    bool myCanClose = false;

    QProgressBar* globalBar() const { return pBarGlobal_; }
    QProgressBar* itemBar() const { return pBarItem_; }
    QLabel* globalLabel() const { return L_Global_; }
    QLabel* itemLabel() const { return L_Item_; }
    QPushButton* abortButton() const { return Bit_Anuluj_; }

signals:
    void cancelRequested();  // message 2024 to the owner

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* L_Global_;
    QLabel* L_Item_;
    QProgressBar* pBarGlobal_;
    QProgressBar* pBarItem_;
    QPushButton* Bit_Anuluj_;
};

// Opens the window (`PokazPostep2Linie`).
FormProgressTwoLines* PokazPostep2Linie(int globalMin, int globalMax, int itemMin, const QString& itemText,
                                        const QString& globalText, QWidget* owner, bool stayOnTop,
                                        const QString& caption, int itemMax);
// Stores a position unless negative and a text (cut to 200 characters) unless empty, then
// posts an update (`UstawPostep2Linie`).
void UstawPostep2Linie(FormProgressTwoLines* window, int globalPosition, int itemPosition, const QString& itemText,
                       const QString& globalText);
// Posts the closing event (`ZamknijPostep2Linie`).
void ZamknijPostep2Linie(FormProgressTwoLines* window);

// The search's progress through this window; cancel reaches the given handler.
class SearchProgressWindow : public SearchProgressSink {
public:
    SearchProgressWindow(QWidget* owner, std::function<void()> onCancel);
    void open(const QString& caption, int outerMaximum, int innerMaximum) override;
    void update(int outerPosition, int innerPosition, const QString& innerText, const QString& outerText) override;
    void close() override;
    FormProgressTwoLines* window() const { return window_; }
    void setOwner(QWidget* owner) { owner_ = owner; }

private:
    QWidget* owner_;
    std::function<void()> onCancel_;
    QPointer<FormProgressTwoLines> window_;
};

}  // namespace vq02
