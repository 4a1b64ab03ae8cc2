#pragma once

#include <QList>
#include <QString>
#include <nlohmann/json.hpp>

#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

// The merge of several table/tab services into one sale, as posted to the centralised base
// at "finalizarAtendimentos".
struct FinalizarAtendimentos {
    VendaDto venda;
    // The merged sales, already marked deleted.
    QList<VendaDto> vendasFinalizadas;
    // This device's id in the centralised base.
    QString idDispositivo;

    // {"venda": the sale's contract, "vendasADeletar": the merged sales' contracts in order},
    // all written with idDispositivo.
    nlohmann::ordered_json toJson() const;
};
