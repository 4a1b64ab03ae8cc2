#pragma once

#include <QWidget>
#include <optional>

#include "app/shared/helpers/responsive.h"

// A value chosen by the width of the window. There is no medium slot: medium widths take the
// small value, and missing values fall back to the next narrower one.
template <class T>
struct ResponsiveProperty {
    std::optional<T> extraSmall{};
    std::optional<T> small{};
    std::optional<T> large{};
    std::optional<T> extraLarge{};

    std::optional<T> valueFor(double width) const {
        switch (widthClassOf(width)) {
            case WidthClass::extraSmall:
                return extraSmall;
            case WidthClass::small:
            case WidthClass::medium:
                return first({&small, &extraSmall});
            case WidthClass::large:
                return first({&large, &small, &extraSmall});
            case WidthClass::extraLarge:
                return first({&extraLarge, &large, &small, &extraSmall});
        }
        return extraSmall;
    }

    // Measures the window that holds `context`, not the space the piece itself gets.
    std::optional<T> builder(const QWidget* context) const {
        return valueFor(context->window()->width());
    }

private:
    static std::optional<T> first(std::initializer_list<const std::optional<T>*> values) {
        for (const std::optional<T>* value : values) {
            if (*value) return *value;
        }
        return std::nullopt;
    }
};
