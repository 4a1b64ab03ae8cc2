#pragma once

// The estimated size of the fiscal notes' XML files of one period, as the centralised base
// reports it before a joining device downloads them.
struct PeriodoTamanhoNota {
    // Months back from today; 0 for all notes.
    int periodoNotas = 0;
    // Bytes.
    double tamanho = 0;
};
