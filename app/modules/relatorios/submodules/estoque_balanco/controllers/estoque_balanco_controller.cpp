/*
 * Reads the finished stock counts into plain rows, then derives the totals and the exported report
 * from those same rows. `filtrar` runs the query through the supplied executor and swaps the rows
 * in once it returns; the totals are summed afresh on each call. The rows are kept together with
 * the filters that produced them, so a report describes what is listed. Large row lists are handed
 * to a worker to be freed.
 */
#include "app/modules/relatorios/submodules/estoque_balanco/controllers/estoque_balanco_controller.h"

#include <QPointer>

#include "app/app_controller.h"
#include "app/modules/estoque/submodules/balanco_estoque/repositories/balanco_estoque_repository_local.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/utils/release_off_ui_thread.h"

namespace estoque_balanco_controller {

// The counts' products merged as the count's screen merges them, read into plain rows.
QList<BalancoEstoqueRelLinha> linhas(QList<BalancoEstoqueProdutoContado> contados) {
    QList<BalancoEstoqueRelLinha> lidas;
    lidas.reserve(contados.size());
    // The list is taken by value and its strings are moved out, which avoids copying the texts of
    // a large result.
    for (BalancoEstoqueProdutoContado& c : contados)
        lidas.append({c.dataHoraCriado, std::move(c.descricaoProduto), std::move(c.unidade), c.quebraEstoque(), c.precoCusto});
    return lidas;
}

}  // namespace estoque_balanco_controller

// `consultas_` is initialised from `s_`, so `s_` must stay declared before it.
EstoqueBalancoController::EstoqueBalancoController(Servicos servicos, QObject* parent)
    : ReportStore(parent), s_(std::move(servicos)), consultas_(s_.executarConsulta) {}

EstoqueBalancoController::~EstoqueBalancoController() { releaseOffUiThread(std::move(linhas_)); }

QCoro::Task<> EstoqueBalancoController::filtrar(Filtros filtros) {
    set(isLoading_, true);
    // Holds the repository and a copy of the filters instead of `this`, because the query may
    // still be running when the controller is destroyed.
    std::function<QList<BalancoEstoqueRelLinha>()> consulta = [balancos = s_.balancos, filtros] {
        return estoque_balanco_controller::linhas(balancos->filtrarAgrupados(
            filtros.dataHoraInicial, filtros.dataHoraFinal, filtros.produto, {EnumStatusBalancoEstoque::finalizado}));
    };
    // Tells after the wait whether the controller still exists; no member may be touched before
    // that check.
    QPointer<EstoqueBalancoController> self(this);
    UltimaConsulta::Resposta<QList<BalancoEstoqueRelLinha>> resposta = co_await consultas_.executar(std::move(consulta));
    // A year of counts is hundreds of thousands of lines: those left behind, like those
    // replaced, are freed on a worker.
    if (!self || resposta.substituida) {
        // A replaced query leaves `isLoading_` alone, since the newer one is still running and
        // will clear it.
        releaseOffUiThread(std::move(resposta.valor));
        co_return;
    }
    if (resposta.valor) {
        // The new rows go in and the old ones out in one step. Rows and filters change only
        // together and only on success, so a failed read leaves both as they were.
        releaseOffUiThread(std::exchange(linhas_, std::move(*resposta.valor)));
        filtrosListados_ = std::move(filtros);
    }
    filtrado_ = true;
    isLoading_ = false;
    notify();
    // Rethrown last, so that listeners have already seen the loading state end when the caller
    // handles the failure.
    if (resposta.falha) std::rethrow_exception(resposta.falha);
}

// A negative `sinal` sums the shortages, a positive one the surpluses, and 0 everything. With
// differences of -2 at a cost of 3.50 and +1 at 10.00, `soma(-1, true)` gives -7.00, `soma(1,
// true)` gives 10.00 and `soma(0, true)` gives 3.00.
double EstoqueBalancoController::soma(int sinal, bool aoCusto) const {
    double total = 0;
    for (const BalancoEstoqueRelLinha& l : linhas_) {
        if (sinal != 0 && (sinal < 0 ? l.diferenca >= 0 : l.diferenca <= 0)) continue;
        total += aoCusto ? l.custoTotal() : l.diferenca;
    }
    return total;
}

double EstoqueBalancoController::qtdNegativa() const { return soma(-1, false); }
double EstoqueBalancoController::valorTotalNegativo() const { return soma(-1, true); }
double EstoqueBalancoController::qtdPositiva() const { return soma(1, false); }
double EstoqueBalancoController::valorTotalPositivo() const { return soma(1, true); }
// The net of both sides, so surpluses offset losses.
double EstoqueBalancoController::custoTotalDeQuebra() const { return soma(0, true); }

// Uses the filters of the listed rows, not those of a read still running or failed.
QList<ReportFilter> EstoqueBalancoController::filtrosPdf() const {
    QList<ReportFilter> linhas;
    const Filtros& f = filtrosListados_;
    if (const auto periodo = ReportFilter::periodo(f.dataHoraInicial, f.dataHoraFinal)) linhas << *periodo;
    if (f.produto) linhas << ReportFilter{QStringLiteral("Produto: "), f.produto->descricao};
    return linhas;
}

Report<BalancoEstoqueRelLinha> EstoqueBalancoController::relatorio() const {
    // A missing app controller ends in the same exception as missing company data.
    const std::optional<DadosEmpresaDto> empresa = s_.appController ? s_.appController->dadosEmpresa() : std::nullopt;
    if (!empresa) throw AppException(QStringLiteral("Dados da empresa não encontrados."));
    const std::optional<ConfigComprovantesDto> config =
        s_.configComprovantesService ? s_.configComprovantesService->get() : std::nullopt;
    const auto direita = [](const QString& titulo, int flex, TypeFormat formato, bool totalizar) {
        return ReportColumn{
            .title = titulo, .flex = flex, .alignment = ReportAlignment::centerRight, .totalizar = totalizar, .typeFormat = formato};
    };
    Report<BalancoEstoqueRelLinha> relatorio;
    relatorio.title = QStringLiteral("Balanço de estoque");
    relatorio.companyName = empresa->nome;
    relatorio.logo = empresa->logoEmpresa;
    // Without a configuration the logo is left out.
    relatorio.showLogo = config && config->habilitadoLogoEmpresa;
    relatorio.filters = filtrosPdf();
    relatorio.columns = {ReportColumn{.title = QStringLiteral("Data e hora"), .flex = 3, .alignment = ReportAlignment::center},
                         ReportColumn{.title = QStringLiteral("Produto"), .flex = 6},
                         direita(QStringLiteral("Diferença\nnegativa"), 2, TypeFormat::formatted, true),
                         direita(QStringLiteral("Diferença\npositiva"), 2, TypeFormat::formatted, true),
                         direita(QStringLiteral("Preço de custo R$"), 3, TypeFormat::moneyWithoutSymbol, false),
                         direita(QStringLiteral("Custo total R$"), 2, TypeFormat::moneyWithoutSymbol, true)};
    // The values must follow the order of the six columns above. A difference goes into the column
    // of its sign and 0 into the other, so -2 becomes -2 and 0, and each column totals on its own.
    relatorio.rowMapper = [](const BalancoEstoqueRelLinha& l) {
        return QVariantList{l.dataHora.isNull() ? QString() : DateTimeExtension::formatted(l.dataHora), l.produto,
                            l.diferenca < 0 ? l.diferenca : 0.0, l.diferenca > 0 ? l.diferenca : 0.0, l.precoCusto,
                            l.custoTotal()};
    };
    relatorio.data = linhas_;
    return relatorio;
}

QCoro::Task<std::unique_ptr<IReport>> EstoqueBalancoController::gerarReport() {
    // An exception from `relatorio` is carried by the task and reaches whoever awaits it.
    co_return std::make_unique<Report<BalancoEstoqueRelLinha>>(relatorio());
}
