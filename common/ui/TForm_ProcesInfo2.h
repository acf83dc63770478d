#pragma once

#include <memory>
#include <optional>

#include <QDialog>
#include <QMutex>

class QLabel;
class QProgressBar;
class QPushButton;

namespace ui {

class TForm_ProcesInfo2;

// The thread-safe way to a two-bar progress window. Any thread may update or
// close the window through it; the window runs on the main thread and gets the
// values through queued signals, so a caller never waits for it. Once the
// window is gone, updates go nowhere.
class TwoBarProgressLink {
public:
    // A negative position leaves that bar as it is; a text that is not given
    // (or empty) leaves its label; texts are cut to 200 characters.
    void update(int overallPosition, int itemPosition, const std::optional<QString>& overallText,
                const std::optional<QString>& itemText);
    // Lets the window close and closes it: at once on the window's thread, else queued.
    void close();
    // The window while it exists (use on the main thread only).
    TForm_ProcesInfo2* window() const;

private:
    friend class TForm_ProcesInfo2;
    mutable QMutex mutex_;
    TForm_ProcesInfo2* window_ = nullptr;
};

using Postep2Linie = std::shared_ptr<TwoBarProgressLink>;

inline constexpr int kProgressTextLimit = 200;

// Two-bar progress window: overall progress with its text above, progress of
// the current item with its text below, and a cancel button. Cancel is only
// reported (cancelRequested); the window stays until the owner closes it
// through its link. The window's own close button is the cancel as well (the
// window stays until its owner closes it); Escape does nothing, and the
// program's end (which rejects every dialog) cancels as well.
class TForm_ProcesInfo2 : public QDialog {
    Q_OBJECT
public:
    TForm_ProcesInfo2(const std::shared_ptr<TwoBarProgressLink>& link, QWidget* owner = nullptr);
    ~TForm_ProcesInfo2() override;

    QProgressBar* overallBar() const { return pBarGlobal; }
    QProgressBar* itemBar() const { return pBarItem; }
    QLabel* overallLabel() const { return L_Global; }
    QLabel* itemLabel() const { return L_Item; }
    QPushButton* cancelButton() const { return Bit_Anuluj; }

signals:
    // The user pressed cancel: the owner stops its work and closes the window.
    void cancelRequested();

    // Carriers of the queued updates (emitted by TwoBarProgressLink).
    void progressArrived(int overallPosition, int itemPosition, const QString& overallText, const QString& itemText);
    void closeArrived();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    friend class TwoBarProgressLink;
    void applyProgress(int overallPosition, int itemPosition, const QString& overallText, const QString& itemText);
    void closeForGood();

    QLabel* L_Global;
    QProgressBar* pBarGlobal;
    QLabel* L_Item;
    QProgressBar* pBarItem;
    QPushButton* Bit_Anuluj;
    std::shared_ptr<TwoBarProgressLink> link_;
    bool mayClose_ = false;
    int storedOverall_ = 0;
    int storedItem_ = 0;
};

// Creates and shows a two-bar window (not modal) and returns its link. An
// empty caption keeps the standard one. The window is a child of the owner
// window when one is given; connect its cancelRequested to the owner's stop.
Postep2Linie PokazPostep2Linie(int overallMin, int overallMax, int itemMin, int itemMax, const QString& caption,
                               bool stayOnTop, QWidget* owner, const QString& overallText, const QString& itemText);

// From any thread: new positions and texts (see TwoBarProgressLink::update).
void UstawPostep2Linie(const Postep2Linie& window, int overallPosition, int itemPosition,
                       const std::optional<QString>& overallText = std::nullopt,
                       const std::optional<QString>& itemText = std::nullopt);

// From any thread: closes the window (at once on the main thread).
void ZamknijPostep2Linie(const Postep2Linie& window);

}  // namespace ui
