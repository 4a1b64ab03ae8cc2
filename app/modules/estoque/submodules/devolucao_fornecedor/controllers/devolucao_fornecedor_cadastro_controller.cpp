/*
 * Holds the return being edited and runs its whole course: loading, lines, invoice links, saving,
 * issuing, consulting, cancelling and deleting. Slow service work goes to a worker through shared
 * buffers, and the controller's members are changed after the wait. Dialogs and step runners are
 * callables in telas_, copied before they are awaited. The two issued documents are kept both as
 * members and as references inside devolucao_, so they should be changed through their setters,
 * and the changed signal tells the views to read everything again.
 */
#include "app/modules/estoque/submodules/devolucao_fornecedor/controllers/devolucao_fornecedor_cadastro_controller.h"

#include <QPointer>
#include <algorithm>

#include "app/modules/estoque/submodules/devolucao_fornecedor/factories/devolucao_fornecedor_store_factory.h"
#include "app/modules/fornecedor/factories/fornecedor_factory.h"
#include "app/modules/pdv/components/stepper_finalizar_negociacao/step_nfe.h"
#include "app/modules/produto/classes/filter_produto_by_text.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/time/clock.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace devolucao_fornecedor_cadastro_controller {

using Item = std::shared_ptr<DevolucaoFornecedorItemStore>;

// A cancelled document counts the same as none. One that is authorised or of unknown outcome does
// not, so it keeps the return locked.
bool ausenteOuCancelada(const std::optional<NotaFiscalDto>& nota) {
    return !nota || nota->situacao == EnumSituacaoNotaFiscal::cancelada;
}

// A missing document matches no status.
bool em(const std::optional<NotaFiscalDto>& nota, EnumSituacaoNotaFiscal situacao) { return nota && nota->situacao == situacao; }

// Runs the work off the interface thread and passes its failure on.
QCoro::Task<> noTrabalhador(std::function<void()> trabalho) {
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(trabalho));
    if (falha) std::rethrow_exception(falha);
}

}  // namespace devolucao_fornecedor_cadastro_controller

// devolucao_ is used without null checks throughout, so it starts as a new return, and load
// likewise replaces a null argument with one.
DevolucaoFornecedorCadastroController::DevolucaoFornecedorCadastroController(Dependencias d, QObject* parent)
    : QObject(parent),
      service_(std::move(d.service)),
      entradaDaNota_(std::move(d.entradaDaNota)),
      produtos_(std::move(d.produtos)),
      dadosEmpresa_(std::move(d.dadosEmpresa)),
      operador_(std::move(d.operador)),
      telas_(std::move(d.telas)),
      devolucao_(DevolucaoFornecedorStoreFactory::novo()) {}

bool DevolucaoFornecedorCadastroController::setFormChanged(bool changed) {
    if (formChanged_ != changed) {
        formChanged_ = changed;
        // The parameter hides the signal of the same name, hence the explicit this.
        emit this->changed();
    }
    return formChanged_;
}

void DevolucaoFornecedorCadastroController::setLoading(bool loading) {
    if (loading_ == loading) return;
    loading_ = loading;
    emit changed();
}

// Reads the company data afresh on each call. Without a provider, data or city the result is an
// empty string, which matches no state in deveEmitirRessarcimento.
QString DevolucaoFornecedorCadastroController::ufEmpresa() const {
    const std::optional<DadosEmpresaDto> empresa = dadosEmpresa_ ? dadosEmpresa_() : std::nullopt;
    if (!empresa || !empresa->endereco.cidade) return QString();
    return empresa->endereco.cidade->siglaEstado.toUpper();
}

// Gives an empty string as soon as supplier, address or city is absent.
QString DevolucaoFornecedorCadastroController::ufFornecedor() const {
    const std::shared_ptr<FornecedorStore>& fornecedor = devolucao_->fornecedor();
    if (!fornecedor || !fornecedor->endereco() || !fornecedor->endereco()->cidade()) return QString();
    return fornecedor->endereco()->cidade()->estado.toUpper();
}

// A company in MG owes the document only when isOutraUF() holds, while one in BA, MA, PB or PI
// owes it whatever the supplier's state. Any other state, and an unknown one, gives false.
bool DevolucaoFornecedorCadastroController::deveEmitirRessarcimento() const {
    const QString uf = ufEmpresa();
    if (uf == QLatin1String("MG")) return isOutraUF();
    return uf == QLatin1String("BA") || uf == QLatin1String("MA") || uf == QLatin1String("PB") || uf == QLatin1String("PI");
}

bool DevolucaoFornecedorCadastroController::podeEditar() const {
    using namespace devolucao_fornecedor_cadastro_controller;
    // Both documents must be out of the way: a cancelled return document with an authorised
    // reimbursement still blocks editing.
    return ausenteOuCancelada(notaFiscalEmitida_) && ausenteOuCancelada(notaFiscalEmitidaRessarcimento_);
}

bool DevolucaoFornecedorCadastroController::podeExcluir() const {
    // A null creation time marks a return that has not been stored yet, so there is nothing to
    // delete.
    return !devolucao_->base.dataHoraCriado.isNull() && podeEditar();
}

// Offered only when the reimbursement is owed, none has been issued in any status, and the return
// document is authorised. A cancelled reimbursement that is still held therefore also hides the
// offer.
bool DevolucaoFornecedorCadastroController::podeEmitirRessarcimentoManual() const {
    using namespace devolucao_fornecedor_cadastro_controller;
    return deveEmitirRessarcimento() && !notaFiscalEmitidaRessarcimento_ && em(notaFiscalEmitida_, EnumSituacaoNotaFiscal::autorizada);
}

bool DevolucaoFornecedorCadastroController::todosItensTemNF() const {
    const auto itens = devolucao_->itensNaoDeletados();
    // With no lines left all_of yields true, so an empty return passes this test.
    return std::all_of(itens.cbegin(), itens.cend(), [](const auto& item) { return !item->idEntradaItem().isEmpty(); });
}

bool DevolucaoFornecedorCadastroController::selecionarTodos() const {
    const auto itens = devolucao_->itensNaoDeletados();
    // The explicit check for an empty list is needed because all_of alone would report everything
    // selected when there are no lines.
    return !itens.isEmpty() && std::all_of(itens.cbegin(), itens.cend(), [](const auto& item) { return item->selecionado(); });
}

// Code "500" allows just 5411 and 6411, while any other code gets the longer list, which contains
// those two as well. The result follows the order of ConfiguracaoFiscalCfopDto::values(), not that
// of the lists here.
QList<ConfiguracaoFiscalCfopDto> DevolucaoFornecedorCadastroController::getCfopBySitTrib(const SituacaoTributariaIcmsDto& sitTrib) {
    static const QList<int> kSt{5411, 6411};
    static const QList<int> kOutros{1603, 5202, 6202, 5411, 6411, 5603, 6603};
    const QList<int>& permitidos = sitTrib.codigo == QLatin1String("500") ? kSt : kOutros;
    QList<ConfiguracaoFiscalCfopDto> cfops;
    for (const ConfiguracaoFiscalCfopDto& cfop : ConfiguracaoFiscalCfopDto::values())
        if (permitidos.contains(cfop.codigo.toInt())) cfops << cfop;
    return cfops;
}

QList<ProdutoDto> DevolucaoFornecedorCadastroController::getSuggestions(const QString& texto) const {
    QList<ProdutoDto> sugestoes;
    if (texto.trimmed().isEmpty()) return sugestoes;
    // The search yields positions in produtosCache_, so cache and index must come from the same
    // product list; load replaces them together for that reason.
    for (const qsizetype linha : FilterProdutoByText::search().rows(indiceProdutos_, texto)) sugestoes << produtosCache_.at(linha);
    return sugestoes;
}

QList<std::shared_ptr<DevolucaoFornecedorItemStore>> DevolucaoFornecedorCadastroController::itensSelecionados() const {
    QList<std::shared_ptr<DevolucaoFornecedorItemStore>> selecionados;
    // Lines marked as deleted are left out even if they are still ticked.
    for (const auto& item : devolucao_->itensNaoDeletados())
        if (item->selecionado()) selecionados << item;
    return selecionados;
}

QCoro::Task<> DevolucaoFornecedorCadastroController::load(std::shared_ptr<DevolucaoFornecedorStore> devolucao) {
    using namespace devolucao_fornecedor_cadastro_controller;
    QPointer<DevolucaoFornecedorCadastroController> self(this);
    setLoading(true);
    // The return is replaced before the wait, so the document ids read next belong to the new one.
    // These ids are copied for the worker, which never touches the store.
    devolucao_ = devolucao ? std::move(devolucao) : DevolucaoFornecedorStoreFactory::novo();
    const QString idNota = devolucao_->idNotaFiscal();
    const QString idRessarcimento = devolucao_->idNotaFiscalRessarcimento();
    auto nota = std::make_shared<std::optional<NotaFiscalDto>>();
    auto ressarcimento = std::make_shared<std::optional<NotaFiscalDto>>();
    auto produtos = std::make_shared<QList<ProdutoDto>>();
    auto indice = std::make_shared<SearchIndex>();
    // Products are read and indexed only while the cache is empty, and later loads reuse both. A
    // read that brought no products is tried again on the next load.
    const bool lerProdutos = produtosCache_.isEmpty();
    std::function<void()> ler = [service = service_, lerTodos = produtos_, idNota, idRessarcimento, nota, ressarcimento,
                                 produtos, indice, lerProdutos] {
        if (!idNota.isEmpty()) *nota = service->buscarNotaFiscal(idNota);
        if (!idRessarcimento.isEmpty()) *ressarcimento = service->buscarNotaFiscal(idRessarcimento);
        if (lerProdutos && lerTodos) {
            *produtos = lerTodos();
            *indice = FilterProdutoByText::search().index(FilterProdutoByText::search().keysOf(*produtos));
        }
    };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(ler));
    if (!self) co_return;
    if (!falha) {
        // Only a document that was found is set. Passing an empty one to the setter would call
        // limparDadosNFe and drop the reference the return carries.
        if (*nota) setNotaFiscalEmitida(*nota);
        if (*ressarcimento) setNotaFiscalEmitidaRessarcimento(*ressarcimento);
        // When the products were not read, the buffers are empty and moving them in would wipe the
        // existing cache.
        if (lerProdutos) {
            produtosCache_ = std::move(*produtos);
            indiceProdutos_ = std::move(*indice);
        }
    }
    setLoading(false);
    setFormChanged(false);
    emit changed();
    // The failure is passed on only after loading has ended and the views have been told.
    if (falha) std::rethrow_exception(falha);
}

void DevolucaoFornecedorCadastroController::adicionarItem(const ProdutoDto& produto, double precoUnitario, double quantidade) {
    DevolucaoFornecedorItemDto registro;
    // The line gets an id at once so that it can be matched later, but no creation time, which is
    // how removerItem recognises a line that was never saved.
    registro.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
    registro.produto = produto;
    // A blank unit description falls back to "UN".
    registro.unidade = produto.prodUnidade.descricao.trimmed().isEmpty() ? QStringLiteral("UN") : produto.prodUnidade.descricao;
    registro.origemMercadoria = produto.origemMercadoria;
    registro.sitTribIcms = SituacaoTributariaIcmsDto::getByCodigo(QStringLiteral("900"));
    // Starts at 6411 when isOutraUF() holds and at 5411 otherwise; the line keeps this code if the
    // supplier changes later.
    registro.cfop = ConfiguracaoFiscalCfopDto::getByCodigo(isOutraUF() ? 6411 : 5411);
    registro.quantidade = quantidade;
    registro.precoUnitario = precoUnitario;
    QList<std::shared_ptr<DevolucaoFornecedorItemStore>> itens = devolucao_->itens();
    itens << DevolucaoFornecedorItemStoreFactory::fromDto(registro);
    devolucao_->setItens(std::move(itens));
    setFormChanged(true);
    // Emitted even after setFormChanged, because that method stays silent when the form was
    // already marked as changed.
    emit changed();
}

QCoro::Task<std::optional<NotaFiscalCompraSimpleDto>> DevolucaoFornecedorCadastroController::escolherNotaEntrada() const {
    const auto escolher = telas_.escolherNotaEntrada;
    // The empty product list means the choice is not tied to particular products, unlike the
    // linking of selected lines, which passes theirs.
    co_return co_await escolher(QList<ProdutoDto>());
}

// Checks and imports the chosen invoice on the worker, then applies supplier and lines together
// afterwards. If any check throws, the return stays as it was.
QCoro::Task<> DevolucaoFornecedorCadastroController::importarProdutosNotaFiscal(NotaFiscalCompraSimpleDto nota) {
    using namespace devolucao_fornecedor_cadastro_controller;
    QPointer<DevolucaoFornecedorCadastroController> self(this);
    auto entrada = std::make_shared<std::optional<EntradaDto>>();
    auto importados = std::make_shared<QList<DevolucaoFornecedorItemDto>>();
    const QString idNota = nota.base ? nota.base->id : QString();
    std::function<void()> ler = [entradaDaNota = entradaDaNota_, service = service_, idNota, entrada, importados] {
        *entrada = entradaDaNota(idNota);
        // Thrown on the worker and raised again in this coroutine by noTrabalhador.
        if (!*entrada) throw AppException(QStringLiteral("Não foi possível obter os itens da nota fiscal de entrada."));
        const std::optional<NotaFiscalCompraDto>& compra = (*entrada)->notaFiscalCompra;
        if (!compra || compra->situacao != EnumSituacaoNotaFiscalCompra::entradaRealizada)
            throw AppException(QStringLiteral("A nota fiscal de compra deve estar com situação \"Entrada Realizada\" para ser importada."));
        *importados = service->importarNF(**entrada);
    };
    co_await noTrabalhador(std::move(ler));
    if (!self) co_return;
    // The supplier of the entry replaces the one on the return; an entry without a supplier leaves
    // it alone.
    if ((*entrada)->fornecedor) devolucao_->setFornecedor(FornecedorFactory::fromDto(*(*entrada)->fornecedor));
    QList<std::shared_ptr<DevolucaoFornecedorItemStore>> itens = devolucao_->itens();
    // Imported lines are added after those already on the return.
    for (const DevolucaoFornecedorItemDto& item : *importados) itens << DevolucaoFornecedorItemStoreFactory::fromDto(item);
    devolucao_->setItens(std::move(itens));
    setFormChanged(true);
    emit changed();
}

// Links the selected lines to one entry invoice in three stages: choose the invoice, read its
// entry on the worker, then match line by line. The selection is captured first, so ticks changed
// while a dialog is open do not alter which lines are handled.
QCoro::Task<> DevolucaoFornecedorCadastroController::vincularNotaFiscalItensSelecionados(QWidget* tela) {
    using namespace devolucao_fornecedor_cadastro_controller;
    QPointer<DevolucaoFornecedorCadastroController> self(this);
    const QList<Item> selecionados = itensSelecionados();
    if (selecionados.isEmpty()) throw AppException(QStringLiteral("Nenhum item selecionado."));
    QList<ProdutoDto> produtos;
    for (const Item& item : selecionados) produtos << item->produto();
    const auto escolher = telas_.escolherNotaEntrada;
    const std::optional<NotaFiscalCompraSimpleDto> nota = co_await escolher(std::move(produtos));
    // Dismissing the invoice choice ends the action without an error or a change.
    if (!self || !nota) co_return;
    if (nota->situacao != EnumSituacaoNotaFiscalCompra::entradaRealizada)
        throw AppException(QStringLiteral("Nota fiscal de entrada não foi finalizada."));
    auto entrada = std::make_shared<std::optional<EntradaDto>>();
    auto outraUF = std::make_shared<bool>(false);
    const QString idNota = nota->base ? nota->base->id : QString();
    std::function<void()> ler = [entradaDaNota = entradaDaNota_, service = service_, idNota, entrada, outraUF] {
        *entrada = entradaDaNota(idNota);
        if (!*entrada) throw AppException(QStringLiteral("Entrada da nota fiscal não encontrada."));
        *outraUF = service->getOutraUF(**entrada);
    };
    co_await noTrabalhador(std::move(ler));
    if (!self) co_return;
    // Each line linked keeps its link should a later one fail or its choice be dismissed, and
    // the return is changed from the first one on.
    for (const Item& item : selecionados) {
        // Candidates are matched by product id, not by description, and a record without a base on
        // either side never matches.
        QList<EntradaItemDto> candidatos;
        for (const EntradaItemDto& e : (*entrada)->itens)
            if (e.produto.base && item->produto().base && e.produto.base->id == item->produto().base->id) candidatos << e;
        if (candidatos.isEmpty())
            throw AppException(QStringLiteral("Não foi encontrado um item na nota fiscal para o produto \"%1\".")
                                   .arg(item->produto().descricao));
        EntradaItemDto escolhido = candidatos.first();
        // A single candidate is taken without asking. With two or more the user decides, and
        // dismissing that dialog stops the remaining lines too.
        if (candidatos.size() > 1) {
            const auto escolherItem = telas_.escolherItemEntrada;
            const std::optional<EntradaItemDto> opcao = co_await escolherItem(tela, item, candidatos);
            if (!self || !opcao) co_return;
            escolhido = *opcao;
        }
        // Cleared before toDto, so the record given to importarItemNF carries nothing over from an
        // earlier link.
        item->limpaDadosNF();
        const DevolucaoFornecedorItemDto preenchido = service_->importarItemNF(item->toDto(), escolhido, *outraUF, **entrada);
        // Read again for each line, because the previous pass may have replaced a store and the
        // list may have changed during a dialog.
        QList<Item> itens = devolucao_->itens();
        for (qsizetype i = 0; i < itens.size(); ++i)
            if (itens[i]->base() && preenchido.base && itens[i]->base()->id == preenchido.base->id) {
                // The filled record becomes a new store in the same position, found by id. The old
                // pointer in selecionados is then no longer part of the return.
                itens[i] = DevolucaoFornecedorItemStoreFactory::fromDto(preenchido);
                devolucao_->setItens(itens);
                break;
            }
        setFormChanged(true);
    }
    emit changed();
}

QCoro::Task<> DevolucaoFornecedorCadastroController::desvincularNotaFiscalItensSelecionados(QWidget* tela) {
    QPointer<DevolucaoFornecedorCadastroController> self(this);
    const QList<std::shared_ptr<DevolucaoFornecedorItemStore>> selecionados = itensSelecionados();
    if (selecionados.isEmpty()) throw AppException(QStringLiteral("Nenhum item selecionado"));
    const auto confirmar = telas_.confirmar;
    const bool confirmado =
        co_await confirmar(tela, QStringLiteral("Desvincular NF dos itens selecionados?"), QStringLiteral("Desvincular"));
    if (!self || !confirmado) co_return;
    // These stores are changed in place, so the list does not have to be set again.
    for (const auto& item : selecionados) item->limpaDadosNF();
    setFormChanged(true);
    emit changed();
}

QCoro::Task<> DevolucaoFornecedorCadastroController::vincularChaveAcessoItensSelecionados(QWidget* tela) {
    QPointer<DevolucaoFornecedorCadastroController> self(this);
    const QList<std::shared_ptr<DevolucaoFornecedorItemStore>> selecionados = itensSelecionados();
    if (selecionados.isEmpty()) throw AppException(QStringLiteral("Nenhum item selecionado."));
    const auto informar = telas_.informarChaveAcesso;
    const std::optional<ChaveAcessoItemNFe> chave = co_await informar(tela);
    if (!self || !chave) co_return;
    // All selected lines receive the same access key and the same item number, after their
    // previous invoice data is cleared.
    for (const auto& item : selecionados) {
        item->limpaDadosNF();
        item->setChaveAcesso(chave->chaveAcesso, chave->numeroItemNFe);
    }
    setFormChanged(true);
    emit changed();
}

// Ticking lines is not an edit, so the form is not marked as changed.
void DevolucaoFornecedorCadastroController::setSelecionarTodos(bool selecionado) {
    for (const auto& item : devolucao_->itensNaoDeletados()) item->setSelecionado(selecionado);
    emit changed();
}

void DevolucaoFornecedorCadastroController::setInfCpl(const QString& texto) {
    devolucao_->setInfoComplementar(texto);
    setFormChanged(true);
    emit changed();
}

void DevolucaoFornecedorCadastroController::setGerarInfoCplAutomaticamente(bool gerar) {
    devolucao_->setGerarInfCplAuto(gerar);
    setFormChanged(true);
    emit changed();
}

void DevolucaoFornecedorCadastroController::setFornecedor(std::shared_ptr<FornecedorStore> fornecedor) {
    devolucao_->setFornecedor(std::move(fornecedor));
    setFormChanged(true);
    emit changed();
}

// Updates the member and the reference inside the return together, clearing both for an empty
// document. It neither marks the form nor saves, so storing the new reference is up to the caller.
void DevolucaoFornecedorCadastroController::setNotaFiscalEmitida(std::optional<NotaFiscalDto> nota) {
    notaFiscalEmitida_ = std::move(nota);
    if (notaFiscalEmitida_)
        devolucao_->setDadosNFe(*notaFiscalEmitida_);
    else
        devolucao_->limparDadosNFe();
    emit changed();
}

void DevolucaoFornecedorCadastroController::setNotaFiscalEmitidaRessarcimento(std::optional<NotaFiscalDto> nota) {
    notaFiscalEmitidaRessarcimento_ = std::move(nota);
    if (notaFiscalEmitidaRessarcimento_)
        devolucao_->setDadosNFeRessarcimento(*notaFiscalEmitidaRessarcimento_);
    else
        devolucao_->limparDadosNFeRessarcimento();
    emit changed();
}

// Puts the document in whichever slot holds this id, and an empty document clears that slot. An id
// known to neither slot changes nothing.
void DevolucaoFornecedorCadastroController::colocarNota(const QString& id, std::optional<NotaFiscalDto> nota) {
    // The check for an empty id matters: a return without a reimbursement has an empty reference,
    // which would otherwise match a document without an id.
    if (!id.isEmpty() && id == devolucao_->idNotaFiscalRessarcimento())
        setNotaFiscalEmitidaRessarcimento(std::move(nota));
    else if (!id.isEmpty() && id == devolucao_->idNotaFiscal())
        setNotaFiscalEmitida(std::move(nota));
}

void DevolucaoFornecedorCadastroController::atualizarItem(const std::shared_ptr<DevolucaoFornecedorItemStore>& item,
                                                          std::shared_ptr<DevolucaoFornecedorItemStore> editado) {
    QList<std::shared_ptr<DevolucaoFornecedorItemStore>> itens = devolucao_->itens();
    // Compares pointers, so a line replaced or removed in the meantime is ignored and the form
    // stays unmarked.
    const qsizetype posicao = itens.indexOf(item);
    if (posicao < 0) return;
    itens[posicao] = std::move(editado);
    devolucao_->setItens(std::move(itens));
    setFormChanged(true);
    emit changed();
}

void DevolucaoFornecedorCadastroController::removerItem(const std::shared_ptr<DevolucaoFornecedorItemStore>& item) {
    QList<std::shared_ptr<DevolucaoFornecedorItemStore>> itens = devolucao_->itens();
    // A line without a creation time was never stored and simply leaves the list. A stored one
    // stays with a deletion time, so that the next save can carry the deletion to the service.
    if (!item->base() || item->base()->dataHoraCriado.isNull()) {
        itens.removeAll(item);
        devolucao_->setItens(std::move(itens));
    } else {
        // Matched by id because the store passed in may not be the same object as the one in the
        // list.
        for (const auto& existente : itens)
            if (existente->base() && existente->base()->id == item->base()->id) {
                BaseStoreFields base = existente->base()->clone();
                base.dataHoraDeletado = Clock::current().now();
                existente->setBase(std::move(base));
                break;
            }
        devolucao_->setItens(std::move(itens));
    }
    setFormChanged(true);
    emit changed();
}

// The operator is not part of the store and is added here, so records meant for saving should come
// from this method instead of toDto alone.
DevolucaoFornecedorDto DevolucaoFornecedorCadastroController::registro() const {
    DevolucaoFornecedorDto dto = devolucao_->toDto();
    dto.operador = operador_ ? operador_() : std::nullopt;
    return dto;
}

// Saves on the worker and clears the changed mark only on success. With reabrir the store is
// rebuilt from what the service returned; without it the store in memory stays, and with it the
// pointers the views hold.
QCoro::Task<> DevolucaoFornecedorCadastroController::gravar(DevolucaoFornecedorDto registro, bool reabrir) {
    using namespace devolucao_fornecedor_cadastro_controller;
    QPointer<DevolucaoFornecedorCadastroController> self(this);
    auto salvo = std::make_shared<DevolucaoFornecedorDto>(std::move(registro));
    std::function<void()> salvar = [service = service_, salvo] { *salvo = service->saveOrUpdate(*salvo); };
    co_await noTrabalhador(std::move(salvar));
    if (!self) co_return;
    if (reabrir) devolucao_ = DevolucaoFornecedorStoreFactory::fromDto(*salvo);
    setFormChanged(false);
    emit changed();
}

QCoro::Task<> DevolucaoFornecedorCadastroController::saveOrUpdate() {
    if (!devolucao_->fornecedor()) throw AppException(QStringLiteral("Informe um fornecedor para a devolução."));
    DevolucaoFornecedorDto dto = registro();
    if (devolucao_->gerarInfCplAuto()) {
        // The generated text goes into both the record being saved and the store, so the page
        // shows it even if saving then fails.
        dto.infCpl = service_->montarInfCplImportacaoNFDevolucao(dto);
        devolucao_->setInfoComplementar(dto.infCpl);
    }
    co_await gravar(std::move(dto), true);
}

// Saves the return and issues its documents as a list of steps run by telas_.executarPassos. The
// steps share salvo: the first fills it, and each issuing step adds its document's data and saves
// again. The controller takes over the results only after the runner finishes, so documents issued
// before a later step failed are still kept.
QCoro::Task<> DevolucaoFornecedorCadastroController::gerarNFe(QWidget* tela) {
    QPointer<DevolucaoFornecedorCadastroController> self(this);
    if (!devolucao_->fornecedor()) throw AppException(QStringLiteral("Informe um fornecedor para a devolução."));
    // The confirmation is optional; without that callable the run goes straight on.
    if (telas_.confirmarAmbiente) {
        const auto confirmar = telas_.confirmarAmbiente;
        const bool confirmado = co_await confirmar(tela);
        if (!self || !confirmado) co_return;
    }
    // Each step's work runs on a worker and comes back here only through its results.
    auto erroSalvar = std::make_shared<std::exception_ptr>();
    auto salvo = std::make_shared<std::optional<DevolucaoFornecedorDto>>();
    // The steps work on this snapshot, so edits made on the page during the run are not part of
    // it.
    DevolucaoFornecedorDto dto = registro();
    if (devolucao_->gerarInfCplAuto()) dto.infCpl = service_->montarInfCplImportacaoNFDevolucao(dto);
    auto service = service_;
    QList<std::shared_ptr<StepStore>> passos;
    passos << std::make_shared<StepStore>(
        QStringLiteral("Salvando devolução"), QStringLiteral("Salvando"), StepStore::OnError{},
        [service, dto, salvo, erroSalvar](StepStore&, bool) {
            // The exception is rethrown so that the step fails, and also kept so that the caller
            // can receive it once the runner has returned.
            try {
                *salvo = service->saveOrUpdate(dto);
            } catch (...) {
                *erroSalvar = std::current_exception();
                throw;
            }
        });
    // Starts from the document already held, so a run without the issuing step hands the same one
    // back at the end.
    auto nota = std::make_shared<std::optional<NotaFiscalDto>>(notaFiscalEmitida_);
    // The return document is issued only when none is held. The manual reimbursement relies on
    // this: with the return document already authorised, its run just saves and issues the
    // reimbursement.
    if (!notaFiscalEmitida_)
        passos << std::make_shared<StepNFe>([]() -> QCoro::Task<> { co_return; }, [service, salvo, nota](bool) {
            if (!*salvo) throw AppException(QStringLiteral("Salve a devolução antes de emitir a nota fiscal."));
            *nota = service->emitirNotaFiscalDevolucao(**salvo);
            // The reference is saved before the status is examined. A document of unknown outcome
            // thus stays linked to the return and can be consulted later, although the step then
            // fails.
            salvo->value().idNotaFiscal = nota->value().base ? nota->value().base->id : QString();
            salvo->value().numeroNfe = int(nota->value().numero);
            salvo->value().serieNfe = int(nota->value().serie);
            salvo->value().dataHoraEmissao = nota->value().dataHoraEmissao;
            *salvo = service->saveOrUpdate(**salvo);
            if (nota->value().situacao == EnumSituacaoNotaFiscal::indefinida)
                throw AppException(QStringLiteral("Erro desconhecido ao emitir a nota fiscal."));
        });
    auto ressarcimento = std::make_shared<std::optional<NotaFiscalDto>>(notaFiscalEmitidaRessarcimento_);
    // The step is added when the document is owed and either every line is linked to an entry or
    // amounts were typed in. Otherwise the run ends with the return document, and
    // podeEmitirRessarcimentoManual can offer the manual way once that is authorised.
    if (deveEmitirRessarcimento() && (todosItensTemNF() || temValoresRessarcimentoManual())) {
        // Copied for the worker, which must not read the controller's member while the page can
        // still change it.
        const std::optional<ValoresRessarcimentoManual> manuais = valoresRessarcimentoManual_;
        passos << std::make_shared<StepNFe>(
            []() -> QCoro::Task<> { co_return; },
            [service, salvo, ressarcimento, manuais](bool) {
                if (!*salvo) throw AppException(QStringLiteral("Salve a devolução antes de emitir a nota fiscal."));
                *ressarcimento = service->emitirNotaFiscalRessarcimento(**salvo, manuais);
                // Same order as for the return document: store the reference first, then report an
                // unknown outcome.
                salvo->value().idNotaFiscalRessarcimento = ressarcimento->value().base ? ressarcimento->value().base->id : QString();
                salvo->value().numeroNfeRessarcimento = int(ressarcimento->value().numero);
                salvo->value().serieNfeRessarcimento = int(ressarcimento->value().serie);
                salvo->value().dataHoraEmissaoRessarcimento = ressarcimento->value().dataHoraEmissao;
                *salvo = service->saveOrUpdate(**salvo);
                if (ressarcimento->value().situacao == EnumSituacaoNotaFiscal::indefinida)
                    throw AppException(QStringLiteral("Erro desconhecido ao emitir a nota fiscal."));
            },
            StepNFe::Rotulos{QStringLiteral("Emitir NF-e de ressarcimento"), QStringLiteral("Emitindo NF-e de ressarcimento..."),
                             QStringLiteral("NF-e de ressarcimento emitida")});
    }
    // Missing NF-e settings or company data are filled in from the step that needs them.
    if (const auto abrir = telas_.abrirConfiguracao)
        for (const std::shared_ptr<StepStore>& passo : std::as_const(passos))
            if (const auto nfe = std::dynamic_pointer_cast<StepNFe>(passo))
                nfe->setAbrirConfiguracao(
                    [abrir, contexto = QPointer<QWidget>(tela)](QString rota) { return abrir(contexto, std::move(rota)); });
    const auto executar = telas_.executarPassos;
    co_await executar(tela, std::move(passos));
    if (!self) co_return;
    // Empty when the first save failed, and then the return on the page keeps its unsaved edits.
    if (*salvo) {
        devolucao_ = DevolucaoFornecedorStoreFactory::fromDto(**salvo);
        setFormChanged(false);
    }
    // Comes after devolucao_ has been replaced, because the setters write the references into the
    // current store.
    if (*nota) setNotaFiscalEmitida(*nota);
    if (*ressarcimento) setNotaFiscalEmitidaRessarcimento(*ressarcimento);
    emit changed();
    // Only a failure of the first save is passed on from here, after the state has been brought up
    // to date.
    if (*erroSalvar) std::rethrow_exception(*erroSalvar);
}

QCoro::Task<> DevolucaoFornecedorCadastroController::gerarRessarcimentoManual(QWidget* tela) {
    QPointer<DevolucaoFornecedorCadastroController> self(this);
    double vICMSST = 0;
    double vFCPST = 0;
    // The totals of the remaining lines are offered as starting amounts, with a missing value
    // counted as 0. Lines with 10.50, none and 4.50 of ICMS ST propose 15.00.
    for (const auto& item : devolucao_->itensNaoDeletados()) {
        vICMSST += item->vICMSST().value_or(0);
        vFCPST += item->vFCPST().value_or(0);
    }
    const auto informar = telas_.ressarcimentoManual;
    const std::optional<ValoresRessarcimentoManual> valores = co_await informar(tela, vICMSST, vFCPST);
    if (!self) co_return;
    // Stored before the check, so dismissing the dialog also discards amounts from an earlier
    // attempt.
    valoresRessarcimentoManual_ = valores;
    if (!valores) co_return;
    setFormChanged(true);
    // The typed amounts reach the reimbursement step through valoresRessarcimentoManual_.
    co_await gerarNFe(tela);
}

// Cancels one document on the worker, updates its slot and saves the return. The record is saved
// even while the other document remains in force.
QCoro::Task<> DevolucaoFornecedorCadastroController::cancelarNFe(NotaFiscalDto nota) {
    using namespace devolucao_fornecedor_cadastro_controller;
    QPointer<DevolucaoFornecedorCadastroController> self(this);
    auto cancelada = std::make_shared<NotaFiscalDto>(std::move(nota));
    std::function<void()> cancelar = [service = service_, cancelada] { *cancelada = service->cancelarNFe(*cancelada); };
    co_await noTrabalhador(std::move(cancelar));
    // The service may return without the document having become cancelled; nothing is changed or
    // saved then.
    if (!self || cancelada->situacao != EnumSituacaoNotaFiscal::cancelada) co_return;
    colocarNota(cancelada->base ? cancelada->base->id : QString(), *cancelada);
    // With the return document cancelled and the reimbursement still authorised, the cancelled one
    // stays in its slot and on view. Once the second is cancelled too, or if there never was one,
    // both slots are emptied.
    if (ausenteOuCancelada(notaFiscalEmitida_) && ausenteOuCancelada(notaFiscalEmitidaRessarcimento_)) {
        // Both documents are void: the return is open for changes and a new NF-e.
        setNotaFiscalEmitida(std::nullopt);
        setNotaFiscalEmitidaRessarcimento(std::nullopt);
    }
    // registro() is taken after the setters have run, so the saved record holds the updated
    // references. The store needs no rebuilding.
    co_await gravar(registro(), false);
}

QCoro::Task<> DevolucaoFornecedorCadastroController::consultarNotaFiscal(QWidget* tela, NotaFiscalDto nota) {
    QPointer<DevolucaoFornecedorCadastroController> self(this);
    const QString id = nota.base ? nota.base->id : QString();
    auto resultado = std::make_shared<std::optional<NotaFiscalDto>>();
    // An empty result has two meanings, a failed step or a document that was not found. This flag
    // tells them apart, so a failed query never discards the document.
    auto consultado = std::make_shared<bool>(false);
    auto service = service_;
    QList<std::shared_ptr<StepStore>> passos;
    passos << std::make_shared<StepNFe>(
        []() -> QCoro::Task<> { co_return; },
        [service, nota, resultado, consultado](bool) {
            *resultado = service->tratarNotaFiscalIndefinida(nota);
            *consultado = true;
        },
        StepNFe::Rotulos{QStringLiteral("Consultar lote NF-e"), QStringLiteral("Consultando lote NF-e..."),
                         QStringLiteral("Lote consultado")});
    const auto executar = telas_.executarPassos;
    co_await executar(tela, std::move(passos));
    if (!self || !*consultado) co_return;
    if (!*resultado && telas_.avisar)
        telas_.avisar(tela, QStringLiteral("A NF-e não foi encontrada na base de dados da SEFAZ e será descartada."));
    // The id was taken from the document passed in, because an empty result has none. An empty
    // result clears the matching slot, and the save that follows stores this.
    colocarNota(id, *resultado);
    co_await saveOrUpdate();
}

QCoro::Task<std::optional<SharePluginResponse>> DevolucaoFornecedorCadastroController::compartilharNotaFiscal(NotaFiscalDto nota) {
    using namespace devolucao_fornecedor_cadastro_controller;
    QPointer<DevolucaoFornecedorCadastroController> self(this);
    auto arquivos = std::make_shared<CompartilhamentoNotaFiscal>();
    // The files are prepared on the worker, while the sharing itself starts only after control has
    // come back.
    std::function<void()> preparar = [service = service_, nota, arquivos] { *arquivos = service->arquivosCompartilhamento(nota); };
    co_await noTrabalhador(std::move(preparar));
    // The page may have closed while the files were made: nothing is shared then.
    if (!self) co_return std::nullopt;
    const auto compartilhar = telas_.compartilhar;
    co_return co_await compartilhar(arquivos->arquivos, arquivos->titulo);
}

QCoro::Task<DevolucaoFornecedorDto> DevolucaoFornecedorCadastroController::excluir() {
    using namespace devolucao_fornecedor_cadastro_controller;
    auto dto = std::make_shared<DevolucaoFornecedorDto>(devolucao_->toDto());
    std::function<void()> apagar = [service = service_, dto] {
        service->deleteDevolucao(*dto);
        // Reached only when deleteDevolucao did not throw, so a failed deletion leaves the record
        // unmarked.
        if (dto->base) dto->base->dataHoraDeletado = BaseDtoTime::now();
    };
    co_await noTrabalhador(std::move(apagar));
    // The open return takes the same deletion time as the record handed back to the caller.
    devolucao_->base.dataHoraDeletado = dto->base ? dto->base->dataHoraDeletado : QDateTime();
    co_return *dto;
}
