#pragma once

// One point of the sales-evolution chart: an hour, a day of the month, a weekday (0 is
// Sunday) or a month, with the value summed over it.
struct EvolucaoVendaDto {
    int agrupador = 0;
    double valor = 0;
};
