#pragma once

#include <vector>

#include "app/shared/sqflite/sqflite_schema.h"

namespace AppTriggerCreators {
// Every trigger creator of the application's schema, in the fixed order the set is created.
std::vector<TriggerCreator> all();
}
