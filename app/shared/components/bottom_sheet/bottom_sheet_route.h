#pragma once

#include <QVariant>
#include <optional>

#include "app/shared/components/dialogs/dialog_route.h"

// A modal bottom sheet: a white panel with rounded top corners standing on the bottom edge of
// the window, over a dimmed page. A click outside or Escape dismisses it without a value.
class BottomSheetRoute : public DialogRoute {
    Q_OBJECT
public:
    // The route takes `content`; `key` names the sheet panel.
    BottomSheetRoute(QWidget* context, QWidget* content, const QString& key);

    // Opens a sheet around `content` and returns the value it closed with.
    static std::optional<QVariant> show(QWidget* context, QWidget* content, const QString& key);

    static constexpr int kCornerRadius = 25;
};
