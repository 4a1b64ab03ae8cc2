/*
 * Reads the stock rows on an executor, sorts them, totals them and turns them into a printable
 * report. A filtering leaves its rows in produtos_ and the filters that produced them in
 * filtrosListados_, and replaces the two together. Totals, filter lines and the report are
 * computed from that pair on request, so they describe the rows listed and not a filtering still
 * running or failed.
 */
#include "app/modules/relatorios/submodules/estoque_rel/controllers/estoque_rel_controller.h"

#include <QPointer>
#include <algorithm>

#include "app/modules/relatorios/components/cabecalho_relatorio.h"
#include "app/modules/relatorios/controllers/ordenar_sem_acentos.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/utils/release_off_ui_thread.h"

// consultas_ is built from s_ because the parameter has already been moved from; this needs s_
// declared before consultas_ in the class.
EstoqueRelController::EstoqueRelController(Servicos servicos, QObject* parent)
    : ReportStore(parent), s_(std::move(servicos)), consultas_(s_.executarConsulta) {}

EstoqueRelController::~EstoqueRelController() { releaseOffUiThread(std::move(produtos_)); }

QCoro::Task<> EstoqueRelController::filtrar(Filtros filtros) {
    set(loading_, true);
    // The query holds its own share of the repository and its own copy of the filters, never
    // `this`, so it can finish after the controller is gone. Sorting inside it keeps that work off
    // the user-interface thread too.
    std::function<QList<ProdutoEstoqueRelDto>()> consulta = [repository = s_.repository, filtros] {
        QList<ProdutoEstoqueRelDto> produtos = repository->getEstoqueProdutos(filtros.consulta);
        ordenar(produtos, filtros.ordenacao, filtros.ascendente);
        return produtos;
    };
    // Turns null if the controller is destroyed during the await; no member may be touched after
    // it until this is checked.
    QPointer<EstoqueRelController> self(this);
    UltimaConsulta::Resposta<QList<ProdutoEstoqueRelDto>> resposta = co_await consultas_.executar(std::move(consulta));
    // A whole catalogue takes a tenth of a second to free: the rows left behind by a filtering
    // started later, like the ones replaced, go to a worker.
    if (!self || resposta.substituida) {
        // loading_ stays on here because the later filtering clears it, and a failure of the
        // replaced one is dropped.
        releaseOffUiThread(std::move(resposta.valor));
        co_return;
    }
    // Without a value both the rows and their filters stay, so the printed filter lines still
    // match the list.
    if (resposta.valor) {
        releaseOffUiThread(std::exchange(produtos_, std::move(*resposta.valor)));
        filtrosListados_ = std::move(filtros);
    }
    // Rows and flags are all in place before the single notification, so a listener sees no
    // half-updated state.
    filtrado_ = true;
    loading_ = false;
    notify();
    // Rethrown last: listeners already know the loading ended when the caller gets the exception.
    if (resposta.falha) std::rethrow_exception(resposta.falha);
}

void EstoqueRelController::ordenar(QList<ProdutoEstoqueRelDto>& produtos, EstoqueRelOrdenacao ordenacao, bool ascendente) {
    if (ordenacao != EstoqueRelOrdenacao::Descricao) {
        // The product is taken raw, without the floor at zero of custoTotal(): a stock of -3 at
        // cost 10 has key -30 and sorts below a stock of 0.
        const auto chave = [ordenacao](const ProdutoEstoqueRelDto& p) {
            return ordenacao == EstoqueRelOrdenacao::Valor ? p.precoCusto * p.qtdEstoque : p.qtdEstoque;
        };
        std::sort(produtos.begin(), produtos.end(), [&](const ProdutoEstoqueRelDto& a, const ProdutoEstoqueRelDto& b) {
            // Descending swaps the operands instead of negating the result, since std::sort needs
            // equal keys to compare false both ways.
            return ascendente ? chave(a) < chave(b) : chave(b) < chave(a);
        });
        return;
    }
    ordenarSemAcentos(produtos, [](const ProdutoEstoqueRelDto& p) { return p.descricao; }, ascendente);
}

double EstoqueRelController::custoTotalProdutos() const {
    // Summing whole cents makes the total agree with the rows as shown: three rows worth 0.333
    // give 33 + 33 + 33 = 99 cents, 0.99, where summing first would show 1.00.
    qint64 centavos = 0;
    for (const ProdutoEstoqueRelDto& p : produtos_) centavos += DoubleExtension::toCents(p.custoTotal());
    return double(centavos) / 100;
}

double EstoqueRelController::qtdTotalProdutos() const {
    double total = 0;
    for (const ProdutoEstoqueRelDto& p : produtos_) total += p.qtdEstoque;
    return total;
}

// Only the descriptions decide what is printed; the ids in `consulta` do the filtering.
QList<ReportFilter> EstoqueRelController::filtrosPdf() const {
    QList<ReportFilter> linhas;
    if (!filtrosListados_.descricaoGrupo.isEmpty())
        linhas << ReportFilter{QStringLiteral("Grupo: "), filtrosListados_.descricaoGrupo};
    if (!filtrosListados_.descricaoSubgrupo.isEmpty())
        linhas << ReportFilter{QStringLiteral("Subgrupo: "), filtrosListados_.descricaoSubgrupo};
    return linhas;
}

Report<ProdutoEstoqueRelDto> EstoqueRelController::relatorio() const {
    // Read first, so that a failure here leaves before anything is built.
    const CabecalhoRelatorio cabecalho = CabecalhoRelatorio::ler(s_.appController, s_.configComprovantesService);
    const auto direita = [](const char* titulo, int flex, TypeFormat formato, bool totalizar) {
        return ReportColumn{.title = QString::fromUtf8(titulo),
                            .flex = flex,
                            .alignment = ReportAlignment::centerRight,
                            .totalizar = totalizar,
                            .typeFormat = formato};
    };
    Report<ProdutoEstoqueRelDto> relatorio;
    relatorio.title = QStringLiteral("Estoque de Produtos");
    cabecalho.aplicar(relatorio);
    relatorio.filters = filtrosPdf();
    // Columns pair by position with the values of rowMapper below: a column added, removed or
    // moved here needs the same change there. Unit prices are not totalled, as their sum means
    // nothing.
    relatorio.columns = {ReportColumn{.title = QStringLiteral("Produto"), .flex = 8},
                         ReportColumn{.title = QStringLiteral("UN"), .flex = 1, .alignment = ReportAlignment::center},
                         direita("Estoque", 2, TypeFormat::formatted, true),
                         direita("P. custo", 2, TypeFormat::moneyWithoutSymbol, false),
                         direita("Custo total", 3, TypeFormat::moneyWithoutSymbol, true),
                         direita("P.venda", 2, TypeFormat::moneyWithoutSymbol, false),
                         direita("Venda total", 3, TypeFormat::moneyWithoutSymbol, true)};
    relatorio.rowMapper = [](const ProdutoEstoqueRelDto& p) {
        return QVariantList{p.descricao, p.unidade, p.qtdEstoque, p.precoCusto, p.custoTotal(), p.precoVenda, p.vendaTotal()};
    };
    // Shares the list's data without copying the rows; a later filtering replaces produtos_ and
    // leaves this report unchanged.
    relatorio.data = produtos_;
    return relatorio;
}

// Nothing is awaited inside; an exception from relatorio() is kept in the task and reaches whoever
// awaits it.
QCoro::Task<std::unique_ptr<IReport>> EstoqueRelController::gerarReport() {
    co_return std::make_unique<Report<ProdutoEstoqueRelDto>>(relatorio());
}
