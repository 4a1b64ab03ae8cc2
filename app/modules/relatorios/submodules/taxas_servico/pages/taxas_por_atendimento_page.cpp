/*
 * Builds the report's screen on the list widget of its base class and keeps it in step with the
 * controller. The constructor creates the filters, hands the widget its texts, keys and callbacks,
 * then draws the first state. Applying the filters runs filtrar(), which passes the chosen values
 * to the controller; atualizar() turns the controller's state into rows, count and total. The
 * filter controllers are children of the page, which reads them each time filters are applied.
 */
#include "app/modules/relatorios/submodules/taxas_servico/pages/taxas_por_atendimento_page.h"

#include "app/modules/administrativo/config_taxa_servico/components/taxa_servico_busca/taxa_servico_busca_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_widget.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

// The base is initialised before controller_, so it copies the pointer before the move empties the
// parameter.
TaxasPorAtendimentoPage::TaxasPorAtendimentoPage(std::shared_ptr<TaxasPorAtendimentoController> controller, QWidget* parent)
    : PaginaRelatorioLinhas(QStringLiteral("TaxasPorAtendimentoPage"), controller, parent), controller_(std::move(controller)) {
    ListagemFiltradaWidget::Opcoes opcoes;
    opcoes.titulo = QStringLiteral("Taxas de serviço");
    opcoes.chaveLista = QStringLiteral("Lista TaxasPorAtendimento");
    opcoes.notas = {QStringLiteral("* Somente de vendas finalizadas.")};
    opcoes.cabecalho = {QStringLiteral("Taxa"), QStringLiteral("Total")};
    opcoes.legendaQuantidade = QStringLiteral("Qtd.");
    opcoes.chaveQuantidade = QStringLiteral("QtdTaxas");
    opcoes.legendaTotal = QStringLiteral("Valor total");
    opcoes.chaveTotal = QStringLiteral("ValorTotalTaxas");
    // This call also sets periodo_ and taxaServico_, so it has to come before montar(), whose
    // callback uses periodo_.
    opcoes.filtros = filtros();
    opcoes.aplicarFiltros = [this] { filtrar(); };
    montar(std::move(opcoes), [this] { periodo_->setHoje(); });
    atualizar();
}

QList<QWidget*> TaxasPorAtendimentoPage::filtros() {
    periodo_ = new FiltroPeriodoController(this);
    taxaServico_ = new TaxaServicoBuscaWidgetController({}, this);
    return {new FiltroPeriodoWidget(periodo_), new TaxaServicoBuscaWidget(taxaServico_)};
}

void TaxasPorAtendimentoPage::atualizar() {
    const TaxasPorAtendimentoController& c = *controller_;
    // The lambda below keeps its own copy of this list, so a row index stays valid for the count
    // passed with it even after the controller loads another result.
    const QList<TaxasPorAtendimentoDto> taxas = c.linhas();
    // The screen dates a fee by its table or tab service, the documents by the fee's own row.
    std::function<LinhaRelatorio(int)> linhaDe = [taxas](int i) {
        const TaxasPorAtendimentoDto& l = taxas.at(i);
        // A service without base fields gives an invalid date, which the row shows as empty text.
        const QDateTime atendido = l.vendaAtendimento.base ? l.vendaAtendimento.base->dataHoraCriado : QDateTime();
        return LinhaRelatorio{
            {{l.vendaTaxaServico.nome, DoubleExtension::money(l.vendaTaxaServico.valorTotal)}, true},
            {{atendido.isValid() ? DateTimeExtension::formatted(atendido) : QString(), l.vendaTaxaServico.valorDisplay()}},
            {{QStringLiteral("Venda Nº: ") + l.numeroVenda + QStringLiteral(" (") + l.identificadorAtendimento() + QLatin1Char(')')}}};
    };
    mostrar({.quantidade = int(taxas.size()),
             .linha = std::move(linhaDe),
             .filtrado = c.filtrado(),
             .loading = c.loading(),
             .total = c.valorTotal()});
}

QCoro::Task<> TaxasPorAtendimentoPage::filtrar() {
    // The coroutine's own copy keeps the controller alive across the co_await even if the page is
    // destroyed meanwhile.
    auto c = controller_;
    TaxasPorAtendimentoController::Filtros f;
    // A bound left empty becomes an invalid QDateTime, the value for which the repository's filter
    // adds no condition.
    f.dataHoraInicial = periodo_->dataHoraInicial().value_or(QDateTime());
    f.dataHoraFinal = periodo_->fimDaConsulta().value_or(QDateTime());
    f.taxaServico = taxaServico_->taxaServico();
    co_await ErrorDialog::showingFailure(this, c->filtrar(std::move(f)));
}
