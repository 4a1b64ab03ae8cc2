/*
 * Maps each button style to a background and a caption colour, and builds one style sheet from
 * theme colours. The current theme is read at every call, so a caller that keeps a result must ask
 * again after the theme changes.
 */
#include "app/shared/components/buttons/button_default_style.h"

#include "app/shared/components/theme/app_theme.h"

namespace {
// Grey shade 300: the inert button.
const QColor kDisabledGrey(0xe0, 0xe0, 0xe0);
}  // namespace

QColor getBackground(ButtonDefaultStyle style) {
    const auto& colors = AppTheme::current().colors();
    switch (style) {
    case ButtonDefaultStyle::Primary: return colors.primary;
    case ButtonDefaultStyle::Secondary: return colors.secondary;
    case ButtonDefaultStyle::White: return Qt::white;
    case ButtonDefaultStyle::Disabled: return kDisabledGrey;
    case ButtonDefaultStyle::Transparent: return Qt::transparent;
    case ButtonDefaultStyle::Error: return AppTheme::error();
    }
    // Reached only by a value outside the enumerators; the switch has no `default`, and this keeps
    // every path returning a colour.
    return kDisabledGrey;
}

QColor getColor(ButtonDefaultStyle style) {
    const auto& colors = AppTheme::current().colors();
    switch (style) {
    case ButtonDefaultStyle::Primary: return colors.fontInPrimary;
    case ButtonDefaultStyle::Secondary: return colors.fontInSecondary;
    case ButtonDefaultStyle::White:
    case ButtonDefaultStyle::Transparent: return colors.font;
    case ButtonDefaultStyle::Disabled:
    case ButtonDefaultStyle::Error: return Qt::white;
    }
    return Qt::white;
}

QString outlinedButtonStyleSheet() {
    // `%2` appears twice: light grey serves as the border and as the disabled caption.
    return QStringLiteral("QPushButton { background: %1; border: 1px solid %2; border-radius: 6px; padding: 4px 14px; "
                          "font-size: 14px; } QPushButton:hover { border-color: %3; } "
                          "QPushButton:disabled { color: %2; }")
        .arg(AppTheme::surface().name(), AppTheme::lightGrey().name(), AppTheme::current().colors().primary.name());
}
