#include "app/modules/relatorios/submodules/devolucao_vendas/controllers/devolucao_vendas_rel_controller.h"

#include <QPointer>

#include "app/app_controller.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

DevolucaoVendasRelController::DevolucaoVendasRelController(Servicos servicos, QObject* parent)
    : ReportStore(parent), s_(std::move(servicos)), consultas_(s_.executarConsulta) {}

QCoro::Task<> DevolucaoVendasRelController::filtrar(Filtros filtros) {
    set(loading_, true);
    const QString idCliente = filtros.cliente && filtros.cliente->base ? filtros.cliente->base->id : QString();
    std::function<QList<VendaSimpleDto>()> consulta = [vendaService = s_.vendaService, filtros, idCliente] {
        return vendaService->getRelatorioDevolucaoVendas(filtros.dataHoraInicial, filtros.dataHoraFinal, idCliente,
                                                         filtros.situacao);
    };
    QPointer<DevolucaoVendasRelController> self(this);
    UltimaConsulta::Resposta<QList<VendaSimpleDto>> resposta = co_await consultas_.executar(std::move(consulta));
    if (!self || resposta.substituida) co_return;
    if (resposta.valor) vendas_ = std::move(*resposta.valor);
    filtrado_ = true;
    loading_ = false;
    notify();
    if (resposta.falha) std::rethrow_exception(resposta.falha);
}

double DevolucaoVendasRelController::valorTotalVendas() const {
    qint64 centavos = 0;
    for (const VendaSimpleDto& v : vendas_) centavos += DoubleExtension::toCents(v.valorTotalDevolucoes.value_or(0));
    return double(centavos) / 100;
}

Report<VendaSimpleDto> DevolucaoVendasRelController::relatorio() const {
    const std::optional<DadosEmpresaDto> empresa = s_.appController ? s_.appController->dadosEmpresa() : std::nullopt;
    if (!empresa) throw AppException(QStringLiteral("Não foi possível carregar os dados da empresa."));
    const std::optional<ConfigComprovantesDto> config =
        s_.configComprovantesService ? s_.configComprovantesService->get() : std::nullopt;
    Report<VendaSimpleDto> relatorio;
    relatorio.title = QStringLiteral("Extrato de Devolução de Vendas");
    relatorio.companyName = empresa->nome;
    relatorio.logo = empresa->logoEmpresa;
    relatorio.showLogo = config && config->habilitadoLogoEmpresa;
    relatorio.columns = {
        ReportColumn{.title = QStringLiteral("Devolução"),
                     .flex = 3,
                     .customTotalizador = QStringLiteral("Qtd. de devoluções: ") + QString::number(vendas_.size())},
        ReportColumn{.title = QStringLiteral("Data"), .flex = 3, .alignment = ReportAlignment::center},
        ReportColumn{.title = QStringLiteral("Cliente"), .flex = 6},
        ReportColumn{.title = QStringLiteral("Total R$"),
                     .flex = 3,
                     .alignment = ReportAlignment::centerRight,
                     .totalizar = true,
                     .typeFormat = TypeFormat::moneyWithoutSymbol}};
    relatorio.rowMapper = [](const VendaSimpleDto& v) {
        return QVariantList{v.codigoVendaDisplay() + (v.cancelada() ? QStringLiteral(" Canc.") : QString()),
                            v.dataHoraCriado.isNull() ? QString() : DateTimeExtension::formatted(v.dataHoraCriado),
                            v.nomeCliente, v.valorTotalDevolucoes.value_or(0)};
    };
    relatorio.data = vendas_;
    return relatorio;
}

QCoro::Task<std::unique_ptr<IReport>> DevolucaoVendasRelController::gerarReport() {
    co_return std::make_unique<Report<VendaSimpleDto>>(relatorio());
}
