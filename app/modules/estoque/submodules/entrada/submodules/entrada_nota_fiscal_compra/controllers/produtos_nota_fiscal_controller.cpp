/*
 * Holds one invoice's stock entry for its page: a worker assembles it, then the interface thread
 * swaps it in whole and signals the change. The other methods read or alter that same entry, which
 * starts as a new one in the constructor, so they use it without a null check. Deleting and
 * reading the invoice go through its service, and the step to cost management through a callable
 * given at construction.
 */
#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/controllers/produtos_nota_fiscal_controller.h"

#include <QPointer>

#include "app/modules/estoque/submodules/entrada/factories/entrada_factory.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/utils/xml_compactado_nota_fiscal_compra.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"

ProdutosNotaFiscalController::ProdutosNotaFiscalController(std::shared_ptr<EntradaNotaFiscalCompraService> service,
                                                           std::shared_ptr<NotaFiscalCompraService> notasFiscais,
                                                           AbrirGerenciaCustos abrirGerenciaCustos, QObject* parent)
    : ObservableStore(parent),
      service_(std::move(service)),
      notasFiscais_(std::move(notasFiscais)),
      abrirGerenciaCustos_(std::move(abrirGerenciaCustos)),
      entrada_(EntradaFactory::newStore(EnumTipoEntrada::notaFiscalCompra)) {}

QCoro::Task<> ProdutosNotaFiscalController::load(QString idNotaFiscal) {
    // The controller may be destroyed during the wait. This pointer then turns null, and the job
    // captures the shared services rather than the controller, so it can finish without it.
    QPointer<ProdutosNotaFiscalController> self(this);
    setLoading(true);
    auto montada = std::make_shared<std::optional<EntradaDto>>();
    std::function<void()> montar = [service = service_, notasFiscais = notasFiscais_, idNotaFiscal, montada] {
        *montada = montarEntrada(*service, *notasFiscais, idNotaFiscal);
    };
    // A failure comes back as a value, so loading can be switched off before it is rethrown.
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(montar));
    if (!self) co_return;
    if (!falha) {
        // Without a failure the optional is filled, as montarEntrada either returns an entry or
        // throws. The selected line belonged to the old entry, so it is dropped before listeners
        // hear of the new one.
        entrada_ = EntradaFactory::fromDto(std::move(**montada));
        entradaItemSelected_.reset();
        emit entradaChanged();
    }
    setLoading(false);
    if (falha) std::rethrow_exception(falha);
}

EntradaDto ProdutosNotaFiscalController::montarEntrada(const EntradaNotaFiscalCompraService& service,
                                                      const NotaFiscalCompraService& notasFiscais, const QString& idNotaFiscal) {
    std::optional<EntradaDto> salva = service.getEntradaByIdNotaFiscal(idNotaFiscal);
    const std::optional<NotaFiscalCompraDto> notaFiscal = notasFiscais.getById(idNotaFiscal, true);
    if (!notaFiscal) throw AppException(QStringLiteral("Nota fiscal não encontrada."));
    return service.montarEntrada(std::move(salva), *notaFiscal);
}

void ProdutosNotaFiscalController::excluirNotaFiscal() const {
    if (!entrada_->notaFiscalCompra) throw AppException(QStringLiteral("Nota fiscal não encontrada."));
    notasFiscais_->deleteRecord(*entrada_->notaFiscalCompra);
}

QString ProdutosNotaFiscalController::compartilharXML() const {
    const std::optional<NotaFiscalCompraDto>& notaFiscal = entrada_->notaFiscalCompra;
    const std::optional<QByteArray> xml = notaFiscal ? notaFiscal->descompactarZipXml() : std::nullopt;
    // Past this check the invoice exists too, since the XML can only have come from it.
    if (!xml || xml->isEmpty()) throw AppException(QStringLiteral("XML não encontrado."));
    return XmlCompactadoNotaFiscalCompra::gravarParaCompartilhar(notaFiscal->chaveAcesso, *xml);
}

QString ProdutosNotaFiscalController::tituloCompartilhamento() const {
    return QStringLiteral("XML da nota fiscal ") + (entrada_->notaFiscalCompra ? entrada_->notaFiscalCompra->chaveAcesso : QString());
}

void ProdutosNotaFiscalController::updateEntradaItens(const EntradaItemStore& item) {
    const QString codigo = item.produtoNotaFiscal ? item.produtoNotaFiscal->eanTrib() : QString();
    // Lines without a barcode would otherwise all match one another and take the same product.
    if (codigo.trimmed().isEmpty()) return;
    for (const std::shared_ptr<EntradaItemStore>& outro : entrada_->itens()) {
        if (outro->base.id == item.base.id || !outro->produtoNotaFiscal || outro->produtoNotaFiscal->eanTrib() != codigo) continue;
        outro->produtoFornecedor = item.produtoFornecedor;
        outro->setProduto(item.produto());
        const EntradaItemDto linha = outro->toDto();
        // Cut to the product's stock decimals, not rounded. If 90 was saved for 45 invoiced, the
        // link's factor is 2, and another line with 2 invoiced gets 4. Without a link or a product
        // the line takes its invoice quantity.
        outro->setQuantidade(item.produtoFornecedor && item.produto()
                                 ? DoubleExtension::truncateMillionths(service_->aplicarFatorConversao(linha, *item.produtoFornecedor),
                                                                       item.produto()->numeroCasasDecimaisEstoque())
                                 : outro->produtoNotaFiscal->qtd());
    }
}

QCoro::Task<std::optional<EstoqueFinalizacaoEntradaDto>> ProdutosNotaFiscalController::gerenciaCustos() {
    if (entrada_->temProdutoNaoVinculado())
        throw AppException(QStringLiteral("Cadastre ou vincule todos os produtos para continuar."));
    entrada_->validarQuantidades();
    // The copy lives in the coroutine's frame, so the callable and its captures outlast the wait
    // even if the controller does not.
    const AbrirGerenciaCustos abrir = abrirGerenciaCustos_;
    QCoro::Task<std::optional<EstoqueFinalizacaoEntradaDto>> aberta = abrir(entrada_);
    co_return co_await std::move(aberta);
}

QString ProdutosNotaFiscalController::toString() const {
    const auto texto = [](bool valor) { return valor ? QStringLiteral("true") : QStringLiteral("false"); };
    // One call fills all four places at once, so a "%2" inside an id would not be replaced in
    // turn.
    return QStringLiteral("entrada: %1\neditandoProduto: %2\nloading: %3\nentradaItemSelected: %4")
        .arg(entrada_->base.id, texto(editandoProduto_), texto(loading_),
             entradaItemSelected_ ? entradaItemSelected_->base.id : QStringLiteral("null"));
}
