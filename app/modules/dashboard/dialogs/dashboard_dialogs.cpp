#include "app/modules/dashboard/dialogs/dashboard_dialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "app/app_controller.h"
#include "app/modules/dashboard/controllers/certificado_digital_disponivel_controller.h"
#include "app/modules/dashboard/controllers/dashboard_controller.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/dialog_texts.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/message_dialog_result.h"
#include "app/shared/components/dialogs/success_dialog.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "pkg_utils/extensions/date_time_extension.h"

namespace dashboard_dialogs {

// The card's route, closed with `value`.
void fechar(QWidget* card, bool value) {
    for (QWidget* w = card; w; w = w->parentWidget()) {
        if (auto* rota = qobject_cast<DialogRoute*>(w)) {
            rota->closeRoute(value);
            return;
        }
    }
}

QCoro::Task<> confirmarContingencia(QPointer<QWidget> card, std::shared_ptr<DashboardController> controller) {
    try {
        if (!controller->isContingencia()) {
            QCoro::Task<> normal = controller->removerNfeConfigEmContingencia();
            co_await std::move(normal);
        }
        if (card) fechar(card, true);
    } catch (...) {
        ErrorDialog::show(card, std::current_exception());
    }
}

QCoro::Task<> atualizarCertificado(QPointer<QWidget> card, std::shared_ptr<CertificadoDigitalDisponivelController> controller,
                                   QPointer<AppController> app) {
    try {
        auto atualizar = [controller](LoadingDialogController&) { controller->atualizarCertificadoDigitalFromApi(); };
        QCoro::Task<> carga = LoadingDialog::inProgress(card, QStringLiteral("Atualizando certificado..."), std::move(atualizar));
        co_await std::move(carga);
        // The application signs with the new certificate from now on.
        if (app) {
            app->carregarConfigNfe();
            app->atualizarInstanciaCertificadoDigital();
        }
        if (!card) co_return;
        RouteResult ok = SuccessDialog::ok(card, QStringLiteral("Certificado digital atualizado."));
        co_await ok;
        if (card) fechar(card, true);
    } catch (...) {
        ErrorDialog::show(card, std::current_exception());
    }
}

}  // namespace dashboard_dialogs

QCoro::Task<> AvisoDiasEmContingenciaDialog::show(QWidget* context, std::shared_ptr<DashboardController> controller,
                                                 QString mensagem) {
    auto* content = new QWidget;
    auto* coluna = new QVBoxLayout(content);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(8);
    coluna->addWidget(DialogTexts::message(mensagem));
    auto* caixa = new QCheckBox(QStringLiteral("Emitir em contingência offline"));
    caixa->setObjectName(QStringLiteral("Emitir em contingência offline"));
    caixa->setChecked(controller->isContingencia());
    QObject::connect(caixa, &QCheckBox::toggled, caixa, [controller](bool marcado) { controller->setIsContingencia(marcado); });
    coluna->addWidget(caixa);
    auto* desde = new QLabel;
    desde->setObjectName(QStringLiteral("Em contingência desde"));
    // Opened while the home screen's load may still be reading the configuration.
    const auto escreverDesde = [desde, c = controller.get()] {
        const std::optional<NfeConfigDto>& config = c->nfeConfigDto();
        desde->setText(QStringLiteral("Em contingência desde ") +
                       (config ? DateTimeExtension::formatted(config->dataHoraEntradaEmContingencia) : QString()));
    };
    escreverDesde();
    QObject::connect(controller.get(), &DashboardController::changed, desde, escreverDesde);
    desde->setContentsMargins(26, 0, 0, 0);
    coluna->addWidget(desde);

    auto card = std::make_shared<QPointer<QWidget>>();
    DefaultDialogOptions options;
    options.key = QStringLiteral("AvisoDiasEmContingenciaDialog");
    options.title = QStringLiteral("NFC-e em contingência offline");
    options.showCancelButton = false;
    options.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("IGNORAR"), QStringLiteral("Btn ignorar contingencia"),
                                 [controller, card] {
                                     controller->setIsContingencia(true);
                                     if (*card) dashboard_dialogs::fechar(*card, false);
                                 }),
        DialogAction::textButton(QStringLiteral("CONFIRMAR"), QStringLiteral("Btn confirmar contingencia"),
                                 [controller, card] { dashboard_dialogs::confirmarContingencia(*card, controller); }),
    };
    auto* dialog = new DefaultDialog(content, std::move(options));
    *card = dialog;
    co_await DialogRoute::showCard(context, dialog);
}

QCoro::Task<> CertificadoDigitalDisponivelDialog::show(QWidget* context,
                                                      std::shared_ptr<CertificadoDigitalDisponivelController> controller,
                                                      AppController& app) {
    auto* content = new QWidget;
    auto* coluna = new QVBoxLayout(content);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(DialogTexts::message(QStringLiteral("Novo certificado digital disponível")));
    coluna->addWidget(DialogTexts::message(QStringLiteral("Deseja atualizá-lo?")));
    // A tap outside does not close it; "CANCELAR" does.
    coluna->addWidget(new PopScopeWidget(nullptr, false));

    auto card = std::make_shared<QPointer<QWidget>>();
    QPointer<AppController> aplicacao(&app);
    DefaultDialogOptions options;
    options.key = QStringLiteral("CertificadoDigitalDisponivelDialog");
    options.title = QStringLiteral("Certificado Digital");
    options.actions = QList<DialogAction>{DialogAction::textButton(
        QStringLiteral("ATUALIZAR"), QStringLiteral("btn atualizar certificado digital"),
        [controller, aplicacao, card] { dashboard_dialogs::atualizarCertificado(*card, controller, aplicacao); })};
    auto* dialog = new DefaultDialog(content, std::move(options));
    *card = dialog;
    co_await DialogRoute::showCard(context, dialog);
}

QCoro::Task<> CertificadoVencidoDialog::show(QWidget* context, QString mensagem) {
    auto card = std::make_shared<QPointer<QWidget>>();
    DefaultDialogOptions options;
    options.key = QStringLiteral("CertificadoVencidoDialog");
    options.title = QStringLiteral("Certificado Digital");
    options.showCancelButton = false;
    options.actions = QList<DialogAction>{DialogAction::textButton(
        QStringLiteral("OK"), QStringLiteral("btn ok dialog certificado vencido"), [card] {
            if (*card) dashboard_dialogs::fechar(*card, true);
        })};
    auto* dialog = new DefaultDialog(DialogTexts::message(mensagem), std::move(options));
    *card = dialog;
    co_await DialogRoute::showCard(context, dialog);
}

QCoro::Task<bool> VersaoMinimaDialog::show(QWidget* context, std::function<QCoro::Task<>()> atualizar) {
    auto* content = new QWidget;
    auto* coluna = new QVBoxLayout(content);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(DialogTexts::message(QStringLiteral("A versão do seu sistema está abaixo da versão mínima permitida.")));
    // Refuses the barrier's tap, Escape and the back key: only an update gets past it.
    coluna->addWidget(new PopScopeWidget(nullptr, false));
    DefaultDialogOptions options;
    options.key = QStringLiteral("VersaoMinimaDialog");
    options.title = QStringLiteral("Sistema desatualizado");
    options.showCancelButton = false;
    options.actions = QList<DialogAction>{DialogAction::textButton(
        QStringLiteral("ATUALIZAR"), QStringLiteral("Btn atualizar versao minima"), [atualizar] { atualizar(); })};
    const RouteAnswer resposta = co_await DialogRoute::showCard(context, new DefaultDialog(content, std::move(options)));
    co_return confirmedByRoute(resposta);
}
