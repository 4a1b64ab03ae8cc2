#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>

class QPainter;

// The "Cancelada" badge a listing row paints beside its title: small text of `cor` on a faint
// background of the same colour, in a rounded box of `altura` whose top left is `canto`.
// Leaves the painter's font and pen as they were.
namespace BadgeCancelada {

void desenhar(QPainter* painter, QPoint canto, int altura, const QFont& base, const QColor& cor);

}  // namespace BadgeCancelada
