#pragma once

#include "app/modules/nota_fiscal/submodules/econf/stores/econf_store.h"
#include "app/shared/components/default_list/default_list_tile.h"

// One event as a row of the list: "ECONF <number>" with the state badge unless authorised,
// the emission date under it, and the total at the end; a cancelled event's number and total
// red and struck through.
namespace EconfItemTile {

DefaultListTile of(const EconfStore& econf);

}  // namespace EconfItemTile
