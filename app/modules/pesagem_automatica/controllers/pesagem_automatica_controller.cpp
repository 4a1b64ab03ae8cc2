/*
 * Edits the automatic-weighing settings in memory and writes them as a whole on save. Loading
 * fills the store that the setters and product choices then change, each marking the form as
 * changed; saving checks that store, sends it to the service and takes back what was stored.
 * Loading has to come first for a save to carry the stored settings over. Removed products stay in
 * the list as rows marked deleted, so code reading the list must tell live rows from deleted ones.
 */
#include "app/modules/pesagem_automatica/controllers/pesagem_automatica_controller.h"

#include <algorithm>

#include "app/modules/produto/dtos/produto_dto.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/stores/loading_scope.h"
#include "pkg_utils/exceptions/app_exception.h"

PesagemAutomaticaController::PesagemAutomaticaController(std::shared_ptr<PesagemAutomaticaVinculacaoService> vinculacao,
                                                         std::shared_ptr<PesagemAutomaticaConfigService> config)
    : config_(std::move(config)),
      dispositivos_(std::move(vinculacao), &PesagemAutomaticaVinculacaoService::vincularPesagemAutomatica) {}

void PesagemAutomaticaController::load() {
    const LoadingScope carregando(*this);
    dispositivos_.carregar();
    // With nothing stored yet, the new settings the store began with stay in place.
    if (const std::optional<PesagemAutomaticaConfigDto> config = config_->getConfig()) {
        configStore_ = PesagemAutomaticaConfigStoreFactory::fromDto(*config);
        senhaIlegivel_ = config->senha.isEmpty();
    }
}

void PesagemAutomaticaController::save() {
    const PesagemAutomaticaProdutoStore* livre = produtoBuffetLivre();
    // A free-buffet product counts only while its switch is on: with a device linked, no main
    // product and the switch off, the save is refused even if that product is chosen.
    if (!dispositivos_.lista().isEmpty() && !produtoPrincipal() && !(livre && configStore_.produtoBuffetLivreHabilitado))
        throw AppException(QStringLiteral("Para desvincular os produtos, é necessário remover todos os dispositivos vinculados."));
    // The stored times come back, so a later save updates these rows instead of inserting
    // them again.
    configStore_ = PesagemAutomaticaConfigStoreFactory::fromDto(config_->saveOrUpdate(configStore_.toDto()));
}

void PesagemAutomaticaController::deleteRecord() {
    throw AppException(QStringLiteral("Não é possível excluir a configuração do Vavaved Avavadived."));
}

void PesagemAutomaticaController::afterSave() { Navigator::instance().popRoute(); }

void PesagemAutomaticaController::setSenha(const QString& text) {
    configStore_.setSenha(text);
    setFormChanged(true);
}

void PesagemAutomaticaController::setProdutoBuffetLivreHabilitado(bool flag) {
    configStore_.setProdutoBuffetLivreHabilitado(flag);
    setFormChanged(true);
    emit configChanged();
}

// The pointer leads into the store's own list, so it must not be kept across a product choice, a
// load or a save, which replace that list.
const PesagemAutomaticaProdutoStore* PesagemAutomaticaController::produto(bool principal) const {
    const auto& produtos = configStore_.produtos;
    const auto found = std::find_if(produtos.cbegin(), produtos.cend(), [principal](const PesagemAutomaticaProdutoStore& p) {
        return p.produtoPrincipal == principal && !p.deletado();
    });
    return found == produtos.cend() ? nullptr : &*found;
}

void PesagemAutomaticaController::selecionarProduto(bool principal, const ProdutoDto& produto) {
    // A unit without a stated number of decimals counts as having none, so it passes only as a
    // free-buffet product.
    const int casas = produto.prodUnidade.numeroCasasDecimais.value_or(0);
    if (principal && casas == 0) throw AppException(QStringLiteral("O produto selecionado deverá ser do tipo \"Kg\"."));
    if (!principal && casas > 0) throw AppException(QStringLiteral("O produto selecionado deverá ser do tipo \"Unidade\"."));
    const QString id = produto.base ? produto.base->id : QString();

    // The new list is built aside and rows of the other kind are copied unchanged. For example,
    // with A saved and live, choosing B marks A deleted and appends B; choosing A again revives
    // its row and drops the unsaved B.
    QList<PesagemAutomaticaProdutoStore> copia;
    for (PesagemAutomaticaProdutoStore store : configStore_.produtos) {
        if (store.produtoPrincipal == principal) {
            if (store.idProdutoVendido == id) {
                store.setDeletado(false);
            } else if (store.salvo()) {
                if (!store.deletado()) store.setDeletado(true);
            } else {
                continue;  // an unsaved choice that is replaced leaves no trace
            }
        }
        copia << store;
    }
    // A row kept or revived by the loop already stands for the product; a new one is appended only
    // when no row has its id.
    const bool presente = std::any_of(copia.cbegin(), copia.cend(),
                                      [&](const PesagemAutomaticaProdutoStore& s) { return s.idProdutoVendido == id; });
    if (!presente) {
        PesagemAutomaticaProdutoStore novo;
        novo.descricaoProduto = produto.descricao;
        novo.idPesagemAutomaticaConfig = configStore_.base.id;
        novo.idProdutoVendido = id;
        novo.produtoPrincipal = principal;
        copia << novo;
    }
    configStore_.produtos = copia;
    setFormChanged(true);
    emit configChanged();
}

void PesagemAutomaticaController::limparProduto(bool principal) {
    // Stopping at the first live row is enough, as a choice leaves at most one per kind. Unlike a
    // replaced choice, an unsaved row cleared here stays in the list, marked deleted.
    for (PesagemAutomaticaProdutoStore& store : configStore_.produtos)
        if (store.produtoPrincipal == principal && !store.deletado()) {
            store.setDeletado(true);
            break;
        }
    setFormChanged(true);
    emit configChanged();
}
