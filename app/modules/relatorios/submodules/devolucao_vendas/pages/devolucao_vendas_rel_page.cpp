/*
 * Builds the sale-returns page and keeps it in step with its controller. The filter fields feed
 * `filtrar`, which starts the controller's read; the controller answers through `changed`, and
 * `atualizar` then redraws list, card, overlay and export button from its state. The page holds no
 * report data of its own apart from what it hands to the list model.
 */
#include "app/modules/relatorios/submodules/devolucao_vendas/pages/devolucao_vendas_rel_page.h"

#include <QListView>
#include <QStackedWidget>
#include <QTimer>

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

DevolucaoVendasRelPage::DevolucaoVendasRelPage(std::shared_ptr<DevolucaoVendasRelController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    PaginaRelatorio::pintarFundo(this, QStringLiteral("DevolucaoVendasRelPage"));
    exportar_ = new ExportarButtonWidget([this] { exportar(true); }, [this] { exportar(false); });
    vazio_ = PaginaRelatorio::novoVazio();
    ListagemFiltradaWidget::Opcoes opcoes;
    opcoes.titulo = QStringLiteral("Devoluções de Vendas");
    opcoes.vazio = vazio_;
    opcoes.chaveLista = QStringLiteral("Lista DevolucaoVendas");
    opcoes.cabecalho = {QStringLiteral("Devoluções"), QStringLiteral("Total")};
    opcoes.legendaQuantidade = QStringLiteral("Qtd. de devoluções");
    opcoes.chaveQuantidade = QStringLiteral("QtdDevolucoes");
    opcoes.legendaTotal = QStringLiteral("Valor total");
    opcoes.chaveTotal = QStringLiteral("ValorTotalDevolucoes");
    opcoes.exportacao = {exportar_};
    // This call also creates the filter controllers that `filtrar` and `showEvent` use later, so
    // it must come before either can run.
    opcoes.filtros = filtros();
    opcoes.aplicarFiltros = [this] { filtrar(); };
    listagem_ = new ListagemFiltradaWidget(std::move(opcoes));
    // The model and the delegate belong to the list view, so the listing must exist first.
    model_ = new VendasRelModel(listagem_->lista(), VendasRelModel::Valor::devolucoes);
    listagem_->lista()->setModel(model_);
    listagem_->lista()->setItemDelegate(new VendaRelDelegate(listagem_->lista()));
    PaginaRelatorio::preencher(this, listagem_);
    connect(controller_.get(), &DevolucaoVendasRelController::changed, this, &DevolucaoVendasRelPage::atualizar);
    // Draws the initial state at once, since the controller may already hold rows and `changed`
    // fires only on later changes.
    atualizar();
}

QList<QWidget*> DevolucaoVendasRelPage::filtros() {
    periodo_ = new FiltroPeriodoController(this);
    cliente_ = new ClienteBuscaWidgetController({}, this);
    const auto situacao = [](EnumVendaSituacao s) {
        return FiltroOpcoesItem{EnumVendaSituacaoHelper::descricao(s), EnumVendaSituacaoHelper::value(s)};
    };
    // The options carry the enum's stored value, which `filtrar` turns back into the enum.
    situacao_ = new FiltroOpcoesChipController(
        {situacao(EnumVendaSituacao::ativa), situacao(EnumVendaSituacao::cancelada), situacao(EnumVendaSituacao::qualquer)},
        EnumVendaSituacaoHelper::value(EnumVendaSituacao::ativa), this);
    return {new FiltroPeriodoWidget(periodo_), new ClienteBuscaWidget(cliente_),
            new FiltroOpcoesChipWidget(situacao_, QStringLiteral("Situação"))};
}

void DevolucaoVendasRelPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A widget is shown again after being hidden; without this guard the user's chosen period
    // would be reset to today each time.
    if (iniciado_) return;
    iniciado_ = true;
    // Deferred to the next event loop turn, after the show has been handled; with the page as
    // context, the call is dropped if the page is destroyed before then.
    QTimer::singleShot(0, this, [this] {
        periodo_->setHoje();
        listagem_->abrirFiltros();
    });
}

void DevolucaoVendasRelPage::atualizar() {
    const DevolucaoVendasRelController& c = *controller_;
    model_->setVendas(c.vendas());
    // Page 0 stands for "not filtered yet" and page 1 for "filtered, but nothing found".
    vazio_->setCurrentIndex(c.filtrado() ? 1 : 0);
    // One overlay serves both waits, and the report text wins if both are under way.
    listagem_->mostrar(c.loading() || c.loadingReport(),
                       c.loadingReport() ? QStringLiteral("Gerando relatório") : QStringLiteral("Carregando"),
                       c.vendas().isEmpty());
    listagem_->setTotal(c.valorTotalVendas(), false, false);
    listagem_->setQuantidade(c.qtdVendas());
    exportar_->setVisible(!c.vendas().isEmpty());
}

QCoro::Task<> DevolucaoVendasRelPage::filtrar() {
    // The coroutine's own reference keeps the controller alive during the read, even if the page
    // is closed meanwhile.
    auto c = controller_;
    DevolucaoVendasRelController::Filtros f;
    // An open bound of the period is passed on as a null QDateTime.
    f.dataHoraInicial = periodo_->dataHoraInicial().value_or(QDateTime());
    f.dataHoraFinal = periodo_->fimDaConsulta().value_or(QDateTime());
    f.cliente = cliente_->cliente();
    f.situacao = EnumVendaSituacaoHelper::getByValue(situacao_->itemSelecionado());
    co_await ErrorDialog::showingFailure(this, c->filtrar(std::move(f)));
}

QCoro::Task<> DevolucaoVendasRelPage::exportar(bool pdf) {
    return PaginaRelatorio::exportar(this, controller_, pdf, exportar_);
}
