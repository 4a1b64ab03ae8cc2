/*
 * Queries the fiscal documents of a period, keeps the resulting list and turns it into a report.
 * filtrar() runs the query through consultas_ and stores the rows together with the filters that
 * produced them. The total, the filter lines and the report are then read from that stored pair,
 * not from whatever the screen has selected since. Large lists are handed to releaseOffUiThread to
 * be freed.
 */
#include "app/modules/relatorios/submodules/notas_fiscais/controllers/notas_fiscais_rel_controller.h"

#include <QPointer>

#include "app/app_controller.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/utils/release_off_ui_thread.h"

// consultas_ is built from s_, not from the moved-from parameter, so s_ must stay declared before
// it in the class.
NotasFiscaisRelController::NotasFiscaisRelController(Servicos servicos, QObject* parent)
    : ReportStore(parent), s_(std::move(servicos)), consultas_(s_.executarConsulta) {}

// A year of NFC-e takes a while to free.
NotasFiscaisRelController::~NotasFiscaisRelController() { releaseOffUiThread(std::move(notasFiscais_)); }

// The filters come by value because the coroutine suspends, and a reference could dangle by the
// time it resumes.
QCoro::Task<> NotasFiscaisRelController::filtrar(Filtros filtros) {
    set(loading_, true);
    NotaFiscalRepositoryLocal::FiltroNotas filtro;
    filtro.inicio = filtros.dataHoraInicial;
    filtro.fim = filtros.dataHoraFinal;
    if (filtros.situacao) filtro.situacoes = {*filtros.situacao};
    filtro.modelo = filtros.modelo;
    filtro.ordenacao = filtros.ordenacao;
    filtro.ascendente = filtros.ascendente;
    // The list and its PDF show no XML; a year of it would stay in memory as long as the screen.
    filtro.comXml = false;
    // Captures copies and not `this`, so the query can still finish after the controller is
    // destroyed.
    std::function<QList<NotaFiscalDto>()> consulta = [repository = s_.repository, filtro] {
        return repository->getByFilters(filtro);
    };
    QPointer<NotasFiscaisRelController> self(this);
    UltimaConsulta::Resposta<QList<NotaFiscalDto>> resposta = co_await consultas_.executar(std::move(consulta));
    // The controller may have died during the wait, so no member may be touched before this test.
    // A superseded answer also leaves loading_ set, for the newer query to clear.
    if (!self || resposta.substituida) {
        releaseOffUiThread(std::move(resposta.valor));
        co_return;
    }
    // Rows and filters change together. When the query fails both keep their earlier values, so
    // the PDF's filter lines still describe the rows it lists.
    if (resposta.valor) {
        releaseOffUiThread(std::exchange(notasFiscais_, std::move(*resposta.valor)));
        filtrosListados_ = std::move(filtros);
    }
    filtrado_ = true;
    loading_ = false;
    notify();
    // Rethrown last, so that a failed query too ends the loading state and notifies the screen.
    if (resposta.falha) std::rethrow_exception(resposta.falha);
}

double NotasFiscaisRelController::valorTotalNotasFiscais() const {
    qint64 centavos = 0;
    // Summed in whole cents to avoid drift: ten documents of 0.10 give 100 cents and exactly 1.00,
    // where adding doubles gives 0.9999999999999999.
    for (const NotaFiscalDto& n : notasFiscais_) centavos += DoubleExtension::toCents(n.valorTotal);
    return double(centavos) / 100;
}

QList<ReportFilter> NotasFiscaisRelController::filtrosPdf() const {
    QList<ReportFilter> linhas;
    const Filtros& f = filtrosListados_;
    if (const auto periodo = ReportFilter::periodo(f.dataHoraInicial, f.dataHoraFinal)) linhas << *periodo;
    if (f.situacao)
        linhas << ReportFilter{QStringLiteral("Situação da venda: "), EnumSituacaoNotaFiscalHelper::descricao(*f.situacao)};
    if (f.modelo) linhas << ReportFilter{QStringLiteral("Modelo: "), EnumModeloHelper::descricao(*f.modelo)};
    return linhas;
}

Report<NotaFiscalDto> NotasFiscaisRelController::relatorio() const {
    const std::optional<DadosEmpresaDto> empresa = s_.appController ? s_.appController->dadosEmpresa() : std::nullopt;
    if (!empresa) throw AppException(QStringLiteral("Não foi possível carregar os dados da empresa."));
    // Missing receipt settings just hide the logo, while missing company data stop the report
    // above.
    const std::optional<ConfigComprovantesDto> config =
        s_.configComprovantesService ? s_.configComprovantesService->get() : std::nullopt;
    const auto coluna = [](const char* titulo, int flex, ReportAlignment alinhamento) {
        return ReportColumn{.title = QString::fromUtf8(titulo), .flex = flex, .alignment = alinhamento};
    };
    Report<NotaFiscalDto> relatorio;
    relatorio.title = QStringLiteral("Notas fiscais");
    relatorio.companyName = empresa->nome;
    relatorio.logo = empresa->logoEmpresa;
    relatorio.showLogo = config && config->habilitadoLogoEmpresa;
    relatorio.filters = filtrosPdf();
    ReportColumn valor = coluna("Valor R$", 2, ReportAlignment::centerRight);
    valor.totalizar = true;
    valor.typeFormat = TypeFormat::moneyWithoutSymbol;
    // The footer carries the total already summed in cents, the same figure
    // valorTotalNotasFiscais() gives its other callers.
    valor.customTotalizador = QStringLiteral("Total: ") + DoubleExtension::money(valorTotalNotasFiscais());
    relatorio.columns = {coluna("Emissão", 2, ReportAlignment::center),  coluna("Modelo", 1, ReportAlignment::center),
                         coluna("Situação", 2, ReportAlignment::center), coluna("Número", 1, ReportAlignment::centerRight),
                         coluna("Série", 1, ReportAlignment::centerRight), valor};
    // Six values in the order of the columns above. A null issue date or an absent situation gives
    // an empty cell.
    relatorio.rowMapper = [](const NotaFiscalDto& n) {
        return QVariantList{n.dataHoraEmissao.isNull() ? QString() : DateTimeExtension::formatted(n.dataHoraEmissao),
                            EnumModeloHelper::descricao(n.modelo),
                            n.situacao ? EnumSituacaoNotaFiscalHelper::descricao(*n.situacao) : QString(),
                            QString::number(n.numero), QString::number(n.serie), n.valorTotal};
    };
    // The report gets its own copy of the list, so a later filtrar() does not alter a report
    // already built.
    relatorio.data = notasFiscais_;
    return relatorio;
}

QCoro::Task<std::unique_ptr<IReport>> NotasFiscaisRelController::gerarReport() {
    // An exception from relatorio() is kept in the task and reaches the caller at its co_await.
    co_return std::make_unique<Report<NotaFiscalDto>>(relatorio());
}
