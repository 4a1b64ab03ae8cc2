/*
 * Shows a one-field dialog that looks a voucher up by barcode and adds its item through the
 * controller. Enter in the field and the confirm button run the same search step. That step either
 * stores the voucher and closes the route, or turns the exception into the field's error and waits
 * for another code. The coroutine resumes when the route ends and returns what was stored.
 */
#include "app/modules/pdv/submodules/venda/submodules/devolucao/components/buscar_cupom_troca_codigo_barras_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "app/modules/pdv/submodules/venda/submodules/devolucao/controllers/pdv_devolucao_controller.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/plugins/beep_plugin.h"
#include "app/shared/plugins/plugin_manager.h"

QCoro::Task<std::optional<CupomTrocaDto>> BuscarCupomTrocaCodigoBarrasDialog::show(QWidget* context,
                                                                                     PdvDevolucaoController* controller) {
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("BuscarCupomTrocaCodigoBarrasDialog"));
    QPointer<DialogRoute> self(route);
    // The search step writes the refusal here and the validator only reads it back, so each change
    // must be followed by validate() to become visible. It is shared because both lambdas outlive
    // this setup code.
    auto erro = std::make_shared<QString>();
    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(0, 0, 0, 0);
    TextFormFieldOptions opcoes;
    opcoes.label = QStringLiteral("Código de barras");
    opcoes.key = QStringLiteral("Codigo barras cupom");
    opcoes.validator = [erro](const QString&) { return *erro; };
    auto* campo = new TextFormFieldWidget(opcoes);
    coluna->addWidget(campo);
    auto* nota = new QLabel(QStringLiteral("Informe o código de barras do cupom de troca ou escaneie com o leitor."));
    nota->setWordWrap(true);
    nota->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
    coluna->addWidget(nota);

    auto cupom = std::make_shared<std::optional<CupomTrocaDto>>();
    QPointer<PdvDevolucaoController> dono(controller);
    auto buscar = [self, campo, erro, cupom, dono] {
        // Once the route has closed, a second Enter or click stops here and cannot add the item
        // twice. A destroyed controller also ends the step.
        if (!self || self->isClosed() || !dono) return;
        // Removes the previous refusal from under the field before the new code is tried.
        erro->clear();
        campo->validate();
        try {
            const CupomTrocaDto achado = dono->buscarCupomTroca(campo->text());
            // The voucher is stored only after both controller calls succeed. If either throws,
            // the result stays empty and the dialog stays open.
            dono->adicionarItemDevolvidoCupomTroca(achado);
            *cupom = achado;
        } catch (const std::exception& e) {
            *erro = ErrorDialog::displayMessage(ErrorDialog::textOf(e));
            campo->validate();
            campo->lineEdit()->setFocus();
            campo->lineEdit()->selectAll();
            PluginManager::getInstance().beep.beepError();
            return;
        }
        self->closeRoute(true);
    };
    QObject::connect(campo->lineEdit(), &QLineEdit::returnPressed, campo, buscar);

    DefaultDialogOptions dialogo;
    dialogo.key = QStringLiteral("CardBuscarCupomTroca");
    dialogo.title = QStringLiteral("Buscar cupom de troca");
    dialogo.textCancelButton = QStringLiteral("CANCELAR");
    dialogo.width = 420;
    dialogo.actions = QList<DialogAction>{DialogAction::textButton(QStringLiteral("CONFIRMAR"), QStringLiteral("btn confirmar"), buscar)};
    route->setCard(new DefaultDialog(conteudo, dialogo));
    campo->lineEdit()->setFocus();
    const RouteAnswer resposta = co_await DialogRoute::launch(route);
    // Closing without confirming gives no answer, which becomes an empty result.
    if (!resposta.has_value()) co_return std::nullopt;
    co_return *cupom;
}
