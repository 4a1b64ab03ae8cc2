#include "app/modules/estoque/submodules/nota_fiscal_compra/components/xml_importado_dialog.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/dialog_texts.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"

namespace XmlImportadoDialog {

QCoro::Task<bool> show(QWidget* context) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(15);
    auto* icon = new QLabel(content);
    icon->setPixmap(AppIcons::checkCircle(65, AppTheme::success()));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    QLabel* text = DialogTexts::message(QStringLiteral("XML importado com sucesso!"), false, content);
    text->setAlignment(Qt::AlignHCenter);
    column->addWidget(text);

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
