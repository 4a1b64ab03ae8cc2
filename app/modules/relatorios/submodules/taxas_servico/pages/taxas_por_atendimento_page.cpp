#include "app/modules/relatorios/submodules/taxas_servico/pages/taxas_por_atendimento_page.h"

#include <QListView>
#include <QStackedWidget>
#include <QTimer>

#include "app/modules/administrativo/config_taxa_servico/components/taxa_servico_busca/taxa_servico_busca_widget.h"
#include "app/modules/pdv/components/listagem_filtrada/listagem_filtrada_widget.h"
#include "app/modules/relatorios/components/exportar_button_widget.h"
#include "app/modules/relatorios/components/linha_relatorio_delegate.h"
#include "app/modules/relatorios/components/linhas_relatorio_model.h"
#include "app/modules/relatorios/components/pagina_relatorio.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_widget.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

TaxasPorAtendimentoPage::TaxasPorAtendimentoPage(std::shared_ptr<TaxasPorAtendimentoController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    PaginaRelatorio::pintarFundo(this, QStringLiteral("TaxasPorAtendimentoPage"));
    exportar_ = new ExportarButtonWidget([this] { exportar(true); }, [this] { exportar(false); });
    vazio_ = PaginaRelatorio::novoVazio();
    ListagemFiltradaWidget::Opcoes opcoes;
    opcoes.titulo = QStringLiteral("Taxas de serviço");
    opcoes.vazio = vazio_;
    opcoes.chaveLista = QStringLiteral("Lista TaxasPorAtendimento");
    opcoes.notas = {QStringLiteral("* Somente de vendas finalizadas.")};
    opcoes.cabecalho = {QStringLiteral("Taxa"), QStringLiteral("Total")};
    opcoes.legendaQuantidade = QStringLiteral("Qtd.");
    opcoes.chaveQuantidade = QStringLiteral("QtdTaxas");
    opcoes.legendaTotal = QStringLiteral("Valor total");
    opcoes.chaveTotal = QStringLiteral("ValorTotalTaxas");
    opcoes.exportacao = {exportar_};
    opcoes.filtros = filtros();
    opcoes.aplicarFiltros = [this] { filtrar(); };
    listagem_ = new ListagemFiltradaWidget(std::move(opcoes));
    model_ = new LinhasRelatorioModel(listagem_->lista());
    listagem_->lista()->setModel(model_);
    listagem_->lista()->setItemDelegate(new LinhaRelatorioDelegate({}, listagem_->lista()));
    PaginaRelatorio::preencher(this, listagem_);
    connect(controller_.get(), &TaxasPorAtendimentoController::changed, this, &TaxasPorAtendimentoPage::atualizar);
    atualizar();
}

QList<QWidget*> TaxasPorAtendimentoPage::filtros() {
    periodo_ = new FiltroPeriodoController(this);
    taxaServico_ = new TaxaServicoBuscaWidgetController({}, this);
    return {new FiltroPeriodoWidget(periodo_), new TaxaServicoBuscaWidget(taxaServico_)};
}

void TaxasPorAtendimentoPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (iniciado_) return;
    iniciado_ = true;
    QTimer::singleShot(0, this, [this] {
        periodo_->setHoje();
        listagem_->abrirFiltros();
    });
}

void TaxasPorAtendimentoPage::atualizar() {
    const TaxasPorAtendimentoController& c = *controller_;
    const QList<TaxasPorAtendimentoDto> taxas = c.linhas();
    // The screen dates a fee by its table or tab service, the documents by the fee's own row.
    model_->setLinhas(int(taxas.size()), [taxas](int i) {
        const TaxasPorAtendimentoDto& l = taxas.at(i);
        const QDateTime atendido = l.vendaAtendimento.base ? l.vendaAtendimento.base->dataHoraCriado : QDateTime();
        return LinhaRelatorio{
            {{l.vendaTaxaServico.nome, DoubleExtension::money(l.vendaTaxaServico.valorTotal)}, true},
            {{atendido.isValid() ? DateTimeExtension::formatted(atendido) : QString(), l.vendaTaxaServico.valorDisplay()}},
            {{QStringLiteral("Venda Nº: ") + l.numeroVenda + QStringLiteral(" (") + l.identificadorAtendimento() + QLatin1Char(')')}}};
    });
    vazio_->setCurrentIndex(c.filtrado() ? 1 : 0);
    listagem_->mostrar(c.loading() || c.loadingReport(),
                       c.loadingReport() ? QStringLiteral("Gerando relatório") : QStringLiteral("Carregando"), taxas.isEmpty());
    listagem_->setTotal(c.valorTotal(), false, false);
    listagem_->setQuantidade(taxas.size());
    exportar_->setVisible(!taxas.isEmpty());
}

QCoro::Task<> TaxasPorAtendimentoPage::filtrar() {
    auto c = controller_;
    TaxasPorAtendimentoController::Filtros f;
    f.dataHoraInicial = periodo_->dataHoraInicial().value_or(QDateTime());
    f.dataHoraFinal = periodo_->fimDaConsulta().value_or(QDateTime());
    f.taxaServico = taxaServico_->taxaServico();
    co_await ErrorDialog::showingFailure(this, c->filtrar(std::move(f)));
}

QCoro::Task<> TaxasPorAtendimentoPage::exportar(bool pdf) {
    return PaginaRelatorio::exportar(this, controller_, pdf, exportar_);
}
