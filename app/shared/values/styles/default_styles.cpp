/*
 * Turns a palette and a few fixed pixel sizes into style sheets, widget settings and field
 * descriptions. The colour-dependent methods work on the palette copied in by of(), while the
 * static ones need no instance.
 */
#include "app/shared/values/styles/default_styles.h"

#include <QApplication>
#include <QWidget>

#include "app/shared/plugins/toast.h"

namespace default_styles {
constexpr int kBodyLargePx = 16;
constexpr int kFlatButtonMinWidth = 64;
constexpr int kFlatButtonHeight = 36;
constexpr int kFlatButtonHorizontalPadding = 8;
}  // namespace default_styles

DefaultStyles DefaultStyles::of(const QWidget* context) {
    // Without a widget the application's palette is used. The copy does not follow later palette
    // changes.
    return DefaultStyles(context ? context->palette() : QApplication::palette());
}

QString DefaultStyles::textStyleDisabledColor() const {
    // HexArgb keeps the colour's alpha, so a translucent disabled colour stays translucent.
    return QStringLiteral("font-size: %1px; color: %2;")
        .arg(default_styles::kBodyLargePx)
        .arg(palette_.color(QPalette::Disabled, QPalette::WindowText).name(QColor::HexArgb));
}

QWidget* DefaultStyles::flatButtonStyle(QWidget* piece) const {
    using namespace default_styles;
    piece->setMinimumWidth(kFlatButtonMinWidth);
    piece->setMinimumHeight(kFlatButtonHeight);
    // Equal minimum and maximum pin the height at 36, while the width may grow beyond 64.
    piece->setMaximumHeight(kFlatButtonHeight);
    // Replaces a style sheet already set on the widget.
    piece->setStyleSheet(QStringLiteral("padding: 0px %1px; color: %2; border: none;")
                             .arg(kFlatButtonHorizontalPadding)
                             .arg(palette_.color(QPalette::Active, QPalette::Highlight).name()));
    return piece;
}

InputDecoration DefaultStyles::inputDecoration(const QString& label,
                                               const InputDecorationOptions& options) {
    // Line limits and hint spacing are not among the options and keep their defaults.
    InputDecoration decoration;
    decoration.labelText = options.required ? QStringLiteral("* ") + label : label;
    decoration.helperText = options.helperText;
    decoration.counterText = options.counterText;
    decoration.enabled = options.enabled;
    decoration.isDense = options.isDense;
    decoration.labelMaxLines = options.labelMaxLines;
    decoration.labelOverflow = options.labelOverflow;
    decoration.prefix = options.prefix;
    decoration.prefixIcon = options.prefixIcon;
    decoration.suffix = options.suffix;
    decoration.suffixIcon = options.suffixIcon;
    return decoration;
}

QWidget* DefaultStyles::toast(const QString& text) { return Toast::show(text); }
