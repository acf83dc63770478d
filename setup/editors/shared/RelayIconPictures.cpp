/*
 * Paints the relay pictures at run time instead of loading image files: a rounded square with the
 * switch number, green when on and grey when off. Both public picture functions pass the icon
 * number through relayIconSwitch, so an out-of-range number still gives a valid picture.
 */
#include "setup/editors/shared/RelayIconPictures.h"

#include <QPainter>

namespace setup {

namespace {

constexpr int kSize = 24;

QPixmap drawSwitch(int switchNumber, bool on)
{
    QPixmap pixmap(kSize, kSize);
    // A new pixmap's contents are undefined; without this the area outside the rounded corners
    // could show garbage.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(on ? QColor(0, 110, 0) : QColor(90, 90, 90), 1.5));
    p.setBrush(on ? QColor(80, 220, 80) : QColor(190, 190, 190));
    // The inset leaves room for the pen: the outline runs from 1.5 to 22.5 and its stroke reaches
    // 0.75 further, within the 24 pixels.
    p.drawRoundedRect(QRectF(1.5, 1.5, kSize - 3, kSize - 3), 4, 4);
    QFont font = p.font();
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(on ? Qt::black : QColor(70, 70, 70));
    p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, QString::number(switchNumber));
    return pixmap;
}

}  // namespace

int relayIconSwitch(int icon)
{
    return (icon >= 0 && icon < RelayIconCount) ? icon + 1 : RelayIconCount;
}

QPixmap IkonaPrzekaznikaWl(int icon)
{
    return drawSwitch(relayIconSwitch(icon), true);
}

QPixmap IkonaPrzekaznikaWyl(int icon)
{
    return drawSwitch(relayIconSwitch(icon), false);
}

}  // namespace setup
