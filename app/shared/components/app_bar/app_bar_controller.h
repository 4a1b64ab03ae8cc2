#pragma once

#include <QObject>
#include <QString>
#include <optional>

// Carries the state of a search bar: a text while the search is open (with that text), none
// while it is closed. Any number of pieces may follow it; a page can open, fill or close its
// search from outside (after a barcode read, say) by pushing a value.
class AppBarController : public QObject {
    Q_OBJECT
public:
    explicit AppBarController(QObject* parent = nullptr) : QObject(parent) {}

    // Sends a value to every follower and keeps it as the last one. Ignored once disposed.
    void add(const std::optional<QString>& value);
    const std::optional<QString>& lastValue() const { return lastValue_; }

    // Closes the stream: later values are dropped.
    void dispose() { closed_ = true; }
    bool isClosed() const { return closed_; }

signals:
    void valueChanged(const std::optional<QString>& value);

private:
    std::optional<QString> lastValue_;
    bool closed_ = false;
};
