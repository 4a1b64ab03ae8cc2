#pragma once

#include <vector>

#include "app/shared/sqflite/sqflite_schema.h"

namespace AppTableCreators {
// Every table of the application's new database, in creation order.
std::vector<TableCreator> all();
}
