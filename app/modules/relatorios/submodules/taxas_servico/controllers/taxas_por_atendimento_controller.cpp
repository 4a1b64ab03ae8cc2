/*
 * Lists the service fees charged per sale in a period, optionally of one fee, and builds their
 * report. `filtrar` hands the base class a query and a callback that records the filters; total,
 * filter lines and reports then work from the listed rows and those recorded filters. The same
 * cell function feeds the flat report and the grouped PDF, so both show the same columns.
 */
#include "app/modules/relatorios/submodules/taxas_servico/controllers/taxas_por_atendimento_controller.h"

#include "app/modules/relatorios/components/relatorio_pdf_agrupado.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

namespace taxas_por_atendimento_controller {

// The cells must stay in the order of the columns in `relatorio`. The last one is the plain
// number, not text, because its column is totalled and formatted as money; a missing creation time
// gives a blank cell.
QVariantList celulas(const TaxasPorAtendimentoDto& l) {
    const QDateTime& criada = l.vendaTaxaServico.base.dataHoraCriado;
    return {criada.isValid() ? DateTimeExtension::formatted(criada) : QString(), l.vendaTaxaServico.nome,
            l.vendaTaxaServico.valorDisplay(), l.numeroVenda, l.identificadorAtendimento(), l.vendaTaxaServico.valorTotal};
}

// Groups by the fee's id, so two fees with the same name stay apart; the name is just the group's
// heading.
RelatorioPdfAgrupado<TaxasPorAtendimentoDto>::Agrupamento porTaxa() {
    return {[](const TaxasPorAtendimentoDto& l) { return l.vendaTaxaServico.idTaxaServico; },
            [](const TaxasPorAtendimentoDto& l) { return QList<ReportFilter>{{l.vendaTaxaServico.nome, QString()}}; }, celulas};
}

}  // namespace taxas_por_atendimento_controller

TaxasPorAtendimentoController::TaxasPorAtendimentoController(std::shared_ptr<const TaxasPorAtendimentoRepositoryLocal> repository,
                                                             Servicos servicos, QObject* parent)
    : ListaRelController(std::move(servicos), parent), repository_(std::move(repository)) {}

QCoro::Task<> TaxasPorAtendimentoController::filtrar(Filtros filtros) {
    TaxasPorAtendimentoRepositoryLocal::Filtro filtro;
    filtro.dataHoraInicial = filtros.dataHoraInicial;
    filtro.dataHoraFinal = filtros.dataHoraFinal;
    // The fee and its base are both checked before the id is read, since either may be absent.
    filtro.idTaxaServico = filtros.taxaServico && filtros.taxaServico->base ? filtros.taxaServico->base->id : QString();
    // Captures the repository and the filter by value and not `this`, so the query can run on
    // another thread without touching the controller.
    std::function<QList<TaxasPorAtendimentoDto>()> consulta = [repository = repository_, filtro] { return repository->get(filtro); };
    // The filters are recorded through this callback and not at once, so that the report goes on
    // naming those of the rows listed. They are moved away here, so `filtro` has to be filled
    // first.
    std::function<void()> aoListar = [this, filtros = std::move(filtros)] { filtrosListados_ = filtros; };
    co_await listar(std::move(consulta), std::move(aoListar));
}

// Adds whole cents to avoid drift from binary fractions: 0.10 and 0.20 add up as 10 + 20 = 30 and
// give 0.30. An empty list gives 0.
double TaxasPorAtendimentoController::valorTotal() const {
    qint64 centavos = 0;
    for (const TaxasPorAtendimentoDto& l : linhas()) centavos += DoubleExtension::toCents(l.vendaTaxaServico.valorTotal);
    return double(centavos) / 100;
}

// Describes the recorded filters, not what a newer filtering has asked for; a line is left out
// when its filter is not set.
QList<ReportFilter> TaxasPorAtendimentoController::filtrosPdf() const {
    QList<ReportFilter> filtros;
    const Filtros& f = filtrosListados_;
    if (const auto periodo = ReportFilter::periodo(f.dataHoraInicial, f.dataHoraFinal)) filtros << *periodo;
    if (f.taxaServico) filtros << ReportFilter{QStringLiteral("Taxa: "), f.taxaServico->nome};
    return filtros;
}

Report<TaxasPorAtendimentoDto> TaxasPorAtendimentoController::relatorio() const {
    Report<TaxasPorAtendimentoDto> relatorio = novoRelatorio(QStringLiteral("Taxas de serviço"));
    relatorio.filters = filtrosPdf();
    relatorio.columns = {ReportColumn{.title = QStringLiteral("Data/Hora"), .flex = 4},
                         ReportColumn{.title = QStringLiteral("Taxa"), .flex = 6},
                         ReportColumn{.title = QStringLiteral("Valor"), .flex = 4, .alignment = ReportAlignment::centerRight},
                         ReportColumn{.title = QStringLiteral("Venda"), .flex = 3},
                         ReportColumn{.title = QStringLiteral("Atendimento"), .flex = 3},
                         ReportColumn{.title = QStringLiteral("Total R$"),
                                      .flex = 4,
                                      .alignment = ReportAlignment::centerRight,
                                      .totalizar = true,
                                      .typeFormat = TypeFormat::money}};
    // Fills the six columns above by position; a column added, removed or moved there needs the
    // same change in `celulas`.
    relatorio.rowMapper = taxas_por_atendimento_controller::celulas;
    return relatorio;
}

// Works on the rows passed in, not on the listed ones, with the same grouping as the generated
// PDF.
QList<PdfReportTableGroup> TaxasPorAtendimentoController::gruposPorTaxa(const QList<TaxasPorAtendimentoDto>& linhas) {
    return RelatorioPdfAgrupado<TaxasPorAtendimentoDto>::grupos(linhas, taxas_por_atendimento_controller::porTaxa());
}

QCoro::Task<std::unique_ptr<IReport>> TaxasPorAtendimentoController::gerarReport() {
    auto csv = std::make_unique<Report<TaxasPorAtendimentoDto>>(relatorio());
    // Taken from the flat report, which supplies title, filters and columns, and before that
    // report is moved into the result as its CSV side.
    PdfReport pdf = csv->pdfReport();
    // The flat rows are dropped because the grouped report receives the listed rows separately, to
    // arrange them by fee.
    pdf.rows.clear();
    co_return std::make_unique<RelatorioPdfAgrupado<TaxasPorAtendimentoDto>>(std::move(pdf), linhas(),
                                                                            taxas_por_atendimento_controller::porTaxa(),
                                                                            std::move(csv));
}
