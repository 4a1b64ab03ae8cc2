/*
 * Holds the product being edited and takes it from loading to storage. load() reads the
 * environment's settings and fills in defaults and photos, and the pickers and editing methods
 * then change the store. save() checks and normalises the product, and gravar() sends it to the
 * centralised base before writing it in one local transaction. save() and deleteRecord() leave
 * their record in gravado_, which afterSave() and afterDelete() pass to the callbacks, so each
 * pair runs in that order. Opening, cloning, saving and a failed save replace the whole product
 * object, so a pointer taken earlier may be out of date.
 */
#include "app/modules/produto/cadastro/controllers/produto_cadastro_controller.h"

#include <QSet>

#include "app/modules/produto/api/produto_api.h"
#include "app/modules/produto/cadastro/cadastro_automatico/cadastro_automatico_produto.h"
#include "app/modules/produto/utils/campos_fiscais_produto.h"
#include "app/modules/produto/submodules/prod_complemento/factories/complemento_store_factory.h"
#include "app/modules/produto/submodules/prod_composicao/submodules/prod_multissabor/factories/prod_multissabor_store_factory.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/stores/loading_scope.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {

// A reader that was not set gives `padrao`. With an optional as T that is an empty value, and the
// caller's value_or() then decides what a missing setting means.
template <typename T>
T lerAmbiente(const std::function<T()>& leitor, T padrao = T()) {
    return leitor ? leitor() : padrao;
}

// Every stored field of the add-on group and its items alike.
bool complementoInalterado(const ProdComplementoDto& a, const ProdComplementoDto& b) {
    // The sizes are compared before the loop, which uses the indexes of `a` on `b`. Items are
    // matched by position, so the same items in another order count as a change.
    if (a.base != b.base || a.idProdSubgrupo != b.idProdSubgrupo || a.nome != b.nome || a.limiteMinimo != b.limiteMinimo ||
        a.limiteMaximo != b.limiteMaximo || a.tipoComplemento != b.tipoComplemento ||
        a.idProdComplementoIFood != b.idProdComplementoIFood || a.itens.size() != b.itens.size())
        return false;
    for (qsizetype i = 0; i < a.itens.size(); ++i) {
        const ProdComplementoItemDto& x = a.itens[i];
        const ProdComplementoItemDto& y = b.itens[i];
        if (x.base != y.base || x.idProdComplemento != y.idProdComplemento || x.descricao != y.descricao ||
            x.preco != y.preco || x.idProdComplementoItemIFood != y.idProdComplementoItemIFood)
            return false;
    }
    return true;
}

// Serves both checks in save(): a multi-flavour product with an undescribed flavour, and an
// undescribed product that is itself a flavour of another.
QString mensagemSaborSemDescricaoIFood(const QString& descricao) {
    return QStringLiteral("Preencha a descrição detalhada do sabor \"") + descricao + QStringLiteral("\" para venda no iFood.");
}

}  // namespace

// Starts on a new product, so produto() has something to give before abrir() is called.
ProdutoCadastroController::ProdutoCadastroController(Servicos servicos, Ambiente ambiente, Seletores seletores,
                                                     NotificarLista notificarLista)
    : s_(std::move(servicos)),
      ambiente_(std::move(ambiente)),
      seletores_(std::move(seletores)),
      notificarLista_(std::move(notificarLista)),
      produto_(ProdutoStoreFactory::novo()) {}

// Returns a copy of the shared pointer, so the caller's product stays alive even if another takes
// its place meanwhile. The lock guards the pointer, not the product's fields.
std::shared_ptr<ProdutoStore> ProdutoCadastroController::produto() const {
    std::lock_guard lock(produtoMutex_);
    return produto_;
}

void ProdutoCadastroController::setProduto(std::shared_ptr<ProdutoStore> produto) {
    {
        // The lock ends with this block, before the signal: slots such as ligarProduto() call
        // produto(), which takes the same mutex.
        std::lock_guard lock(produtoMutex_);
        produto_ = std::move(produto);
    }
    emit produtoChanged();
}

void ProdutoCadastroController::abrir(const ProdutoDto& produto) {
    // The record as it was opened is kept beside the editable store; save() asks it whether the
    // product was multi-flavour before the edit.
    produtoInicial_ = produto;
    setProduto(ProdutoStoreFactory::fromDto(produto));
}

// A creation time exists only on a stored product, so a new or cloned one cannot be deleted.
bool ProdutoCadastroController::canDelete() const { return !produto()->base().dataHoraCriado.isNull(); }

// ---- load ------------------------------------------------------------------------------

void ProdutoCadastroController::load() {
    setIsLoading(true);
    // Stays off until its setting is read further down, so a load that fails early leaves the
    // classification off.
    dorvakHabilitado_ = false;
    // Runs on success and on failure alike, so the form never stays in its loading state. The
    // changed mark is cleared after the callback, so nothing set while loading counts as the
    // operator's edit.
    auto fim = [this] {
        setIsLoading(false);
        if (onAfterLoad_) onAfterLoad_();
        setFormChanged(false);
        emit configuracaoChanged();
    };
    try {
        dadosEmpresa_ = lerAmbiente(ambiente_.dadosEmpresa);
        // The one setting load() itself insists on. The exception is thrown inside the try, so
        // `fim` still runs before it goes on.
        if (!dadosEmpresa_) throw AppException(QStringLiteral("Dados da empresa não encontrados."));
        balancaEtiquetadoraHabilitado_ = lerAmbiente(ambiente_.balancaEtiquetadoraHabilitada).value_or(false);
        const std::optional<ConfiguracaoIFoodDto> iFood = lerAmbiente(ambiente_.configuracaoIFood);
        // Being enabled is not enough: without an access token iFood counts as not configured.
        iFoodConfigurado_ = iFood && iFood->iFoodHabilitado && !iFood->accessToken.isEmpty();
        const std::optional<ConfiguracaoCatalogoDto> catalogo = lerAmbiente(ambiente_.configuracaoCatalogo);
        // The online catalogue and the digital menu need the centralised base as well as their own
        // switch. The stock options below depend on the catalogue settings alone.
        if (lerAmbiente(ambiente_.baseCentralizadaAtivada, false)) {
            catalogoOnlineAtivado_ = catalogo && catalogo->habilitado;
            menuDigitalHabilitado_ = catalogo && catalogo->menuDigitalHabilitado;
        } else {
            catalogoOnlineAtivado_ = false;
            menuDigitalHabilitado_ = false;
        }
        controleEstoqueCatalogoOnline_ = catalogo && catalogo->controleEstoqueCatalogoOnlineHabilitado;
        avisoEscassezCatalogoOnline_ = catalogo && catalogo->avisoEscassezCatalogoOnlineHabilitado;
        controleEstoqueMenuDigital_ = catalogo && catalogo->controleEstoqueMenuDigitalHabilitado;
        autoatendimentoHabilitado_ = lerAmbiente(ambiente_.autoatendimentoHabilitado).value_or(false);
        // Unlike the settings above, this one counts as on when nothing is stored.
        dorvakHabilitado_ = lerAmbiente(ambiente_.dorvakHabilitado).value_or(true);

        carregarConfiguracaoPadrao();
        // The call above ran under its own LoadingScope, so the loading state is set again for the
        // steps that follow.
        setIsLoading(true);

        const std::shared_ptr<ProdutoStore> p = produto();
        ajusteEstoque_.setIdDispositivo(lerAmbiente(ambiente_.idDispositivo));
        // A product without an id leaves the adjustment without one too; save() fills it in.
        if (!p->base().id.isEmpty()) ajusteEstoque_.setIdProduto(p->base().id);

        // A platform price that is stored and not deleted is by itself the sign that the platform
        // has its own price, so its mark is derived here.
        for (const std::shared_ptr<ProdPrecoPlataformaStore>& preco : p->precosPlataformas())
            if (!preco->base()->isDeleted()) preco->setUsarPrecoDiferente(true);
        lerPrecosPlataformas();

        // Photos do not come with the product's record. They are read by its id, and only for a
        // product already stored.
        if (!p->base().dataHoraCriado.isNull() && s_.fotos) {
            QList<std::shared_ptr<ProdFotoStore>> fotos;
            for (const ProdFotoDto& foto : s_.fotos->getAllByIdProduto(p->base().id))
                fotos << std::shared_ptr(ProdFotoStoreFactory::fromDto(foto));
            p->fotos() = fotos;
            if (p->temFotos()) {
                const QList<std::shared_ptr<ProdFotoStore>> visiveis = p->fotosVisiveis();
                // Stays at -1 when no visible photo is marked as main; the photo panel's
                // atualizar() then turns it into 0.
                int principal = -1;
                for (int i = 0; i < visiveis.size() && principal < 0; ++i)
                    if (visiveis[i]->principal()) principal = i;
                p->setIndexFotoSelecionada(principal);
            }
        }
    } catch (...) {
        fim();
        throw;
    }
    fim();
}

// Fills only what the product lacks: a unit or group with a blank description and a missing
// origin. Values it already has are left alone, so opening a stored product does not change its
// registration. The fiscal switches come last and need a fiscal configuration, without which this
// throws.
void ProdutoCadastroController::carregarConfiguracaoPadrao() {
    const LoadingScope carregando(*this);
    const std::optional<NfeConfigDto> nfe = lerAmbiente(ambiente_.nfeConfig);
    // Having the configuration is not enough: the digital certificate must be there too. save()
    // passes this to the fiscal check.
    possuiNFCe_ = nfe && nfe->certificadoDigital.has_value();
    regimeMei_ = nfe && nfe->codigoRegimeTributario == EnumTipoCrtNotaFiscal::MEI;
    const std::shared_ptr<ProdutoStore> p = produto();
    if (p->prodUnidade()->descricao().trimmed().isEmpty()) {
        if (std::optional<ProdUnidadeDto> un = s_.unidades->getUnidadePadrao())
            p->setProdUnidade(ProdUnidadeStoreFactory::fromDto(*un));
    }
    if (p->prodGrupo()->descricao().trimmed().isEmpty()) {
        // Goes through setGrupo(), not straight to the product, so that a default group with a
        // single subgroup brings that subgroup along.
        if (std::optional<ProdGrupoDto> grupo = s_.grupos->getGrupoPadrao()) setGrupo(ProdGrupoStoreFactory::fromDto(*grupo));
    }
    if (!p->origemMercadoria()) p->setOrigemMercadoria(OrigemMercadoriaDto::values().first());
    // By now the subgroup is either the product's own or the one setGrupo() has just chosen, so
    // its add-ons are read here with the first group selected.
    if (!p->prodSubgrupo()->base.id.isEmpty()) carregarComplementos(p->prodSubgrupo()->base.id, true);
    // The flavours are stored as composition rows of their own, so they are read by the product's
    // id and put into the settings.
    if (p->tipoProdutoComposicao() == EnumTipoProdutoComposicao::multissabor && p->multissabor())
        p->multissabor()->setProdutosComposicao(s_.composicaoItens->getByProdutoComposicao(p->base().id));
    aplicarPadroes(*p);
}

// An absent value means the product follows the default, which is how save() stores it: a product
// without an ICMS situation opens with that switch on. Each setter may write defaults into the
// product, but only in its own tax's fields, so the tests after it still see what was stored.
void ProdutoCadastroController::aplicarPadroes(const ProdutoStore& produto) {
    const ProdutoStore::Campos& c = produto.campos();
    setIcmsConfigPadrao(!c.sitTribIcms.has_value());
    setPisCofinsConfigPadrao(!c.sitTribPisCofins.has_value());
    setIbsCbsConfigPadrao(c.cClassTrib.isEmpty());
}

void ProdutoCadastroController::carregarComplementos(const QString& idSubgrupo, bool selecionarPrimeiro) {
    // Both lists are emptied first, so a subgroup without add-ons, or a missing service, leaves
    // none from the subgroup before. The signal goes out in that case too.
    complementos_.clear();
    complementosLidos_.clear();
    if (s_.complementos) {
        for (const ProdComplementoDto& grupo : s_.complementos->getByIdSubgrupo(idSubgrupo)) {
            complementos_ << ComplementoStoreFactory::fromDto(grupo);
            // Keeps each group as it was read, by id, for gravar() to tell which ones the operator
            // changed. A group without an id is left out and so counts as changed.
            if (grupo.base) complementosLidos_.insert(grupo.base->id, grupo);
        }
    }
    if (selecionarPrimeiro && !complementos_.isEmpty()) complementos_.first()->setSelecionado(true);
    emit complementosChanged();
}

// ---- fiscal defaults ----------------------------------------------------------------------

void ProdutoCadastroController::setIcmsConfigPadrao(bool padrao) {
    // The switch is stored first because the update reads it. Turning it off writes nothing into
    // the product, so bringing back the operator's own values is left to the caller.
    icmsConfigPadrao_ = padrao;
    atualizarIcmsPadrao();
}

void ProdutoCadastroController::setPisCofinsConfigPadrao(bool padrao) {
    pisCofinsConfigPadrao_ = padrao;
    atualizarPisCofinsPadrao();
}

void ProdutoCadastroController::setIbsCbsConfigPadrao(bool padrao) {
    ibsCbsConfigPadrao_ = padrao;
    atualizarIbsCbsPadrao();
}

namespace {
// A reader that is not set and one that finds nothing end alike, in an exception: the fiscal
// switches cannot work without the default's values.
ConfiguracaoFiscalDto configFiscalPadraoObrigatoria(const std::function<std::optional<ConfiguracaoFiscalDto>()>& leitor) {
    std::optional<ConfiguracaoFiscalDto> config = leitor ? leitor() : std::nullopt;
    if (!config) throw AppException(QStringLiteral("Configuração fiscal não encontrada."));
    return *config;
}
}  // namespace

void ProdutoCadastroController::atualizarIcmsPadrao() {
    // Read again on each call, even with the switch off, because save() takes the default ICMS
    // situation from this copy. With the switch off the product itself is not touched.
    configuracaoFiscalPadrao_ = configFiscalPadraoObrigatoria(ambiente_.configFiscal);
    if (!icmsConfigPadrao_) return;
    const std::shared_ptr<ProdutoStore> p = produto();
    p->setSitTribIcms(configuracaoFiscalPadrao_->sitTribIcms);
    p->setPRedBcEfetIcms(configuracaoFiscalPadrao_->pRedBcEfetIcms);
    p->setPAliqEfetIcms(configuracaoFiscalPadrao_->pAliqEfetIcms);
}

void ProdutoCadastroController::atualizarPisCofinsPadrao() {
    // Follows the same order as the ICMS update: the configuration is refreshed first, and the
    // product changes only while the switch is on.
    configuracaoFiscalPadrao_ = configFiscalPadraoObrigatoria(ambiente_.configFiscal);
    if (pisCofinsConfigPadrao_) produto()->setSitTribPisCofins(configuracaoFiscalPadrao_->sitTribPisCofins);
}

void ProdutoCadastroController::atualizarIbsCbsPadrao() {
    configuracaoFiscalPadrao_ = configFiscalPadraoObrigatoria(ambiente_.configFiscal);
    if (!ibsCbsConfigPadrao_) return;
    const ConfiguracaoFiscalDto& d = *configuracaoFiscalPadrao_;
    // The five values belong together and are set in one call, so the default's class is not mixed
    // with the product's own rates.
    produto()->setIbsCbs(d.cClassTrib, d.pIbsUf, d.pRedAliqIbsUf, d.pCbs, d.pRedAliqCbs);
}

// True for a company in one of the listed states, or for a product that already carries a code, so
// that a stored value is not hidden. A company in MG sees the field only once the product has a
// code.
bool ProdutoCadastroController::deveExibirCBenef() const {
    static const QSet<QString> estados{"RS", "SC", "PR", "SP", "RJ", "GO", "DF", "ES"};
    if (dadosEmpresa_ && dadosEmpresa_->endereco.cidade && estados.contains(dadosEmpresa_->endereco.cidade->siglaEstado))
        return true;
    return !produto()->campos().cBenef.trimmed().isEmpty();
}

// Without company data the answer is false.
bool ProdutoCadastroController::pessoaJuridica() const { return dadosEmpresa_ && dadosEmpresa_->isPessoaJuridica(); }

// ---- pickers --------------------------------------------------------------------------------

QCoro::Task<std::shared_ptr<ProdUnidadeStore>> ProdutoCadastroController::selecionarUnidade() {
    // The four pickers below share this shape: a picker that is not set and a cancelled choice
    // both return null and leave the product and the changed mark as they were. produto() is
    // called again after the wait, because the form may hold another product by then.
    if (!seletores_.unidade) co_return std::shared_ptr<ProdUnidadeStore>();
    const std::optional<ProdUnidadeDto> unidade = co_await seletores_.unidade();
    if (!unidade) co_return std::shared_ptr<ProdUnidadeStore>();
    std::shared_ptr<ProdUnidadeStore> store = ProdUnidadeStoreFactory::fromDto(*unidade);
    produto()->setProdUnidade(store);
    setFormChanged(true);
    co_return store;
}

// Keeps the subgroup if it already belongs to the new group. Otherwise a group with exactly one
// subgroup brings it along, while none or several leave the subgroup empty for the operator to
// choose.
void ProdutoCadastroController::setGrupo(const std::shared_ptr<ProdGrupoStore>& grupo) {
    const std::shared_ptr<ProdutoStore> p = produto();
    p->setProdGrupo(grupo);
    // The id is tested as well because a blank subgroup and a new group could match on two empty
    // ids, and the blank one would then pass as chosen.
    if (p->prodSubgrupo()->idProdGrupo == grupo->base.id && !p->prodSubgrupo()->base.id.isEmpty()) return;
    const QList<std::shared_ptr<ProdSubgrupoStore>> subgrupos = grupo->subgrupos();
    if (subgrupos.size() == 1) {
        p->setProdSubgrupo(subgrupos.first());
        carregarComplementos(subgrupos.first()->base.id);
    } else {
        p->clearProdSubgrupo();
        // Add-ons belong to the subgroup, so they leave with it.
        complementos_.clear();
        emit complementosChanged();
    }
}

QCoro::Task<std::shared_ptr<ProdGrupoStore>> ProdutoCadastroController::selecionarGrupo() {
    if (!seletores_.grupo) co_return std::shared_ptr<ProdGrupoStore>();
    const std::optional<ProdGrupoDto> grupo = co_await seletores_.grupo();
    if (!grupo) co_return std::shared_ptr<ProdGrupoStore>();
    std::shared_ptr<ProdGrupoStore> store = ProdGrupoStoreFactory::fromDto(*grupo);
    setGrupo(store);
    setFormChanged(true);
    co_return store;
}

QCoro::Task<std::shared_ptr<ProdSubgrupoStore>> ProdutoCadastroController::selecionarSubgrupo() {
    if (!seletores_.subgrupo) co_return std::shared_ptr<ProdSubgrupoStore>();
    // The picker receives the product's group as it stands now, unsaved changes included.
    const std::optional<ProdSubgrupoDto> subgrupo = co_await seletores_.subgrupo(produto()->prodGrupo()->toDto());
    if (!subgrupo) co_return std::shared_ptr<ProdSubgrupoStore>();
    std::shared_ptr<ProdSubgrupoStore> store = ProdSubgrupoStoreFactory::fromDto(*subgrupo);
    produto()->setProdSubgrupo(store);
    // The add-ons of the earlier subgroup no longer apply, so those of the new one replace them at
    // once.
    carregarComplementos(store->base.id);
    setFormChanged(true);
    co_return store;
}

QCoro::Task<std::shared_ptr<PontoImpressaoConfigStore>> ProdutoCadastroController::selecionarPontoImpressao() {
    if (!seletores_.pontoImpressao) co_return std::shared_ptr<PontoImpressaoConfigStore>();
    const std::optional<PontoImpressaoConfigDto> ponto = co_await seletores_.pontoImpressao();
    if (!ponto) co_return std::shared_ptr<PontoImpressaoConfigStore>();
    std::shared_ptr<PontoImpressaoConfigStore> store = PontoImpressaoConfigStoreFactory::fromDto(*ponto);
    produto()->setPontoImpressao(store);
    setFormChanged(true);
    co_return store;
}

// ---- clone -----------------------------------------------------------------------------------

QCoro::Task<> ProdutoCadastroController::clonarProduto() {
    std::optional<ProdutoDto> escolhido;
    if (seletores_.produto) escolhido = co_await seletores_.produto();
    // Unlike the other pickers, a cancelled choice here ends in an exception and not in a quiet
    // return.
    if (!escolhido) throw AppException(QStringLiteral("Nenhum produto selecionado para clonar."));

    ProdutoDto registro = *escolhido;
    // Kept before the base is dropped, because the original's flavours and photos are looked up by
    // this id further down.
    const QString idOrigem = registro.base ? registro.base->id : QString();
    registro.base = std::nullopt;  // a new id and no times
    // What identifies the original is dropped as well: its code, iFood id, barcodes and scale code
    // must not end up on two products. Its stock adjustments are its own history and stay behind.
    registro.codigoProduto = std::nullopt;
    registro.idProdutoIFood.clear();
    registro.codigosBarras.clear();
    registro.ajustesEstoques.clear();
    registro.codigoProdutoBalancaEtiquetadora = std::nullopt;
    registro.codigoProdutoBalancaEtiquetadoraHabilitado = false;
    registro.precosPlataformas.clear();
    std::unique_ptr<ProdutoStore> clone = ProdutoStoreFactory::fromDto(registro);
    // The copy's id; the flavours, prices and photos created below all point to it.
    const QString id = clone->base().id;
    if (registro.multissabor) {
        ProdMultissaborDto multissabor = *registro.multissabor;
        multissabor.idProduto = id;
        multissabor.produtosComposicao.clear();
        for (ProdComposicaoItemDto item : s_.composicaoItens->getByProdutoComposicao(idOrigem)) {
            // The row becomes a new one under the copy, while the product it refers to stays the
            // same: the flavours are shared, only the links are duplicated.
            item.base = BaseDtoFields();
            item.idProdutoComposto = id;
            multissabor.produtosComposicao << item;
        }
        clone->setMultissabor(ProdMultissaborStoreFactory::fromDto(multissabor));
    }
    // Read from `escolhido`, since the list in `registro` was cleared above. The mark matters:
    // save() drops prices that are unmarked and were never stored, which would be all of these.
    for (const ProdPrecoPlataformaDto& preco : escolhido->precosPlataformas) {
        auto novo = std::make_shared<ProdPrecoPlataformaStore>(nullptr, id, preco.plataformaVenda, preco.precoVenda);
        novo->base()->fromBaseDtoFields(std::nullopt);
        novo->setUsarPrecoDiferente(true);
        clone->precosPlataformas() << novo;
    }
    // The whole copied stock is the stock the new product starts with.
    clone->setQtdEstoqueInicial(0);
    // The next save writes its stock adjustment under this id, so it must not remain the
    // original's.
    ajusteEstoque_.setIdProduto(id);

    // The add-ons belong to the subgroup, which the copy shares with the original, so they are
    // read and not duplicated.
    carregarComplementos(registro.prodSubgrupo.base ? registro.prodSubgrupo.base->id : QString());
    if (s_.fotos) {
        for (const ProdFotoDto& foto : s_.fotos->getAllByIdProduto(idOrigem)) {
            auto base = std::make_shared<BaseStoreFields>();
            base->fromBaseDtoFields(std::nullopt);
            // The picture and the main mark are copied, but under a base of their own, so removing
            // a photo from the copy leaves the original's alone.
            clone->fotos() << std::make_shared<ProdFotoStore>(base, foto.foto, id, foto.principal);
        }
    }
    // Points at the photo marked as main, or at the first when none is.
    int principal = 0;
    const QList<std::shared_ptr<ProdFotoStore>> visiveis = clone->fotosVisiveis();
    for (int i = 0; i < visiveis.size(); ++i)
        if (visiveis[i]->principal()) {
            principal = i;
            break;
        }
    clone->setIndexFotoSelecionada(principal);

    // The form sees the copy only from here on. A failure while it was being built leaves the
    // earlier product in place.
    setProduto(std::shared_ptr<ProdutoStore>(std::move(clone)));
    // Has to follow setProduto(): the setters it calls write the defaults into whatever produto()
    // returns.
    aplicarPadroes(*produto());
    jaFoiClonado_ = true;
    setFormChanged(true);
    // The copy is a product never saved: the card must not keep the original's answer.
    resetClassificacaoFiscalProduto();
    emit jaFoiClonadoChanged();
}

// ---- fiscal classification ------------------------------------------------------------------

void ProdutoCadastroController::setClassificacaoStatus(EnumClassificacaoFiscalProdutoStatus status) {
    classificacaoStatus_ = status;
    emit classificacaoFiscalProdutoStatusChanged();
}

void ProdutoCadastroController::resetClassificacaoFiscalProduto() {
    classificacaoResposta_ = std::nullopt;
    classificacaoErro_ = nullptr;
    classificacaoStackTrace_.clear();
    // Raising the number makes any answer still under way out of date; classificarProduto()
    // compares it after its wait.
    ++classificacaoPedido_;
    setClassificacaoStatus(EnumClassificacaoFiscalProdutoStatus::defaultValue);
}

QCoro::Task<> ProdutoCadastroController::classificarProduto() {
    using Status = EnumClassificacaoFiscalProdutoStatus;
    // A query under way or already answered is not repeated, while an error may be tried again.
    if (!dorvakHabilitado_ || classificacaoStatus_ == Status::carregando || classificacaoStatus_ == Status::sucesso) co_return;
    const std::shared_ptr<ProdutoStore> p = produto();
    resetClassificacaoFiscalProduto();
    // Tested after the reset, so a product never saved shows the card in its initial state. The
    // query goes by the stored product's id, which such a product does not have in the base yet.
    if (p->base().dataHoraCriado.isNull() || !ambiente_.classificarProduto) co_return;
    setClassificacaoStatus(Status::carregando);
    // Taken after the reset, which has just raised it; read any earlier, it would never match and
    // each answer would be thrown away.
    const int pedido = classificacaoPedido_;
    std::optional<ClassificacaoFiscalProdutoResponseContract> resposta;
    // Named before it is awaited: GCC 12 destroys a function built inside the awaited call twice,
    // and its captures with it.
    std::function<void()> consulta = [classificar = ambiente_.classificarProduto, id = p->base().id, &resposta] {
        // Runs off the UI thread, so the function and the id are copies. `resposta` can be a
        // reference because it lives in the coroutine's frame, which waits for this to finish.
        resposta = classificar(id);
    };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(consulta));
    // A reset while the service was asked (a clone took the form's place) makes this answer
    // another product's: the card keeps what the reset left.
    if (pedido != classificacaoPedido_) co_return;
    if (falha) {
        classificacaoErro_ = falha;
        // An exception_ptr cannot be read directly, so it is thrown again just to get at its text.
        // An exception of another type leaves the text empty, and the status still becomes an
        // error.
        try {
            std::rethrow_exception(falha);
        } catch (const std::exception& e) {
            classificacaoStackTrace_ = AppException::logTextOf(e);
        } catch (...) {
        }
        setClassificacaoStatus(Status::erro);
        co_return;
    }
    // Stored before the status changes, because the status signal is what makes the card read it.
    classificacaoResposta_ = resposta;
    setClassificacaoStatus(Status::sucesso);
}

TipoAcessoFenmar ProdutoCadastroController::tipoAcessoFenmar() const {
    return lerAmbiente(ambiente_.dorvakHabilitado) ? TipoAcessoFenmar::acessar : TipoAcessoFenmar::conhecer;
}

// ---- barcodes and photos ------------------------------------------------------------------

void ProdutoCadastroController::validarCodigoBarras(const QString& codigo) const {
    // A null text would be taken as "any barcode" and refuse every code while one product exists.
    const QString procurado = codigo.isNull() ? QStringLiteral("") : codigo;
    if (s_.produtos->existsProdutoAtivo(procurado)) throw AppException(QStringLiteral("Código de barras já cadastrado."));
}

void ProdutoCadastroController::adicionarCodigoBarras(const QString& codigo) {
    const std::shared_ptr<ProdutoStore> p = produto();
    // The barcode starts without a base, since it is not stored yet, and is tied to the product by
    // id.
    p->adicionarCodigoBarras(std::make_shared<ProdCodBarrasStore>(std::nullopt, codigo, p->base().id));
    setFormChanged(true);
}

void ProdutoCadastroController::alterarCodigoBarras(const std::shared_ptr<ProdCodBarrasStore>& existente,
                                                    const QString& codigo) {
    // The entry is shared with the product's list, so changing it here changes the product;
    // nothing has to be put back.
    existente->setCodigoBarra(codigo);
    setFormChanged(true);
}

void ProdutoCadastroController::removerCodigoBarras(const std::shared_ptr<ProdCodBarrasStore>& codigo) {
    produto()->removerCodigoBarras(codigo);
    setFormChanged(true);
}

// ---- automatic registration -------------------------------------------------------------

QCoro::Task<std::shared_ptr<ProdutoStore>> ProdutoCadastroController::escanearCodigoBarras(QString codigoBarras) {
    // Lowered by hand on both ways out, the normal return and the catch, so a refused barcode does
    // not leave the form loading.
    setIsLoading(true);
    try {
        CadastroAutomaticoProduto::validarCodigoBarras(codigoBarras);
        const QString uf = CadastroAutomaticoProduto::siglaEstado(lerAmbiente(ambiente_.dadosEmpresa));
        // Shared with the worker, which writes the answer into it while this coroutine waits.
        auto resposta = std::make_shared<nlohmann::ordered_json>();
        // Read before leaving the UI thread and copied into the query, so that the product being
        // edited is not reported as a duplicate of itself.
        const QString idEditado = produto()->base().id;
        // Named before it is awaited: GCC 12 destroys a function built inside the awaited call
        // twice, which freed the answer while it was still to be read.
        std::function<void()> consulta = [produtos = s_.produtos, resposta, codigoBarras, idEditado, uf] {
            // The duplicate check throws before the request is made, so a barcode already in use
            // costs no network call.
            CadastroAutomaticoProduto::verificarDuplicado(*produtos, codigoBarras, idEditado, true);
            *resposta = ProdutoApi::get(ProdutoApi::caminhoConsulta(uf, codigoBarras));
        };
        const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(consulta));
        // The worker's failure comes back as a value; thrown again here, it passes through the
        // same catch as the rest.
        if (falha) std::rethrow_exception(falha);
        // The product found is handed to the caller and not placed in the form, so the form stays
        // as it was until the caller decides.
        std::shared_ptr<ProdutoStore> encontrado = CadastroAutomaticoProduto::produtoFromResponse(
            *resposta, codigoBarras, *produto(), {*s_.produtos, *s_.unidades, *s_.grupos});
        // An answer without a time keeps the one known from an earlier query.
        if (std::optional<QString> momento = CadastroAutomaticoProduto::dataUltimaVerificacao(*resposta))
            setDataUltimaVerificacao(std::move(momento));
        setIsLoading(false);
        co_return encontrado;
    } catch (...) {
        setIsLoading(false);
        throw;
    }
}

void ProdutoCadastroController::setDataUltimaVerificacao(std::optional<QString> momento) {
    // The signal is for real changes only, so the same time read twice tells the listeners
    // nothing.
    if (dataUltimaVerificacao_ == momento) return;
    dataUltimaVerificacao_ = std::move(momento);
    emit dataUltimaVerificacaoChanged();
}

void ProdutoCadastroController::adicionarFoto(const QByteArray& bytes) {
    const std::shared_ptr<ProdutoStore> p = produto();
    auto base = std::make_shared<BaseStoreFields>();
    base->fromBaseDtoFields(std::nullopt);
    // The photo becomes the main one when the product has none yet: of three added to an empty
    // product, the first is main and the other two are not.
    auto foto = std::make_shared<ProdFotoStore>(base, bytes, p->base().id, !p->temFotos());
    p->adicionarFoto(foto);
    setFormChanged(true);
}

void ProdutoCadastroController::removerFoto(const std::shared_ptr<ProdFotoStore>& foto) {
    const std::shared_ptr<ProdutoStore> p = produto();
    p->removerFoto(foto);
    setFormChanged(true);
}

void ProdutoCadastroController::setFotoPrincipal(const std::shared_ptr<ProdFotoStore>& foto) {
    produto()->setFotoPrincipal(foto);
    setFormChanged(true);
}

// ---- label scale and self-service ----------------------------------------------------------

void ProdutoCadastroController::setCodigoProdutoBalancaEtiquetadoraHabilitado(bool habilitado) {
    produto()->setCodigoProdutoBalancaEtiquetadoraHabilitado(habilitado);
    setFormChanged(true);
}

void ProdutoCadastroController::setExibidoAutoatendimento(bool exibido) { produto()->setExbidoNoAutoatendimento(exibido); }

// ---- save ------------------------------------------------------------------------------------

void ProdutoCadastroController::salvarUnidadeEGrupo(ProdutoStore& produto) {
    // Only a unit with no creation time is written. If one with the same id is stored after all,
    // its creation time is taken over, so saving does not give it a new one.
    if (produto.prodUnidade()->base.dataHoraCriado.isNull()) {
        ProdUnidadeDto unidade = produto.prodUnidade()->toDto();
        if (std::optional<ProdUnidadeDto> gravada = s_.unidades->getById(unidade.base->id, true))
            unidade.base->dataHoraCriado = gravada->base->dataHoraCriado;
        produto.setProdUnidade(ProdUnidadeStoreFactory::fromDto(s_.unidades->saveOrUpdate(unidade)));
    }
    if (produto.prodSubgrupo()->base.dataHoraCriado.isNull()) {
        // Read before the group is saved: the subgroup is replaced further down, and its
        // description is what finds it again among the saved ones.
        const QString descricaoSubgrupo = produto.prodSubgrupo()->descricao();
        ProdGrupoDto grupo = produto.prodGrupo()->toDto();
        if (std::optional<ProdGrupoDto> gravado = s_.grupos->getById(grupo.base->id, true)) {
            grupo.base->dataHoraCriado = gravado->base->dataHoraCriado;
            // The same care as with the unit, one level down: subgroups already stored, matched by
            // id, keep their creation time.
            for (ProdSubgrupoDto& subgrupo : grupo.prodSubgrupos)
                for (const ProdSubgrupoDto& existente : gravado->prodSubgrupos)
                    if (existente.base && subgrupo.base && existente.base->id == subgrupo.base->id)
                        subgrupo.base->dataHoraCriado = existente.base->dataHoraCriado;
        }
        const ProdGrupoDto salvo = s_.grupos->saveOrUpdate(grupo);
        std::shared_ptr<ProdGrupoStore> store = ProdGrupoStoreFactory::fromDto(salvo);
        produto.setProdGrupo(store);
        // Remains a blank new subgroup if no saved one has that description; with several, the
        // first is taken.
        std::shared_ptr<ProdSubgrupoStore> subgrupo = ProdSubgrupoStoreFactory::novo();
        for (const std::shared_ptr<ProdSubgrupoStore>& s : store->subgrupos())
            if (s->descricao() == descricaoSubgrupo) {
                subgrupo = s;
                break;
            }
        produto.setProdSubgrupo(subgrupo);
    }
}

void ProdutoCadastroController::save() {
    // Copied before the first change. The steps below drop prices and strip fiscal values from the
    // product itself, and a failure has to give the operator back what was on the form.
    std::shared_ptr<ProdutoStore> backup = produto()->clone();
    std::shared_ptr<ProdutoStore> p = produto();
    QList<std::shared_ptr<ProdPrecoPlataformaStore>>& precos = p->precosPlataformas();
    // Drops the prices that are unmarked and were never stored. A stored price stays in the list
    // even when unmarked.
    precos.erase(std::remove_if(precos.begin(), precos.end(),
                                [](const std::shared_ptr<ProdPrecoPlataformaStore>& preco) {
                                    return !preco->usarPrecoDiferente() && preco->base()->dataHoraCriado.isNull();
                                }),
                 precos.end());
    try {
        if (!p->base().dataHoraDeletado.isNull())
            throw AppException(QStringLiteral("Não é possível editar um produto deletado"));
        if (p->tipoProdutoComposicao() == EnumTipoProdutoComposicao::multissabor) {
            if (!p->multissabor() || p->multissabor()->produtosComposicao().isEmpty())
                throw AppException(QStringLiteral("Informe pelo menos um produto para o multissabor."));
            if (p->vendidoNoIFood()) {
                // A flavour that carries no product is passed over here; the others each need a
                // detailed description to be sold on iFood.
                for (const ProdComposicaoItemDto& item : p->multissabor()->produtosComposicao())
                    if (item.produtoItem && item.produtoItem->descricaoDetalhada.trimmed().isEmpty())
                        throw AppException(mensagemSaborSemDescricaoIFood(item.produtoItem->descricao));
            }
        }
        // The default's values were in the product only to be shown. Storing their absence instead
        // makes the product follow later changes of the default, and aplicarPadroes() reads that
        // absence as the switch being on.
        if (icmsConfigPadrao_) {
            p->setSitTribIcms(std::nullopt);
            p->setPRedBcEfetIcms(0);
            p->setPAliqEfetIcms(0);
        }
        if (pisCofinsConfigPadrao_) p->setSitTribPisCofins(std::nullopt);
        if (ibsCbsConfigPadrao_) p->setIbsCbs(QString(), std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        // The check runs on the stripped product, which no longer carries the default's ICMS
        // situation, so that one is passed beside it.
        CamposFiscaisProduto::validar(
            p->toDto(), {.emite = possuiNFCe_,
                         .mei = regimeMei_,
                         .situacaoIcmsPadrao = configuracaoFiscalPadrao_ ? configuracaoFiscalPadrao_->sitTribIcms : std::nullopt});

        // Comes after the fiscal check, so a product refused there stores neither unit nor group,
        // and before toDto(), so the record carries them as saved.
        salvarUnidadeEGrupo(*p);

        const double ajuste = p->valorAjusteEstoque();
        // Leaves at most one line, whatever was there before. Lines already present are replaced
        // even when the amount is now zero; with no lines and a zero amount nothing is written.
        if (ajuste != 0 || !p->ajustesEstoques().isEmpty()) {
            p->ajustesEstoques().clear();
            ajusteEstoque_.setQtdAjuste(ajuste);
            if (ajusteEstoque_.idProduto().isEmpty()) ajusteEstoque_.setIdProduto(p->base().id);
            auto linha = std::make_shared<ProdAjusteEstoqueStore>();
            linha->fromDto(ajusteEstoque_.toDto());
            p->ajustesEstoques() << linha;
        }

        ProdutoDto registro = p->toDto();
        registro.complementos.clear();
        // The add-ons are edited in complementos_, not in the product, so the record takes them
        // from there.
        for (const std::shared_ptr<ProdComplementoStore>& grupo : complementos_) registro.complementos << grupo->toDto();

        QList<ProdComposicaoItemDto> antigos;
        // The stored flavours, for gravar() to compare with the current ones. A product that was
        // opened as a normal one has none to compare.
        if (produtoInicial_ && produtoInicial_->tipoProdutoComposicao == EnumTipoProdutoComposicao::multissabor)
            antigos = s_.composicaoItens->getByProdutoComposicao(registro.base->id);
        QList<ProdutoDto> multissaboresIFood;
        // A normal product can itself be a flavour of others. If any of those is returned as an
        // iFood one, this product needs a detailed description too, though it may not be sold
        // there alone.
        if (registro.tipoProdutoComposicao == EnumTipoProdutoComposicao::normal) {
            QStringList compostos;
            for (const ProdComposicaoItemDto& item : s_.composicaoItens->getByProdutoItemComposicao(registro.base->id))
                compostos << item.idProdutoComposto;
            if (!compostos.isEmpty()) multissaboresIFood = s_.produtos->getMultissaboresIFood(compostos);
            if (!multissaboresIFood.isEmpty() && registro.descricaoDetalhada.trimmed().isEmpty())
                throw AppException(mensagemSaborSemDescricaoIFood(registro.descricao));
        }

        const ProdutoDto salvo = gravar(registro, backup->toDto(), antigos, multissaboresIFood);
        // The form goes on with the record as stored, so a second save updates it with the ids and
        // times it has now.
        setProduto(ProdutoStoreFactory::fromDto(salvo));
        ProdutoDto notificado = salvo;
        // Deleted prices are left out of the copy meant for the list; the form's own product was
        // built before this and keeps them.
        notificado.precosPlataformas.erase(
            std::remove_if(notificado.precosPlataformas.begin(), notificado.precosPlataformas.end(),
                           [](const ProdPrecoPlataformaDto& preco) { return preco.base && !preco.base->dataHoraDeletado.isNull(); }),
            notificado.precosPlataformas.end());
        gravado_ = notificado;
    } catch (...) {
        // Puts back the product as it was when saving began, and the signal makes the widgets bind
        // to it again, before the error goes on to the caller.
        setProduto(std::move(backup));
        throw;
    }
}

// `registro` is what is to be stored and `backup` the form's product as save() began. `antigos`
// holds the flavours stored until now, and `multissaboresIFood` the iFood products this one is a
// flavour of.
ProdutoDto ProdutoCadastroController::gravar(ProdutoDto registro, const ProdutoDto& backup,
                                             const QList<ProdComposicaoItemDto>& antigos,
                                             const QList<ProdutoDto>& multissaboresIFood) {
    const QString id = registro.base->id;
    // Every call to the centralised base is made before the local transaction opens, so no
    // writer waits on the network; a refusal there writes nothing here.
    auto produtoEnviado = s_.produtos->enviarBaseCentralizada(registro);
    using EnvioAjuste = BaseService<ProdAjusteEstoqueDto, ProdAjusteEstoqueRepositoryLocal>::Envio;
    std::optional<EnvioAjuste> ajusteEnviado;
    if (!produtoEnviado.record.ajustesEstoques.isEmpty()) {
        // Taking the first is enough, because save() leaves at most one line.
        ProdAjusteEstoqueDto ajuste = produtoEnviado.record.ajustesEstoques.first();
        ajuste.idProduto = id;
        ajusteEnviado = s_.ajustesEstoque->enviarBaseCentralizada(ajuste);
    }
    // From here on the adjustment travels in ajusteEnviado and no longer inside the product's
    // record.
    produtoEnviado.record.ajustesEstoques.clear();
    QList<BaseService<ProdFotoDto, ProdFotoRepositoryLocal>::Envio> fotosEnviadas;
    // The photos are taken from the form's product, not from `registro`, and tied to the product's
    // id before they are sent.
    for (const std::shared_ptr<ProdFotoStore>& foto : produto()->fotos()) {
        ProdFotoDto dto = foto->toDto();
        dto.idProduto = id;
        fotosEnviadas << s_.fotos->enviarBaseCentralizada(dto);
    }
    // A group the form left as it was read is not written again: each save of a group rewrites
    // all its items, and most saves of a product change none of its subgroup's add-ons.
    // In the record's order; none marks a group kept as it was read.
    QList<std::optional<BaseService<ProdComplementoDto, ProdComplementoRepositoryLocal>::Envio>> complementosEnviados;
    for (const ProdComplementoDto& grupo : produtoEnviado.record.complementos) {
        // A group without an id cannot have been read before, so it gets the end iterator and is
        // sent like a changed one.
        const auto lido = grupo.base ? complementosLidos_.constFind(grupo.base->id) : complementosLidos_.constEnd();
        if (lido != complementosLidos_.constEnd() && complementoInalterado(grupo, *lido))
            complementosEnviados << std::nullopt;
        else
            complementosEnviados << s_.complementos->enviarBaseCentralizada(grupo);
    }
    using EnvioItem = BaseService<ProdComposicaoItemDto, ProdComposicaoItemRepositoryLocal>::Envio;
    QList<EnvioItem> itensEnviados;
    const QList<ProdComposicaoItemDto> itensAtuais =
        registro.multissabor ? registro.multissabor->produtosComposicao : QList<ProdComposicaoItemDto>();
    if (registro.tipoProdutoComposicao == EnumTipoProdutoComposicao::multissabor) {
        for (ProdComposicaoItemDto item : itensAtuais) {
            // Matched by the flavour's product, not by the row's id, so a flavour removed and
            // picked again counts as the old one. With A and B stored and B and C on the form, B
            // is skipped and C is sent.
            const bool existia = std::any_of(antigos.begin(), antigos.end(), [&](const ProdComposicaoItemDto& antigo) {
                return antigo.idProdutoItem() == item.idProdutoItem();
            });
            if (existia) continue;
            item.idProdutoComposto = id;
            itensEnviados << s_.composicaoItens->enviarBaseCentralizada(item);
        }
    }
    // A product that is no longer multi-flavour loses all its old flavours; one that still is
    // loses those the comparison picks out.
    const QList<ProdComposicaoItemDto> removidos =
        registro.tipoProdutoComposicao == EnumTipoProdutoComposicao::multissabor
            ? ProdComposicaoItemService::itensDaComposicaoParaRemover(itensAtuais, antigos)
            : antigos;
    for (ProdComposicaoItemDto item : removidos) {
        // Flavours are removed by marking them with a deletion time, so they are sent and written
        // like the new ones.
        item.base->dataHoraDeletado = BaseDtoTime::now();
        itensEnviados << s_.composicaoItens->enviarBaseCentralizada(item);
    }

    ProdutoDto salvo;
    QList<std::shared_ptr<ProdComplementoStore>> complementosSalvos;
    // Everything local is written here or not at all: an exception in one of the steps rolls back
    // the ones before it.
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
        complementosSalvos.clear();
        salvo = s_.produtos->gravarInTransaction(produtoEnviado, txn);
        if (ajusteEnviado) s_.ajustesEstoque->gravarInTransaction(*ajusteEnviado, txn);
        for (const auto& foto : fotosEnviadas) s_.fotos->gravarInTransaction(foto, txn);
        // The two lists run in step: an empty entry stands for the group at the same index in the
        // record, which goes back to the form as it was.
        for (qsizetype i = 0; i < complementosEnviados.size(); ++i) {
            const auto& envio = complementosEnviados[i];
            complementosSalvos << ComplementoStoreFactory::fromDto(
                envio ? s_.complementos->gravarInTransaction(*envio, txn) : produtoEnviado.record.complementos[i]);
        }
        // Only a subgroup with an iFood id is announced. The open transaction is passed along, so
        // the announcement can be part of it.
        if (!salvo.prodSubgrupo.idProdSubgrupoIFood.trimmed().isEmpty() && salvo.prodSubgrupo.base)
            sincronizarIFood(QStringLiteral("prod_subgrupo"), salvo.prodSubgrupo.base->id, &txn);
        for (const EnvioItem& item : itensEnviados) s_.composicaoItens->gravarInTransaction(item, txn);
        if (registro.tipoProdutoComposicao == EnumTipoProdutoComposicao::normal) {
            // Old flavours on a product that is now normal mean it has just stopped being
            // multi-flavour, and its subgroup is announced if it is sold on iFood.
            if (!antigos.isEmpty() && salvo.vendidoNoIFood && salvo.prodSubgrupo.base)
                sincronizarIFood(QStringLiteral("prod_subgrupo"), salvo.prodSubgrupo.base->id, &txn);
            QSet<QString> subgrupos;
            for (const ProdutoDto& multissabor : multissaboresIFood) {
                // Announces each subgroup once, however many products share it. The separator
                // keeps the two parts apart: without it, "ab" with "c" and "a" with "bc" would
                // make the same key.
                const QString chave = (multissabor.prodGrupo.base ? multissabor.prodGrupo.base->id : QString()) +
                                      QChar(0x1f) + multissabor.prodSubgrupo.descricao;
                if (subgrupos.contains(chave) || !multissabor.prodSubgrupo.base) continue;
                subgrupos.insert(chave);
                sincronizarIFood(QStringLiteral("prod_subgrupo"), multissabor.prodSubgrupo.base->id, &txn);
            }
            // An iFood id is enough even when the product is not marked for sale there, so a
            // product withdrawn from sale is still announced.
            if (backup.vendidoNoIFood || !backup.idProdutoIFood.trimmed().isEmpty())
                sincronizarIFood(QStringLiteral("produto"), id, &txn);
        }
    });
    // Replaced only once the transaction is through, so a failed save leaves the form's add-ons as
    // the operator had them.
    complementos_ = complementosSalvos;
    emit complementosChanged();
    // The stored stock moved by the adjustment's trigger; the record answers what is stored.
    if (std::optional<ProdutoDto> lido = s_.produtos->getById(id, true)) return *lido;
    return salvo;
}

void ProdutoCadastroController::sincronizarIFood(const QString& entidade, const QString& id, DatabaseExecutor* txn) const {
    // Without this function set nothing is announced. A null `txn` means the call is made outside
    // a transaction, as in deleteRecord().
    if (ambiente_.gerarSincronizacaoIFood) ambiente_.gerarSincronizacaoIFood(entidade, id, txn);
}

void ProdutoCadastroController::afterSave() {
    // The flag tells the list that the record was saved, not deleted. The form closes after the
    // list is told, and hands the saved record to whoever opened it.
    if (gravado_ && notificarLista_) notificarLista_(*gravado_, false);
    if (fechar_) fechar_(gravado_);
}

// ---- delete ----------------------------------------------------------------------------------

void ProdutoCadastroController::deleteRecord() {
    // Taken once, before the deletion, so the service, the announcement and the list all get the
    // same record.
    const ProdutoDto registro = produto()->toDto();
    s_.produtos->deleteRecord(registro);
    // Comes after the deletion, so a refused one, which throws, announces nothing.
    sincronizarIFood(QStringLiteral("produto"), registro.base->id, nullptr);
    gravado_ = registro;
}

// The list still gets the record, flagged as deleted, so it can take it out, while the form closes
// with no record to give back.
void ProdutoCadastroController::afterDelete() {
    if (gravado_ && notificarLista_) notificarLista_(*gravado_, true);
    if (fechar_) fechar_(std::nullopt);
}
