/*
 * Reads the products below their minimum stock, keeps them for the page and builds the report from
 * them. A read runs through consultas_, which tells an answer that a newer read has replaced from
 * one that still counts. Opening a product waits for its form to close and then goes through the
 * same read, so the list reflects what was saved there. The report uses the rows already held and
 * reads no products itself.
 */
#include "app/modules/relatorios/submodules/estoque_minimo/controllers/estoque_minimo_controller.h"

#include <QPointer>

#include "app/app_controller.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"
#include "pkg_utils/exceptions/app_exception.h"

// consultas_ takes its executor from s_, not from the parameter that has just been moved from;
// this works because s_ is declared before it.
EstoqueMinimoController::EstoqueMinimoController(Servicos servicos, QObject* parent)
    : ReportStore(parent), s_(std::move(servicos)), consultas_(s_.executarConsulta) {
    if (!s_.abrirRota)
        s_.abrirRota = [](const QString& path, const QVariantMap& data) { return Modular::instance().pushNamed(path, data); };
}

QCoro::Task<> EstoqueMinimoController::carregarProdutosEstoqueMinimo() {
    set(isLoading_, true);
    // The query captures the repository and not the controller, so a worker can finish it even if
    // the controller is gone.
    std::function<QList<ProdutoDto>()> consulta = [produtos = s_.produtos] {
        ReadOptions<ProdutoDto> abaixoDoMinimo;
        // A null stock with minimum 5 is listed (0 < 5), and 5 with minimum 5 is not. The second
        // test drops a stock of -4 with minimum 0.
        abaixoDoMinimo.where =
            QStringLiteral("COALESCE(produto.qtd_estoque, 0) < produto.qtd_estoque_minimo AND produto.qtd_estoque_minimo > 0");
        return produtos->getFull(abaixoDoMinimo);
    };
    QPointer<EstoqueMinimoController> self(this);
    UltimaConsulta::Resposta<QList<ProdutoDto>> resposta = co_await consultas_.executar(std::move(consulta));
    // After the wait the controller may have been destroyed, so self is tested before any member
    // is used. A replaced answer leaves the loading flag alone, as the newer read clears it.
    if (!self || resposta.substituida) co_return;
    if (resposta.valor) produtos_ = std::move(*resposta.valor);
    // Cleared and announced before the failure is thrown again, otherwise the page would stay
    // waiting after a failed read.
    isLoading_ = false;
    notify();
    if (resposta.falha) std::rethrow_exception(resposta.falha);
}

QCoro::Task<> EstoqueMinimoController::toProdutoRoute(ProdutoDto produto) {
    // Thrown inside the coroutine, so it reaches the caller through the task, and no route is
    // opened.
    if (!produto.base || produto.base->id.isEmpty()) throw AppException(QStringLiteral("Erro ao carregar o produto."));
    QPointer<EstoqueMinimoController> self(this);
    const QString rota = route().module(QStringLiteral("produto")).page(QStringLiteral("atualizar")).to();
    const RouteResult fechada = s_.abrirRota(rota, {{QStringLiteral("produto"), QVariant::fromValue(produto)}});
    // The value the form closes with is ignored; the list is read again whether or not something
    // was saved.
    co_await fechada;
    if (self) co_await carregarProdutosEstoqueMinimo();
}

Report<ProdutoDto> EstoqueMinimoController::relatorio() const {
    // No app controller counts the same as no company data, and both end in the exception below.
    const std::optional<DadosEmpresaDto> empresa = s_.appController ? s_.appController->dadosEmpresa() : std::nullopt;
    if (!empresa) throw AppException(QStringLiteral("Dados da empresa não encontrados."));
    const std::optional<ConfigComprovantesDto> config =
        s_.configComprovantesService ? s_.configComprovantesService->get() : std::nullopt;
    Report<ProdutoDto> relatorio;
    relatorio.title = QStringLiteral("Estoque Mínimo");
    relatorio.companyName = empresa->nome;
    relatorio.logo = empresa->logoEmpresa;
    relatorio.showLogo = config && config->habilitadoLogoEmpresa;
    relatorio.columns = {ReportColumn{.title = QStringLiteral("Produto"), .flex = 6},
                         ReportColumn{.title = QStringLiteral("Estoque mínimo"),
                                      .flex = 2,
                                      .alignment = ReportAlignment::centerRight,
                                      .typeFormat = TypeFormat::formatted},
                         ReportColumn{.title = QStringLiteral("Estoque atual"),
                                      .flex = 2,
                                      .alignment = ReportAlignment::centerRight,
                                      .typeFormat = TypeFormat::formatted}};
    // The values follow the order of the columns above. They stay numbers, and the columns'
    // typeFormat decides how they are written.
    relatorio.rowMapper = [](const ProdutoDto& p) { return QVariantList{p.descricao, p.qtdEstoqueMinimo, p.qtdEstoque}; };
    relatorio.data = produtos_;
    return relatorio;
}

// As a coroutine it delivers an exception from relatorio() through the task instead of throwing at
// the call.
QCoro::Task<std::unique_ptr<IReport>> EstoqueMinimoController::gerarReport() {
    co_return std::make_unique<Report<ProdutoDto>>(relatorio());
}
