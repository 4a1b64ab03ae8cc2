/*
 * Runs the query of the products sold on a worker, keeps its rows together with the filters that
 * found them, and builds the report from that pair. filtrar copies the filters into the query,
 * which also sorts, and then publishes the answer after the co_await. The export goes from
 * gerarReport through the subclass's relatorio, for which relatorioDasLinhas fills everything but
 * the columns. Rows and filters are replaced together, so a printed header describes the rows
 * under it.
 */
#include "app/modules/relatorios/controllers/produtos_vendidos_rel_controller.h"

#include <QPointer>
#include <algorithm>

#include "app/app_controller.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/relatorios/controllers/ordenar_sem_acentos.h"
#include "pkg_utils/exceptions/app_exception.h"

ProdutosVendidosRelController::ProdutosVendidosRelController(Servicos servicos, QObject* parent)
    : ReportStore(parent), s_(std::move(servicos)), consultas_(s_.executarConsulta) {}

QCoro::Task<> ProdutosVendidosRelController::filtrar(Filtros filtros) {
    set(loading_, true);
    // The worker gets its own copy of the filters and a shared hold on the repository, and never
    // touches this, which may be destroyed meanwhile. The copy also leaves filtros intact for the
    // move after the wait.
    std::function<QList<VendaPorProdutoDto>()> consulta = [repository = s_.repository, f = filtros] {
        QList<VendaPorProdutoDto> linhas = repository->getVendasPorProduto(
            f.dataHoraInicial, f.dataHoraFinal, f.idGrupo, f.idSubgrupo,
            f.cliente && f.cliente->base ? f.cliente->base->id : QString(), f.custoDaVenda,
            f.dispositivo ? f.dispositivo->idDispositivo : QString(),
            f.operador && f.operador->base ? f.operador->base->id : QString());
        ordenar(linhas, f.ordenacao, f.ascendente);
        return linhas;
    };
    QPointer<ProdutosVendidosRelController> self(this);
    UltimaConsulta::Resposta<QList<VendaPorProdutoDto>> resposta = co_await consultas_.executar(std::move(consulta));
    // No member may be touched before this check: the controller may have died during the wait. A
    // replaced answer leaves the flags alone too, because the newer filtering still owns them.
    if (!self || resposta.substituida) co_return;
    if (resposta.valor) {
        linhas_ = std::move(*resposta.valor);
        // Kept only on success: after a failure the old rows stay listed, and so must their
        // filters.
        filtrosListados_ = std::move(filtros);
    }
    filtrado_ = true;
    loading_ = false;
    notify();
    // Thrown last, so the screen has already left the loading state when the caller handles the
    // failure.
    if (resposta.falha) std::rethrow_exception(resposta.falha);
}

void ProdutosVendidosRelController::ordenar(QList<VendaPorProdutoDto>& linhas, Ordenacao ordenacao, bool ascendente) {
    if (ordenacao == Ordenacao::descricao) {
        ordenarSemAcentos(linhas, [](const VendaPorProdutoDto& l) { return l.descricao; }, ascendente);
        return;
    }
    const auto chave = [ordenacao](const VendaPorProdutoDto& l) {
        switch (ordenacao) {
        case Ordenacao::valor:
            return l.valorTotalOperacao;
        case Ordenacao::quantidade:
            return l.qtdVendida;
        default:
            return margemBruta(l);
        }
    };
    std::sort(linhas.begin(), linhas.end(), [&](const VendaPorProdutoDto& a, const VendaPorProdutoDto& b) {
        // Descending swaps the operands rather than negating the result, since std::sort needs a
        // strict order in which equal keys are not less than each other.
        return ascendente ? chave(a) < chave(b) : chave(b) < chave(a);
    });
}

QList<ReportFilter> ProdutosVendidosRelController::filtrosPdf(bool comUsuario) const {
    QList<ReportFilter> linhas;
    // Reads the listed filters, not those of a filtering still running.
    const Filtros& f = filtrosListados_;
    if (const auto periodo = ReportFilter::periodo(f.dataHoraInicial, f.dataHoraFinal)) linhas << *periodo;
    if (!f.descricaoGrupo.isEmpty()) linhas << ReportFilter{QStringLiteral("Grupo: "), f.descricaoGrupo};
    if (!f.descricaoSubgrupo.isEmpty()) linhas << ReportFilter{QStringLiteral("Subgrupo: "), f.descricaoSubgrupo};
    if (f.cliente) linhas << ReportFilter{QStringLiteral("Cliente: "), f.cliente->nome};
    if (comUsuario && f.operador) linhas << ReportFilter{QStringLiteral("Usuário: "), f.operador->nome};
    if (f.dispositivo) linhas << ReportFilter{QStringLiteral("Dispositivo: "), f.dispositivo->nome.value_or(QString())};
    return linhas;
}

Report<VendaPorProdutoDto> ProdutosVendidosRelController::relatorioDasLinhas(const QString& titulo, bool comUsuario) const {
    const std::optional<DadosEmpresaDto> empresa = s_.appController ? s_.appController->dadosEmpresa() : std::nullopt;
    // Checked before anything is filled in, as the name and logo below are read from the company
    // data.
    if (!empresa) throw AppException(QStringLiteral("Não foi possível carregar os dados da empresa."));
    const std::optional<ConfigComprovantesDto> config =
        s_.configComprovantesService ? s_.configComprovantesService->get() : std::nullopt;
    Report<VendaPorProdutoDto> relatorio;
    relatorio.title = titulo;
    relatorio.companyName = empresa->nome;
    relatorio.logo = empresa->logoEmpresa;
    // Without a settings service or saved settings the logo stays out.
    relatorio.showLogo = config && config->habilitadoLogoEmpresa;
    relatorio.filters = filtrosPdf(comUsuario);
    relatorio.data = linhas_;
    return relatorio;
}

QCoro::Task<std::unique_ptr<IReport>> ProdutosVendidosRelController::gerarReport() {
    co_return std::make_unique<Report<VendaPorProdutoDto>>(relatorio());
}
