#include "app/modules/administrativo/catalogo_online/pages/aviso_escassez/aviso_escassez_catalogo_online_controller.h"

#include <QPointer>

#include "app/modules/administrativo/catalogo_online/factories/configuracao_catalogo_factory.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"
#include "app/shared/stores/loading_scope.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/validators/input_validator.h"

AvisoEscassezCatalogoOnlineController::AvisoEscassezCatalogoOnlineController(std::shared_ptr<ConfiguracaoCatalogoService> service)
    : service_(std::move(service)), configuracaoCatalogo_(ConfiguracaoCatalogoFactory::newStore()) {}

double AvisoEscassezCatalogoOnlineController::lerMargem(const QString& texto) {
    if (texto.trimmed().isEmpty()) return 0;
    try {
        return StringExtension::convertToDouble(texto.trimmed());
    } catch (const std::exception&) {
        return 0;
    }
}

QString AvisoEscassezCatalogoOnlineController::validarMargem(const QString& texto) {
    const QString obrigatorio = InputValidator::required(texto);
    if (!obrigatorio.isNull()) return obrigatorio;
    const double valor = lerMargem(texto);
    if (!(valor > 0)) return QStringLiteral("O valor deve ser maior que ") + DoubleExtension::numberFormat(0, 0);
    if (valor > kMargemMaxima) return QStringLiteral("O valor máximo é ") + DoubleExtension::numberFormat(kMargemMaxima, 0);
    return QString();
}

void AvisoEscassezCatalogoOnlineController::load() {
    const LoadingScope carregando(*this);
    const std::optional<ConfiguracaoCatalogoDto> registro = service_->get();
    QList<ProdutoDto> produtos;
    if (registro) produtos = service_->getProdutosAvisoEscassezHabilitadoNoCatalogo();
    OffUiThread::runOnThreadOf(this, [&] {
        if (registro) {
            configuracaoCatalogo_ = ConfiguracaoCatalogoFactory::fromDto(*registro);
            produtos_ = produtos;
        }
        emit changed();
    });
}

void AvisoEscassezCatalogoOnlineController::save() {
    ConfiguracaoCatalogoDto registro;
    OffUiThread::runOnThreadOf(this, [&] { registro = configuracaoCatalogo_->toDto(); });
    const ConfiguracaoCatalogoDto salvo = service_->saveOrUpdate(registro);
    OffUiThread::runOnThreadOf(this, [&] { configuracaoCatalogo_ = ConfiguracaoCatalogoFactory::fromDto(salvo); });
}

void AvisoEscassezCatalogoOnlineController::deleteRecord() {
    throw AppException(QStringLiteral("Não é permitido deletar esta configuração."));
}

void AvisoEscassezCatalogoOnlineController::afterSave() {
    Navigator::instance().popRoute(QVariant::fromValue(configuracaoCatalogo_));
}

QCoro::Task<> AvisoEscassezCatalogoOnlineController::selecionarProdutos() {
    QPointer<AvisoEscassezCatalogoOnlineController> self(this);
    ProdutoSelecionarDto dto;
    dto.titulo = QStringLiteral("Produtos");
    dto.subtitulo = QStringLiteral("Selecione os produtos para aviso de escassez.");
    for (const ProdutoDto& produto : produtos_)
        dto.produtosSelecionados << std::make_shared<ProdutoSelecionarStore>(produto, true,
                                                                             produto.avisoEscassezProdutoCatalogoOnlineHabilitado);
    dto.incluirProdutosCompostos = false;
    const std::shared_ptr<ConfiguracaoCatalogoService> service = service_;
    // Possibly most of the catalogue: its ids alone.
    auto ignorados = std::make_shared<QSet<QString>>();
    AsyncResult<std::exception_ptr> leitura =
        OffUiThread::outcomeOf([service, ignorados] { *ignorados = service->getIdsProdutosNaoVendidoCatalogo(); });
    const std::exception_ptr falha = co_await std::move(leitura);
    if (falha) std::rethrow_exception(falha);
    if (!self) co_return;
    dto.idsIgnorados = std::move(*ignorados);
    const ProdutoSelecionarOnSave onSave = [self](ProdutosSelecionar linhas) -> QCoro::Task<> {
        if (!self) co_return;
        QCoro::Task<> salvar = self->salvarProdutos(std::move(linhas));
        co_await std::move(salvar);
    };
    const QString rota = route().module(QStringLiteral("produto")).page(QStringLiteral("selecionar")).to();
    const QVariantMap argumentos{{QStringLiteral("dto"), QVariant::fromValue(dto)},
                                 {QStringLiteral("onSave"), QVariant::fromValue(onSave)}};
    const RouteResult fechada = Modular::instance().pushNamed(rota, argumentos);
    co_await fechada;
}

QCoro::Task<> AvisoEscassezCatalogoOnlineController::salvarProdutos(ProdutosSelecionar linhas) {
    QPointer<AvisoEscassezCatalogoOnlineController> self(this);
    const QList<ProdutoDto> modificados = produtosModificados(
        linhas, [](ProdutoDto& produto, bool marcado) { produto.avisoEscassezProdutoCatalogoOnlineHabilitado = marcado; });
    QList<ProdutoDto> marcados;
    for (const std::shared_ptr<ProdutoSelecionarStore>& linha : linhas)
        if (linha->selecionado()) {
            ProdutoDto produto = linha->produto;
            produto.avisoEscassezProdutoCatalogoOnlineHabilitado = true;
            marcados << produto;
        }
    const std::shared_ptr<ConfiguracaoCatalogoService> service = service_;
    AsyncResult<std::exception_ptr> gravacao =
        OffUiThread::outcomeOf([service, modificados] { service->salvarProdutosAvisoEscassezCatalogoOnline(modificados); });
    const std::exception_ptr falha = co_await std::move(gravacao);
    if (falha) std::rethrow_exception(falha);
    if (!self) co_return;
    produtos_ = marcados;
    emit changed();
}
