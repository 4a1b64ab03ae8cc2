#pragma once

#include <QColor>
#include <QPixmap>

// Icons of the kit's sheets, notices and entry dialogs, drawn as vectors at the size asked.
namespace ActionIcons {

QPixmap share(int size, const QColor& color);
QPixmap qrCode(int size, const QColor& color);
QPixmap add(int size, const QColor& color);
QPixmap remove(int size, const QColor& color);
QPixmap backspace(int size, const QColor& color);
QPixmap scooter(int size, const QColor& color);
QPixmap trash(int size, const QColor& color);
QPixmap cross(int size, const QColor& color);
QPixmap tick(int size, const QColor& color);

}  // namespace ActionIcons
