#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/services/entrada_manual_service.h"

#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"
#include "app/modules/produto/classes/filter_produto_by_text.h"
#include "app/modules/produto/factories/produto_store_factory.h"
#include "app/modules/produto/submodules/prod_ajuste_estoque/factories/produto_ajuste_estoque_factory.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/repositories/record_base.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"

EntradaManualService::EntradaManualService(std::shared_ptr<EntradaRepositoryLocal> entradas,
                                           std::shared_ptr<ProdutoRepositoryLocal> produtos,
                                           std::shared_ptr<ProdAjusteEstoqueRepositoryLocal> ajustes,
                                           std::shared_ptr<IEntradaSincService> sinc)
    : entradas_(std::move(entradas)),
      produtosRepository_(std::move(produtos)),
      ajustes_(std::move(ajustes)),
      sinc_(std::move(sinc)) {}

QList<EntradaSimpleDto> EntradaManualService::getEntradasManuais(const std::optional<QDateTime>& dataInicial,
                                                                 const std::optional<QDateTime>& dataFinal,
                                                                 const QString& idFornecedor) const {
    return entradas_->getEntradasSimple({EnumTipoEntrada::manual, dataInicial, dataFinal, idFornecedor});
}

void EntradaManualService::carregarProdutos() {
    QList<ProdutoDto> lidos = produtosRepository_->getFull();
    chaves_ = FilterProdutoByText::search().keysOf(lidos);
    produtos_.clear();
    produtos_.reserve(lidos.size());
    for (ProdutoDto& produto : lidos) produtos_.append(std::make_shared<const ProdutoDto>(std::move(produto)));
    indice_.reset();
}

QList<IEntradaManualService::Produto> EntradaManualService::getProdutosByText(const QString& texto) const {
    if (texto.isEmpty()) return {};
    if (!indice_) indice_ = FilterProdutoByText::search().index(chaves_);
    const QList<qsizetype> linhas = FilterProdutoByText::search().rows(*indice_, texto);
    QList<Produto> achados;
    achados.reserve(linhas.size());
    for (const qsizetype linha : linhas) achados.append(produtos_[linha]);
    return achados;
}

void EntradaManualService::adicionarNovoProduto(const ProdutoDto& produto) {
    produtos_.append(std::make_shared<const ProdutoDto>(produto));
    chaves_.append(FilterProdutoByText::search().keyOf(produto));
    indice_.reset();
}

void EntradaManualService::adicionarItemEntrada(EntradaStore& entrada, const ProdutoDto& produto, double precoCusto,
                                                double quantidade) const {
    // Written so that a value that is no number is refused as well.
    if (!(precoCusto > 0)) throw AppException(QStringLiteral("Preço de custo deve ser maior que zero."));
    if (!(quantidade > 0)) throw AppException(QStringLiteral("Quantidade deve ser maior que zero."));
    EntradaItemStore::Campos campos;
    campos.idEntrada = entrada.base.id;
    campos.produto = ProdutoStoreFactory::fromDto(produto);
    campos.precoCusto = precoCusto;
    campos.quantidade = DoubleExtension::toRound(quantidade, produto.numeroCasasDecimaisEstoque());
    auto item = std::make_shared<EntradaItemStore>(std::move(campos));
    // The page shows the line's and the entry's totals on every change: a line whose total cannot
    // be had (an infinite cost, a product beyond every bound) is refused before it joins them.
    item->precoCustoTotal();
    entrada.adicionarItem(std::move(item));
}

void EntradaManualService::removerItemEntrada(EntradaStore& entrada, const EntradaItemStore& item) const {
    entrada.removerItens(item.base.id);
}

std::optional<EntradaDto> EntradaManualService::getById(const QString& id) const { return entradas_->getById(id, true); }

void EntradaManualService::deleteEntrada(EntradaDto entrada) {
    RecordBase::ensure(entrada).dataHoraDeletado = BaseDtoTime::now();
    const bool ativada = BaseCentralizadaState::ativada();
    QList<ProdAjusteEstoqueDto> reversoes;
    if (ativada) {
        IEntradaSincService::EntradaExcluida excluida = sincServiceExigido(sinc_).excluir(entrada);
        entrada = std::move(excluida.entrada);
        reversoes = std::move(excluida.ajustesEstoque);
    } else {
        ReadOptions<ProdAjusteEstoqueDto> daEntrada;
        daEntrada.where = QStringLiteral("id_entrada = ?");
        daEntrada.whereArgs = {entrada.base->id};
        for (const ProdAjusteEstoqueDto& ajuste : ajustes_->getAll(daEntrada))
            reversoes.append(ProdutoAjusteEstoqueFactory::criarDesajuste(ajuste));
    }
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
        entradas_->deleteInTransaction(entrada, txn);
        for (ProdAjusteEstoqueDto& reversao : reversoes) ajustes_->saveInTransaction(reversao, txn, ativada);
    });
}
