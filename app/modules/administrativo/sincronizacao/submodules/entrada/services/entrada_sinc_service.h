#pragma once

#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/services/referencia_sob_demanda.h"
#include "app/modules/administrativo/sincronizacao/submodules/entrada/contracts/entrada_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/entrada/services/i_entrada_sinc_service.h"
#include "app/modules/estoque/submodules/entrada/repositories/entrada_repository_local.h"

// A downloaded entry whose operator this device lacks brings the operator first, through the
// operators' own sync service (`operadores`, none until it is built). Its supplier, invoice and
// products come before it in the registry's order and are not looked up.
class EntradaSincService
    : public RecordSincService<EntradaDto, EntradaContract, EntradaRepositoryLocal, IEntradaSincService> {
public:
    EntradaSincService(std::shared_ptr<EntradaRepositoryLocal> repository, std::shared_ptr<ISincService> operadores)
        : RecordSincService(std::move(repository)), operadores_(std::move(operadores)) {}

    QString endPoint() const override { return QStringLiteral("entrada"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("entradas de estoque"); }

protected:
    void antesDeSalvar(EntradaDto& entrada) override {
        if (entrada.operador) buscarReferenciaAusente(operadores_.get(), QStringLiteral("operador"), entrada.operador->idOperador);
    }

private:
    std::shared_ptr<ISincService> operadores_;
};
