/*
 * Answers product queries by building a where clause with bound arguments for the repository, and
 * carries product changes either to the central server or to the local database. In the narrow
 * updates BaseCentralizadaState::ativada() picks the path: operations on single fields for the
 * server, or repository calls here. The BaseCentralizada hooks send whole products and merge the
 * answer into a copy. Fiscal data takes two calls, enviarDadosFiscais first and then
 * updateDadosFiscaisInTransaction with its result. The pizza id cleanups gather their operations
 * first and leave sending or applying them to enviarOuLimparIdsPizza.
 */
#include "app/modules/produto/services/produto_service.h"

#include <algorithm>

#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"
#include "app/shared/dtos/base_centralizada_state.h"

namespace {

// The counter's filter: kiosk products only when asked, and with stock only when asked.
std::pair<QString, QVariantList> filtroProdutosPdv(bool apenasComEstoque, bool autoatendimento = false) {
    // Conditions and arguments must grow in the same order, since the placeholders are bound by
    // position. With both flags set the arguments are 1, 0, 1: the kiosk flag, the stock limit,
    // the normal product type.
    QStringList conditions;
    QVariantList arguments;
    if (autoatendimento) {
        conditions << QStringLiteral("exibido_no_autoatendimento = ?");
        arguments << 1;
    }
    if (apenasComEstoque) {
        // The parentheses matter once the kiosk condition is joined in: AND binds tighter than OR,
        // so without them a product of another type than 1 would pass even when it is not shown on
        // the kiosk.
        conditions << QStringLiteral("(qtd_estoque > ? OR tipo_produto_composicao <> ?)");
        arguments << 0 << 1;
    }
    // With neither flag set this is an empty clause and no arguments, which means no restriction.
    return {conditions.join(QStringLiteral(" AND ")), arguments};
}

// Gives one placeholder per value of an IN list, so ids are bound and not written into the SQL: 3
// gives "?, ?, ?" and 0 gives an empty string.
QString marcadoresSql(qsizetype count) {
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i) marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

// A null QString becomes JSON null, while an empty but non-null one stays an empty string, so the
// two remain distinct in what is sent.
nlohmann::ordered_json textValue(const QString& text) {
    if (text.isNull()) return nullptr;
    return text.toStdString();
}

// An absent number becomes JSON null; a zero is a value and is sent as 0.
nlohmann::ordered_json numberValue(const std::optional<double>& number) {
    if (!number) return nullptr;
    return *number;
}

// What the central server answered replaces the parts it owns.
void copiarResposta(ProdutoDto& produto, const ProdutoDto& resposta, bool comCodigoBalanca) {
    // Fields not listed here keep what the caller had in produto, so a field the server starts to
    // decide must be added to this list to reach the local record.
    produto.base = resposta.base;
    produto.codigosBarras = resposta.codigosBarras;
    produto.complementos = resposta.complementos;
    produto.ajustesEstoques = resposta.ajustesEstoques;
    produto.precosPlataformas = resposta.precosPlataformas;
    produto.codigoProduto = resposta.codigoProduto;
    // Deletion passes false here, so the product keeps the label scale code it had before the
    // call.
    if (comCodigoBalanca) produto.codigoProdutoBalancaEtiquetadora = resposta.codigoProdutoBalancaEtiquetadora;
}

// A deleted add-on group takes its items with it.
void propagarExclusaoComplementos(ProdutoDto& produto) {
    // Items get exactly the group's deletion date, replacing one of their own. Groups that are not
    // deleted are skipped, so an item deleted alone inside a kept group keeps its own date.
    for (ProdComplementoDto& complemento : produto.complementos) {
        if (!complemento.base || !complemento.base->isDeleted()) continue;
        for (ProdComplementoItemDto& item : complemento.itens)
            if (item.base) item.base->dataHoraDeletado = complemento.base->dataHoraDeletado;
    }
}

}  // namespace

// The repository goes to the base class and is reached afterwards through repository(); the other
// services are shared with whoever else holds them.
ProdutoService::ProdutoService(std::shared_ptr<ProdutoRepositoryLocal> repository,
                               std::shared_ptr<IProdutoSincService> sinc,
                               std::shared_ptr<ProdComposicaoItemService> composicaoItens,
                               std::shared_ptr<IProdComplementoService> complementos, std::shared_ptr<ProdGrupoService> grupos)
    : BaseService(std::move(repository)),
      sinc_(std::move(sinc)),
      composicaoItens_(std::move(composicaoItens)),
      complementos_(std::move(complementos)),
      grupos_(std::move(grupos)) {}

// Shared by the list queries whose whole selection fits in a where clause. The arguments must
// follow the order of the placeholders in the clause.
QList<ProdutoDto> ProdutoService::getAllWhere(const QString& where, const QVariantList& whereArgs) const {
    ReadOptions<ProdutoDto> options;
    options.where = where;
    options.whereArgs = whereArgs;
    return repository().getAll(options);
}

// Passing txn on lets a caller that already has a transaction open do this read through it.
QList<ProdutoDto> ProdutoService::getByListIds(const QStringList& ids, DatabaseExecutor* txn) const {
    return repository().getByIds(ids, txn);
}

QList<ProdutoDto> ProdutoService::getApenasProdutosComEstoque() const {
    const auto [where, arguments] = filtroProdutosPdv(true);
    return getAllWhere(where, arguments);
}

QList<ProdutoDto> ProdutoService::getProdutosAutoatendimento(bool apenasComEstoque) const {
    const auto [where, arguments] = filtroProdutosPdv(apenasComEstoque, true);
    return getAllWhere(where, arguments);
}

std::vector<ProdutoPdvDto> ProdutoService::getProdutosPdv(bool apenasComEstoque, bool autoatendimento) const {
    const auto [where, arguments] = filtroProdutosPdv(apenasComEstoque, autoatendimento);
    return repository().getProdutosPdv(where, arguments);
}

// Uses the same filter as getProdutosPdv, so the same two flags select by the same conditions and
// the quantities can be matched to the counter's list.
QHash<QString, double> ProdutoService::getQtdEstoqueProdutos(bool apenasComEstoque, bool autoatendimento) const {
    const auto [where, arguments] = filtroProdutosPdv(apenasComEstoque, autoatendimento);
    return repository().getQtdEstoqueProdutos(where, arguments);
}

// Both conditions are needed: a code may remain on a product whose scale flag is off, and a
// product may have the flag on with no code yet.
QList<ProdutoDto> ProdutoService::getProdutosBalancaEtiquetadora() const {
    return getAllWhere(QStringLiteral("codigo_produto_balanca_etiquetadora_habilitado = ? AND "
                                      "codigo_produto_balanca_etiquetadora IS NOT NULL"),
                       {1});
}

QList<ProdutoDto> ProdutoService::getProdutosVendidoCatalogo() const {
    return getAllWhere(QStringLiteral("vendido_no_catalogo = ?"), {1});
}

// Compares with 0 and does not negate the other query. In SQL a null flag equals neither 0 nor 1,
// so such a row would be in neither list.
QList<ProdutoDto> ProdutoService::getProdutosNaoVendidoCatalogo() const {
    return getAllWhere(QStringLiteral("vendido_no_catalogo = ?"), {0});
}

QSet<QString> ProdutoService::getIdsProdutosNaoVendidoCatalogo() const {
    return repository().getIdsWhere(QStringLiteral("vendido_no_catalogo = ?"), {0});
}

QSet<QString> ProdutoService::getIdsProdutosNaoExibidosNoMenuDigital() const {
    return repository().getIdsWhere(QStringLiteral("exibido_no_menu_digital = ?"), {0});
}

int ProdutoService::countProdutosVendidoCatalogo() const {
    return repository().countWhere(QStringLiteral("vendido_no_catalogo = ?"), {1});
}

int ProdutoService::countProdutosExibidosNoMenuDigital() const {
    return repository().countWhere(QStringLiteral("exibido_no_menu_digital = ?"), {1});
}

QList<ProdutoDto> ProdutoService::getProdutosExibidosNoMenuDigital() const {
    return getAllWhere(QStringLiteral("exibido_no_menu_digital = ?"), {1});
}

QList<ProdutoDto> ProdutoService::getProdutosNaoExibidosNoMenuDigital() const {
    return getAllWhere(QStringLiteral("exibido_no_menu_digital = ?"), {0});
}

// Type 2 is the multi-flavour product, the same value getMultissaboresIFood selects by.
QList<ProdutoDto> ProdutoService::getProdutosEstoqueHabilitadoNoCatalogo() const {
    return getAllWhere(QStringLiteral("estoque_produto_catalogo_online_habilitado = ? and vendido_no_catalogo = ? "
                                      "and tipo_produto_composicao <> ?"),
                       {1, 1, 2});
}

QList<ProdutoDto> ProdutoService::getProdutosEstoqueHabilitadoNoMenuDigital() const {
    return getAllWhere(QStringLiteral("estoque_produto_menu_digital_habilitado = ? and exibido_no_menu_digital = ? "
                                      "and tipo_produto_composicao <> ?"),
                       {1, 1, 2});
}

QList<ProdutoDto> ProdutoService::getProdutosAvisoEscassezHabilitadoNoCatalogo() const {
    return getAllWhere(QStringLiteral("aviso_escassez_produto_catalogo_online_habilitado = ? and "
                                      "vendido_no_catalogo = ? and tipo_produto_composicao <> ?"),
                       {1, 1, 2});
}

QList<ProdutoDto> ProdutoService::getProdutosTipoNormal() const {
    return getAllWhere(QStringLiteral("tipo_produto_composicao = ?"), {1});
}

QList<ProdutoDto> ProdutoService::getMultissaboresIFood(const std::optional<QStringList>& idsProdutos) const {
    // No list means every multi-flavour product sold on the marketplace, whereas a list narrows
    // that set. Two ids give "in (?, ?)" and the arguments 2, 1, id1, id2. An empty list still
    // adds the condition, with nothing between its parentheses.
    QString where = QStringLiteral("tipo_produto_composicao = ? AND vendido_no_ifood = ?");
    QVariantList arguments{2, 1};
    if (idsProdutos) {
        where += QStringLiteral(" AND produto.id_produto in (%1)").arg(marcadoresSql(idsProdutos->size()));
        for (const QString& id : *idsProdutos) arguments << id;
    }
    return getAllWhere(where, arguments);
}

std::optional<ProdutoDto> ProdutoService::onPostBaseCentralizada(const ProdutoDto& produto) {
    // The answer is laid over a copy of what was sent, so the caller gets the server's parts
    // together with the local fields it did not answer for.
    ProdutoDto enviado = produto;
    copiarResposta(enviado, sincServiceExigido(sinc_).post(produto), true);
    return enviado;
}

std::optional<ProdutoDto> ProdutoService::onPutBaseCentralizada(const ProdutoDto& produto, DatabaseExecutor*) {
    ProdutoDto enviado = produto;
    // Must run before the request, so that the items of a deleted group already carry their
    // deletion date when the server receives them.
    propagarExclusaoComplementos(enviado);
    copiarResposta(enviado, sincServiceExigido(sinc_).put(enviado), true);
    return enviado;
}

std::optional<ProdutoDto> ProdutoService::onDeleteBaseCentralizada(const ProdutoDto& produto) {
    ProdutoDto enviado = produto;
    // Deletion travels as a PUT of the whole product with its deletion date set, so the date must
    // already be in base on entry. Barcodes, platform prices and the items of deleted add-on
    // groups are marked before sending.
    const QDateTime excluido = enviado.base ? enviado.base->dataHoraDeletado : QDateTime();
    for (ProdCodBarrasDto& codigo : enviado.codigosBarras)
        if (codigo.base) codigo.base->dataHoraDeletado = excluido;
    for (ProdPrecoPlataformaDto& preco : enviado.precosPlataformas)
        if (preco.base) preco.base->dataHoraDeletado = excluido;
    propagarExclusaoComplementos(enviado);
    copiarResposta(enviado, sincServiceExigido(sinc_).put(enviado), false);
    return enviado;
}

void ProdutoService::onPatchBaseCentralizada(const JsonPatchDocument& documento) {
    for (ProdutoDto& produto : sincServiceExigido(sinc_).updatePatch(documento)) {
        // A product without a creation date is stored as a new row; one that has it is taken as
        // existing and updated.
        if (!produto.base || produto.base->dataHoraCriado.isNull())
            repository().save(produto, true);
        else
            repository().update(produto, true);
    }
}

QList<ProdutoDto> ProdutoService::enviarDadosFiscais(const QList<ProdutoDto>& produtos) {
    // Without the centralised base there is nothing to ask, and the caller can go on to the local
    // write with the same list.
    if (!BaseCentralizadaState::ativada()) return produtos;
    QList<Operations> operacoes;
    for (const ProdutoDto& produto : produtos) {
        // The id is what ties an operation to its product. The check runs while the list is being
        // built, so if the third product has no id, nothing of the first two has been sent.
        if (!produto.base || produto.base->id.isEmpty())
            throw AppException(QStringLiteral("É necessário salvar o produto primeiro."));
        const QString id = produto.base->id;
        // Twelve operations per product, sent whether or not the value changed. A missing text,
        // number or tax situation goes as null and is not left out, so the server is told that the
        // field is empty.
        operacoes << Operations(QStringLiteral("Ncm"), textValue(produto.ncm), id)
                  << Operations(QStringLiteral("Cest"), textValue(produto.cest), id)
                  << Operations(QStringLiteral("CstIcms"),
                                produto.sitTribIcms ? textValue(produto.sitTribIcms->codigo) : nullptr, id)
                  << Operations(QStringLiteral("PAliqEfetIcms"), produto.pAliqEfetIcms, id)
                  << Operations(QStringLiteral("PRedBcEfetIcms"), produto.pRedBcEfetIcms, id)
                  << Operations(QStringLiteral("CstPisCofins"),
                                produto.sitTribPisCofins ? textValue(produto.sitTribPisCofins->codigo) : nullptr, id)
                  << Operations(QStringLiteral("CBenef"), textValue(produto.cBenef), id)
                  << Operations(QStringLiteral("CClassTrib"), textValue(produto.cClassTrib), id)
                  << Operations(QStringLiteral("PRedAliqCbs"), numberValue(produto.pRedAliqCbs), id)
                  << Operations(QStringLiteral("PCbs"), numberValue(produto.pCbs), id)
                  << Operations(QStringLiteral("PRedAliqIbsUf"), numberValue(produto.pRedAliqIbsUf), id)
                  << Operations(QStringLiteral("PIbsUf"), numberValue(produto.pIbsUf), id);
    }
    // Brings all operations of one product together. The sort is stable, so within a product the
    // fields keep the order in which they were added above.
    std::stable_sort(operacoes.begin(), operacoes.end(),
                     [](const Operations& a, const Operations& b) { return a.id() < b.id(); });
    QStringList ids;
    for (qsizetype i = 0; i < operacoes.size(); ++i) {
        // Positions are given only after sorting, so they match the final order: two products
        // yield 0 to 23. ids runs parallel to the operations, so each product's id appears in it
        // once per operation.
        operacoes[i].setPosition(int(i));
        ids << operacoes[i].id();
    }
    return sincServiceExigido(sinc_).updatePatch(JsonPatchDocument(ids, operacoes));
}

void ProdutoService::updateDadosFiscaisInTransaction(QList<ProdutoDto> produtos, DatabaseExecutor& txn) {
    // Read once before the loop, so all products of the call are written under the same mode.
    const bool ativada = BaseCentralizadaState::ativada();
    for (ProdutoDto& produto : produtos) repository().updateInTransaction(produto, txn, ativada);
}

void ProdutoService::updateCampo(const QList<ProdutoDto>& produtos, const QString& campo,
                                 const std::function<nlohmann::ordered_json(const ProdutoDto&)>& valor) {
    // The operations are all collected before the single updatePatch call, so the products go in
    // one request and not one each.
    QList<Operations> operacoes;
    for (const ProdutoDto& produto : produtos)
        operacoes << Operations(campo, valor(produto), produto.base ? produto.base->id : QString());
    updatePatch(operacoes);
}

void ProdutoService::updateNcm(const QList<ProdutoDto>& produtos) {
    // The central path returns early: the local transaction below is only for when the centralised
    // base is off.
    if (BaseCentralizadaState::ativada()) {
        updateCampo(produtos, QStringLiteral("Ncm"), [](const ProdutoDto& p) { return textValue(p.ncm); });
        return;
    }
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
        for (const ProdutoDto& produto : produtos) repository().updateNcm(produto, txn);
    });
}

void ProdutoService::updateCest(const QList<ProdutoDto>& produtos) {
    if (BaseCentralizadaState::ativada()) {
        updateCampo(produtos, QStringLiteral("Cest"), [](const ProdutoDto& p) { return textValue(p.cest); });
        return;
    }
    // The whole loop shares one transaction, and each repository call gets txn so that its write
    // belongs to it.
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
        for (const ProdutoDto& produto : produtos) repository().updateCest(produto, txn);
    });
}

namespace produto_service {
namespace {

// One flag of each product, its value as the record carries it.
QList<QPair<QString, QList<ProdutoService::FlagProduto>>> umaFlagPorProduto(const QList<ProdutoDto>& produtos,
                                                                          const QString& campo, const QString& coluna,
                                                                          bool (*valor)(const ProdutoDto&)) {
    // valor is a plain function pointer, so callers can pass only lambdas that capture nothing.
    // The result follows the order of produtos with a one-element flag list for each, the shape
    // updateFlags takes.
    QList<QPair<QString, QList<ProdutoService::FlagProduto>>> flags;
    flags.reserve(produtos.size());
    for (const ProdutoDto& p : produtos)
        flags.append({p.base ? p.base->id : QString(), {ProdutoService::FlagProduto{campo, coluna, valor(p)}}});
    return flags;
}

}  // namespace
}  // namespace produto_service

void ProdutoService::updateExibidoNoAutoatendimento(const QList<ProdutoDto>& produtos) {
    updateFlags(produto_service::umaFlagPorProduto(produtos, QStringLiteral("ExibidoNoAutoatendimento"),
                                                   QStringLiteral("exibido_no_autoatendimento"),
                                                   [](const ProdutoDto& p) { return p.exibidoNoAutoatendimento; }));
}

void ProdutoService::updateVendidoNoIFood(const QList<ProdutoDto>& produtos) {
    updateFlags(produto_service::umaFlagPorProduto(produtos, QStringLiteral("VendidoNoIFood"), QStringLiteral("vendido_no_ifood"),
                                                   [](const ProdutoDto& p) { return p.vendidoNoIFood; }));
}

void ProdutoService::updateFlags(const QList<QPair<QString, QList<FlagProduto>>>& flagsPorProduto) {
    // An empty choice ends here, with no request sent and no transaction opened.
    if (flagsPorProduto.isEmpty()) return;
    if (BaseCentralizadaState::ativada()) {
        QList<Operations> operacoes;
        for (const auto& [id, flags] : flagsPorProduto) {
            // Thrown while the operations are still being collected, so one unsaved product stops
            // the whole update before anything is sent.
            if (id.isEmpty()) throw AppException(QStringLiteral("É necessário salvar o produto primeiro."));
            // Flags are flattened into one list: a product with two flags followed by one with a
            // single flag gives three operations, the first two under the same id.
            for (const FlagProduto& flag : flags) operacoes << Operations(flag.campo, flag.valor, id);
        }
        updatePatch(operacoes);
        return;
    }
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
        QList<QPair<QString, bool>> colunas;
        for (const auto& [id, flags] : flagsPorProduto) {
            // The list is reused between products to save allocations. Without the clear, the
            // second product would also be written with the first one's columns and values.
            colunas.clear();
            for (const FlagProduto& flag : flags) colunas.append({flag.coluna, flag.valor});
            repository().updateFlags(id, colunas, txn);
        }
    });
}

void ProdutoService::updateIdIFood(const ProdutoDto& produto) {
    if (!BaseCentralizadaState::ativada()) {
        repository().updateIdIFood(produto);
        return;
    }
    const QString id = produto.base ? produto.base->id : QString();
    // Id and sold flag go in the same patch, so the server receives the link and the sale state
    // together. A null id is sent as JSON null, which clears it.
    updatePatch({Operations(QStringLiteral("IdProdutoIFood"), textValue(produto.idProdutoIFood), id, 0),
                 Operations(QStringLiteral("VendidoNoIFood"), produto.vendidoNoIFood, id, 0)});
}

void ProdutoService::removerTodosIdIFood() {
    if (BaseCentralizadaState::ativada()) {
        // The loop takes each product by value because its id is cleared before sending. Each one
        // is a whole-product PUT of its own, and the answers are not used.
        for (ProdutoDto produto : repository().getProdutosVendidoNoIFood()) {
            produto.idProdutoIFood = QString();
            onPutBaseCentralizada(produto, nullptr);
        }
    }
    // Runs in both modes. With the centralised base active it comes after the requests, so an
    // exception from one of them leaves the local ids as they were.
    repository().removerTodosIdIFood();
}

void ProdutoService::removerTodosIdPizzaIFood() {
    if (!BaseCentralizadaState::ativada()) {
        repository().removerTodosIdPizzaIFood();
        composicaoItens_->removerTodosIdIFood();
        complementos_->removerTodosIdIFood();
        return;
    }
    QList<Operations> itens;
    QList<Operations> produtos;
    // Only multi-flavour products flagged as sold on the marketplace are visited, and their
    // composition items with them. Nothing is sent inside the loop; it only gathers operations
    // whose null value clears the id.
    for (ProdutoDto& produto : getMultissaboresIFood()) {
        for (ProdComposicaoItemDto item : composicaoItens_->getByProdutoComposicao(produto.base->id)) {
            item.idToppingPizzaIFood = QString();
            itens << Operations(QStringLiteral("IdToppingPizzaIFood"), nullptr, item.base->id);
        }
        produto.idProdutoIFood = QString();
        produtos << Operations(QStringLiteral("IdProdutoIFood"), nullptr, produto.base->id);
    }
    enviarOuLimparIdsPizza(itens, produtos);
}

void ProdutoService::limparIdsPizzaInutilizados() {
    QList<ProdGrupoDto> grupos = grupos_->getGruposWithSubgrupoIFood();
    QList<ProdSubgrupoDto> subgrupos;
    // Only subgroups that carry a marketplace id can have one to clear. These are copies, used for
    // searching; the changes further down are made in grupos.
    for (const ProdGrupoDto& grupo : grupos)
        for (const ProdSubgrupoDto& subgrupo : grupo.prodSubgrupos)
            if (!subgrupo.idProdSubgrupoIFood.isNull()) subgrupos << subgrupo;
    // Without candidates there is nothing to clear, and the query below would have an empty IN
    // list.
    if (subgrupos.isEmpty()) return;

    ReadOptions<ProdutoDto> options;
    options.where = QStringLiteral("produto.id_prod_subgrupo in (%1) AND produto.tipo_produto_composicao = ?")
                        .arg(marcadoresSql(subgrupos.size()));
    // Subgroup ids first, then the type, as the placeholders stand: two subgroups give "in (?, ?)"
    // and the arguments s1, s2, 2.
    for (const ProdSubgrupoDto& subgrupo : subgrupos) options.whereArgs << subgrupo.base->id;
    options.whereArgs << 2;
    const QList<ProdutoDto> produtos = repository().getAll(options);

    QList<Operations> operacoesProdutos;
    QList<Operations> operacoesItens;
    for (const ProdutoDto& produto : produtos) {
        // Products still sold keep their ids and those of their toppings. They stay in produtos,
        // since the search for subgroups in use below depends on them.
        if (produto.vendidoNoIFood) continue;
        if (!produto.idProdutoIFood.isEmpty())
            operacoesProdutos << Operations(QStringLiteral("IdProdutoIFood"), nullptr, produto.base->id);
        // Toppings are checked even when the product itself has no id, as either may hold one
        // without the other. Empty ids are skipped to avoid operations that change nothing.
        for (const ProdComposicaoItemDto& item : composicaoItens_->getByProdutoComposicao(produto.base->id))
            if (!item.idToppingPizzaIFood.isEmpty())
                operacoesItens << Operations(QStringLiteral("IdToppingPizzaIFood"), nullptr, item.base->id);
    }

    // A subgroup is still in use while a multi-flavour product of it is sold on the marketplace.
    QList<qsizetype> gruposAlterados;
    for (const ProdSubgrupoDto& subgrupo : subgrupos) {
        const bool emUso = std::any_of(produtos.cbegin(), produtos.cend(), [&](const ProdutoDto& produto) {
            return produto.vendidoNoIFood && produto.prodSubgrupo.base && produto.prodSubgrupo.base->id == subgrupo.base->id;
        });
        if (emUso) continue;
        // Works by index to change the group inside grupos, because the whole group is what gets
        // saved. A group is noted once even if several of its subgroups are cleared.
        for (qsizetype g = 0; g < grupos.size(); ++g) {
            if (!grupos[g].base || grupos[g].base->id != subgrupo.idProdGrupo) continue;
            for (ProdSubgrupoDto& doGrupo : grupos[g].prodSubgrupos)
                if (doGrupo.base && doGrupo.base->id == subgrupo.base->id) doGrupo.limparIdsIFood();
            if (!gruposAlterados.contains(g)) gruposAlterados << g;
        }
    }

    // Copied only after every subgroup was handled. If a group has two unused subgroups, copying
    // it at the first would save it with the second one's ids still in place.
    QList<ProdGrupoDto> alterados;
    for (qsizetype g : gruposAlterados) alterados << grupos[g];
    enviarOuLimparIdsPizza(operacoesItens, operacoesProdutos, alterados);
}

void ProdutoService::enviarOuLimparIdsPizza(const QList<Operations>& itens, const QList<Operations>& produtos,
                                            const QList<ProdGrupoDto>& grupos) {
    if (BaseCentralizadaState::ativada()) {
        // Every call to the centralised base ends before the one local transaction opens: a
        // refusal of any of them writes nothing here, and no writer waits on the network.
        const QList<ProdComposicaoItemDto> itensRespondidos =
            itens.isEmpty() ? QList<ProdComposicaoItemDto>() : composicaoItens_->enviarPatch(itens);
        const QList<ProdutoDto> produtosRespondidos =
            produtos.isEmpty() ? QList<ProdutoDto>() : sincServiceExigido(sinc_).updatePatch(documentoDoPatch(produtos));
        QList<ProdGrupoService::Envio> gruposEnviados;
        for (const ProdGrupoDto& grupo : grupos) gruposEnviados << grupos_->enviarBaseCentralizada(grupo);
        // The transaction receives only answers already in hand, and all three kinds of record are
        // written together, so the local tables do not end up with products cleared and their
        // groups not.
        SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
            composicaoItens_->gravarRespostasInTransaction(itensRespondidos, txn);
            gravarRespostasInTransaction(produtosRespondidos, txn);
            for (const ProdGrupoService::Envio& grupo : gruposEnviados) grupos_->gravarInTransaction(grupo, txn);
        });
        return;
    }
    // Locally only the ids of the operations are used; their field names and values matter to the
    // server alone, since the repository calls already say what to clear.
    QStringList idsProdutos;
    for (const Operations& operacao : produtos) idsProdutos << operacao.id();
    QStringList idsItens;
    for (const Operations& operacao : itens) idsItens << operacao.id();
    // The id lists restrict the clearing to the gathered rows, unlike the calls without arguments
    // in removerTodosIdPizzaIFood. An empty list skips its call.
    if (!idsProdutos.isEmpty()) repository().removerTodosIdPizzaIFood(idsProdutos);
    if (!idsItens.isEmpty()) composicaoItens_->removerTodosIdIFood(idsItens);
    for (const ProdGrupoDto& grupo : grupos) grupos_->saveOrUpdate(grupo);
}
