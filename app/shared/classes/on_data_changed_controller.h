#pragma once

#include <functional>

// The link through which an edit screen tells the search list behind it that a record was
// saved or deleted. Search-list controllers derive from it; the list sets the callback.
template <class T>
class OnDataChangedController {
public:
    using Callback = std::function<void(const T& record, bool deleted)>;

    virtual ~OnDataChangedController() = default;

    void setOnDataChanged(Callback callback) { onDataChanged_ = std::move(callback); }
    const Callback& onDataChanged() const { return onDataChanged_; }

    void notifyOnDataChanged(const T& record, bool deleted) {
        if (onDataChanged_) onDataChanged_(record, deleted);
    }

private:
    Callback onDataChanged_;
};
