#pragma once

#include <nlohmann/json.hpp>

// A weekly availability window. Everything this shop offers is offered all day on every day,
// so the one window there is always spans 00:00:00 to 23:59:59, each time written as
// [hour, minute, second].
struct Shifts {
    bool monday = true, tuesday = true, wednesday = true, thursday = true, friday = true, saturday = true,
         sunday = true;

    nlohmann::ordered_json toJson() const;
    // The list of one all-days window every product and category item carries.
    static nlohmann::ordered_json todosOsDias();
};
