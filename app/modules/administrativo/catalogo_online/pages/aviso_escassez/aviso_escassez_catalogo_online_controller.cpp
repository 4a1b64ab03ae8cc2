/*
 * Loads, checks and saves the low-stock notice settings and runs the choice of the products that
 * show it. Service calls are made on the calling thread, while the store and the product list,
 * which the page reads, are touched through OffUiThread on the controller's own thread. The store
 * is replaced, not updated, on load and on save, so callers should ask for it again each time
 * instead of keeping a reference. The changed signal tells the page to redraw after a load or a
 * new choice of products.
 */
#include "app/modules/administrativo/catalogo_online/pages/aviso_escassez/aviso_escassez_catalogo_online_controller.h"

#include "app/modules/administrativo/catalogo_online/controllers/escolha_produtos_canal.h"
#include "app/modules/administrativo/catalogo_online/factories/configuracao_catalogo_factory.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/stores/loading_scope.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/validators/input_validator.h"

// Starts with a blank store, so the page can read the settings before load has run.
AvisoEscassezCatalogoOnlineController::AvisoEscassezCatalogoOnlineController(std::shared_ptr<ConfiguracaoCatalogoService> service)
    : service_(std::move(service)), configuracaoCatalogo_(ConfiguracaoCatalogoFactory::newStore()) {}

double AvisoEscassezCatalogoOnlineController::lerMargem(const QString& texto) {
    if (texto.trimmed().isEmpty()) return 0;
    try {
        return StringExtension::convertToDouble(texto.trimmed());
    } catch (const std::exception&) {
        // Text that is not a number counts as 0, which validarMargem then refuses as too small.
        return 0;
    }
}

// Blank text is caught first and gets the required-field message; otherwise it would read as 0 and
// get the minimum one. The margin must be above 0 and may equal kMargemMaxima.
QString AvisoEscassezCatalogoOnlineController::validarMargem(const QString& texto) {
    const QString obrigatorio = InputValidator::required(texto);
    if (!obrigatorio.isNull()) return obrigatorio;
    const double valor = lerMargem(texto);
    // Written as a negation so that a NaN, which fails every comparison, is refused as well.
    if (!(valor > 0)) return QStringLiteral("O valor deve ser maior que ") + DoubleExtension::numberFormat(0, 0);
    if (valor > kMargemMaxima) return QStringLiteral("O valor máximo é ") + DoubleExtension::numberFormat(kMargemMaxima, 0);
    return QString();
}

void AvisoEscassezCatalogoOnlineController::load() {
    const LoadingScope carregando(*this);
    const std::optional<ConfiguracaoCatalogoDto> registro = service_->get();
    QList<ProdutoDto> produtos;
    // Products are asked for only when a configuration exists; without one the blank store and the
    // current list stay.
    if (registro) produtos = service_->getProdutosAvisoEscassezHabilitadoNoCatalogo();
    // The lambda holds the locals by reference, so this relies on the call returning only after
    // the lambda has run.
    OffUiThread::runOnThreadOf(this, [&] {
        if (registro) {
            // Done before the product list is replaced: if a colour in the record is invalid this
            // throws and both keep their former values.
            configuracaoCatalogo_ = ConfiguracaoCatalogoFactory::fromDto(*registro);
            produtos_ = produtos;
        }
        emit changed();
    });
}

// Takes a snapshot of the store, writes it, then rebuilds the store from what the service
// returned. If the service throws, the store still holds the user's edits.
void AvisoEscassezCatalogoOnlineController::save() {
    ConfiguracaoCatalogoDto registro;
    OffUiThread::runOnThreadOf(this, [&] { registro = configuracaoCatalogo_->toDto(); });
    const ConfiguracaoCatalogoDto salvo = service_->saveOrUpdate(registro);
    OffUiThread::runOnThreadOf(this, [&] { configuracaoCatalogo_ = ConfiguracaoCatalogoFactory::fromDto(salvo); });
}

void AvisoEscassezCatalogoOnlineController::deleteRecord() {
    // Backs up canDelete, which already answers false, for a caller that does not ask first.
    throw AppException(QStringLiteral("Não é permitido deletar esta configuração."));
}

// Gives the store to whoever opened the page as the route's result; after a save it is the one
// rebuilt from the saved record.
void AvisoEscassezCatalogoOnlineController::afterSave() {
    Navigator::instance().popRoute(QVariant::fromValue(configuracaoCatalogo_));
}

QCoro::Task<> AvisoEscassezCatalogoOnlineController::selecionarProdutos() {
    auto escolha = std::make_shared<EscolhaProdutosCanal>();
    // The pointer to member tells the shared product chooser which of a product's flags this
    // choice is about.
    escolha->flag = &ProdutoDto::avisoEscassezProdutoCatalogoOnlineHabilitado;
    escolha->selecao.titulo = QStringLiteral("Produtos");
    escolha->selecao.subtitulo = QStringLiteral("Selecione os produtos para aviso de escassez.");
    for (const ProdutoDto& produto : produtos_)
        escolha->selecao.produtosSelecionados << std::make_shared<ProdutoSelecionarStore>(
            produto, true, produto.avisoEscassezProdutoCatalogoOnlineHabilitado);
    escolha->selecao.incluirProdutosCompostos = false;
    // The reading and writing callbacks share ownership of the service instead of going through
    // this controller; only aplicar below uses the controller itself.
    const std::shared_ptr<ConfiguracaoCatalogoService> service = service_;
    escolha->lerIdsIgnorados = [service] { return service->getIdsProdutosNaoVendidoCatalogo(); };
    escolha->gravar = [service](const QList<ProdutoDto>& mudados) { service->salvarProdutosAvisoEscassezCatalogoOnline(mudados); };
    // Replaces the whole list with the ticked products and signals, so the page's count follows.
    escolha->aplicar = [this](QList<ProdutoDto> marcados) {
        produtos_ = std::move(marcados);
        emit changed();
    };
    QCoro::Task<> escolhida = EscolhaProdutosCanal::abrir(std::move(escolha), this);
    co_await std::move(escolhida);
}
