#include "app/modules/dorvak/components/autorizar_dorvak_dialog.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "app/modules/administrativo/dados_empresa/exceptions/dados_empresa_incompleto_exception.h"
#include "app/modules/administrativo/nfe_config/exceptions/nfe_config_not_configured_exception.h"
#include "app/modules/dorvak/components/dorvak_dialog_frame.h"
#include "app/modules/dorvak/controllers/autorizar_dorvak_controller.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/dialogs/dialog_action.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/router/modular.h"
#include "app/shared/utils/open_url_utils.h"

namespace autorizar_dorvak_dialog {

// The failure's dialog, then the authorisation's end. Incomplete company data and missing
// NF-e settings offer "CONFIGURAR", which opens their screen once both dialogs have gone.
QCoro::Task<> mostrarFalha(QPointer<DialogRoute> rota, std::exception_ptr falha) {
    QString modulo, chave;
    if (DadosEmpresaIncompletoException::em(falha)) {
        modulo = QStringLiteral("/dados_empresa");
        chave = QStringLiteral("Btn configurar dados empresa");
    } else if (NFeConfigNotConfiguredException::em(falha)) {
        modulo = QStringLiteral("/nfe_config");
        chave = QStringLiteral("Btn configurar nfe");
    }
    auto configurar = std::make_shared<bool>(false);
    std::optional<DialogAction> acao;
    if (!modulo.isEmpty())
        acao = DialogAction::textButton(QStringLiteral("CONFIGURAR"), chave, [configurar] {
            *configurar = true;
            if (DialogRoute* aberto = Navigator::instance().topDialog()) aberto->closeRoute();
        });
    co_await ErrorDialog::show(rota, falha, QString(), acao);
    if (rota) rota->closeRoute();
    if (*configurar) Modular::instance().pushNamed(modulo);
}

}  // namespace autorizar_dorvak_dialog

QCoro::Task<std::optional<QString>> AutorizarDorvakDialog::show(QWidget* context, std::shared_ptr<DorvakService> dorvak) {
    using namespace autorizar_dorvak_dialog;
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("AutorizarDorvakDialog"));
    auto* controller = new AutorizarDorvakController(std::move(dorvak), route);
    QPointer<DialogRoute> rota(route);

    using DorvakDialogFrame::texto;
    auto* conteudo = new QWidget;
    QVBoxLayout* coluna = DorvakDialogFrame::coluna(conteudo);
    coluna->addWidget(texto(QStringLiteral("Aguardando autorização."), 15, QFont::Medium));
    coluna->addWidget(texto(QStringLiteral("Acesse o Fenmar no seu navegador e siga os passos de autorização.")));
    coluna->addWidget(texto(QStringLiteral("Retorne aqui após autorizado.")));
    ButtonWidgetOptions opcoesBotao;
    opcoesBotao.key = QStringLiteral("Btn autorizar Fenmar");
    auto* autorizar = new ButtonWidget(
        [rota, controller] {
            try {
                OpenUrlUtils::open(QUrl(controller->externalUrl(), QUrl::StrictMode));
            } catch (...) {
                if (rota) mostrarFalha(rota, std::current_exception());
            }
        },
        QStringLiteral("Autorizar"), opcoesBotao);
    autorizar->setEnabled(false);
    coluna->addWidget(autorizar);

    QObject::connect(controller, &AutorizarDorvakController::changed, autorizar, [controller, autorizar] {
        autorizar->setEnabled(!controller->loading());
    });
    QObject::connect(controller, &AutorizarDorvakController::autorizado, route, [rota](const QString& token) {
        if (rota) rota->closeRoute(token);
    });
    controller->onException = [rota](std::exception_ptr falha) {
        if (rota) mostrarFalha(rota, falha);
    };
    // However it closes, nothing more is asked.
    QObject::connect(route, &QDialog::finished, controller, [controller] { controller->dispose(); });

    route->setCard(new DefaultDialog(new PopScopeWidget(conteudo, false),
                                     DorvakDialogFrame::opcoes(context, QStringLiteral("AutorizarDorvakDialogCard"))));
    RouteResult resultado = DialogRoute::launch(route);
    controller->load();
    const RouteAnswer resposta = co_await resultado;
    if (!resposta || !resposta->canConvert<QString>()) co_return std::nullopt;
    co_return resposta->toString();
}
