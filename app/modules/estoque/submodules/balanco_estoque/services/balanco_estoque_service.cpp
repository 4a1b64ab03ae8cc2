#include "app/modules/estoque/submodules/balanco_estoque/services/balanco_estoque_service.h"

#include <cmath>

#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/utils/coleta_dados_util.h"

namespace balanco_estoque_service {
namespace {

// What a finished count moves: each counted product's stock from what it was to what was
// counted. Differences below the stock's precision move nothing.
QList<ProdAjusteEstoqueDto> ajustesDoBalanco(const BalancoEstoqueDto& balanco) {
    QList<ProdAjusteEstoqueDto> ajustes;
    for (const BalancoEstoqueItemDto& item : balanco.itens) {
        if ((item.base && item.base->isDeleted()) || !item.produto.base) continue;
        const double diferenca = item.qtdEstoque - item.estoqueAnterior;
        if (std::abs(diferenca) < 0.001) continue;
        ProdAjusteEstoqueDto ajuste;
        ajuste.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
        ajuste.idProduto = item.produto.base->id;
        ajuste.idDispositivo = BaseCentralizadaState::idDispositivo();
        ajuste.qtdAjuste = diferenca;
        ajustes.append(ajuste);
    }
    return ajustes;
}

// The maker counts each count written, with how far the counted quantities fell from the
// stock before; deleted items are left out.
void relatarContagem(const BalancoEstoqueDto& balanco) {
    QList<double> diferencas;
    for (const BalancoEstoqueItemDto& item : balanco.itens)
        if (!item.base || !item.base->isDeleted()) diferencas << item.qtdEstoque - item.estoqueAnterior;
    QStringList grupos;
    for (const GrupoBalancoEstoqueDto& grupo : balanco.grupos) grupos << grupo.descricao;
    ColetaDadosUtil::balancoEstoqueFinalizarOuSalvar(balanco.status == EnumStatusBalancoEstoque::finalizado, diferencas,
                                                     balanco.base ? balanco.base->dataHoraCriado : QDateTime(),
                                                     grupos.join(QStringLiteral(", ")));
}

}  // namespace
}  // namespace balanco_estoque_service

BalancoEstoqueService::BalancoEstoqueService(std::shared_ptr<BalancoEstoqueRepositoryLocal> balancos,
                                             std::shared_ptr<ProdAjusteEstoqueRepositoryLocal> ajustes,
                                             std::shared_ptr<IBalancoEstoqueSincService> sinc)
    : balancos_(std::move(balancos)), ajustes_(std::move(ajustes)), sinc_(std::move(sinc)) {}

BalancoEstoqueFinalizado BalancoEstoqueService::finalizar(BalancoEstoqueDto balanco) {
    balanco.status = EnumStatusBalancoEstoque::finalizado;
    BalancoEstoqueFinalizado finalizado{std::move(balanco), {}};
    if (BaseCentralizadaState::ativada()) finalizado = sincServiceExigido(sinc_).finalizar(finalizado.balancoEstoque);
    if (finalizado.ajustesEstoque.isEmpty())
        finalizado.ajustesEstoque = balanco_estoque_service::ajustesDoBalanco(finalizado.balancoEstoque);
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
        BalancoEstoqueDto& contagem = finalizado.balancoEstoque;
        if (contagem.base && balancos_->dataExists(contagem.base->id, &txn))
            balancos_->updateInTransaction(contagem, txn, true);
        else
            balancos_->saveInTransaction(contagem, txn, true);
        for (ProdAjusteEstoqueDto& ajuste : finalizado.ajustesEstoque) {
            if (ajuste.base && ajustes_->dataExists(ajuste.base->id, &txn))
                ajustes_->updateInTransaction(ajuste, txn, true);
            else
                ajustes_->saveInTransaction(ajuste, txn, true);
        }
    });
    balanco_estoque_service::relatarContagem(finalizado.balancoEstoque);
    return finalizado;
}
