/*
 * Lists commissions per operator and turns the listed rows into a report. filtrar() translates the
 * screen's filters for the repository and gives the base class a query that fetches and sorts,
 * plus a callback that records the filters used. The totals and relatorio() then work on the rows
 * held by the base, so they reflect the last listing.
 */
#include "app/modules/relatorios/submodules/comissoes/controllers/comissoes_rel_controller.h"

#include <algorithm>

ComissoesRelController::ComissoesRelController(Servicos servicos, QObject* parent)
    : ListaRelController({servicos.appController, std::move(servicos.configComprovantesService), std::move(servicos.executarConsulta)},
                         parent),
      repository_(std::move(servicos.repository)) {}

QCoro::Task<> ComissoesRelController::filtrar(Filtros filtros) {
    ComissoesRelRepository::Filtro filtro;
    filtro.ascendente = filtros.ascendente;
    filtro.dataHoraInicial = filtros.dataHoraInicial;
    filtro.dataHoraFinal = filtros.dataHoraFinal;
    // No operator, or one without a base record, becomes a null id; the service fee below works
    // the same way.
    filtro.idOperador = filtros.operador && filtros.operador->base ? filtros.operador->base->id : QString();
    filtro.idTaxaServico = filtros.taxaServico && filtros.taxaServico->base ? filtros.taxaServico->base->id : QString();
    filtro.tipo = filtros.tipo;
    // Captures copies and no this, so the query does not touch the controller's state while it
    // runs.
    std::function<QList<ComissaoRelDto>()> consulta = [repository = repository_, filtro, ordenacao = filtros.ordenacao] {
        QList<ComissaoRelDto> comissoes = repository->getComissoes(filtro);
        ordenar(comissoes, ordenacao, filtro.ascendente);
        return comissoes;
    };
    // filtros is moved only here, after the query above has copied what it needs from it.
    std::function<void()> aoListar = [this, filtros = std::move(filtros)] { filtrosListados_ = filtros; };
    co_await listar(std::move(consulta), std::move(aoListar));
}

void ComissoesRelController::ordenar(QList<ComissaoRelDto>& comissoes, EnumOrdenacaoComissaoRel ordenacao, bool ascendente) {
    // For the user order the repository's own order stands; it received the direction in the
    // filter.
    if (ordenacao == EnumOrdenacaoComissaoRel::usuario) return;
    const auto chave = [ordenacao](const ComissaoRelDto& c) {
        switch (ordenacao) {
        case EnumOrdenacaoComissaoRel::comissao:
            return c.valorTotalComissao();
        case EnumOrdenacaoComissaoRel::ticketMedio:
            return c.ticketMedio();
        default:
            return c.valorTotalAtendimentos;
        }
    };
    // Descending order swaps the operands, so equal keys still compare false both ways, as
    // std::sort requires. Rows with equal keys may come out in any order.
    std::sort(comissoes.begin(), comissoes.end(), [&](const ComissaoRelDto& a, const ComissaoRelDto& b) {
        return ascendente ? chave(a) < chave(b) : chave(b) < chave(a);
    });
}

double ComissoesRelController::comissaoTotal() const {
    qint64 centavos = 0;
    // Adds whole cents so that binary fractions do not pile up: 5,00 and 3,00 become 500 + 300 =
    // 800, returned as 8.0.
    for (const ComissaoRelDto& c : linhas()) centavos += DoubleExtension::toCents(c.valorTotalComissao());
    return double(centavos) / 100;
}

qint64 ComissoesRelController::qtdVendasTotal() const {
    qint64 total = 0;
    for (const ComissaoRelDto& c : linhas()) total += c.qtdAtendimentos;
    return total;
}

QList<ReportFilter> ComissoesRelController::filtrosPdf() const {
    QList<ReportFilter> linhas;
    // Uses the filters recorded with the listing, not ones being edited on screen, so the printed
    // lines match the rows.
    const Filtros& f = filtrosListados_;
    if (const auto periodo = ReportFilter::periodo(f.dataHoraInicial, f.dataHoraFinal)) linhas << *periodo;
    if (f.operador) linhas << ReportFilter{QStringLiteral("Usuário: "), f.operador->nome};
    if (f.taxaServico) linhas << ReportFilter{QStringLiteral("Taxa de serviço: "), f.taxaServico->nome};
    return linhas;
}

Report<ComissaoRelDto> ComissoesRelController::relatorio() const {
    const auto direita = [](const QString& titulo, TypeFormat formato, bool totalizar) {
        return ReportColumn{
            .title = titulo, .flex = 2, .alignment = ReportAlignment::centerRight, .totalizar = totalizar, .typeFormat = formato};
    };
    Report<ComissaoRelDto> relatorio = novoRelatorio(QStringLiteral("Comissões"));
    relatorio.filters = filtrosPdf();
    relatorio.footnote = QStringLiteral("* O valor total considera os descontos, acréscimos e complementos.\n"
                                        "* O valor total não considera taxas.");
    relatorio.columns = {ReportColumn{.title = QStringLiteral("Usuário"), .flex = 4},
                         direita(QStringLiteral("Total*"), TypeFormat::moneyWithoutSymbol, true),
                         direita(QStringLiteral("Qtd. vendas"), TypeFormat::formatted, true),
                         direita(QStringLiteral("Ticket médio"), TypeFormat::formatted, true),
                         direita(QStringLiteral("Comissão %"), TypeFormat::moneyWithoutSymbol, false),
                         direita(QStringLiteral("Comissão R$"), TypeFormat::moneyWithoutSymbol, true)};
    // The values must keep the order of the columns above, as cells are matched to titles by
    // position.
    relatorio.rowMapper = [](const ComissaoRelDto& c) {
        return QVariantList{c.operador.nome, c.valorTotalAtendimentos, double(c.qtdAtendimentos), c.ticketMedio(),
                            c.comissaoPercentual, c.valorTotalComissao()};
    };
    return relatorio;
}

// Gives the base class a heap copy of the same report without its concrete row type.
QCoro::Task<std::unique_ptr<IReport>> ComissoesRelController::gerarReport() {
    co_return std::make_unique<Report<ComissaoRelDto>>(relatorio());
}
