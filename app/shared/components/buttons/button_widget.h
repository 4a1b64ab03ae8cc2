#pragma once

#include <QColor>
#include <QPixmap>
#include <QPushButton>
#include <functional>
#include <optional>

#include "app/shared/components/buttons/button_default_style.h"

struct ButtonWidgetOptions {
    // Absent: Disabled without an action, else Primary.
    std::optional<ButtonDefaultStyle> style{};
    // Absent: raised for every style but Transparent (which is never raised).
    std::optional<bool> shadowEnable{};
    // Background while the button has the keyboard focus; invalid keeps the style's.
    QColor focusColor{};
    std::optional<int> fontSize{};
    // Drawn before the caption, 15 apart.
    QPixmap iconWidget{};
    QString key{};
    // Valid: an outlined button, caption and a 1.5-wide border in this colour over the surface,
    // never raised; the style then only decides the inert look.
    QColor outline{};
};

// The standard pill-shaped button, stretched to the width it gets. Without an action, with
// the Disabled style, or while disabled, it is inert and drawn flat in grey.
class ButtonWidget : public QPushButton {
    Q_OBJECT
public:
    ButtonWidget(std::function<void()> action, const QString& text = QString(),
                 ButtonWidgetOptions options = {}, QWidget* parent = nullptr);

    ButtonDefaultStyle style() const { return style_; }
    // Raised look (elevation 2); false for an inert or transparent button.
    bool raised() const;
    // Without an action, or switched off (itself or through a parent): drawn flat in grey.
    bool inert() const { return !action_ || !isEnabled(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // The custom button gives its own colours and never lifts.
    ButtonWidget(std::function<void()> action, const QString& text, QColor background,
                 QColor caption, QWidget* parent);

    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setUp();
    QColor currentBackground() const;
    QColor currentCaption() const;

    std::function<void()> action_;
    ButtonDefaultStyle style_ = ButtonDefaultStyle::Primary;
    bool shadow_ = true;
    QColor focusColor_;
    std::optional<int> fontSize_;
    QPixmap icon_;
    QColor outline_;
    // Set by the custom button: its colours replace the style's, also when inert.
    std::optional<std::pair<QColor, QColor>> customColors_;
};

// The standard button shape in colours of the caller's choosing; never raised, and its
// background stays when it is inert.
class ButtonCustomWidget : public ButtonWidget {
    Q_OBJECT
public:
    ButtonCustomWidget(const QString& text, const QColor& background, const QColor& caption,
                       std::function<void()> action, QWidget* parent = nullptr)
        : ButtonWidget(std::move(action), text, background, caption, parent) {}
};
