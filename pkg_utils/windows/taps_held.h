#pragma once

#include <QDateTime>
#include <QVariant>
#include <QWidget>
#include <algorithm>

// A widget that ignores taps for a while after one (against an impatient operator's double
// tap) says until when, on the application's clock, in its "tapsHeldUntil" property. The
// program's screen driver reads it to tap such a widget once it listens again, as an operator
// would, rather than lose the tap or sleep a guessed while.
namespace TapsHeld {

inline constexpr const char* kProperty = "tapsHeldUntil";

inline void until(QWidget* widget, const QDateTime& when) { widget->setProperty(kProperty, when); }

// The milliseconds from `now` before `widget` and every widget around it take taps again; 0
// when they all do.
inline qint64 remaining(const QWidget* widget, const QDateTime& now) {
    qint64 longest = 0;
    for (const QWidget* around = widget; around; around = around->parentWidget()) {
        const QDateTime held = around->property(kProperty).toDateTime();
        if (held.isValid()) longest = std::max(longest, now.msecsTo(held));
    }
    return longest;
}

}  // namespace TapsHeld
