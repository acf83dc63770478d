#pragma once

#include <functional>

#include <QWidget>

namespace vyx {

// The tile panel of the main window's board, the widget its scroll area scrolls. The
// tiles lie on it where the tile slots place them (UlozKafelki). The panel is as tall as
// its lowest tile and at least as wide as its widest one, so the scroll area reaches every
// tile; whenever its width changes (the window resized or maximised, the side pane opened
// or closed) and whenever tiles come or go, the tiles are laid out again for the width
// there is, as many to a row as fit.
class TileBoardPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBottomMargin = 4;
    static constexpr int kRightMargin = 5;

    explicit TileBoardPanel(QWidget* parent = nullptr);

    // Lays the tiles out for a panel of the given width (UlozKafelki of the tile slots).
    // Unset: the tiles stay where they are; the panel still fits itself to them.
    std::function<void(int width)> ulozKafelki;

    // Lays the tiles out for the current width and fits the panel's size to them.
    void uloz();

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void dopasujRozmiar();
    void ulozPozniej();

    int ulozonaSzerokosc_ = -1;
    bool ulozeniePoczeka_ = false;
    bool wTrakcie_ = false;
};

}  // namespace vyx
