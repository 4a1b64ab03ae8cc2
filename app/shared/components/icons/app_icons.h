#pragma once

#include <QColor>
#include <QPixmap>

// The kit's few icons, drawn as vectors at the size asked so they stay sharp at any scale.
namespace AppIcons {

QPixmap checkCircle(int size, const QColor& color);
QPixmap warningOutline(int size, const QColor& color);
QPixmap warningRounded(int size, const QColor& color);
QPixmap pending(int size, const QColor& color);
QPixmap helpOutline(int size, const QColor& color);
QPixmap printerOff(int size, const QColor& color);
QPixmap moreVert(int size, const QColor& color);
QPixmap search(int size, const QColor& color);
QPixmap close(int size, const QColor& color);
QPixmap arrowBack(int size, const QColor& color);
QPixmap deleteOutline(int size, const QColor& color);
QPixmap check(int size, const QColor& color);
QPixmap infoOutline(int size, const QColor& color);
QPixmap visibility(int size, const QColor& color);
QPixmap visibilityOff(int size, const QColor& color);
QPixmap share(int size, const QColor& color);
QPixmap qrCode(int size, const QColor& color);
QPixmap add(int size, const QColor& color);
QPixmap remove(int size, const QColor& color);
QPixmap backspace(int size, const QColor& color);
QPixmap scooter(int size, const QColor& color);
QPixmap backup(int size, const QColor& color);
QPixmap folderOpen(int size, const QColor& color);
QPixmap cloudDownload(int size, const QColor& color);
QPixmap contentPaste(int size, const QColor& color);
QPixmap errorOutline(int size, const QColor& color);
QPixmap history(int size, const QColor& color);

}  // namespace AppIcons
