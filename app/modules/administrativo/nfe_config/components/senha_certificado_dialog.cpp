#include "app/modules/administrativo/nfe_config/components/senha_certificado_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"

QCoro::Task<std::optional<QString>> SenhaCertificadoDialog::show(QWidget* context) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* label = new QLabel(QStringLiteral("Senha *"), content);
    label->setProperty("role", QStringLiteral("small"));
    column->addWidget(label);
    auto* field = new QLineEdit(content);
    field->setObjectName(QStringLiteral("Senha"));
    field->setEchoMode(QLineEdit::Password);
    column->addWidget(field);
    auto* erro = new QLabel(QStringLiteral("Campo obrigatório"), content);
    erro->setObjectName(QStringLiteral("Senha erro"));
    erro->setProperty("role", QStringLiteral("error"));
    erro->hide();
    column->addWidget(erro);

    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("SenhaCertificadoDialog"));
    QPointer<DialogRoute> self(route);
    auto confirmar = [self, field, erro] {
        if (!self || self->isClosed()) return;
        const QString senha = field->text();
        if (senha.trimmed().isEmpty()) {
            erro->show();
            return;
        }
        self->closeRoute(senha);
    };
    QObject::connect(field, &QLineEdit::returnPressed, field, confirmar);
    QObject::connect(field, &QLineEdit::textEdited, erro, &QWidget::hide);

    DefaultDialogOptions options;
    options.key = QStringLiteral("SenhaCertificadoDialog");
    options.title = QStringLiteral("Senha do certificado");
    options.textCancelButton = QStringLiteral("CANCELAR");
    options.width = 400;
    options.actions = QList<DialogAction>{DialogAction::textButton(
        QStringLiteral("CONFIRMAR"), QStringLiteral("btn confirmar"), confirmar)};
    route->setCard(new DefaultDialog(content, options));
    field->setFocus();
    const RouteAnswer result = co_await DialogRoute::launch(route);
    if (!result) co_return std::nullopt;
    co_return result->toString();
}
