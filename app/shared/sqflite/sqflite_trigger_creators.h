#pragma once

#include <functional>
#include <vector>

#include "app/shared/sqflite/batch.h"

// Adds one owner's triggers to a batch; executes nothing.
using TriggerCreator = std::function<void(Batch& batch)>;

namespace SqfliteTriggerCreators {
// Every trigger creator of the schema in the fixed order in which the set is created.
std::vector<TriggerCreator> all();
}
