#pragma once

#include <QDateTime>
#include <QList>
#include <optional>

#include "app/modules/administrativo/config_taxa_servico/dtos/taxa_servico_dto.h"
#include "app/modules/relatorios/submodules/comissoes/dtos/comissao_rel_dto.h"

// The commissions report's read: per live operator, the live items not cancelled of the live
// sales finished in the period, an item counting for its own attendant or else the sale's
// operator; sorted by name without regard to case.
class ComissoesRelRepository {
public:
    struct Filtro {
        bool ascendente = true;
        // Either may be open; they bound the time the sale was finished.
        QDateTime dataHoraInicial;
        QDateTime dataHoraFinal;
        QString idOperador;
        // Only the sales where this fee was chosen and is still on the sale, all their items.
        QString idTaxaServico;
        EnumTipoComissaoRel tipo = EnumTipoComissaoRel::valorVendido;
    };

    QList<ComissaoRelDto> getComissoes(const Filtro& filtro) const;
};
