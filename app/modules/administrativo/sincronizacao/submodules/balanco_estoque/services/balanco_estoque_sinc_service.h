#pragma once

#include "app/modules/administrativo/sincronizacao/services/base_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/services/busca_referencia.h"
#include "app/modules/administrativo/sincronizacao/submodules/balanco_estoque/contracts/balanco_estoque_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/balanco_estoque/services/i_balanco_estoque_sinc_service.h"
#include "app/modules/estoque/submodules/balanco_estoque/repositories/balanco_estoque_repository_local.h"

// A downloaded count whose operator this device lacks brings the operator first, through the
// operators' own sync service (through `buscar`); its products and groups are not looked up.
class BalancoEstoqueSincService
    : public BaseSincService<BalancoEstoqueDto, BalancoEstoqueContract, BalancoEstoqueRepositoryLocal>,
      public IBalancoEstoqueSincService {
public:
    BalancoEstoqueSincService(std::shared_ptr<BalancoEstoqueRepositoryLocal> repository, BuscaReferencia buscar)
        : BaseSincService(std::move(repository)), buscar_(std::move(buscar)) {}

    QString endPoint() const override { return QStringLiteral("balancoEstoque"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("balanço de estoque"); }

    BalancoEstoqueFinalizado finalizar(const BalancoEstoqueDto& balanco) override;
    // A count finished on this device can no longer change, and its table refuses any change
    // to it: the feed's change to such a count (this device's own finishing coming back among
    // them) is passed over, since refusing it would hold back every later change for good.
    std::optional<GravacaoDoFeed> prepararDoFeed(const SincronizacaoContract& entry) override;
    // Whether the record is asked at all depends on what the entries before it write.
    QString caminhoDoFeed(const SincronizacaoContract&) const override { return {}; }

protected:
    void antesDeSalvar(BalancoEstoqueDto& balanco) override;

private:
    // Read on the shared connection: inside a run's transaction it sees the run's writes.
    bool finalizadoAqui(const QString& id) const;

    BuscaReferencia buscar_;
};
