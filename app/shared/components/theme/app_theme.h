#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QApplication;

// The application's look: the shop's customised colours (name and five colours kept as ARGB
// integers in the settings) over one light counter palette, one font and one style sheet.
// Screens read it from `AppTheme::current()`; applying a new one restyles every open window.
class AppTheme {
public:
    struct Colors {
        QColor primary;
        QColor secondary;
        QColor font;
        QColor fontInPrimary;
        QColor fontInSecondary;
    };

    // The stock customisation: opaque orange on black with white captions.
    static Colors defaultColors();
    // A colour as the settings store it: alpha in bits 24 to 31, then red, green and blue.
    static QColor fromArgb(qint64 argb);

    AppTheme();
    explicit AppTheme(Colors colors, QString appName = QStringLiteral("BELTRO"));

    const Colors& colors() const { return colors_; }
    const QString& appName() const { return appName_; }

    // Fixed colours of the kit, beside the customised ones.
    static QColor surface() { return QColor(0xff, 0xff, 0xff); }
    static QColor background() { return QColor(0xf4, 0xf5, 0xf7); }
    static QColor onSurface() { return QColor(0x1f, 0x23, 0x28); }
    static QColor muted() { return QColor(0x75, 0x7b, 0x83); }
    static QColor lightGrey() { return QColor(0xbd, 0xc1, 0xc6); }
    static QColor error() { return QColor(0xd3, 0x2f, 0x2f); }
    static QColor success() { return QColor(0x2e, 0x9d, 0x4f); }
    static QColor warning() { return QColor(0xf5, 0xa6, 0x23); }
    // The cancel caption: on-surface at 70 % (alpha 178 of 255).
    static QColor cancelText();

    // Liberation Sans, metric-compatible with the sans-serif faces the screens were drawn for.
    static QString fontFamily() { return QStringLiteral("Liberation Sans"); }
    QFont font(int pixelSize = 15, int weight = QFont::Normal) const;

    // The one application style sheet; object names and dynamic properties pick the looks.
    QString styleSheet() const;

    // Installs palette, font and style sheet on the application and makes this the current one.
    void apply(QApplication& app) const;
    static const AppTheme& current();

private:
    Colors colors_;
    QString appName_;
};
