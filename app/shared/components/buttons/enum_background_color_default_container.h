#pragma once

#include <QColor>

// Colour kinds of the coloured information box.
enum class EnumBackgroundColorDefaultContainer { confirmacao, erro, alerta, informacao, neutro };

// The kind's colour (shade 600). An `opacity` other than 0 becomes the colour's opacity; 0
// gives the full colour. The neutral kind is always grey at 10 %.
QColor getColor(EnumBackgroundColorDefaultContainer kind, double opacity = 0);
