#pragma once

#include <QList>
#include <optional>

#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/shared/classes/json_patch_document.h"
#include "app/shared/services/saved_record_stream.h"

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
    // "vendaTransferencia": items moved between two table services; answers the pair as stored.
    virtual nlohmann::ordered_json transferirItens(const nlohmann::ordered_json& corpo) = 0;
    // The sale as the central server holds it; none when it has no such sale.
    virtual std::optional<VendaDto> getById(const QString& id) = 0;
    // The open sale of a table or of a tab; none when it has none.
    virtual std::optional<VendaDto> getByIdMesa(const QString& idMesa) = 0;
    virtual std::optional<VendaDto> getByIdComanda(const QString& idComanda) = 0;
    // Readies a sale received from the central server to be stored on this device.
    virtual VendaDto antesDeSalvar(const VendaDto& venda) = 0;

    // The sales the sync has just stored on this device.
    SavedRecordStream<VendaDto>& salvas() { return salvas_; }

private:
    SavedRecordStream<VendaDto> salvas_;
};
