#include "app/modules/relatorios/submodules/vendas/controllers/vendas_rel_controller.h"

#include <QPointer>

#include "app/app_controller.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

VendasRelController::VendasRelController(Servicos servicos, QObject* parent)
    : ReportStore(parent), s_(std::move(servicos)), consultas_(s_.executarConsulta) {}

QCoro::Task<> VendasRelController::filtrar(Filtros filtros) {
    set(loading_, true);
    VendaFiltrosDto filtro;
    filtro.dataHoraInicial = filtros.dataHoraInicial;
    filtro.dataHoraFinal = filtros.dataHoraFinal;
    filtro.idCliente = filtros.cliente && filtros.cliente->base ? filtros.cliente->base->id : QString();
    filtro.idOperador = filtros.operador && filtros.operador->base ? filtros.operador->base->id : QString();
    filtro.idDispositivo = filtros.dispositivo ? filtros.dispositivo->idDispositivo : QString();
    filtro.situacao = filtros.situacao;
    filtro.tipoVenda = filtros.tipoVendaFiltro ? EnumTipoVendaFiltroHelper::tipoVenda(*filtros.tipoVendaFiltro) : std::nullopt;
    filtro.somenteValorPositivo = true;
    std::function<QList<VendaSimpleDto>()> consulta = [vendaService = s_.vendaService, filtro] {
        return vendaService->getRelatorioVendas(filtro);
    };
    QPointer<VendasRelController> self(this);
    UltimaConsulta::Resposta<QList<VendaSimpleDto>> resposta = co_await consultas_.executar(std::move(consulta));
    if (!self || resposta.substituida) co_return;
    if (resposta.valor) {
        vendas_ = std::move(*resposta.valor);
        filtrosListados_ = std::move(filtros);
    }
    filtrado_ = true;
    loading_ = false;
    notify();
    if (resposta.falha) std::rethrow_exception(resposta.falha);
}

double VendasRelController::valorTotalVendas() const {
    qint64 centavos = 0;
    for (const VendaSimpleDto& v : vendas_) centavos += DoubleExtension::toCents(v.valorTotalLiquido.value_or(0));
    return double(centavos) / 100;
}

QList<ReportFilter> VendasRelController::filtrosPdf() const {
    QList<ReportFilter> linhas;
    const Filtros& f = filtrosListados_;
    if (const auto periodo = ReportFilter::periodo(f.dataHoraInicial, f.dataHoraFinal)) linhas << *periodo;
    if (f.cliente && !f.cliente->nome.trimmed().isEmpty()) linhas << ReportFilter{QStringLiteral("Cliente: "), f.cliente->nome};
    if (f.operador) linhas << ReportFilter{QStringLiteral("Usuário: "), f.operador->nome};
    // A device registered without a name is stored with an empty one.
    if (f.dispositivo && !f.dispositivo->nome.value_or(QString()).trimmed().isEmpty())
        linhas << ReportFilter{QStringLiteral("Dispositivo: "), *f.dispositivo->nome};
    if (f.situacao)
        linhas << ReportFilter{QStringLiteral("Situação da venda: "), EnumVendaSituacaoHelper::descricao(*f.situacao)};
    if (f.tipoVendaFiltro)
        linhas << ReportFilter{QStringLiteral("Tipo de venda: "), EnumTipoVendaFiltroHelper::descricao(*f.tipoVendaFiltro)};
    return linhas;
}

Report<VendaSimpleDto> VendasRelController::relatorio() const {
    const std::optional<DadosEmpresaDto> empresa = s_.appController ? s_.appController->dadosEmpresa() : std::nullopt;
    if (!empresa) throw AppException(QStringLiteral("Não foi possível carregar os dados da empresa."));
    const std::optional<ConfigComprovantesDto> config =
        s_.configComprovantesService ? s_.configComprovantesService->get() : std::nullopt;
    Report<VendaSimpleDto> relatorio;
    relatorio.title = QStringLiteral("Vendas");
    relatorio.companyName = empresa->nome;
    relatorio.logo = empresa->logoEmpresa;
    relatorio.showLogo = config && config->habilitadoLogoEmpresa;
    relatorio.filters = filtrosPdf();
    relatorio.columns = {
        ReportColumn{.title = QStringLiteral("Venda"),
                     .flex = 3,
                     .customTotalizador = QStringLiteral("Qtd. de vendas: ") + QString::number(vendas_.size())},
        ReportColumn{.title = QStringLiteral("Data"), .flex = 3, .alignment = ReportAlignment::center},
        ReportColumn{.title = QStringLiteral("Cliente"), .flex = 6},
        ReportColumn{.title = QStringLiteral("Total R$"),
                     .flex = 3,
                     .alignment = ReportAlignment::centerRight,
                     .totalizar = true,
                     .typeFormat = TypeFormat::moneyWithoutSymbol}};
    relatorio.rowMapper = [](const VendaSimpleDto& v) {
        return QVariantList{v.codigoNoRelatorio(),
                            v.dataHoraCriado.isNull() ? QString() : DateTimeExtension::formatted(v.dataHoraCriado),
                            v.nomeCliente, v.valorTotalLiquido.value_or(0)};
    };
    relatorio.data = vendas_;
    return relatorio;
}

QCoro::Task<std::unique_ptr<IReport>> VendasRelController::gerarReport() {
    co_return std::make_unique<Report<VendaSimpleDto>>(relatorio());
}
