#include "app/modules/relatorios/submodules/deliveries_finalizados/pages/deliveries_finalizados_page.h"

#include <QListView>
#include <QStackedWidget>
#include <QTimer>

#include "app/modules/cliente/components/cliente_busca/cliente_busca_widget.h"
#include "app/modules/entregador/components/entregador_busca/entregador_busca_widget.h"
#include "app/modules/pdv/components/listagem_filtrada/listagem_filtrada_widget.h"
#include "app/modules/relatorios/components/exportar_button_widget.h"
#include "app/modules/relatorios/components/linha_relatorio_delegate.h"
#include "app/modules/relatorios/components/linhas_relatorio_model.h"
#include "app/modules/relatorios/components/pagina_relatorio.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_widget.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

DeliveriesFinalizadosPage::DeliveriesFinalizadosPage(std::shared_ptr<DeliveriesFinalizadosController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    PaginaRelatorio::pintarFundo(this, QStringLiteral("DeliveriesFinalizadosPage"));
    exportar_ = new ExportarButtonWidget([this] { exportar(true); }, [this] { exportar(false); });
    vazio_ = PaginaRelatorio::novoVazio();
    ListagemFiltradaWidget::Opcoes opcoes;
    opcoes.titulo = QStringLiteral("Deliveries finalizados");
    opcoes.vazio = vazio_;
    opcoes.chaveLista = QStringLiteral("Lista DeliveriesFinalizados");
    opcoes.notas = {QStringLiteral("* O valor total considera os descontos, acréscimos, complementos e taxas.")};
    opcoes.cabecalho = {QStringLiteral("Deliveries"), QStringLiteral("Total")};
    opcoes.legendaQuantidade = QStringLiteral("Qtd. de entregas ");
    opcoes.chaveQuantidade = QStringLiteral("QtdTotalEntregas");
    opcoes.legendaTotal = QStringLiteral("Valor total");
    opcoes.chaveTotal = QStringLiteral("TotalEntregas");
    opcoes.exportacao = {exportar_};
    opcoes.filtros = filtros();
    opcoes.aplicarFiltros = [this] { filtrar(); };
    listagem_ = new ListagemFiltradaWidget(std::move(opcoes));
    model_ = new LinhasRelatorioModel(listagem_->lista());
    listagem_->lista()->setModel(model_);
    listagem_->lista()->setItemDelegate(new LinhaRelatorioDelegate({}, listagem_->lista()));
    PaginaRelatorio::preencher(this, listagem_);
    connect(controller_.get(), &DeliveriesFinalizadosController::changed, this, &DeliveriesFinalizadosPage::atualizar);
    atualizar();
}

QList<QWidget*> DeliveriesFinalizadosPage::filtros() {
    periodo_ = new FiltroPeriodoController(this);
    cliente_ = new ClienteBuscaWidgetController({}, this);
    entregador_ = new EntregadorBuscaWidgetController({}, this);
    return {new FiltroPeriodoWidget(periodo_), new ClienteBuscaWidget(cliente_), new EntregadorBuscaWidget(entregador_)};
}

void DeliveriesFinalizadosPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (iniciado_) return;
    iniciado_ = true;
    QTimer::singleShot(0, this, [this] {
        periodo_->setHoje();
        listagem_->abrirFiltros();
    });
}

void DeliveriesFinalizadosPage::atualizar() {
    const DeliveriesFinalizadosController& c = *controller_;
    const QList<DeliveriesFinalizadosDto> entregas = c.linhas();
    model_->setLinhas(int(entregas.size()), [entregas](int i) {
        const DeliveriesFinalizadosDto& d = entregas.at(i);
        const QString data = d.dataHoraFinalizada.isValid() ? DateTimeExtension::formatted(d.dataHoraFinalizada) : QString();
        LinhaRelatorio linha{
            {{QStringLiteral("Nº: ") + d.codigoVendaDisplay() + QLatin1Char(' '), DoubleExtension::money(d.valorTotalLiquido)}, true},
            {d.deliveryTaxaValor ? QStringList{data, QStringLiteral("Taxa ") + DoubleExtension::money(*d.deliveryTaxaValor)}
                                 : QStringList{data}}};
        if (!d.nomeCliente.isEmpty()) linha << LinhaRelatorioTexto{{d.nomeCliente}};
        if (d.temEndereco()) linha << LinhaRelatorioTexto{{d.enderecoCompleto()}};
        if (!d.nomeEntregador().isEmpty()) linha << LinhaRelatorioTexto{{d.nomeEntregador()}};
        return linha;
    });
    vazio_->setCurrentIndex(c.filtrado() ? 1 : 0);
    listagem_->mostrar(c.loading() || c.loadingReport(),
                       c.loadingReport() ? QStringLiteral("Gerando relatório") : QStringLiteral("Carregando"),
                       entregas.isEmpty());
    listagem_->setTotal(c.totalEntregas(), false, false);
    listagem_->setQuantidade(c.qtdTotalEntregas());
}

QCoro::Task<> DeliveriesFinalizadosPage::filtrar() {
    auto c = controller_;
    DeliveriesFinalizadosController::Filtros f;
    f.dataHoraInicial = periodo_->dataHoraInicial().value_or(QDateTime());
    f.dataHoraFinal = periodo_->fimDaConsulta().value_or(QDateTime());
    f.cliente = cliente_->cliente();
    f.entregador = entregador_->entregador();
    co_await ErrorDialog::showingFailure(this, c->filtrar(std::move(f)));
}

QCoro::Task<> DeliveriesFinalizadosPage::exportar(bool pdf) {
    return PaginaRelatorio::exportar(this, controller_, pdf, exportar_);
}
