/*
 * Shows the activation dialog of the digital account and completes the activation. show fills the
 * options of a generic activation dialog and waits on its route; the dialog uses codigoDe to
 * format the code and calls concluir to finish. concluir checks the code, registers the
 * application through the controller, then writes the token into the edited settings and closes
 * the route. Nothing is saved to storage here: that is left to the controller's save.
 */
#include "app/modules/administrativo/config_conta_digital/components/conta_digital_ativacao_dialog.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "app/modules/administrativo/config_conta_digital/controllers/conta_digital_config_controller.h"
#include "app/shared/components/dialogs/ativacao_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/info/info_widget.h"
#include "pkg_utils/exceptions/app_exception.h"

// Filters first and cuts afterwards, so separators do not use up places: "ab-12 cd34" becomes
// "AB12CD".
QString ContaDigitalAtivacaoDialog::codigoDe(const QString& texto) {
    QString codigo;
    for (const QChar c : texto) {
        // The ranges are spelled out because QChar's own letter and digit tests would also accept
        // accented letters and the digits of other scripts.
        const bool letra = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
        const bool digito = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if ((letra || digito) && codigo.size() < 6) codigo += c.toUpper();
    }
    return codigo;
}

namespace conta_digital_ativacao_dialog {

QLabel* linha(const QString& texto, Qt::Alignment alinhamento = Qt::AlignLeft) {
    auto* label = new QLabel(texto);
    label->setWordWrap(true);
    label->setAlignment(alinhamento);
    return label;
}

// "CONCLUIR": the code checked, the application registered under the loading dialog.
QCoro::Task<> concluir(QPointer<DialogRoute> route, ContaDigitalConfigController* controller, QString codigo) {
    // Both checks throw inside the try, so an invalid code reaches the same error dialog as a
    // failed registration, and the route stays open for another attempt.
    try {
        if (codigo.trimmed().isEmpty()) throw AppException(QStringLiteral("Código de ativação não preenchido"));
        // Too short is the only wrong length to test for, since codigoDe never yields more than 6
        // characters.
        if (codigo.size() < 6) throw AppException(QStringLiteral("Código de ativação deve conter 6 dígitos."));
        // The code is captured by value, so the work done under the loading dialog has its own
        // copy.
        QCoro::Task<QString> registro = LoadingDialog::inProgress(
            route, QStringLiteral("Autenticando com a conta digital..."),
            [controller, codigo](LoadingDialogController&) { return controller->registrarAplicativo(codigo); });
        const QString token = co_await std::move(registro);
        // The route may be destroyed during the wait. The QPointer is then null, and neither the
        // token nor the switch is written.
        if (!route) co_return;
        controller->config().setToken(token);
        // A blank token is still stored and the dialog still closes, but the account is not
        // switched on.
        if (!token.trimmed().isEmpty()) controller->setHabilitado(true);
        route->closeRoute(true);
    } catch (...) {
        if (route) ErrorDialog::show(route, std::current_exception());
    }
}

}  // namespace conta_digital_ativacao_dialog

QCoro::Task<> ContaDigitalAtivacaoDialog::show(QWidget* context, ContaDigitalConfigController& controller) {
    using namespace conta_digital_ativacao_dialog;
    auto* informacoes = new QWidget;
    auto* linhas = new QVBoxLayout(informacoes);
    linhas->setContentsMargins(0, 0, 0, 0);
    for (const char* texto : {"Crie uma conta para ter acesso às opções de pagamento online no Caixa, Catálogo e Rovix.",
                              "Com isso, você poderá:", "- Gerenciar seus pagamentos online em um só lugar.",
                              "- Oferecer aos seus clientes opções de pagamento, como cartão de crédito e Pix."})
        linhas->addWidget(linha(QString::fromUtf8(texto)));

    ContaDigitalConfigController* c = &controller;
    AtivacaoDialog::Options opcoes;
    opcoes.titulo = QStringLiteral("Ativar Conta Digital");
    opcoes.chave = QStringLiteral("ContaDigitalAtivacaoDialog");
    opcoes.conteudo = new InfoWidget(informacoes);
    opcoes.primeiraInstrucao = QStringLiteral("Acesse a URL abaixo para ativar a sua Conta Digital.");
    opcoes.url = controller.painelRegistroUrl();
    opcoes.chaveLink = QStringLiteral("Link registro Conta Digital");
    opcoes.segundaInstrucao = QStringLiteral("Para concluir a ativação, informe o código gerado na plataforma.");
    opcoes.formatarCodigo = &ContaDigitalAtivacaoDialog::codigoDe;
    opcoes.qrCode = true;
    opcoes.chaveQrCode = QStringLiteral("QrCodeRegistroContaDigital");
    // The task is not awaited, so the coroutine runs on its own; that is why concluir catches
    // every exception itself, as none would reach a caller.
    opcoes.concluir = [c](QPointer<DialogRoute> rota, const QString& codigo) { concluir(rota, c, codigo); };
    AtivacaoDialog* dialogo = AtivacaoDialog::criar(context, std::move(opcoes));
    co_await DialogRoute::launch(dialogo->route());
}
