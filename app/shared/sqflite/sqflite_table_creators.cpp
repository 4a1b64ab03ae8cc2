#include "app/shared/sqflite/sqflite_schema.h"

// Every table of a new database, in creation order: a seed row may read an earlier table
// and a later statement may refer to one. Each entry calls the create() of the repository
// that owns the table.
std::vector<TableCreator> SqfliteTableCreators::all() {
    return {};
}
