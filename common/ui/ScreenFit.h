#pragma once

#include <QString>

class QFont;
class QFontMetrics;

namespace ui {

// The narrowest screen the programs are made for: no message box is wider.
inline constexpr int kSmallestScreenWidth = 1280;
// The width a box's text may take on that screen, leaving room for its icon and margins.
inline constexpr int kBoxTextWidth = kSmallestScreenWidth - 240;

// The text broken into lines no wider than maxWidth pixels in the given font: at blanks
// where it can, inside a word only when the word alone is wider than a line. A carriage
// return, alone or before a line feed, ends a line as a line feed does.
QString wrapToWidth(const QString& text, const QFontMetrics& metrics, int maxWidth = kBoxTextWidth);

// What a desktop's title bar takes beside a window's caption: the window's icon, its
// buttons and their margins.
inline constexpr int kTitleBarRoom = 130;
// The width a window needs for its whole caption in a desktop's title bar: the caption in
// the bold form of `font` (as title bars show it) and the title bar's room.
int captionWidth(const QString& caption, const QFont& font);

}  // namespace ui
