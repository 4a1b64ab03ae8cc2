/*
 * Holds the state of a quick product registration and stores it. The product lives in one store
 * object: atribuirValoresBase fills in its classification, the selecionar methods and setFoto
 * change it, and save copies it into plain records that a worker thread writes through gravar. The
 * two loading flags emit changed when they flip, which is how a view follows progress. Group and
 * subgroup are kept consistent by whichever of the two pickers ran last.
 */
#include "app/modules/produto/cadastro/simplificado/produto_cadastro_simplificado_controller.h"

#include <QPointer>

#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/sqflite/sqflite_helper.h"

ProdutoCadastroSimplificadoController::ProdutoCadastroSimplificadoController(Servicos servicos, Seletores seletores,
                                                                             NotificarLista notificarLista)
    : s_(std::move(servicos)),
      seletores_(std::move(seletores)),
      notificarLista_(std::move(notificarLista)),
      produto_(ProdutoStoreFactory::novo()) {}

// Emits only on a real change, so setting the same value twice causes no second refresh. The value
// is handed back as given.
bool ProdutoCadastroSimplificadoController::setLoading(bool valor) {
    if (loading_ != valor) {
        loading_ = valor;
        emit changed();
    }
    return valor;
}

bool ProdutoCadastroSimplificadoController::setLoadingForm(bool valor) {
    if (loadingForm_ != valor) {
        loadingForm_ = valor;
        emit changed();
    }
    return valor;
}

QCoro::Task<> ProdutoCadastroSimplificadoController::atribuirValoresBase(ProdutoDto base) {
    setLoadingForm(true);
    // The destructor lowers the flag on every way out, an exception from a service included, so
    // the form cannot stay behind its spinner.
    struct Fim {
        ProdutoCadastroSimplificadoController* c;
        ~Fim() { c->setLoadingForm(false); }
    } fim{this};
    ProdutoStore& p = *produto_;
    if (!base.prodUnidade.descricao.trimmed().isEmpty())
        p.setProdUnidade(ProdUnidadeStoreFactory::fromDto(base.prodUnidade));
    else if (std::optional<ProdUnidadeDto> padrao = s_.unidades->getUnidadePadrao())
        p.setProdUnidade(ProdUnidadeStoreFactory::fromDto(*padrao));
    if (!base.prodGrupo.descricao.trimmed().isEmpty())
        p.setProdGrupo(ProdGrupoStoreFactory::fromDto(base.prodGrupo));
    else if (std::optional<ProdGrupoDto> padrao = s_.grupos->getGrupoPadrao())
        p.setProdGrupo(ProdGrupoStoreFactory::fromDto(*padrao));
    // Has to come after the group is set, since the fallback looks at the subgroups of the
    // product's group. With exactly one it is taken; with none or several the subgroup stays as it
    // was, empty on a new product.
    if (!base.prodSubgrupo.descricao.trimmed().isEmpty()) {
        p.setProdSubgrupo(ProdSubgrupoStoreFactory::fromDto(base.prodSubgrupo));
    } else {
        const QList<std::shared_ptr<ProdSubgrupoStore>> subgrupos = p.prodGrupo()->subgrupos();
        if (subgrupos.size() == 1) p.setProdSubgrupo(subgrupos.first());
    }
    p.setOrigemMercadoria(OrigemMercadoriaDto::values().first());
    co_return;
}

// The product is used after the await without a check that this object still exists, so the caller
// has to keep the controller alive until the task ends. The same holds for the two pickers below.
QCoro::Task<> ProdutoCadastroSimplificadoController::selecionarUnidade() {
    if (!seletores_.unidade) co_return;
    const std::optional<ProdUnidadeDto> unidade = co_await seletores_.unidade();
    if (unidade) produto_->setProdUnidade(ProdUnidadeStoreFactory::fromDto(*unidade));
}

QCoro::Task<> ProdutoCadastroSimplificadoController::selecionarGrupo() {
    if (!seletores_.grupo) co_return;
    const std::optional<ProdGrupoDto> escolhido = co_await seletores_.grupo();
    if (!escolhido) co_return;
    std::shared_ptr<ProdGrupoStore> grupo = ProdGrupoStoreFactory::fromDto(*escolhido);
    produto_->setProdGrupo(grupo);
    // Keeps a subgroup that already belongs to the picked group. The id test is needed as well, so
    // that an empty subgroup is never taken for one worth keeping.
    if (produto_->prodSubgrupo()->idProdGrupo == grupo->base.id && !produto_->prodSubgrupo()->base.id.isEmpty()) co_return;
    const QList<std::shared_ptr<ProdSubgrupoStore>> subgrupos = grupo->subgrupos();
    if (subgrupos.size() == 1)
        produto_->setProdSubgrupo(subgrupos.first());
    else
        produto_->clearProdSubgrupo();
}

QCoro::Task<> ProdutoCadastroSimplificadoController::selecionarSubgrupo() {
    if (!seletores_.subgrupo) co_return;
    const std::optional<ProdSubgrupoDto> escolhido = co_await seletores_.subgrupo(produto_->prodGrupo()->toDto());
    if (!escolhido) co_return;
    std::shared_ptr<ProdSubgrupoStore> subgrupo = ProdSubgrupoStoreFactory::fromDto(*escolhido);
    produto_->setProdSubgrupo(subgrupo);
    // The subgroup is set first and its group follows from the stored groups. If the id finds no
    // group, the product keeps the group it had.
    if (produto_->prodGrupo()->base.id != subgrupo->idProdGrupo) {
        if (std::optional<ProdGrupoDto> grupo = s_.grupos->getById(subgrupo->idProdGrupo))
            produto_->setProdGrupo(ProdGrupoStoreFactory::fromDto(*grupo));
    }
}

void ProdutoCadastroSimplificadoController::setFoto(const QByteArray& foto) {
    // Clearing before adding keeps the list at one photo at most: a second image replaces the
    // first, and empty bytes end here with none.
    produto_->fotos().clear();
    if (foto.isEmpty()) return;
    auto base = std::make_shared<BaseStoreFields>();
    base->fromBaseDtoFields(std::nullopt);
    produto_->fotos() << std::make_shared<ProdFotoStore>(base, foto, produto_->base().id, true);
}

// Static, because it runs on the worker thread and must not touch the controller. Product and
// photos share one transaction, product first, so an exception from a photo also undoes the
// product.
ProdutoDto ProdutoCadastroSimplificadoController::gravar(const Servicos& s, const ProdutoDto& registro,
                                                        const QList<ProdFotoDto>& fotos) {
    // The centralised base hears of every record before the local transaction opens.
    auto produtoEnviado = s.produtos->enviarBaseCentralizada(registro);
    QList<BaseService<ProdFotoDto, ProdFotoRepositoryLocal>::Envio> fotosEnviadas;
    for (const ProdFotoDto& foto : fotos) fotosEnviadas << s.fotos->enviarBaseCentralizada(foto);
    ProdutoDto salvo;
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
        salvo = s.produtos->gravarInTransaction(produtoEnviado, txn);
        for (const auto& foto : fotosEnviadas) s.fotos->gravarInTransaction(foto, txn);
    });
    // The stored record, with what the database gave it (the product code).
    if (std::optional<ProdutoDto> lido = s.produtos->getById(salvo.base->id)) return *lido;
    return salvo;
}

QCoro::Task<ProdutoDto> ProdutoCadastroSimplificadoController::save() {
    setLoading(true);
    QPointer<ProdutoCadastroSimplificadoController> self(this);
    // The records are copied out of the stores before the worker starts, so the thread works on
    // its own data and later edits of the product do not reach this save.
    const ProdutoDto registro = produto_->toDto();
    QList<ProdFotoDto> fotos;
    for (const std::shared_ptr<ProdFotoStore>& foto : produto_->fotos()) {
        ProdFotoDto dto = foto->toDto();
        // Ties the photo to the id of the very record stored with it in the same transaction.
        dto.idProduto = registro.base->id;
        fotos << dto;
    }
    // Shared by the coroutine and the worker, so the place the result is written to exists
    // whichever ends first.
    auto salvo = std::make_shared<ProdutoDto>();
    // Named before it is awaited: GCC 12 destroys the captures of a lambda written inside the
    // awaited call twice.
    // The worker holds the services itself: the dialog may be gone when it ends.
    auto trabalho = [servicos = s_, salvo, registro, fotos] { *salvo = gravar(servicos, registro, fotos); };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(trabalho));
    // The flag is lowered before the failure is thrown again, so a caller that catches it can save
    // again. The list is told only after success, and only while the controller still exists;
    // false means the product was not deleted.
    if (self) setLoading(false);
    if (falha) std::rethrow_exception(falha);
    if (self && notificarLista_) notificarLista_(*salvo, false);
    co_return *salvo;
}

QString ProdutoCadastroSimplificadoController::toString() const {
    return QStringLiteral("produto: ") + produto_->descricao() + QStringLiteral(",\nloading: ") +
           (loading_ ? QStringLiteral("true") : QStringLiteral("false")) + QStringLiteral(",\nloadingForm: ") +
           (loadingForm_ ? QStringLiteral("true") : QStringLiteral("false"));
}
