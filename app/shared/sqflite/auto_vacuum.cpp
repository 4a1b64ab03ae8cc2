/*
 * Maps the integers 0 to 2 to auto-vacuum modes, and others to nullopt.
 */
#include "app/shared/sqflite/auto_vacuum.h"

std::optional<AutoVacuum> AutoVacuumExtension::getByValue(int value) {
    switch (value) {
    case 0: return AutoVacuum::none;
    case 1: return AutoVacuum::full;
    case 2: return AutoVacuum::incremental;
    default: return std::nullopt;
    }
}
