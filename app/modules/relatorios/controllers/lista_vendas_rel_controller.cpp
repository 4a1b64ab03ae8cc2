#include "app/modules/relatorios/controllers/lista_vendas_rel_controller.h"

#include <QPointer>

#include "app/app_controller.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

ListaVendasRelController::ListaVendasRelController(Servicos servicos, std::optional<double> VendaSimpleDto::*valor,
                                                   QObject* parent)
    : ReportStore(parent), s_(std::move(servicos)), valor_(valor), consultas_(s_.executarConsulta) {}

QCoro::Task<> ListaVendasRelController::listar(std::function<QList<VendaSimpleDto>()> consulta,
                                               std::function<void()> aoListar) {
    set(loading_, true);
    QPointer<ListaVendasRelController> self(this);
    UltimaConsulta::Resposta<QList<VendaSimpleDto>> resposta = co_await consultas_.executar(std::move(consulta));
    if (!self || resposta.substituida) co_return;
    if (resposta.valor) {
        vendas_ = std::move(*resposta.valor);
        if (aoListar) aoListar();
    }
    filtrado_ = true;
    loading_ = false;
    notify();
    if (resposta.falha) std::rethrow_exception(resposta.falha);
}

double ListaVendasRelController::valorTotalVendas() const {
    qint64 centavos = 0;
    for (const VendaSimpleDto& v : vendas_) centavos += DoubleExtension::toCents((v.*valor_).value_or(0));
    return double(centavos) / 100;
}

Report<VendaSimpleDto> ListaVendasRelController::relatorioDasVendas(
    const QString& titulo, const QString& colunaCodigo, const QString& legendaQuantidade,
    std::function<QString(const VendaSimpleDto&)> codigo) const {
    const std::optional<DadosEmpresaDto> empresa = s_.appController ? s_.appController->dadosEmpresa() : std::nullopt;
    if (!empresa) throw AppException(QStringLiteral("Não foi possível carregar os dados da empresa."));
    const std::optional<ConfigComprovantesDto> config =
        s_.configComprovantesService ? s_.configComprovantesService->get() : std::nullopt;
    Report<VendaSimpleDto> relatorio;
    relatorio.title = titulo;
    relatorio.companyName = empresa->nome;
    relatorio.logo = empresa->logoEmpresa;
    relatorio.showLogo = config && config->habilitadoLogoEmpresa;
    relatorio.columns = {
        ReportColumn{.title = colunaCodigo, .flex = 3, .customTotalizador = legendaQuantidade + QString::number(vendas_.size())},
        ReportColumn{.title = QStringLiteral("Data"), .flex = 3, .alignment = ReportAlignment::center},
        ReportColumn{.title = QStringLiteral("Cliente"), .flex = 6},
        ReportColumn{.title = QStringLiteral("Total R$"),
                     .flex = 3,
                     .alignment = ReportAlignment::centerRight,
                     .totalizar = true,
                     .typeFormat = TypeFormat::moneyWithoutSymbol}};
    relatorio.rowMapper = [codigo = std::move(codigo), valor = valor_](const VendaSimpleDto& v) {
        return QVariantList{codigo(v), v.dataHoraCriado.isNull() ? QString() : DateTimeExtension::formatted(v.dataHoraCriado),
                            v.nomeCliente, (v.*valor).value_or(0)};
    };
    relatorio.data = vendas_;
    return relatorio;
}

QCoro::Task<std::unique_ptr<IReport>> ListaVendasRelController::gerarReport() {
    co_return std::make_unique<Report<VendaSimpleDto>>(relatorio());
}
