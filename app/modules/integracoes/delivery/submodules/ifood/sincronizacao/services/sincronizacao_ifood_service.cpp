/*
 * Sends the queued menu changes to the marketplace by kind: groups, then subgroups as pizzas, then
 * products with their option groups. A row is deleted only after its entity has been handled, so
 * an exception leaves that row and those after it for the next run. Around this pass, sincronizar
 * repairs a missing catalogue or an outdated catalogue version and starts again from a fresh
 * reading of the queue. Pizza failures that the worker returns as text are collected in the
 * context and do not stop the run.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/services/sincronizacao_ifood_service.h"

#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/repositories/sincronizacao_ifood_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood_exceptions.h"
#include "app/shared/exceptions/operation_canceled_exception.h"
#include "app/shared/sqflite/sqlite_database.h"
#include "app/shared/time/espera_no_relogio.h"

namespace sincronizacao_ifood_service {

// Shared by both retry loops and by a catalogue listing that comes back empty.
const QString kNenhumCatalogo = QStringLiteral("Nenhum catálogo foi encontrado.");

}  // namespace sincronizacao_ifood_service

// Wires the services around one settings object. The order matters: produtosIFood must exist
// before the option items that receive it, and a parameter is moved only at its last use, as
// grupos is after the categories have taken their copy. The complement and composition objects are
// shared between the sending services and this class.
std::shared_ptr<SincronizacaoIFoodService> SincronizacaoIFoodService::criar(
    std::function<std::shared_ptr<SqliteDatabase>()> banco, std::shared_ptr<ConfiguracaoIFoodService> configuracao,
    std::shared_ptr<ProdutoService> produtos, std::shared_ptr<ProdGrupoService> grupos, std::shared_ptr<ProdFotoService> fotos,
    std::shared_ptr<ProdComplementoRepositoryLocal> complementos,
    std::shared_ptr<ProdComplementoItemRepositoryLocal> complementoItens,
    std::shared_ptr<ProdComposicaoItemService> composicaoItens) {
    Servicos s;
    s.banco = std::move(banco);
    s.configuracao = configuracao;
    s.produtosIFood = std::make_shared<ProdutoIFoodService>(configuracao, produtos,
                                                            std::make_shared<ItemIFoodService>(configuracao), std::move(fotos));
    s.categorias = std::make_shared<CategoriaIFoodService>(configuracao, grupos);
    s.complementosIFood = std::make_shared<ComplementoIFoodService>(
        configuracao, complementos, std::make_shared<ItemComplementoIFoodService>(configuracao, complementoItens, s.produtosIFood));
    s.pizzasIFood = std::make_shared<ProdutoPizzaIFoodService>(configuracao, produtos, composicaoItens, std::move(grupos));
    s.worker = std::make_shared<SyncIFoodWorker>(configuracao, s.categorias, s.produtosIFood, s.complementosIFood, s.pizzasIFood);
    s.grupos = std::make_shared<ProdGrupoRepositoryLocal>();
    s.produtos = std::make_shared<ProdutoRepositoryLocal>();
    s.complementos = std::move(complementos);
    s.complementoItens = std::move(complementoItens);
    s.composicaoItens = std::move(composicaoItens);
    s.versao = std::make_shared<VersaoIFoodService>(configuracao);
    s.catalogos = std::make_shared<CatalogIFoodService>(configuracao);
    return std::make_shared<SincronizacaoIFoodService>(std::move(s));
}

int SincronizacaoIFoodService::quantidadeItensParaSincronizar() const {
    // The database is asked for at each use and not kept, and the temporary pointer holds it open
    // until the query ends.
    return SincronizacaoIFoodRepositoryLocal::quantidade(*s_.banco());
}

// Each repair is tried once per call, with a flag of its own. A run may fail for its catalogue,
// then for its version, and succeed on the third pass; a second failure of the same kind ends the
// call.
void SincronizacaoIFoodService::sincronizar(SincronizacaoIFoodContext& context) const {
    bool catalogoEscolhido = false;
    bool versaoAtualizada = false;
    for (;;) {
        try {
            executar(context);
            return;
        } catch (const ApiIFoodCatalogNotFoundException&) {
            if (catalogoEscolhido) throw AppException(sincronizacao_ifood_service::kNenhumCatalogo);
            catalogoEscolhido = true;
            escolherPrimeiroCatalogo();
        } catch (const ApiIFoodCatalogOutdatedVersion&) {
            if (versaoAtualizada) throw;
            versaoAtualizada = true;
            s_.versao->atualizar();
            EsperaNoRelogio::pausar(s_.esperaAposAtualizacaoMs);
            // An exception thrown inside this handler is not caught by the handler beside it,
            // which is why limparBase has its own loop for a missing catalogue. The catalogue is
            // stored first because the clean-up's requests may name it.
            escolherPrimeiroCatalogo();
            limparBase();
        }
    }
}

void SincronizacaoIFoodService::executar(SincronizacaoIFoodContext& context) const {
    // Cleared on every pass, so a repeated run does not carry over the texts of the one it
    // replaces.
    context.errosSincronizacao.clear();
    // The queue is read once: a change queued while this pass runs is not in the list and waits
    // for a later one. An empty queue ends the pass before any request.
    const QList<SincronizacaoIFoodDto> rows = SincronizacaoIFoodRepositoryLocal::getAll(*s_.banco());
    if (rows.isEmpty()) return;
    // Raised before anything is sent, and caught by sincronizar just like the same exception
    // coming from a request.
    if (s_.versao->atual() != QLatin1String("v2")) throw ApiIFoodCatalogOutdatedVersion();
    // The kind decides before the age: with a product queued first and a group second, the group
    // is still sent first.
    sincronizarGrupos(rows);
    verificarCancelamento(context);
    sincronizarSubgrupos(rows, context);
    verificarCancelamento(context);
    sincronizarProdutos(rows, context);
}

void SincronizacaoIFoodService::sincronizarGrupos(const QList<SincronizacaoIFoodDto>& rows) const {
    for (const SincronizacaoIFoodDto& row : rows) {
        if (row.nomeEntidade != SincronizacaoIFoodDto::kProdGrupo) continue;
        // A row whose group is not found sends nothing and still leaves the queue.
        if (std::optional<ProdGrupoDto> grupo = s_.grupos->getById(row.idEntidade, true)) s_.worker->syncCategoria(*grupo);
        deletar(row);
    }
}

void SincronizacaoIFoodService::sincronizarSubgrupos(const QList<SincronizacaoIFoodDto>& rows,
                                                     SincronizacaoIFoodContext& context) const {
    for (const SincronizacaoIFoodDto& row : rows) {
        if (row.nomeEntidade != SincronizacaoIFoodDto::kProdSubgrupo) continue;
        verificarCancelamento(context);
        // A subgroup is reached through its group. The query selects the group that holds it, and
        // the loop below picks the exact subgroup, since the group's list may hold others.
        ReadOptions<ProdGrupoDto> onde;
        onde.where = QStringLiteral("prod_subgrupo.id_prod_subgrupo = ?");
        onde.whereArgs = {row.idEntidade};
        onde.deleted = true;
        std::optional<ProdSubgrupoDto> subgrupo;
        const QList<ProdGrupoDto> grupos = s_.grupos->getAll(onde);
        if (!grupos.isEmpty())
            for (const ProdSubgrupoDto& s : grupos.first().prodSubgrupos)
                if (s.base && s.base->id == row.idEntidade) subgrupo = s;
        if (subgrupo) sincronizarSubgrupo(*subgrupo, context);
        // Runs for every subgroup row, even a withdrawn one: the withdrawal in sincronizarSubgrupo
        // deletes the category but clears no stored ids itself. It comes before the row's
        // deletion, so a failure here keeps the row.
        s_.produtosIFood->limparIdsPizzaInutilizados();
        deletar(row);
    }
}

// Ends in one of three ways: the pizza is withdrawn because nothing is left to sell, an exception
// reports a missing complement, or the pizza is sent. The subgroup is taken by reference because
// its ids may be cleared here before the worker receives it.
void SincronizacaoIFoodService::sincronizarSubgrupo(ProdSubgrupoDto& subgrupo, SincronizacaoIFoodContext& context) const {
    // A category the marketplace no longer has is gone already.
    const auto excluirCategoria = [this](const QString& id) {
        try {
            s_.categorias->deleteInApi(id);
        } catch (const ApiIFoodException& e) {
            if (e.statusCode() != 404) throw;
        }
    };
    // A category without its pizza's product is a pizza half made: it goes, and the pizza is made anew.
    if (!subgrupo.idProdSubgrupoIFood.trimmed().isEmpty() && subgrupo.idItemProductPizzaIFood.trimmed().isEmpty()) {
        // The deletion comes first: if it fails, the ids are still in place and the next run
        // repeats the step.
        excluirCategoria(subgrupo.idProdSubgrupoIFood);
        subgrupo.limparIdsIFood();
    }
    // Stays empty for a deleted subgroup, which then takes the same withdrawal path as one without
    // products sold there.
    QList<ProdutoDto> produtos;
    if (subgrupo.base && !subgrupo.base->isDeleted()) {
        ReadOptions<ProdutoDto> onde;
        onde.where = QStringLiteral("produto.id_prod_subgrupo = ? AND produto.tipo_produto_composicao = ? AND "
                                    "produto.vendido_no_ifood = ?");
        onde.whereArgs = {subgrupo.base->id, 2, 1};
        produtos = s_.produtos->getAll(onde);
    }
    if (produtos.isEmpty()) {
        // A subgroup that never had a category, or whose half-made one was just removed, has a
        // blank id and sends no second deletion.
        if (!subgrupo.idProdSubgrupoIFood.trimmed().isEmpty()) excluirCategoria(subgrupo.idProdSubgrupoIFood);
        return;
    }
    // Fills in the composition items before the worker gets the products; a product without
    // multissabor or a base is passed on as it was read.
    for (ProdutoDto& produto : produtos)
        if (produto.multissabor && produto.base)
            produto.multissabor->produtosComposicao = s_.composicaoItens->getByProdutoComposicao(produto.base->id);
    // The base is certain to exist here, since products are only loaded when it does.
    const QList<ProdComplementoDto> complementos = s_.complementos->getByIdSubgrupo(subgrupo.base->id);
    // Takes the first complement of the type in the order the repository returned them. Finding
    // none throws before the pizza is handed to the worker, which ends the run and keeps the row.
    const auto doTipo = [&](EnumTipoComplemento tipo) {
        for (const ProdComplementoDto& complemento : complementos)
            if (complemento.tipoComplemento == tipo) return complemento;
        throw AppException(QStringLiteral("É necessário cadastrar pelo menos um complemento do tipo \"%1\" para o subgrupo \"%2\" "
                                          "sincronizar os multissabores no iFood.")
                               .arg(EnumTipoComplementoHelper::displayName(tipo), subgrupo.descricao));
    };
    // Looked up before the crust, so a subgroup with neither complement is reported for "Massa".
    const ProdComplementoDto massa = doTipo(EnumTipoComplemento::massa);
    const ProdComplementoDto borda = doTipo(EnumTipoComplemento::borda);
    // Both complements have the same type, so swapping them would compile: the crust goes first,
    // then the dough. The returned texts are recorded and the caller still removes the row, while
    // an exception keeps it.
    context.errosSincronizacao << s_.worker->syncPizza(borda, massa, produtos, subgrupo);
}

void SincronizacaoIFoodService::sincronizarProdutos(const QList<SincronizacaoIFoodDto>& rows,
                                                    const SincronizacaoIFoodContext& context) const {
    for (const SincronizacaoIFoodDto& row : rows) {
        if (row.nomeEntidade != SincronizacaoIFoodDto::kProduto) continue;
        if (std::optional<ProdutoDto> produto = s_.produtos->getById(row.idEntidade, true)) {
            // A deleted platform price must not stand for the marketplace's.
            produto->precosPlataformas.removeIf(
                [](const ProdPrecoPlataformaDto& preco) { return preco.base && preco.base->isDeleted(); });
            s_.worker->syncProduto(*produto);
            // Read again so that the checks below use what is stored after the send, including the
            // marketplace id. A product that is deleted, has no such id or has no subgroup gets no
            // option groups linked.
            const std::optional<ProdutoDto> enviado = s_.produtos->getById(row.idEntidade, true);
            if (enviado && enviado->base && !enviado->base->isDeleted() && !enviado->idProdutoIFood.trimmed().isEmpty() &&
                enviado->prodSubgrupo.base) {
                // Deleted complements are listed too and passed to syncOption; the check after the
                // second reading keeps them out of the linking.
                for (ProdComplementoDto complemento : s_.complementos->getByIdSubgrupo(enviado->prodSubgrupo.base->id, true)) {
                    s_.worker->syncOption(complemento);
                    std::optional<ProdComplementoDto> relido = s_.complementos->getById(complemento.base->id, true);
                    if (!relido || !relido->base || relido->base->isDeleted()) continue;
                    // The group's options are its live items: a deleted one neither links nor
                    // counts towards the choices a group without an upper bound allows.
                    relido->itens.removeIf([](const ProdComplementoItemDto& item) { return item.base && item.base->isDeleted(); });
                    // Only live items that already have a marketplace id are linked: of three
                    // items, one deleted and one without an id, a single link is sent.
                    for (const ProdComplementoItemDto& item : s_.complementoItens->getAllByIdComplemento(complemento.base->id))
                        if (item.base && !item.base->isDeleted() && !item.idProdComplementoItemIFood.trimmed().isEmpty())
                            s_.worker->linkOptionGroupWithOptionItem(*relido, item);
                    s_.worker->linkOptionGroupWithProduto(*relido, *enviado);
                }
            }
        }
        // Comes after the links, so a failure in any of them keeps the row and the next run
        // handles the whole product again.
        deletar(row);
        // Checked after the deletion, so a cancel does not cause the finished product to be sent
        // again.
        verificarCancelamento(context);
    }
}

// Repeats the whole clean-up once after choosing a catalogue, so steps already completed run a
// second time.
void SincronizacaoIFoodService::limparBase() const {
    bool catalogoEscolhido = false;
    for (;;) {
        try {
            limpar();
            return;
        } catch (const ApiIFoodCatalogNotFoundException&) {
            if (catalogoEscolhido) throw AppException(sincronizacao_ifood_service::kNenhumCatalogo);
            catalogoEscolhido = true;
            escolherPrimeiroCatalogo();
        }
    }
}

void SincronizacaoIFoodService::limpar() const {
    s_.produtosIFood->limparBase();
    s_.pizzasIFood->limparBase();
    s_.complementoItens->removerTodosIdIFood();
    s_.categorias->limparBase();
    s_.complementosIFood->limparBase();
    // Groups and products are reloaded for synchronization only after all the clearing; an earlier
    // failure ends the clean-up before this point.
    s_.categorias->recarregarGruposParaSincronizacao();
    s_.produtosIFood->recarregarProdutosParaSincronizacao();
}

void SincronizacaoIFoodService::escolherPrimeiroCatalogo() const {
    std::optional<ConfiguracaoIFoodDto> config = s_.configuracao->get();
    // Without settings there is no merchant to list catalogues for, so nothing is changed.
    if (!config) return;
    const QList<CatalogIFood> catalogos = s_.catalogos->listCatalogs(config->merchantId);
    if (catalogos.isEmpty()) throw AppException(sincronizacao_ifood_service::kNenhumCatalogo);
    // A catalogue listed without an id is stored as blank. A request that needs the id then
    // reports the catalogue as not found again, and the retry loop ends with its message.
    config->catalogId = catalogos.first().catalogId.value_or(QString());
    // Must be saved, not just held here, because the settings are read anew for every merchant
    // request.
    s_.configuracao->saveOrUpdate(*config);
}

void SincronizacaoIFoodService::deletar(const SincronizacaoIFoodDto& row) const {
    SincronizacaoIFoodRepositoryLocal::deletar(*s_.banco(), row);
}

void SincronizacaoIFoodService::verificarCancelamento(const SincronizacaoIFoodContext& context) {
    // Stops only between steps, so a request in flight is completed. Nothing in this class resets
    // the flag: a context that was cancelled stays so until its owner clears it.
    if (context.cancelado) throw OperationCanceledException();
}
