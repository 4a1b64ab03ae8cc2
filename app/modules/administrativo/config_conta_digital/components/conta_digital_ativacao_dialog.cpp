#include "app/modules/administrativo/config_conta_digital/components/conta_digital_ativacao_dialog.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "app/modules/administrativo/config_conta_digital/controllers/conta_digital_config_controller.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_action.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/info/info_widget.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/components/widgets/qr_code_pixmap.h"
#include "pkg_utils/exceptions/app_exception.h"

QString ContaDigitalAtivacaoDialog::codigoDe(const QString& texto) {
    QString codigo;
    for (const QChar c : texto) {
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
    try {
        if (codigo.trimmed().isEmpty()) throw AppException(QStringLiteral("Código de ativação não preenchido"));
        if (codigo.size() < 6) throw AppException(QStringLiteral("Código de ativação deve conter 6 dígitos."));
        QCoro::Task<QString> registro = LoadingDialog::inProgress(
            route, QStringLiteral("Autenticando com a conta digital..."),
            [controller, codigo](LoadingDialogController&) { return controller->registrarAplicativo(codigo); });
        const QString token = co_await std::move(registro);
        if (!route) co_return;
        controller->config().setToken(token);
        if (!token.trimmed().isEmpty()) controller->setHabilitado(true);
        route->closeRoute(true);
    } catch (...) {
        if (route) ErrorDialog::show(route, std::current_exception());
    }
}

}  // namespace conta_digital_ativacao_dialog

QCoro::Task<> ContaDigitalAtivacaoDialog::show(QWidget* context, ContaDigitalConfigController& controller) {
    using namespace conta_digital_ativacao_dialog;
    const QString url = controller.painelRegistroUrl();
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("ContaDigitalAtivacaoDialog"));

    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setSpacing(10);
    auto* informacoes = new QWidget;
    auto* linhas = new QVBoxLayout(informacoes);
    linhas->setContentsMargins(0, 0, 0, 0);
    for (const char* texto : {"Crie uma conta para ter acesso às opções de pagamento online no Caixa, Catálogo e Rovix.",
                              "Com isso, você poderá:", "- Gerenciar seus pagamentos online em um só lugar.",
                              "- Oferecer aos seus clientes opções de pagamento, como cartão de crédito e Pix."})
        linhas->addWidget(linha(QString::fromUtf8(texto)));
    coluna->addWidget(new InfoWidget(informacoes));
    coluna->addWidget(linha(QStringLiteral("Acesse a URL abaixo para ativar a sua Conta Digital."), Qt::AlignHCenter));
    auto* link = new QPushButton(QUrl(url).adjusted(QUrl::RemoveQuery).toString());
    link->setObjectName(QStringLiteral("Link registro Conta Digital"));
    link->setFlat(true);
    QObject::connect(link, &QPushButton::clicked, link, [url] { QDesktopServices::openUrl(QUrl(url)); });
    coluna->addWidget(link, 0, Qt::AlignHCenter);
    coluna->addWidget(linha(QStringLiteral("Ou escaneie o QR Code."), Qt::AlignHCenter));
    auto* qr = new QLabel;
    qr->setObjectName(QStringLiteral("QrCodeRegistroContaDigital"));
    qr->setPixmap(QrCodePixmap::draw(url, 150));
    coluna->addWidget(qr, 0, Qt::AlignHCenter);
    coluna->addWidget(linha(QStringLiteral("Para concluir a ativação, informe o código gerado na plataforma.")));

    TextFormFieldOptions opcoes;
    opcoes.label = QStringLiteral("Código de ativação");
    opcoes.key = opcoes.label;
    opcoes.required = true;
    auto* campo = new TextFormFieldWidget(opcoes);
    QLineEdit* edit = campo->lineEdit();
    // Every edit keeps only what a code holds, so a seventh character never shows.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& texto) {
        const QString codigo = codigoDe(texto);
        if (codigo != texto) edit->setText(codigo);
    });
    auto* colar = new QPushButton(QStringLiteral("COLAR"));
    colar->setObjectName(QStringLiteral("Btn colar codigo"));
    colar->setFlat(true);
    QObject::connect(colar, &QPushButton::clicked, edit, [edit] {
        edit->setText(codigoDe(QGuiApplication::clipboard()->text()));
    });
    campo->trailingRow()->addWidget(colar);
    coluna->addWidget(campo);

    ContaDigitalConfigController* c = &controller;
    QPointer<DialogRoute> rota(route);
    DefaultDialogOptions options;
    options.title = QStringLiteral("Ativar Conta Digital");
    options.width = 600;
    options.textCancelButton = QStringLiteral("CANCELAR");
    options.actions = QList<DialogAction>{DialogAction::textButton(
        QStringLiteral("CONCLUIR"), QStringLiteral("Btn concluir ativacao"), [rota, c, edit] { concluir(rota, c, edit->text()); })};
    route->setCard(new DefaultDialog(new PopScopeWidget(conteudo, false), options));
    co_await DialogRoute::launch(route);
}
