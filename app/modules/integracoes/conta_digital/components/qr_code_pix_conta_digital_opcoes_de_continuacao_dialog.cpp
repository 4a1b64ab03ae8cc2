/*
 * Offers the ways out of a Pix charge that has not been confirmed and hands the chosen result to
 * the controller's pularPix. The click does not wait for the skip: it starts pular and returns,
 * and the controller answers through its signals. changed refreshes which buttons are enabled, and
 * fecharOpcoes closes the route. The route is the context object of these connections, so they end
 * with it, while the controller is reached through a guarded pointer because it may be gone by
 * then.
 */
#include "app/modules/integracoes/conta_digital/components/qr_code_pix_conta_digital_opcoes_de_continuacao_dialog.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTransform>
#include <QVBoxLayout>

#include "app/modules/integracoes/conta_digital/controllers/qr_code_pix_conta_digital_controller.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_action.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/utils/logger.h"

namespace {

// The skip runs on; its failure, raised once both dialogs closed, goes to the log.
QCoro::Task<> pular(QPointer<QrCodePixContaDigitalController> controller, EnumStatusQrCodePixContaDigitalDialog resultado) {
    // The parameters are held by value because the click handler drops the task and returns at the
    // first suspension, so references to its captures could not be relied on. A controller
    // destroyed before the click ends the skip here.
    if (!controller) co_return;
    try {
        QCoro::Task<> pulo = controller->pularPix(resultado);
        co_await std::move(pulo);
    } catch (const std::exception& falha) {
        // Nobody awaits this task, so a failure that left it would reach no one.
        Logger::saveLogFile(falha);
    }
}

QPushButton* opcao(const QString& texto, const QString& chave, const QPixmap& icone) {
    auto* botao = new QPushButton(texto);
    botao->setObjectName(chave);
    botao->setFlat(true);
    botao->setIcon(icone);
    botao->setIconSize(QSize(20, 20));
    botao->setStyleSheet(QStringLiteral("text-align: left; padding: 8px 4px; font-size: 11pt;"));
    return botao;
}

}  // namespace

QCoro::Task<> QrCodePixContaDigitalOpcoesDeContinuacaoDialog::show(QWidget* context,
                                                                  QrCodePixContaDigitalController* controller,
                                                                  bool possuiPagamentoIntegrado) {
    QPointer<QrCodePixContaDigitalController> guardado(controller);
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("QrCodePixContaDigitalOpcoesDeContinuacaoDialog"));
    auto* conteudo = new QWidget;
    conteudo->setFixedWidth(320);
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(2);
    const QColor primaria = AppTheme::current().colors().primary;
    QList<QPushButton*> opcoes;
    if (possuiPagamentoIntegrado) {
        QPushButton* integrado = opcao(QStringLiteral("Pagamento Integrado"), QStringLiteral("btn pix pagamento integrado"),
                                       AppIcons::cardMachine(20, primaria));
        QObject::connect(integrado, &QPushButton::clicked, route, [guardado] {
            pular(guardado, EnumStatusQrCodePixContaDigitalDialog::continuarComPagamentoIntegrado);
        });
        coluna->addWidget(integrado);
        opcoes << integrado;
    }
    // scale(-1, 1) mirrors the back arrow horizontally, so it points forward.
    QPushButton* semConfirmacao =
        opcao(QStringLiteral("Finalizar Pix sem confirmação"), QStringLiteral("btn pix sem confirmacao"),
              AppIcons::arrowBack(20, primaria).transformed(QTransform().scale(-1, 1)));
    QObject::connect(semConfirmacao, &QPushButton::clicked, route, [guardado] {
        pular(guardado, EnumStatusQrCodePixContaDigitalDialog::continuarSemConfirmacao);
    });
    coluna->addWidget(semConfirmacao);
    opcoes << semConfirmacao;
    auto* aviso = new QLabel(QStringLiteral("As parcelas em Pix serão concluídas <b>sem garantia de pagamento</b>"));
    aviso->setObjectName(QStringLiteral("PixSemConfirmacaoAviso"));
    aviso->setWordWrap(true);
    aviso->setStyleSheet(QStringLiteral("font-size: 9pt; padding-left: 32px;"));
    coluna->addWidget(aviso);

    DialogAction voltar = DialogAction::textButton(QStringLiteral("VOLTAR"), QStringLiteral("btn voltar opcoes pix"),
                                                   [route] { route->closeRoute(); });
    DefaultDialogOptions options;
    options.title = QStringLiteral("Escolha como finalizar o Pix");
    options.showCancelButton = false;
    options.actions = QList<DialogAction>{voltar};
    auto* frame = new DefaultDialog(new PopScopeWidget(conteudo, false), options);
    route->setCard(frame);
    QAbstractButton* botaoVoltar = voltar.draw(frame);
    // pularPix raises isjumping and does not lower it, so after a choice the options and VOLTAR
    // stay disabled until the dialog closes, and a second click cannot start another skip. A
    // controller that is gone counts as not skipping.
    const auto atualizar = [guardado, opcoes, botaoVoltar] {
        const bool pulando = guardado && guardado->isjumping();
        for (QPushButton* o : opcoes) o->setEnabled(!pulando);
        botaoVoltar->setEnabled(!pulando);
    };
    // Without a controller there is nothing to listen to; the options then do nothing and VOLTAR
    // still closes the route.
    if (controller) {
        QObject::connect(controller, &QrCodePixContaDigitalController::changed, route, atualizar);
        QObject::connect(controller, &QrCodePixContaDigitalController::fecharOpcoes, route, [route] { route->closeRoute(); });
    }
    // The signal reports later changes, so the first state has to be applied by hand.
    atualizar();
    co_await DialogRoute::launch(route);
}
