#pragma once

#include <QVariant>
#include <optional>

#include "app/shared/extensions/async_result.h"

// What a route answers its opener when it closes: the value it closed with, or nothing when
// it was dismissed, closed without one, or went with the widget that opened it.
using RouteAnswer = std::optional<QVariant>;
using RouteResult = AsyncResult<RouteAnswer>;
