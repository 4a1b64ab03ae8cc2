/*
 * Builds the sales report screen and keeps it in step with its controller. The filter controllers
 * hold what the user picked; a filtering gathers them into one `Filtros` and hands it to the
 * report controller, whose `changed` signal brings the results back through `atualizar`. The first
 * showing starts the page once, from the event loop, and may filter at once for a dashboard
 * shortcut. Filtering and exporting are coroutines, so the page stays responsive while they wait.
 */
#include "app/modules/relatorios/submodules/vendas/pages/vendas_rel_page.h"

#include <QListView>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>

#include "app/app_controller.h"
#include "app/modules/administrativo/dispositivo_cliente/components/dispositivo_busca/dispositivo_busca_widget.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/administrativo/operadores/components/operador_busca/operador_busca_widget.h"
#include "app/modules/cliente/components/cliente_busca/cliente_busca_widget.h"
#include "app/modules/pdv/components/listagem_filtrada/listagem_filtrada_widget.h"
#include "app/modules/relatorios/components/exportar_button_widget.h"
#include "app/modules/relatorios/components/pagina_relatorio.h"
#include "app/modules/relatorios/submodules/vendas/components/venda_rel_delegate.h"
#include "app/modules/relatorios/submodules/vendas/components/vendas_rel_model.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/filtros/filtro_opcoes_chip/filtro_opcoes_chip_widget.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_widget.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/theme/app_theme.h"

VendasRelPage::VendasRelPage(std::shared_ptr<VendasRelController> controller, AppController* app,
                             std::shared_ptr<DispositivoClienteService> dispositivos, std::optional<int> filtroPeriodo,
                             QWidget* parent)
    : QWidget(parent),
      controller_(std::move(controller)),
      app_(app),
      dispositivos_(std::move(dispositivos)),
      filtroPeriodo_(filtroPeriodo) {
    PaginaRelatorio::pintarFundo(this, QStringLiteral("VendasRelPage"));
    // The export button and the empty state are made before the options because the listing
    // receives both through them.
    exportar_ = new ExportarButtonWidget([this] { exportar(true); }, [this] { exportar(false); });
    vazio_ = PaginaRelatorio::novoVazio();
    ListagemFiltradaWidget::Opcoes opcoes;
    opcoes.titulo = QStringLiteral("Vendas");
    opcoes.vazio = vazio_;
    opcoes.chaveLista = QStringLiteral("Lista Vendas");
    opcoes.cabecalho = {QStringLiteral("Venda"), QStringLiteral("Total")};
    opcoes.legendaQuantidade = QStringLiteral("Qtd. de vendas");
    opcoes.chaveQuantidade = QStringLiteral("QtdVendas");
    opcoes.legendaTotal = QStringLiteral("Valor total");
    opcoes.chaveTotal = QStringLiteral("ValorTotalVendas");
    opcoes.exportacao = {exportar_};
    // Also creates the filter controllers that `filtrosNaTela` reads, so it has to run before any
    // filtering.
    opcoes.filtros = filtros();
    opcoes.aplicarFiltros = [this] { filtrar(); };
    listagem_ = new ListagemFiltradaWidget(std::move(opcoes));
    model_ = new VendasRelModel(listagem_->lista());
    listagem_->lista()->setModel(model_);
    listagem_->lista()->setItemDelegate(new VendaRelDelegate(listagem_->lista()));
    PaginaRelatorio::preencher(this, listagem_);
    // With the page as receiver, Qt drops the connection when the page is destroyed, even if the
    // shared controller lives on.
    connect(controller_.get(), &VendasRelController::changed, this, &VendasRelPage::atualizar);
    // Draws the state the controller already has; it uses the model, the empty state, the button
    // and the listing, so it comes after all of them.
    atualizar();
}

QList<QWidget*> VendasRelPage::filtros() {
    periodo_ = new FiltroPeriodoController(this);
    clienteBusca_ = new ClienteBuscaWidgetController({}, this);
    operadorBusca_ = new OperadorBuscaWidgetController({}, this);
    // Both callbacks may run later. The QPointer turns null if the application controller is
    // destroyed, which reads as "not centralized"; without a service the device list is empty.
    dispositivoBusca_ = new DispositivoBuscaWidgetController(
        [app = QPointer<AppController>(app_)] { return app && app->baseCentralizada().ativada(); },
        [dispositivos = dispositivos_] { return dispositivos ? dispositivos->getAll() : QList<DispositivoClienteDto>(); },
        {}, this);
    const auto tipo = [](EnumTipoVendaFiltro t) {
        return FiltroOpcoesItem{EnumTipoVendaFiltroHelper::descricao(t), EnumTipoVendaFiltroHelper::value(t)};
    };
    // "Qualquer" is shown last although its value is 3 and that of "Autoatendimento" is 4, so each
    // item carries its value along with its text.
    tipoVenda_ = new FiltroOpcoesChipController(
        {tipo(EnumTipoVendaFiltro::caixa), tipo(EnumTipoVendaFiltro::delivery), tipo(EnumTipoVendaFiltro::atendimento),
         tipo(EnumTipoVendaFiltro::autoatendimento), tipo(EnumTipoVendaFiltro::qualquer)},
        EnumTipoVendaFiltroHelper::value(EnumTipoVendaFiltro::qualquer), this);
    const auto situacao = [](EnumVendaSituacao s) {
        return FiltroOpcoesItem{EnumVendaSituacaoHelper::descricao(s), EnumVendaSituacaoHelper::value(s)};
    };
    // Starts on "Ativa", unlike the kind of sale, which starts on "Qualquer": cancelled sales are
    // listed only when the user asks for them.
    situacao_ = new FiltroOpcoesChipController(
        {situacao(EnumVendaSituacao::ativa), situacao(EnumVendaSituacao::cancelada),
         situacao(EnumVendaSituacao::desvinculada), situacao(EnumVendaSituacao::qualquer)},
        EnumVendaSituacaoHelper::value(EnumVendaSituacao::ativa), this);
    // The order here is the order of the filters in the panel.
    return {new FiltroPeriodoWidget(periodo_),
            new ClienteBuscaWidget(clienteBusca_),
            new OperadorBuscaWidget(operadorBusca_, QStringLiteral("Usuário")),
            new DispositivoBuscaWidget(dispositivoBusca_),
            new FiltroOpcoesChipWidget(tipoVenda_, QStringLiteral("Tipo de venda")),
            new FiltroOpcoesChipWidget(situacao_, QStringLiteral("Situação"))};
}

VendasRelController::Filtros VendasRelPage::filtrosNaTela() const {
    VendasRelController::Filtros f;
    // A period without a bound becomes an invalid QDateTime, since `Filtros` holds plain dates and
    // not optionals.
    f.dataHoraInicial = periodo_->dataHoraInicial().value_or(QDateTime());
    f.dataHoraFinal = periodo_->fimDaConsulta().value_or(QDateTime());
    f.cliente = clienteBusca_->cliente();
    f.operador = operadorBusca_->operador();
    f.dispositivo = dispositivoBusca_->dispositivo();
    // "Qualquer" arrives as its own value and not as none, which is how the PDF can still name it;
    // none means that no known item is selected.
    f.tipoVendaFiltro = EnumTipoVendaFiltroHelper::getByValue(tipoVenda_->itemSelecionado());
    f.situacao = EnumVendaSituacaoHelper::getByValue(situacao_->itemSelecionado());
    return f;
}

void VendasRelPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt sends a show event each time the page reappears, and only the first may start it; a later
    // one would apply the preset again.
    if (iniciado_) return;
    iniciado_ = true;
    // Waits for the next turn of the event loop, after the show event is handled; the timer is
    // dropped if the page is destroyed first.
    QTimer::singleShot(0, this, [this] { iniciar(); });
}

QCoro::Task<> VendasRelPage::iniciar() {
    // The dashboard's shortcut asks for its period at once, without customer, operator or device.
    std::function<QCoro::Task<>()> filtrar = [this, c = controller_]() -> QCoro::Task<> {
        // The screen is read when the function is called, not when it is built, so a period set in
        // between counts.
        VendasRelController::Filtros f = filtrosNaTela();
        // Kind of sale and situation are kept as the chips have them, "Qualquer" and "Ativa" at
        // the start.
        f.cliente.reset();
        f.operador.reset();
        f.dispositivo.reset();
        return c->filtrar(std::move(f));
    };
    return PaginaRelatorio::iniciar(this, periodo_, filtroPeriodo_, app_, listagem_, std::move(filtrar));
}

void VendasRelPage::atualizar() {
    const VendasRelController& c = *controller_;
    model_->setVendas(c.vendas());
    // Page 0 is for a report not filtered yet, page 1 for a filtering that found nothing.
    vazio_->setCurrentIndex(c.filtrado() ? 1 : 0);
    // Reading sales and generating a report share one waiting state; the report's text wins when
    // both are under way.
    listagem_->mostrar(c.loading() || c.loadingReport(),
                       c.loadingReport() ? QStringLiteral("Gerando relatório") : QStringLiteral("Carregando"),
                       c.vendas().isEmpty());
    listagem_->setTotal(c.valorTotalVendas(), false, false);
    listagem_->setQuantidade(c.qtdVendas());
    // Without rows there is nothing to export, so the button is hidden.
    exportar_->setVisible(!c.vendas().isEmpty());
}

QCoro::Task<> VendasRelPage::filtrar() {
    // The copy lives in the coroutine's frame and keeps the controller alive until the filtering
    // ends, even if the page is closed meanwhile.
    auto c = controller_;
    co_await ErrorDialog::showingFailure(this, c->filtrar(filtrosNaTela()));
}

QCoro::Task<> VendasRelPage::exportar(bool pdf) {
    return PaginaRelatorio::exportar(this, controller_, pdf, exportar_);
}
