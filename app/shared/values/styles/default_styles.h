#pragma once

#include <QIcon>
#include <QPalette>
#include <QString>
#include <optional>

class QWidget;

// What a form field shows around its text box. The field applies it; nothing here draws.
struct InputDecoration {
    QString labelText{};
    QString helperText{};
    QString counterText{};
    bool enabled = true;
    bool isDense = false;
    std::optional<int> labelMaxLines{};
    std::optional<Qt::TextElideMode> labelOverflow{};
    QString prefix{};
    QIcon prefixIcon{};
    QString suffix{};
    QIcon suffixIcon{};
    // Help may wrap to five lines and an error to two; the hint's line is kept even when
    // empty so fields do not jump when a hint appears.
    int helperMaxLines = 5;
    int errorMaxLines = 2;
    bool keepHintSpace = true;
};

struct InputDecorationOptions {
    bool required = false;
    QString helperText{};
    QString counterText{};
    bool enabled = true;
    bool isDense = false;
    std::optional<int> labelMaxLines{};
    std::optional<Qt::TextElideMode> labelOverflow{};
    QString prefix{};
    QIcon prefixIcon{};
    QString suffix{};
    QIcon suffixIcon{};
};

// The common looks of inputs, flat buttons and notices, taken from the palette of the screen
// they are used on.
class DefaultStyles {
public:
    static DefaultStyles of(const QWidget* context);

    // Style sheet of a large body text in the palette's disabled colour.
    QString textStyleDisabledColor() const;

    // Gives `piece` the flat text-button look (accent text, at least 64 by 36, 8 of padding
    // left and right, none above and below) and returns it.
    QWidget* flatButtonStyle(QWidget* piece) const;

    // A required field's label is marked with "* ".
    static InputDecoration inputDecoration(const QString& label,
                                           const InputDecorationOptions& options = {});

    // A short notice on dark grey for the notice's usual time; returns the notice.
    static QWidget* toast(const QString& text);

private:
    explicit DefaultStyles(QPalette palette) : palette_(std::move(palette)) {}
    QPalette palette_;
};
