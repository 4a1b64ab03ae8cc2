#pragma once

#include <QList>
#include <optional>

#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/shared/classes/json_patch_document.h"

// The sales' exchange with the centralised base. Each call answers the sale as the central
// server stored it (none when its answer held no sale); failures reach the caller as the
// client's exceptions.
class IVendaSincService {
public:
    virtual ~IVendaSincService() = default;

    virtual std::optional<VendaDto> post(const VendaDto& venda) = 0;
    virtual std::optional<VendaDto> put(const VendaDto& venda) = 0;
    // The sales the partial update changed.
    virtual QList<VendaDto> updatePatch(const JsonPatchDocument& documento) = 0;
    // "finalizarAtendimentos": the merge of several table services into one sale.
    virtual void finalizarAtendimentos(const nlohmann::ordered_json& corpo) = 0;
};
