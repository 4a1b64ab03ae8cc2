#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

// One table or tab number as a card: a white body with a coloured border and a coloured
// corner mark, the number in the middle (large when it is only digits), a white dot at the
// top left; selected, the body takes the colour, the text turns white and the dot moves to
// the bottom right. Painted by the grids' delegates, so long lists need no widget per card.
namespace CardConfigMesaComanda {

inline constexpr int kAltura = 80;
inline constexpr int kRaio = 14;
inline const QColor kCorMesa{27, 164, 43};
inline const QColor kCorComanda{0, 133, 255};

void paint(QPainter& painter, const QRect& area, const QString& texto, const QColor& cor, bool selecionado,
           int tamanhoCanto = 28);

}  // namespace CardConfigMesaComanda
