/*
 * Builds the delivery form and ties its boxes to the controller in a circle: a click edits the
 * controller's copy, the controller emits changed(), and refresh() sets the boxes from that copy.
 * The boxes hold no state of their own, so what shows is what a save would take. The scaffold
 * receives the same controller.
 */
#include "app/modules/administrativo/catalogo_online/pages/opcoes_entrega/opcoes_entrega_page.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/widgets/cartao_configuracao.h"

OpcoesEntregaPage::OpcoesEntregaPage(std::shared_ptr<OpcoesEntregaController> controller,
                                     const ConfiguracaoCatalogoStore& config, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("OpcoesEntregaPage"));
    // The copy must be loaded before refresh() runs at the end of this constructor, as that reads
    // it.
    controller_->carregar(config);
    OpcoesEntregaController* c = controller_.get();

    QList<QWidget*> linhas;
    for (const EnumOpcaoEntrega opcao :
         {EnumOpcaoEntrega::retirada, EnumOpcaoEntrega::entrega, EnumOpcaoEntrega::consumirNoLocal}) {
        QCheckBox* caixa = CartaoConfiguracao::opcao(EnumOpcaoEntregaHelper::label(opcao));
        // clicked() comes from the user's action and not from setChecked(), so the redraw in
        // refresh() cannot call back into the controller and mark the page changed.
        connect(caixa, &QCheckBox::clicked, this, [c, opcao](bool marcado) { c->changeOpcaoEntrega(opcao, marcado); });
        // Keeps the option beside its box so that refresh() can ask the copy about each one. This
        // is the display order, which stays fixed whatever order the options are stored in.
        opcoes_ << std::pair{opcao, caixa};
        linhas << CartaoConfiguracao::comDescricao(caixa, EnumOpcaoEntregaHelper::descricao(opcao));
    }
    linhas << CartaoConfiguracao::divisor();
    taxas_ = CartaoConfiguracao::opcao(QStringLiteral("Taxas de entrega"));
    connect(taxas_, &QCheckBox::clicked, this, [c](bool marcado) { c->setMostrarTaxasDelivery(marcado); });
    linhas << CartaoConfiguracao::comDescricao(
        taxas_, QStringLiteral("As taxas serão exibidas como região de entrega no Catálogo Online."));

    ScaffoldFormOptions options;
    options.scaffoldKey = QStringLiteral("OpcoesEntregaScaffold");
    options.saveMessage = QStringLiteral("Salvando opções de entrega...");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ScaffoldForm(QStringLiteral("Opções de Entrega"), controller_,
                                       {CenterBox::cartao(QString(), linhas)}, options));
    connect(c, &OpcoesEntregaController::changed, this, &OpcoesEntregaPage::refresh);
    // The first fill is called by hand, since the signal was connected after the copy was loaded.
    refresh();
}

void OpcoesEntregaPage::refresh() {
    const ConfiguracaoCatalogoStore& config = controller_->config();
    for (const auto& [opcao, caixa] : opcoes_) caixa->setChecked(config.opcoesEntrega().contains(opcao));
    taxas_->setChecked(config.mostrarTaxasDelivery());
    // Without delivery the fee box is disabled but still shows its stored value, so ticking
    // delivery again brings back the earlier choice.
    taxas_->setEnabled(controller_->taxasHabilitadas());
}
