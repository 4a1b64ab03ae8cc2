#pragma once

#include <QDateTime>
#include <QList>

#include "app/modules/relatorios/submodules/taxas_servico/dtos/taxas_por_atendimento_dto.h"

// The service fees report's read: each live fee chosen on a live sale finished within the
// period (both ends included, each only when given) and not cancelled, that was served at a
// table or on a tab, with the sale's live service (the newest when it has several); by
// finishing time.
class TaxasPorAtendimentoRepositoryLocal {
public:
    struct Filtro {
        QDateTime dataHoraInicial;
        QDateTime dataHoraFinal;
        QString idTaxaServico;
    };

    QList<TaxasPorAtendimentoDto> get(const Filtro& filtro) const;
};
