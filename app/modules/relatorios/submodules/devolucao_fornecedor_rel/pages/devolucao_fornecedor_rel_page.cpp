/*
 * Shows the supplier returns in the shared list frame. The constructor creates the period and
 * supplier fields, gives the frame its texts and callbacks, and draws the controller's current
 * state. filtrar() reads the fields into a filter and awaits the controller, with failures going
 * to the error dialog. atualizar() reads back the controller's rows, flags and total and hands
 * them to the frame along with a callback that formats one row by index.
 */
#include "app/modules/relatorios/submodules/devolucao_fornecedor_rel/pages/devolucao_fornecedor_rel_page.h"

#include "app/modules/fornecedor/components/fornecedor_busca/fornecedor_busca_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_widget.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

// Passing the pointer to the base and then moving it is sound in this order only because bases are
// initialised before members.
DevolucaoFornecedorRelPage::DevolucaoFornecedorRelPage(std::shared_ptr<DevolucaoFornecedorRelController> controller, QWidget* parent)
    : PaginaRelatorioLinhas(QStringLiteral("DevolucaoFornecedorRelPage"), controller, parent), controller_(std::move(controller)) {
    ListagemFiltradaWidget::Opcoes opcoes;
    opcoes.titulo = QStringLiteral("Devolução para fornecedor");
    opcoes.chaveLista = QStringLiteral("Lista DevolucoesFornecedor");
    opcoes.cabecalho = {QStringLiteral("Devoluções"), QStringLiteral("Total")};
    opcoes.legendaQuantidade = QStringLiteral("Qtd. de devoluções");
    opcoes.chaveQuantidade = QStringLiteral("QtdDevolucoes");
    opcoes.legendaTotal = QStringLiteral("Valor total");
    opcoes.chaveTotal = QStringLiteral("ValorTotalDevolucoes");
    // Creates periodo_, which the callback passed to montar() uses, so this line has to stay ahead
    // of that call.
    opcoes.filtros = filtros();
    opcoes.aplicarFiltros = [this] { filtrar(); };
    montar(std::move(opcoes), [this] { periodo_->set3M(); });
    atualizar();
}

QList<QWidget*> DevolucaoFornecedorRelPage::filtros() {
    // The filter controllers get the page as their Qt parent and are deleted with it; the members
    // are plain pointers that own nothing.
    periodo_ = new FiltroPeriodoController(this);
    fornecedor_ = new FornecedorBuscaWidgetController({}, this);
    return {new FiltroPeriodoWidget(periodo_), new FornecedorBuscaWidget(fornecedor_)};
}

void DevolucaoFornecedorRelPage::atualizar() {
    const DevolucaoFornecedorRelController& c = *controller_;
    // Captured by value below, so the indexes the frame asks for keep matching these rows after
    // the controller lists others.
    const QList<DevolucaoFornecedorSimpleDto> devolucoes = c.linhas();
    std::function<LinhaRelatorio(int)> linhaDe = [devolucoes](int i) {
        const DevolucaoFornecedorSimpleDto& d = devolucoes.at(i);
        // A row without base fields has no creation time; the null date then gives an empty text
        // instead of a formatted one.
        const QDateTime criada = d.base ? d.base->dataHoraCriado : QDateTime();
        LinhaRelatorio linha{{{d.nomeFornecedor, DoubleExtension::money(d.valorTotal)}, true},
                             {{criada.isValid() ? DateTimeExtension::formatted(criada) : QString()}},
                             {{d.notaFiscalDisplay()}}};
        // The return's own invoice line is shown even without an invoice, as "Sem NF-e", but the
        // reimbursement text is empty without one and would leave a blank line.
        if (!d.idNotaFiscalRessarcimento.isEmpty()) linha << LinhaRelatorioTexto{{d.notaFiscalRessarcimentoDisplay()}};
        linha << LinhaRelatorioTexto{{d.quantidadeItensDisplay()}};
        return linha;
    };
    mostrar({.quantidade = int(devolucoes.size()),
             .linha = std::move(linhaDe),
             .filtrado = c.filtrado(),
             .loading = c.loading(),
             .total = c.valorTotalDevolucoes()});
}

QCoro::Task<> DevolucaoFornecedorRelPage::filtrar() {
    // Held in the coroutine's frame, this copy keeps the controller alive until the query ends,
    // even if the page is closed before.
    auto c = controller_;
    DevolucaoFornecedorRelController::Filtros f;
    // An unset end is passed on as a null date, which leaves that side of the period open.
    f.dataHoraInicial = periodo_->dataHoraInicial().value_or(QDateTime());
    f.dataHoraFinal = periodo_->fimDaConsulta().value_or(QDateTime());
    f.fornecedor = fornecedor_->fornecedor();
    co_await ErrorDialog::showingFailure(this, c->filtrar(std::move(f)));
}
