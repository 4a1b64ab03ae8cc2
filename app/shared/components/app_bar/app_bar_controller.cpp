/*
 * Stores a value before emitting it, so followers already find it in lastValue().
 */
#include "app/shared/components/app_bar/app_bar_controller.h"

void AppBarController::add(const std::optional<QString>& value) {
    if (closed_) return;
    lastValue_ = value;
    emit valueChanged(value);
}
