#include "app/modules/estoque/submodules/nota_fiscal_compra/components/xml_importado_dialog.h"

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/success_dialog.h"
#include "app/shared/components/navigation/navigator.h"

namespace XmlImportadoDialog {

QCoro::Task<bool> show(QWidget* context) {
    QWidget* content = SuccessDialog::content(QStringLiteral("XML importado com sucesso!"));

    DefaultDialogOptions options;
    options.showCancelButton = false;
    options.key = QStringLiteral("XmlImportadoDialog");
    options.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("FAZER ENTRADA"), QStringLiteral("BtnFazerEntrada"),
                                 [] { Navigator::instance().popRoute(true); }),
        DialogAction::textButton(QStringLiteral("OK"), QStringLiteral("BtnOkXmlImportado"),
                                 [] { Navigator::instance().popRoute(false); })};
    auto* dialog = new DefaultDialog(content, options);
    dialog->setObjectName(QStringLiteral("XmlImportadoDialog"));
    const RouteResult fechado = DialogRoute::showCard(context, dialog);
    const RouteAnswer resposta = co_await fechado;
    co_return resposta && resposta->toBool();
}

}  // namespace XmlImportadoDialog
