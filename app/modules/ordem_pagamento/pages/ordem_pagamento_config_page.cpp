/*
 * Shows the controller's linked POS terminals and passes the operator's actions back to it.
 * PaginaPosVinculados builds the layout and runs the link and remove dialogs, while the callbacks
 * given to it do the work through the controller. The controller's changed signal brings each new
 * state back through atualizar, so the page keeps no list of its own.
 */
#include "app/modules/ordem_pagamento/pages/ordem_pagamento_config_page.h"

#include <QStackedLayout>

#include "app/modules/aplicativo_vinculado/components/dispositivos_vinculados_widget.h"
#include "app/modules/ordem_pagamento/controllers/ordem_pagamento_config_controller.h"
#include "app/modules/pagamento_integrado/components/pagina_pos_vinculados.h"

OrdemPagamentoConfigPage::OrdemPagamentoConfigPage(std::shared_ptr<OrdemPagamentoConfigController> controller,
                                                   QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("OrdemPagamentoConfigPage"));
    const PaginaPosVinculados::Partes partes = PaginaPosVinculados::montar(
        this, {.titulo = QStringLiteral("Ordem de Pagamento"),
               .tituloLista = QStringLiteral("POS's vinculados:"),
               .emCartoes = true,
               .vincular = [this] {
                   PaginaPosVinculados::vincularComCodigo(this, QStringLiteral("Ordem de Pagamento"), [this](QString codigo) {
                       return controller_->vincularPOS(this, std::move(codigo));
                   });
               }});
    corpo_ = partes.corpo;
    lista_ = partes.lista;
    // Connected before the load is arranged below, so the changes it makes reach atualizar.
    connect(controller_.get(), &OrdemPagamentoConfigController::changed, this, &OrdemPagamentoConfigPage::atualizar);
    connect(lista_, &DispositivosVinculadosWidget::removerClicked, this, &OrdemPagamentoConfigPage::remover);
    // The signal tells only of later changes, so the state at opening is drawn here.
    atualizar();
    PaginaPosVinculados::carregarAoMostrar(this, [this] { controller_->load(); });
}

void OrdemPagamentoConfigPage::atualizar() {
    corpo_->setCurrentIndex(controller_->isLoading() ? 0 : 1);
    QStringList nomes;
    // Names go in the controller's order: remover uses a row's position as the index into
    // possVinculados.
    for (const std::shared_ptr<OrdemPagamentoConfigPosStore>& pos : controller_->possVinculados()) nomes << pos->nome();
    lista_->mostrar(nomes);
}

void OrdemPagamentoConfigPage::remover(int indice) {
    if (indice < 0 || indice >= controller_->possVinculados().size()) return;
    // Held by its own shared_ptr, copied into the callback, so a reload that replaces the list
    // while the confirmation is open neither frees this POS nor swaps in another.
    const std::shared_ptr<OrdemPagamentoConfigPosStore> pos = controller_->possVinculados().at(indice);
    PaginaPosVinculados::removerComConfirmacao(this, pos->nome(), [this, pos] { return controller_->desvincularPOS(this, pos); });
}
