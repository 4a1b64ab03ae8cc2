#pragma once

#include <QHashFunctions>
#include <QString>
#include <functional>

// A time of day to the second; period filters start at second 0 and end at second 59.
struct TimeOfDayWithSecond {
    int hour = 0;
    int minute = 0;
    int second = 0;

    // TimeOfDayWithSecond(07:05:09)
    QString toString() const;

    friend bool operator==(const TimeOfDayWithSecond&, const TimeOfDayWithSecond&) = default;
};

inline size_t qHash(const TimeOfDayWithSecond& t, size_t seed = 0) {
    return qHashMulti(seed, t.hour, t.minute, t.second);
}

template <>
struct std::hash<TimeOfDayWithSecond> {
    size_t operator()(const TimeOfDayWithSecond& t) const noexcept { return qHash(t); }
};
