#pragma once

#include <QString>
#include <optional>

#include "app/shared/dtos/i_base_dto.h"

// A unit of measure that products are sold and stocked in. Two units are the same one when
// their descriptions are.
class ProdUnidadeDto : public IBaseDto {
public:
    QString descricao;
    // Decimal places of quantities in this unit, 0 to 4.
    std::optional<int> numeroCasasDecimais;
    // Products of the unit are weighed on the checkout scale.
    bool pesadaNoCaixa = false;

    QString numeroCasasDecimaisDisplay() const { return display(numeroCasasDecimais.value_or(0)); }

    // "Nenhuma casa decimal", "Uma casa decimal", else the number and " casas decimais".
    static QString display(int casasDecimais) {
        if (casasDecimais == 0) return QStringLiteral("Nenhuma casa decimal");
        if (casasDecimais == 1) return QStringLiteral("Uma casa decimal");
        return QString::number(casasDecimais) + QStringLiteral(" casas decimais");
    }

    bool operator==(const ProdUnidadeDto& other) const { return descricao == other.descricao; }
};
