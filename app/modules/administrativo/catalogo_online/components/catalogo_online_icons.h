#pragma once

#include <QColor>
#include <QPixmap>

// The symbols only the catalogue's settings draw, on the kit's 24-unit grid.
namespace CatalogoOnlineIcons {

QPixmap link(int size, const QColor& color);
// A landscape picture: the product placeholder.
QPixmap imagem(int size, const QColor& color);
// A flame: the low-stock badge.
QPixmap chama(int size, const QColor& color);
// A camera with a plus: an empty picture area.
QPixmap adicionarFoto(int size, const QColor& color);
QPixmap galeria(int size, const QColor& color);
// A crescent: the dark theme.
QPixmap lua(int size, const QColor& color);

}  // namespace CatalogoOnlineIcons
