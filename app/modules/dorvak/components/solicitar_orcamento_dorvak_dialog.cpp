#include "app/modules/dorvak/components/solicitar_orcamento_dorvak_dialog.h"

#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>

#include "app/modules/dorvak/components/dorvak_dialog_frame.h"
#include "app/modules/dorvak/controllers/solicitar_orcamento_dorvak_controller.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/utils/open_url_utils.h"

QCoro::Task<> SolicitarOrcamentoDorvakDialog::show(QWidget* context, std::shared_ptr<DorvakService> dorvak) {
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("SolicitarOrcamentoDorvakDialog"));
    auto* controller = new SolicitarOrcamentoDorvakController(std::move(dorvak), route);
    QPointer<DialogRoute> rota(route);

    using DorvakDialogFrame::texto;
    auto* conteudo = new QWidget;
    QVBoxLayout* coluna = DorvakDialogFrame::coluna(conteudo);
    coluna->addWidget(texto(QStringLiteral("Prepare sua empresa para a <b>Reforma Tributária!</b>"), 18));
    coluna->addWidget(texto(QStringLiteral("Tenha diagnóstico e saneamento contínuo da base de produtos de forma integrada ao sistema "
                                           "e com apoio e consultaria de uma equipe especializada.")));
    ButtonWidgetOptions opcoesBotao;
    opcoesBotao.key = QStringLiteral("Btn quero saber mais Fenmar");
    auto* saberMais = new ButtonWidget(
        [rota, controller] {
            try {
                // An address that could not be prepared tells why.
                if (controller->falha()) std::rethrow_exception(controller->falha());
                OpenUrlUtils::open(QUrl(controller->externalUrl(), QUrl::StrictMode));
            } catch (...) {
                if (rota) ErrorDialog::show(rota, std::current_exception());
            }
        },
        QStringLiteral("Quero saber mais"), opcoesBotao);
    saberMais->setEnabled(false);
    coluna->addWidget(saberMais);
    QObject::connect(controller, &SolicitarOrcamentoDorvakController::changed, saberMais,
                     [controller, saberMais] { saberMais->setEnabled(!controller->loading()); });

    route->setCard(new DefaultDialog(conteudo, DorvakDialogFrame::opcoes(context, QStringLiteral("SolicitarOrcamentoDorvakDialogCard"))));
    RouteResult resultado = DialogRoute::launch(route);
    controller->load();
    co_await resultado;
}
