/*
 * Builds the report page by filling in the options of a shared list frame. The constructor creates
 * the filter fields, hands the frame its callbacks and draws the controller's current state.
 * filtrar() copies the filters out of the fields and awaits the controller's query, while
 * atualizar() turns the controller's rows and flags into what the frame shows. Rows and totals
 * belong to the controller; the page only formats them.
 */
#include "app/modules/relatorios/submodules/deliveries_finalizados/pages/deliveries_finalizados_page.h"

#include "app/modules/cliente/components/cliente_busca/cliente_busca_widget.h"
#include "app/modules/entregador/components/entregador_busca/entregador_busca_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_widget.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

// The base takes the pointer as an lvalue before the member moves it, since bases are initialised
// before members.
DeliveriesFinalizadosPage::DeliveriesFinalizadosPage(std::shared_ptr<DeliveriesFinalizadosController> controller, QWidget* parent)
    : PaginaRelatorioLinhas(QStringLiteral("DeliveriesFinalizadosPage"), controller, parent), controller_(std::move(controller)) {
    ListagemFiltradaWidget::Opcoes opcoes;
    opcoes.titulo = QStringLiteral("Deliveries finalizados");
    opcoes.chaveLista = QStringLiteral("Lista DeliveriesFinalizados");
    opcoes.notas = {QStringLiteral("* O valor total considera os descontos, acréscimos, complementos e taxas.")};
    opcoes.cabecalho = {QStringLiteral("Deliveries"), QStringLiteral("Total")};
    opcoes.legendaQuantidade = QStringLiteral("Qtd. de entregas ");
    opcoes.chaveQuantidade = QStringLiteral("QtdTotalEntregas");
    opcoes.legendaTotal = QStringLiteral("Valor total");
    opcoes.chaveTotal = QStringLiteral("TotalEntregas");
    // filtros() sets periodo_, which the callback given to montar() dereferences, so it has to run
    // before montar().
    opcoes.filtros = filtros();
    opcoes.aplicarFiltros = [this] { filtrar(); };
    montar(std::move(opcoes), [this] { periodo_->setHoje(); });
    atualizar();
}

QList<QWidget*> DeliveriesFinalizadosPage::filtros() {
    periodo_ = new FiltroPeriodoController(this);
    cliente_ = new ClienteBuscaWidgetController({}, this);
    entregador_ = new EntregadorBuscaWidgetController({}, this);
    return {new FiltroPeriodoWidget(periodo_), new ClienteBuscaWidget(cliente_), new EntregadorBuscaWidget(entregador_)};
}

void DeliveriesFinalizadosPage::atualizar() {
    const DeliveriesFinalizadosController& c = *controller_;
    // The row callback captures this list by value, so a later query that replaces the
    // controller's rows cannot shift the indexes under it. The copy is cheap, as QList shares its
    // data.
    const QList<DeliveriesFinalizadosDto> entregas = c.linhas();
    std::function<LinhaRelatorio(int)> linhaDe = [entregas](int i) {
        const DeliveriesFinalizadosDto& d = entregas.at(i);
        const QString data = d.dataHoraFinalizada.isValid() ? DateTimeExtension::formatted(d.dataHoraFinalizada) : QString();
        // The fee depends on presence, not amount: a stored 0 still prints "Taxa", and an empty
        // optional leaves the date alone on the line.
        LinhaRelatorio linha{
            {{QStringLiteral("Nº: ") + d.codigoVendaDisplay() + QLatin1Char(' '), DoubleExtension::money(d.valorTotalLiquido)}, true},
            {d.deliveryTaxaValor ? QStringList{data, QStringLiteral("Taxa ") + DoubleExtension::money(*d.deliveryTaxaValor)}
                                 : QStringList{data}}};
        if (!d.nomeCliente.isEmpty()) linha << LinhaRelatorioTexto{{d.nomeCliente}};
        if (d.temEndereco()) linha << LinhaRelatorioTexto{{d.enderecoCompleto()}};
        // An order without a driver and a driver without a name both give an empty text here, and
        // either leaves the line out.
        if (!d.nomeEntregador().isEmpty()) linha << LinhaRelatorioTexto{{d.nomeEntregador()}};
        return linha;
    };
    mostrar({.quantidade = int(entregas.size()),
             .linha = std::move(linhaDe),
             .filtrado = c.filtrado(),
             .loading = c.loading(),
             .total = c.totalEntregas(),
             .exportarSemLinhas = true});
}

QCoro::Task<> DeliveriesFinalizadosPage::filtrar() {
    // This copy lives in the coroutine's frame and keeps the controller alive while the query is
    // awaited, even if the page is destroyed meanwhile.
    auto c = controller_;
    DeliveriesFinalizadosController::Filtros f;
    // An end left open becomes a null QDateTime, whose isValid() is false.
    f.dataHoraInicial = periodo_->dataHoraInicial().value_or(QDateTime());
    f.dataHoraFinal = periodo_->fimDaConsulta().value_or(QDateTime());
    f.cliente = cliente_->cliente();
    f.entregador = entregador_->entregador();
    co_await ErrorDialog::showingFailure(this, c->filtrar(std::move(f)));
}
