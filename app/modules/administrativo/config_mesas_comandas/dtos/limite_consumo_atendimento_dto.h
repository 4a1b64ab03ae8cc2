#pragma once

// The consumption limit of one table or tab service: over it, finishing the service asks the
// operator to confirm (and an administrator to authorise).
struct LimiteConsumoAtendimentoDto {
    bool limiteConsumoHabilitado = false;
    // In reais.
    double limiteConsumoValor = 0;

    bool operator==(const LimiteConsumoAtendimentoDto&) const = default;
};
