#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

enum class Orientation { landscape, portrait };

// Remembers which layout its builder chose and tells listeners when that choice flips. The
// page that creates the builder keeps the controller.
class OrientationController {
public:
    // Listeners are compared by identity, so a page keeps the handle it added to remove it.
    using Listener = std::shared_ptr<const std::function<void(Orientation)>>;
    static Listener listener(std::function<void(Orientation)> callback);

    // Only meaningful after the builder's first layout; throws std::logic_error before it.
    bool isLandscape() const;
    std::optional<Orientation> orientation() const { return orientation_; }
    QWidget* build() const { return build_; }

    // Throws std::invalid_argument for a listener already added.
    void addListener(const Listener& callback);
    void removeListener(const Listener& callback);

    // Keeps `piece` and notifies the listeners, in the order added, when the orientation
    // differs from the current one; otherwise does nothing. Listeners may not add or remove
    // listeners while they are notified (std::logic_error).
    void setBuild(QWidget* piece, Orientation orientation);

private:
    QPointer<QWidget> build_;
    std::optional<Orientation> orientation_;
    std::vector<Listener> listeners_;
    bool notifying_ = false;
};
