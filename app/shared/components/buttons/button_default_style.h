#pragma once

#include <QColor>

// The six looks of the standard button, each a background and a caption colour. The caption
// colours follow the shop's colour customisation held by the current theme.
enum class ButtonDefaultStyle { Primary, Secondary, White, Disabled, Transparent, Error };

QColor getBackground(ButtonDefaultStyle style);
QColor getColor(ButtonDefaultStyle style);
