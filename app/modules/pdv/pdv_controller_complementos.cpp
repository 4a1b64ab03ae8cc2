// The add-ons of a sale line and the lines of several flavours.
#include <algorithm>

#include "app/modules/pdv/components/multissabor/informar_produtos_multissabor_controller.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_complemento_item_store_factory.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_composicao_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_store_factory.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/time/clock.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {

// The stable sort keeps add-ons of equal description in the order they arrived, so two called
// "Bacon" from different groups do not swap places between calls. The group name takes no part in
// the order.
void ordenarComplementosPorDescricao(VendaItemComplementoItemStores& complementos) {
    std::stable_sort(complementos.begin(), complementos.end(),
                     [](const auto& a, const auto& b) { return a->descricao() < b->descricao(); });
}

// Identity is group name plus description, not record id: aplicarComplementos gives the clones new
// ids, so an id could not link a choice to what the line already holds.
bool mesmoComplemento(const VendaItemComplementoItemStore& a, const VendaItemComplementoItemStore& b) {
    return a.descricaoComplemento() == b.descricaoComplemento() && a.descricao() == b.descricao();
}

// A record with no base fields counts as not deleted.
bool registroDeletado(const IBaseDto& registro) { return registro.base && registro.base->isDeleted(); }

// Gives a null pointer when the id is not among the loaded products, which the callers turn into
// "Produto não encontrado.".
ProdutoPdv produtoCarregadoComId(const QList<ProdutoPdv>& produtos, const QString& id) {
    for (const ProdutoPdv& produto : produtos)
        if (produto->id == id) return produto;
    return nullptr;
}

}  // namespace

// Answers with an empty list when the subgroup is unknown or the service is absent. Deleted groups
// go first, then the deleted items of those that remain, and the result is one list by description
// with the groups mixed.
VendaItemComplementoItemStores PdvController::getComplementoItens(const QString& idSubgrupo) const {
    if (idSubgrupo.isEmpty() || !s_.prodComplementoService) return {};
    QList<ProdComplementoDto> grupos = s_.prodComplementoService->getByIdSubgrupo(idSubgrupo);
    grupos.removeIf([](const ProdComplementoDto& grupo) { return registroDeletado(grupo); });
    for (ProdComplementoDto& grupo : grupos)
        grupo.itens.removeIf([](const ProdComplementoItemDto& item) { return registroDeletado(item); });
    VendaItemComplementoItemStores oferecidos = VendaItemComplementoItemStoreFactory::fromComplementosDto(grupos);
    ordenarComplementosPorDescricao(oferecidos);
    return oferecidos;
}

// Builds the list for editing a line: the add-ons it has ticked, then the offered ones it lacks,
// sorted together. Both branches throw when the product is no longer loaded.
VendaItemComplementoItemStores PdvController::carregarComplementos(const VendaItemStore& item) {
    VendaItemComplementoItemStores oferecidos;
    VendaItemComplementoItemStores atuais;
    if (item.composicao && item.composicao->tipoProdutoComposicao == EnumTipoProdutoComposicao::multissabor) {
        const ProdutoPdv produto = produtoCarregadoComId(produtos_, item.composicao->idProduto);
        if (!produto) throw AppException(QStringLiteral("Produto não encontrado."));
        // The product is shared with produtos_, so the flavours fetched here stay on it and a
        // later call with a non-empty list skips the query.
        if (!produto->multissabor) produto->multissabor.emplace();
        if (produto->multissabor->produtosComposicao.isEmpty())
            produto->multissabor->produtosComposicao = buscarProdutosMultissabor(*produto);
        oferecidos = VendaItemComplementoItemStoreFactory::fromComplementosDto(
            s_.prodComposicaoService->montarComplementosMultissabor(*produto->multissabor, item.composicao->itens()));
        atuais = item.composicao->complementosItens();
    } else {
        if (!produtoCarregadoComId(produtos_, item.idProduto)) throw AppException(QStringLiteral("Produto não encontrado."));
        oferecidos = getComplementoItens(getIdSubGrupo(item.idProduto));
        atuais = item.complementoItens();
    }
    atuais.removeIf([](const auto& complemento) { return !complemento->selecionado(); });

    VendaItemComplementoItemStores lista;
    // Clones, so that ticking in the dialog leaves the line alone until the choice is applied.
    // What the line holds is listed even if the catalogue no longer offers it.
    for (const auto& atual : atuais) lista << atual->clone();
    for (const auto& oferecido : oferecidos) {
        const bool jaEscolhido = std::any_of(atuais.cbegin(), atuais.cend(),
                                             [&](const auto& atual) { return mesmoComplemento(*atual, *oferecido); });
        // The line's own copy wins over the offered one, which keeps its tick. With Bacon,
        // Maionese and Ovo on the line and five offered, only Barbecue and Mostarda are added
        // here.
        if (!jaEscolhido) lista << oferecido->clone();
    }
    ordenarComplementosPorDescricao(lista);
    return lista;
}

QCoro::Task<bool> PdvController::showDialogInformarComplementos(std::shared_ptr<VendaItemStore> item,
                                                                VendaItemComplementoItemStores oferecidos) {
    // The controller can be destroyed while the dialog is open, so both the callback and the code
    // after the wait check this pointer. The item is held by shared pointer for the same span.
    QPointer<PdvController> self(this);
    const std::function<void(const VendaItemComplementoItemStores&)> confirmar =
        [self, item](const VendaItemComplementoItemStores& escolha) {
            // Validation comes before any change: when it throws, the exception reaches the dialog
            // and the line keeps its old add-ons.
            validarComplementos(escolha);
            if (self) self->aplicarComplementos(*item, escolha);
        };
    QCoro::Task<bool> dialogo = s_.dialogos->informarComplementos(item, oferecidos, !isAutoatendimento(), confirmar);
    const bool confirmado = co_await std::move(dialogo);
    co_return self && confirmado;
}

// Needs the whole list, unticked rows included, because a group without a row here is not checked.
// Each group's limits are read from its first row.
void PdvController::validarComplementos(const VendaItemComplementoItemStores& oferecidos) {
    // The hash has no order of its own, so the names are kept apart to report the first faulty
    // group in the order of the list.
    QStringList nomes;
    QHash<QString, VendaItemComplementoItemStores> grupos;
    for (const auto& complemento : oferecidos) {
        if (!grupos.contains(complemento->descricaoComplemento())) nomes << complemento->descricaoComplemento();
        grupos[complemento->descricaoComplemento()] << complemento;
    }
    for (const QString& nome : nomes) {
        const VendaItemComplementoItemStores& grupo = grupos[nome];
        const double selecionados =
            double(std::count_if(grupo.cbegin(), grupo.cend(), [](const auto& c) { return c->selecionado(); }));
        const double minimo = grupo.first()->limiteMinimo();
        const double maximo = grupo.first()->limiteMaximo();
        if (selecionados < minimo)
            throw AppException(QStringLiteral("Número de complementos selecionados em '") + nome +
                               QStringLiteral("' é menor que o mínimo obrigatório."));
        // A maximum of 0 means no upper limit, while the minimum still holds: 0..0 with three
        // ticked passes, 2..0 with one ticked was refused above.
        if (maximo > 0 && selecionados > maximo)
            throw AppException(QStringLiteral("Número de complementos selecionados em '") + nome +
                               QStringLiteral("' é maior que o máximo permitido."));
    }
}

// Replaces the add-ons of a line, or of every member of its composition, and then prices and
// divides it again. It does not check group limits; validarComplementos has to run first.
void PdvController::aplicarComplementos(VendaItemStore& item, const VendaItemComplementoItemStores& oferecidos) {
    VendaItemComplementoItemStores escolhidos = oferecidos;
    escolhidos.removeIf([](const auto& complemento) { return !complemento->selecionado(); });
    const std::shared_ptr<VendaItemComposicaoStore> composicao = item.composicao;
    const bool multissabor = composicao && composicao->tipoProdutoComposicao == EnumTipoProdutoComposicao::multissabor;
    // A line that cannot be priced again is left as it was.
    if (multissabor && !produtoCarregadoComId(produtos_, composicao->idProduto))
        throw AppException(QStringLiteral("Produto não encontrado."));
    // Each member of a composition receives the full selection, not a part of it.
    QList<VendaItemStore*> alvos;
    if (composicao)
        for (const auto& membro : composicao->itens()) alvos << membro.get();
    else
        alvos << &item;

    action([&] {
        for (VendaItemStore* alvo : alvos) {
            VendaItemComplementoItemStores novos;
            for (const auto& escolhido : escolhidos) {
                // One clone per target, with its own id and owner, since the flavours cannot share
                // a single record.
                auto novo = escolhido->clone();
                novo->setBase(BaseStoreFields(Uuid::v1()));
                novo->idVendaItem = alvo->base().id;
                novos << novo;
            }
            VendaItemComplementoItemStores mantidos;
            // Reconciles old records with the new choice. Ticked again and saved: the new add-on
            // takes over the old id and dates. Unticked and saved: kept, marked deleted. Not
            // saved: dropped, whether ticked again or not.
            for (const auto& antigo : alvo->complementoItensAll()) {
                if (antigo->base().isDeleted()) {
                    // Records deleted earlier skip the match, so ticking such an add-on again
                    // makes a new record instead of reviving the old one.
                    mantidos << antigo;
                    continue;
                }
                const auto substituto = std::find_if(novos.cbegin(), novos.cend(),
                                                     [&](const auto& novo) { return mesmoComplemento(*novo, *antigo); });
                // A valid creation date is the sign of a saved record; the fresh base fields given
                // to the clones have none.
                const bool salvo = antigo->base().dataHoraCriado.isValid();
                if (substituto != novos.cend()) {
                    if (salvo) (*substituto)->setBase(antigo->base());
                } else if (salvo) {
                    BaseStoreFields base = antigo->base();
                    base.dataHoraDeletado = Clock::current().now();
                    antigo->setBase(base);
                    mantidos << antigo;
                }
            }
            alvo->setComplementoItens(novos + mantidos);
        }
        if (multissabor) recalcularItensMultissabor(*composicao);
        // The division comes last so that it works on the new amounts, and it keeps the number of
        // parts the line had. With 0 parts the line stays undivided.
        const qsizetype partes = composicao ? composicao->parcelasNaoDeletadas().size() : item.parcelasNaoDeletadas().size();
        if (partes > 0) item.dividirEmParcelas(int(partes), item.casasDecimaisUnidade());
    });
}

// A minimum of 2 or more with a maximum above 1 gets the general sentence, so 2..3 shows no
// numbers while 1..3 reads "Escolha de 1 até 3 complementos".
QString PdvController::setSubtitulo(double limiteMinimo, double limiteMaximo) {
    const QString maximo = DoubleExtension::formatted(limiteMaximo);
    if (limiteMinimo == 0 && limiteMaximo == 0) return QStringLiteral("Escolha os complementos");
    if (limiteMinimo == 0 && limiteMaximo > 1) return QStringLiteral("Escolha até ") + maximo + QStringLiteral(" complementos");
    if (limiteMinimo == 1 && limiteMaximo > 1)
        return QStringLiteral("Escolha de 1 até ") + maximo + QStringLiteral(" complementos");
    if (limiteMinimo > 1 && limiteMaximo > 1) return QStringLiteral("Escolha os complementos");
    if (limiteMinimo == 1 && limiteMaximo == 1) return QStringLiteral("Escolha 1 complemento");
    if (limiteMinimo == 0 && limiteMaximo == 1) return QStringLiteral("Escolha o complemento");
    return QStringLiteral("Escolha os complemento");
}

// Flavours whose product is missing are removed because adicionarMultissabor dereferences
// produtoItem.
QList<ProdComposicaoItemDto> PdvController::buscarProdutosMultissabor(const ProdutoPdvDto& produto) const {
    if (!s_.prodComposicaoItemService || produto.id.isEmpty()) return {};
    QList<ProdComposicaoItemDto> sabores = s_.prodComposicaoItemService->getByProdutoComposicao(produto.id);
    sabores.removeIf([](const ProdComposicaoItemDto& sabor) { return registroDeletado(sabor) || !sabor.produtoItem; });
    return sabores;
}

// Reads the flavours afresh and stores them on the shared product, replacing any earlier list.
// With none registered it throws before a dialog opens.
QCoro::Task<> PdvController::adicionarMultissabor(ProdutoPdv produto) {
    const QList<ProdComposicaoItemDto> sabores = buscarProdutosMultissabor(*produto);
    if (sabores.isEmpty()) throw AppException(QStringLiteral("Nenhum sabor cadastrado para este multissabor."));
    if (!produto->multissabor) produto->multissabor.emplace();
    produto->multissabor->produtosComposicao = sabores;
    VendaItemStores candidatos;
    // Candidates carry the sale's id and quantity 1 but are not added to the sale here.
    for (const ProdComposicaoItemDto& sabor : sabores)
        candidatos << VendaItemStoreFactory::novo(*sabor.produtoItem, venda_->base().id, 1);
    auto escolha = std::make_shared<InformarProdutosMultissaborController>(s_.prodComposicaoService, this);
    escolha->abrir(produto, candidatos);
    QCoro::Task<> chooser = s_.dialogos->informarMultissabor(escolha);
    co_await std::move(chooser);
}

// The product check precedes every change, so a throw leaves quantities and prices as they were. A
// product without multi-flavour settings is left unpriced, with no error.
void PdvController::recalcularItensMultissabor(VendaItemComposicaoStore& composicao) {
    const ProdutoPdv produto = produtoCarregadoComId(produtos_, composicao.idProduto);
    if (!produto) throw AppException(QStringLiteral("Produto não encontrado."));
    if (!produto->multissabor) return;
    ProdComposicaoService::Itens sabores = composicao.itens();
    action([&] {
        // Back to one whole pick each, so that pricing does not start from the shares of the last
        // run, such as 0.34, 0.33 and 0.33.
        for (const auto& sabor : sabores) sabor->setQtd(1);
        s_.prodComposicaoService->calcularValorQtdItensMultissabor(*produto->multissabor, sabores);
        composicao.setItens(sabores);
    });
}
