/*
 * Puts the fiscal-document questions to the operator over the main window and hands the answers
 * back to the awaiting caller. Most methods pass a dialog's result through unchanged, so an empty
 * optional or false reaches the caller as the dialog gave it. Editing the recipient uses the two
 * registries held by the object, and issuing the document runs a caller-supplied step inside a
 * progress dialog.
 */
#include "app/modules/integracoes/delivery/components/delivery_nota_fiscal_dialogos.h"

#include "app/modules/pdv/components/cliente_delivery/pdv_cliente_delivery_widget.h"
#include "app/modules/pdv/components/confirmacao_fiscal/dados_incompletos_nfe_dialog.h"
#include "app/modules/pdv/components/confirmacao_fiscal/dialog_confirmar_homologacao.h"
#include "app/modules/pdv/components/confirmacao_fiscal/dialog_confirmar_producao.h"
#include "app/modules/pdv/components/confirmacao_fiscal/informar_cpf_cnpj_cliente_nota_dialog.h"
#include "app/shared/components/dialogs/dialog_action.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/stepper_loading/stepper_loading_dialog.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"

namespace delivery_nota_fiscal_dialogos {
namespace {
// Asked anew for every dialog, so no window pointer is kept between calls.
QWidget* janela() { return Navigator::instance().mainWindow(); }
}  // namespace
}  // namespace delivery_nota_fiscal_dialogos

QCoro::Task<std::optional<DocumentoClienteResponse>> DeliveryNotaFiscalDialogos::informarCpfCnpj() {
    QCoro::Task<std::optional<DocumentoClienteResponse>> dialogo = InformarCpfCnpjClienteNotaDialog::show(delivery_nota_fiscal_dialogos::janela());
    co_return co_await std::move(dialogo);
}

QCoro::Task<bool> DeliveryNotaFiscalDialogos::confirmarHomologacao(EnumModelo modelo) {
    QCoro::Task<bool> dialogo = DialogConfirmarHomologacao::show(delivery_nota_fiscal_dialogos::janela(), modelo);
    co_return co_await std::move(dialogo);
}

QCoro::Task<bool> DeliveryNotaFiscalDialogos::confirmarProducao(EnumModelo modelo) {
    QCoro::Task<bool> dialogo = DialogConfirmarProducao::show(delivery_nota_fiscal_dialogos::janela(), modelo);
    co_return co_await std::move(dialogo);
}

QCoro::Task<bool> DeliveryNotaFiscalDialogos::dadosIncompletos() {
    QCoro::Task<bool> dialogo = DadosIncompletosNFeDialog::show(delivery_nota_fiscal_dialogos::janela());
    co_return co_await std::move(dialogo);
}

QCoro::Task<std::optional<VendaClienteDto>> DeliveryNotaFiscalDialogos::editarCliente(VendaClienteDto cliente) {
    QCoro::Task<std::optional<VendaClienteDto>> painel = PdvClienteDeliveryWidget::editarParaNotaFiscal(cidades_, clientes_, std::move(cliente));
    co_return co_await std::move(painel);
}

QCoro::Task<> DeliveryNotaFiscalDialogos::emitir(std::shared_ptr<StepNotaFiscal> passo) {
    QWidget* contexto = delivery_nota_fiscal_dialogos::janela();
    // The action is a builder that the dialog calls with the parent for the button. It has no
    // handle on the dialog, which `show` is still to create, so the click finds the route to close
    // through the button itself.
    QList<DialogAction> acoes{DialogAction([](QWidget* parent) {
        auto* botao = new DialogTextButton(QStringLiteral("VOLTAR"), DialogTextButton::Tone::Primary, parent);
        botao->setObjectName(QStringLiteral("btn voltar nota fiscal"));
        // With the button as context object, the connection ends when the button is destroyed, and
        // the captured pointer is not used after that.
        QObject::connect(botao, &QPushButton::clicked, botao, [botao] { DialogRoute::closeRouteOf(botao); });
        return botao;
    })};
    // A list of one step. Nothing about its outcome is returned, so a caller that needs it has to
    // keep its own shared pointer to the step.
    QList<std::shared_ptr<StepStore>> passos{std::move(passo)};
    QCoro::Task<> dialogo = StepperLoadingDialog::show(contexto, std::move(passos), std::move(acoes), false);
    co_await std::move(dialogo);
}
