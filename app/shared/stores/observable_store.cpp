/*
 * Merges the notifications of nested actions into one, using a depth count and a pending mark.
 */
#include "app/shared/stores/observable_store.h"

void ObservableStore::action(const std::function<void()>& work) {
    ++depth_;
    const auto finish = [this] {
        if (--depth_ == 0 && pending_) {
            // Cleared before the signal, so a listener that starts its own action begins with no
            // pending change.
            pending_ = false;
            emit changed();
        }
    };
    try {
        work();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void ObservableStore::notify() {
    if (depth_ > 0) {
        pending_ = true;
        return;
    }
    emit changed();
}
