/*
 * Turns the customised colours and the kit's fixed ones into a style sheet, a palette and a font
 * for the application. `apply` copies its theme into one function-local instance before it touches
 * the application, and `current` hands out that same instance for reading. Stored integers come in
 * through `fromArgb`, and colours go out to the sheet through `rgba`. Until the first `apply`,
 * `current` answers with the stock colours.
 */
#include "app/shared/components/theme/app_theme.h"

#include <QApplication>
#include <QPalette>

namespace app_theme {

// Alpha is written as an integer from 0 to 255, not as the 0 to 1 fraction of web CSS: a tint of
// alpha 28 ends in `, 28)`.
QString rgba(const QColor& color) {
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

// Built on the first call. `apply` assigns over the object in place, so a reference taken earlier
// from `current` stays valid but shows the new colours; copy it to keep the old ones.
AppTheme& currentTheme() {
    static AppTheme theme;
    return theme;
}

}  // namespace app_theme

// The order is that of the fields of `Colors`. The first value, 4294927872, is 0xFFFF6600 and
// comes out of `fromArgb` as alpha 255, red 255, green 102, blue 0.
AppTheme::Colors AppTheme::defaultColors() {
    return {fromArgb(4294927872LL), fromArgb(4278190080LL), fromArgb(4278190080LL),
            fromArgb(4294967295LL), fromArgb(4294967295LL)};
}

QColor AppTheme::fromArgb(qint64 argb) {
    // Keeps the low 32 bits, so a colour held as a negative signed number reads the same: -39424
    // and 4294927872 both give 0xFFFF6600. QColor takes alpha last, although it sits in the
    // highest byte.
    const auto value = static_cast<quint32>(argb);
    return QColor((value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff, (value >> 24) & 0xff);
}

AppTheme::AppTheme() : AppTheme(defaultColors()) {}

AppTheme::AppTheme(Colors colors, QString appName)
    : colors_(std::move(colors)), appName_(std::move(appName)) {}

QColor AppTheme::cancelText() {
    QColor color = onSurface();
    color.setAlpha(178);
    return color;
}

QFont AppTheme::font(int pixelSize, int weight) const {
    QFont font(fontFamily());
    // Pixels, not points, so the size agrees with the px sizes of the sheet whatever the screen's
    // dpi.
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Builds the text afresh on each call. The multi-argument `arg` fills its markers in one pass, and
// a marker used twice gets the same value in both places.
QString AppTheme::styleSheet() const {
    using app_theme::rgba;
    const QString primary = rgba(colors_.primary);
    // Tints are the colour itself at low alpha (28 of 255 is about 11 %, 52 about 20 %), so the
    // surface under a button or menu row still shows through.
    QColor primaryHover = colors_.primary;
    primaryHover.setAlpha(28);
    QColor primaryPressed = colors_.primary;
    primaryPressed.setAlpha(52);
    QColor errorHover = error();
    errorHover.setAlpha(28);

    QString sheet;
    // A type selector also matches subclasses, so this is the base that the more specific rules
    // override. It sets no size; the default one comes from the font given to the application in
    // `apply`.
    sheet += QStringLiteral("QWidget { font-family: \"%1\"; color: %2; }\n")
                 .arg(fontFamily(), rgba(onSurface()));
    sheet += QStringLiteral("QMainWindow, QStackedWidget#PageStack { background: %1; }\n")
                 .arg(rgba(background()));
    // The dialog card and the loading card float over a dimmed page.
    sheet += QStringLiteral(
                 "QFrame[dialogCard=\"true\"] { background: %1; border-radius: 16px; }\n"
                 "QFrame#LoadingCard { background: %1; border-radius: 20px; }\n")
                 .arg(rgba(surface()));
    sheet += QStringLiteral("QScrollArea#DialogScroll, QWidget#DialogScrollBody "
                            "{ background: transparent; border: none; }\n");
    sheet += QStringLiteral("QLabel[role=\"title\"] { font-size: 20px; font-weight: 600; }\n"
                            "QLabel[role=\"body\"] { font-size: 15px; }\n"
                            "QLabel[role=\"bodyLarge\"] { font-size: 16px; }\n"
                            "QLabel[role=\"small\"] { font-size: 13px; color: %1; }\n"
                            "QLabel[role=\"muted\"] { color: %1; }\n")
                 .arg(rgba(muted()));
    // Text buttons of the dialogs: flat captions in the primary colour, tinted when hovered
    // or focused so the keyboard focus is always visible.
    sheet += QStringLiteral(
                 "QPushButton[variant=\"text\"] { background: transparent; border: none; "
                 "border-radius: 8px; padding: 0px 14px; min-height: 38px; min-width: 64px; "
                 "color: %1; font-size: 14px; font-weight: 700; }\n"
                 "QPushButton[variant=\"text\"]:hover, QPushButton[variant=\"text\"]:focus "
                 "{ background: %2; }\n"
                 "QPushButton[variant=\"text\"]:pressed { background: %3; }\n"
                 "QPushButton[variant=\"text\"]:disabled { color: %4; }\n")
                 .arg(primary, rgba(primaryHover), rgba(primaryPressed), rgba(lightGrey()));
    // Two property conditions outweigh the single one above, so the tone's caption colour beats
    // the primary one. The error tone brings its own hover tint; cancel has none and keeps the
    // primary tint.
    sheet += QStringLiteral("QPushButton[variant=\"text\"][tone=\"cancel\"] { color: %1; }\n"
                            "QPushButton[variant=\"text\"][tone=\"error\"] { color: %2; }\n"
                            "QPushButton[variant=\"text\"][tone=\"error\"]:hover, "
                            "QPushButton[variant=\"text\"][tone=\"error\"]:focus "
                            "{ background: %3; }\n")
                 .arg(rgba(cancelText()), rgba(error()), rgba(errorHover));
    sheet += QStringLiteral(
                 "QLineEdit, QPlainTextEdit, QTextEdit { background: %1; border: 1px solid %2; "
                 "border-radius: 8px; padding: 8px; font-size: 15px; "
                 "selection-background-color: %3; }\n"
                 "QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus "
                 "{ border: 2px solid %3; }\n")
                 .arg(rgba(surface()), rgba(lightGrey()), primary);
    sheet += QStringLiteral("QMenu { background: %1; border: 1px solid %2; border-radius: 8px; "
                            "padding: 4px; }\n"
                            "QMenu::item { padding: 0px 18px; min-height: 48px; "
                            "font-weight: 600; }\n"
                            "QMenu::item:selected { background: %3; }\n")
                 .arg(rgba(surface()), rgba(lightGrey()), rgba(primaryHover));
    sheet += QStringLiteral("QToolButton#StepMenu { border: none; border-radius: 16px; "
                            "padding: 4px; }\n"
                            "QToolButton#StepMenu:hover { background: %1; }\n"
                            "QToolButton#StepMenu::menu-indicator { image: none; }\n")
                 .arg(rgba(primaryHover));
    // A scroll bar's handle is the darker part over a clear track, so where a page stands in
    // its length reads at a glance; the style's own drew a pale handle in a grey groove, which
    // read the other way round. The bar keeps the style's width.
    sheet += QStringLiteral(
                 "QScrollBar:vertical { background: transparent; width: 14px; margin: 0px; }\n"
                 "QScrollBar:horizontal { background: transparent; height: 14px; margin: 0px; }\n"
                 "QScrollBar::handle:vertical { background: %1; border-radius: 4px; margin: 2px 3px; "
                 "min-height: 32px; }\n"
                 "QScrollBar::handle:horizontal { background: %1; border-radius: 4px; margin: 3px 2px; "
                 "min-width: 32px; }\n"
                 "QScrollBar::handle:hover, QScrollBar::handle:pressed { background: %2; }\n"
                 "QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; border: none; "
                 "background: none; }\n"
                 "QScrollBar::add-page, QScrollBar::sub-page { background: none; }\n")
                 .arg(rgba(QColor(0, 0, 0, 90)), rgba(QColor(0, 0, 0, 140)));
    // Last, so that it outweighs the colours above: the sheet's colour would otherwise hide the
    // palette's disabled one and a disabled label or field would look as usable as any other.
    sheet += QStringLiteral("QWidget:disabled { color: %1; }\n").arg(rgba(lightGrey()));
    return sheet;
}

void AppTheme::apply(QApplication& app) const {
    // Stored first, because the setters below send change events to widgets, and a handler that
    // reads `current` must already find the new theme.
    app_theme::currentTheme() = *this;
    // Starting from the present palette keeps the roles that are not set here.
    QPalette palette = app.palette();
    palette.setColor(QPalette::Window, background());
    palette.setColor(QPalette::Base, surface());
    palette.setColor(QPalette::WindowText, onSurface());
    palette.setColor(QPalette::Text, onSurface());
    palette.setColor(QPalette::ButtonText, onSurface());
    palette.setColor(QPalette::Highlight, colors_.primary);
    palette.setColor(QPalette::HighlightedText, colors_.fontInPrimary);
    // Must follow the general calls: `setColor` without a group writes the Disabled group too and
    // would overwrite these greys.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, lightGrey());
    palette.setColor(QPalette::Disabled, QPalette::Text, lightGrey());
    app.setPalette(palette);
    app.setFont(font());
    app.setStyleSheet(styleSheet());
}

const AppTheme& AppTheme::current() { return app_theme::currentTheme(); }
