#pragma once

#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/services/busca_referencia.h"
#include "app/modules/administrativo/sincronizacao/submodules/entrada/contracts/entrada_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/entrada/services/i_entrada_sinc_service.h"
#include "app/modules/estoque/submodules/entrada/repositories/entrada_repository_local.h"

// A downloaded entry whose operator this device lacks brings the operator first, through the
// operators' own sync service (through `buscar`). Its supplier, invoice and products come
// before it in the registry's order and are not looked up.
class EntradaSincService
    : public RecordSincService<EntradaDto, EntradaContract, EntradaRepositoryLocal, IEntradaSincService> {
public:
    EntradaSincService(std::shared_ptr<EntradaRepositoryLocal> repository, BuscaReferencia buscar)
        : RecordSincService(std::move(repository)), buscar_(std::move(buscar)) {}

    QString endPoint() const override { return QStringLiteral("entrada"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("entradas de estoque"); }
    EntradaExcluida excluir(const EntradaDto& entrada) override;

protected:
    void antesDeSalvar(EntradaDto& entrada) override {
        if (entrada.operador) buscarSeAusente(buscar_, QStringLiteral("operador"), entrada.operador->idOperador);
    }

private:
    BuscaReferencia buscar_;
};
