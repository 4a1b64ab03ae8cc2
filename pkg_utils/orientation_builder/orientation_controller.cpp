/*
 * Stores the current piece and orientation and tells listeners when the orientation changes. While
 * setBuild walks the list, notifying_ makes addListener and removeListener throw, since changing
 * the vector could invalidate the loop's iterators.
 */
#include "pkg_utils/orientation_builder/orientation_controller.h"

#include <algorithm>
#include <stdexcept>

OrientationController::Listener OrientationController::listener(
    std::function<void(Orientation)> callback) {
    return std::make_shared<const std::function<void(Orientation)>>(std::move(callback));
}

bool OrientationController::isLandscape() const {
    if (!orientation_) {
        throw std::logic_error("OrientationController.isLandscape read before the first layout");
    }
    return *orientation_ == Orientation::landscape;
}

namespace orientation_controller {
void refuseDuringNotification(bool notifying) {
    if (notifying) throw std::logic_error("Concurrent modification during iteration");
}
}  // namespace orientation_controller

void OrientationController::addListener(const Listener& callback) {
    orientation_controller::refuseDuringNotification(notifying_);
    // Compares the shared pointers, not the functions, so two handles around equal code both get
    // in.
    if (std::find(listeners_.begin(), listeners_.end(), callback) != listeners_.end()) {
        throw std::invalid_argument("Invalid argument (orientationCallback): Listener already added");
    }
    listeners_.push_back(callback);
}

void OrientationController::removeListener(const Listener& callback) {
    orientation_controller::refuseDuringNotification(notifying_);
    const auto it = std::find(listeners_.begin(), listeners_.end(), callback);
    if (it != listeners_.end()) listeners_.erase(it);
}

void OrientationController::setBuild(QWidget* piece, Orientation orientation) {
    if (orientation_ == orientation) return;
    // Stored before anyone is told, so a listener that reads the controller sees the new state.
    build_ = piece;
    orientation_ = orientation;
    notifying_ = true;
    try {
        for (const Listener& callback : listeners_) (*callback)(orientation);
    } catch (...) {
        // Without this reset, one throwing listener would block every later add or remove. The new
        // orientation stays, and listeners after the one that threw are not told.
        notifying_ = false;
        throw;
    }
    notifying_ = false;
}
