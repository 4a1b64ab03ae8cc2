/*
 * Shows the activation dialog and links the shop's account in two steps: it fetches a user code
 * for the user to enter on the marketplace's page, then exchanges the code pasted back for a pair
 * of tokens. The dialog opens at once and the user code is fetched off the UI thread meanwhile.
 * The code lives in a shared optional that the copy and conclude actions both read, and both do
 * nothing until it is filled. Since the dialog can close during any wait, route, dialog and
 * controller are held by QPointer and checked afterwards.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/components/ifood_ativacao_dialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/controllers/configuracao_ifood_controller.h"
#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood.h"
#include "app/shared/components/dialogs/ativacao_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace ifood_ativacao_dialog {

// "CONCLUIR": the pasted code exchanged for the pair under the loading dialog; the same user
// code (and verifier) serves every attempt.
QCoro::Task<> concluir(QPointer<DialogRoute> route, QPointer<ConfiguracaoIFoodController> controller,
                       ApiIFoodUserCode userCode, QString codigo) {
    try {
        // Thrown inside the try so that an empty field is shown in the same error dialog as a
        // failed exchange.
        if (codigo.isEmpty()) throw AppException(QStringLiteral("Código de ativação não preenchido"));
        QCoro::Task<ApiIFoodToken> troca =
            LoadingDialog::inProgress(route, QStringLiteral("Autenticando com o iFood..."),
                                      [userCode, codigo](LoadingDialogController&) { return ApiIFoodToken::get(userCode, codigo); });
        const ApiIFoodToken token = co_await std::move(troca);
        // If the dialog was closed during the exchange, the tokens are dropped and nothing is
        // activated.
        if (!route) co_return;
        if (controller) controller->ativar(token.accessToken, token.refreshToken);
        // Only success closes the dialog. After an error it stays open, and the user can paste
        // another code.
        route->closeRoute();
    } catch (...) {
        if (route) ErrorDialog::show(route, std::current_exception());
    }
}

}  // namespace ifood_ativacao_dialog

QCoro::Task<> IFoodAtivacaoDialog::show(QWidget* context, ConfiguracaoIFoodController& controller) {
    using namespace ifood_ativacao_dialog;
    auto* painel = new QWidget;
    painel->setObjectName(QStringLiteral("Painel codigo iFood"));
    painel->setAttribute(Qt::WA_StyledBackground);
    // The selector repeats the object name with its spaces escaped, so the two must change
    // together. Naming the panel keeps the background and border off its child widgets.
    painel->setStyleSheet(QStringLiteral("#Painel\\ codigo\\ iFood { background: %1; border-radius: 8px; }")
                              .arg(AppTheme::background().name()));
    auto* coluna = new QVBoxLayout(painel);
    coluna->setContentsMargins(16, 12, 16, 12);
    coluna->addWidget(new QLabel(QStringLiteral("Código de ativação")));
    auto* progresso = new QProgressBar;
    // Equal limits make Qt show a busy bar, as the wait has no measurable progress.
    progresso->setRange(0, 0);
    progresso->setTextVisible(false);
    progresso->setMaximumHeight(6);
    coluna->addWidget(progresso);
    auto* userCodeLabel = new QLabel;
    userCodeLabel->setObjectName(QStringLiteral("User code iFood"));
    userCodeLabel->setAlignment(Qt::AlignHCenter);
    userCodeLabel->setWordWrap(true);
    userCodeLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    userCodeLabel->hide();
    coluna->addWidget(userCodeLabel);
    auto* copiar = new QPushButton(QIcon(AppIcons::contentCopy(18, AppTheme::current().colors().primary)), QStringLiteral("COPIAR"));
    copiar->setObjectName(QStringLiteral("Btn copiar codigo"));
    copiar->setFlat(true);
    copiar->setEnabled(false);
    coluna->addWidget(copiar, 0, Qt::AlignHCenter);

    // Shared ownership lets the fetch finish and write its result even if the dialog, and the
    // callbacks reading it, are already gone.
    auto userCode = std::make_shared<std::optional<ApiIFoodUserCode>>();
    QPointer<ConfiguracaoIFoodController> c(&controller);
    AtivacaoDialog::Options opcoes;
    opcoes.titulo = QStringLiteral("Ativar aplicativo");
    opcoes.chave = QStringLiteral("IFoodAtivacaoDialog");
    opcoes.conteudo = painel;
    opcoes.primeiraInstrucao =
        QStringLiteral("Acesse a URL abaixo e cole o código de ativação na plataforma do iFood para ativar o aplicativo.");
    opcoes.chaveLink = QStringLiteral("Link ativacao iFood");
    opcoes.segundaInstrucao =
        QStringLiteral("Para concluir a ativação do aplicativo, informe o código de ativação gerado pelo iFood.");
    opcoes.concluir = [c, userCode](QPointer<DialogRoute> rota, const QString& codigo) {
        // The task is started and not awaited, so nobody would receive its exceptions; that is why
        // concluir handles them all itself. It gets its own copy of the user code.
        if (*userCode) concluir(rota, c, **userCode, codigo);
    };
    QPointer<AtivacaoDialog> dialogo(AtivacaoDialog::criar(context, std::move(opcoes)));
    // Stays off until a user code arrives, because the exchange cannot be made without one.
    dialogo->setConcluirHabilitado(false);
    QObject::connect(copiar, &QPushButton::clicked, copiar, [userCode] {
        if (*userCode) QGuiApplication::clipboard()->setText((*userCode)->userCode);
    });

    // Launched before the fetch so the busy bar is visible during it; the result is kept and
    // awaited at the end.
    RouteResult fechado = DialogRoute::launch(dialogo->route());
    std::function<void()> pedido = [userCode] { *userCode = ApiIFoodUserCode::get(); };
    // The failure comes back as a value instead of being thrown, so it can be shown in the panel
    // and the wait for the dialog still takes place.
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(pedido));
    // The label, bar and button are plain pointers into the dialog's content, so they are touched
    // only while the dialog exists.
    if (dialogo) {
        progresso->hide();
        userCodeLabel->show();
        if (falha) {
            QString texto;
            try {
                // An exception_ptr cannot be read directly; throwing it again is the way to get at
                // its message.
                std::rethrow_exception(falha);
            } catch (const std::exception& e) {
                texto = ErrorDialog::displayMessage(ErrorDialog::textOf(e));
            }
            if (texto.isEmpty()) texto = QStringLiteral("Não foi possível gerar o código de ativação.");
            userCodeLabel->setText(texto);
            userCodeLabel->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::error().name()));
        } else {
            userCodeLabel->setText((*userCode)->userCode);
            QFont fonte = AppTheme::current().font(32, QFont::Bold);
            fonte.setLetterSpacing(QFont::AbsoluteSpacing, 6);
            userCodeLabel->setFont(fonte);
            copiar->setEnabled(true);
            dialogo->setUrl((*userCode)->verificationUrlComplete);
            dialogo->setConcluirHabilitado(true);
        }
    }
    // The caller resumes only when the dialog has closed, whether the activation succeeded or was
    // given up.
    co_await fechado;
}
