/*
 * Builds the commissions page on top of the shared report page: its titles and notes, the five
 * filters, and the text of each row. The filter controllers are made once and hold the user's
 * choices; filtrar() turns them into the controller's filter and starts the read. atualizar() goes
 * the other way and hands the controller's rows, totals and state to the base page to show. The
 * filter controllers must exist before the page is mounted, since the callbacks given to it use
 * them.
 */
#include "app/modules/relatorios/submodules/comissoes/pages/comissoes_rel_page.h"


#include "app/modules/administrativo/config_taxa_servico/components/taxa_servico_busca/taxa_servico_busca_widget.h"
#include "app/modules/administrativo/operadores/components/operador_busca/operador_busca_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/filtros/filtro_opcoes_chip/filtro_opcoes_chip_widget.h"
#include "app/shared/components/filtros/filtro_ordenacao/filtro_ordenacao_widget.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_widget.h"

// The base is initialised before the member, so it receives its own copy of the pointer before the
// parameter is moved from.
ComissoesRelPage::ComissoesRelPage(std::shared_ptr<ComissoesRelController> controller, QWidget* parent)
    : PaginaRelatorioLinhas(QStringLiteral("ComissoesRelPage"), controller, parent), controller_(std::move(controller)) {
    ListagemFiltradaWidget::Opcoes opcoes;
    opcoes.titulo = QStringLiteral("Comissões");
    opcoes.chaveLista = QStringLiteral("Lista Comissoes");
    opcoes.notas = {QStringLiteral("* O valor total considera os descontos, acréscimos e complementos."),
                    QStringLiteral("* O valor total não considera taxas.")};
    opcoes.cabecalho = {QStringLiteral("Usuário"), QStringLiteral("Total comissão")};
    opcoes.legendaQuantidade = QStringLiteral("Qtd. vendas");
    opcoes.chaveQuantidade = QStringLiteral("QtdVendasTotal");
    opcoes.legendaTotal = QStringLiteral("Valor total");
    opcoes.chaveTotal = QStringLiteral("ComissaoTotal");
    // Creates the filter controllers, so it has to run before montar() receives the callback that
    // uses `periodo_`.
    opcoes.filtros = filtros();
    // The task is not awaited: QCoro starts it at once, and filtrar() itself takes care of showing
    // a failure.
    opcoes.aplicarFiltros = [this] { filtrar(); };
    montar(std::move(opcoes), [this] { periodo_->setHoje(); });
    // Shows the state before any filtering. Called in this constructor, it runs this class's
    // version.
    atualizar();
}

// The page owns the filter controllers as their parent. The numbers beside the options are what
// filtrar() translates, so both places must change together.
QList<QWidget*> ComissoesRelPage::filtros() {
    periodo_ = new FiltroPeriodoController(this);
    taxaServico_ = new TaxaServicoBuscaWidgetController({}, this);
    operador_ = new OperadorBuscaWidgetController({}, this);
    tipoComissao_ = new FiltroOpcoesChipController({{QStringLiteral("Vendido"), 0}, {QStringLiteral("Atual"), 1}}, 0, this);
    // The numbers follow the order of EnumOrdenacaoComissaoRel; 0, the attendant's name, is
    // selected at first.
    ordenacao_ = new FiltroOrdenacaoController({{QStringLiteral("Atendente"), 0},
                                                {QStringLiteral("Comissão"), 1},
                                                {QStringLiteral("Ticket médio"), 2},
                                                {QStringLiteral("Total"), 3}},
                                               0, this);
    return {new FiltroPeriodoWidget(periodo_), new TaxaServicoBuscaWidget(taxaServico_),
            new OperadorBuscaWidget(operador_, QStringLiteral("Atendente")),
            new FiltroOpcoesChipWidget(tipoComissao_, QStringLiteral("Comissão")), new FiltroOrdenacaoWidget(ordenacao_)};
}

void ComissoesRelPage::atualizar() {
    const ComissoesRelController& c = *controller_;
    // The row function keeps this copy, so its indexes stay valid even if the controller lists
    // other rows later. QList shares its data, so the copy costs little.
    const QList<ComissaoRelDto> comissoes = c.comissoes();
    // Taken from the filtering that is listed, not from the chip, which may have been changed
    // since without pressing "Filtrar".
    const QString tipo = c.tipoComissao() == EnumTipoComissaoRel::valorVendido ? QStringLiteral("média") : QStringLiteral("atual");
    std::function<LinhaRelatorio(int)> linhaDe = [comissoes, tipo](int i) {
        const ComissaoRelDto& l = comissoes.at(i);
        using DoubleExtension::money;
        return LinhaRelatorio{
            {{l.operador.nome, money(l.valorTotalComissao())}, true},
            {{QStringLiteral("Total: ") + money(l.valorTotalAtendimentos),
              QStringLiteral("Comissão ") + tipo + QStringLiteral(": ") + DoubleExtension::moneyWithoutSymbol(l.comissaoPercentual) +
                  QLatin1Char('%')}},
            {{QStringLiteral("Qtd. vendas: ") + QString::number(l.qtdAtendimentos)}},
            {{QStringLiteral("Ticket médio: ") + money(l.ticketMedio())}}};
    };
    mostrar({.quantidade = int(comissoes.size()),
             .linha = std::move(linhaDe),
             .filtrado = c.filtrado(),
             .loading = c.loading(),
             .total = c.comissaoTotal(),
             .quantidadeNoCartao = c.qtdVendasTotal()});
}

// Reads all choices before its only suspension point, so a change made during the read does not
// mix into the running filter.
QCoro::Task<> ComissoesRelPage::filtrar() {
    // A copy held by the coroutine, so the controller outlives the read even if the page is closed
    // meanwhile.
    auto c = controller_;
    ComissoesRelController::Filtros f;
    // An open bound becomes an invalid QDateTime, for which the repository adds no condition.
    f.dataHoraInicial = periodo_->dataHoraInicial().value_or(QDateTime());
    f.dataHoraFinal = periodo_->fimDaConsulta().value_or(QDateTime());
    f.operador = operador_->operador();
    f.taxaServico = taxaServico_->taxaServico();
    f.tipo = tipoComissao_->itemSelecionado() == 1 ? EnumTipoComissaoRel::valorAtual : EnumTipoComissaoRel::valorVendido;
    const int ordem = ordenacao_->itemSelecionado();
    // A value other than 1, 2 or 3 sorts by name.
    f.ordenacao = ordem == 1   ? EnumOrdenacaoComissaoRel::comissao
                  : ordem == 2 ? EnumOrdenacaoComissaoRel::ticketMedio
                  : ordem == 3 ? EnumOrdenacaoComissaoRel::total
                               : EnumOrdenacaoComissaoRel::usuario;
    f.ascendente = ordenacao_->ascendente();
    co_await ErrorDialog::showingFailure(this, c->filtrar(std::move(f)));
}
