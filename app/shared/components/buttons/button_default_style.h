#pragma once

#include <QColor>
#include <QString>

// The six looks of the standard button, each a background and a caption colour. The caption
// colours follow the shop's colour customisation held by the current theme.
enum class ButtonDefaultStyle { Primary, Secondary, White, Disabled, Transparent, Error };

QColor getBackground(ButtonDefaultStyle style);
QColor getColor(ButtonDefaultStyle style);

// The sheet of a plain secondary button (a page's options, a dialog's quick amounts, a test
// print): white, outlined in grey, with room around its caption; the outline takes the
// shop's colour under the pointer and the caption greys when disabled.
QString outlinedButtonStyleSheet();
