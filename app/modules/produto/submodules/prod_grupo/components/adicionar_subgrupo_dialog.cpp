#include "app/modules/produto/submodules/prod_grupo/components/adicionar_subgrupo_dialog.h"

#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "pkg_utils/validators/input_validator.h"

QString AdicionarSubgrupoDialog::validarDuplicado(const QString& descricao, const QStringList& existentes,
                                                  const QString& descricaoInicial) {
    const auto forma = [](const QString& texto) { return texto.trimmed().toUpper(); };
    if (!descricaoInicial.isNull() && forma(descricao) == forma(descricaoInicial)) return QString();
    for (const QString& existente : existentes)
        if (forma(existente) == forma(descricao)) return QStringLiteral("Já existe um subgrupo com esta descrição.");
    return QString();
}

std::optional<QString> AdicionarSubgrupoDialog::show(QWidget* context, std::function<QString(const QString&)> validar,
                                                     const QString& descricaoInicial,
                                                     std::function<void(const QString&)> onAdicionar) {
    TextFormFieldOptions campo;
    campo.label = QStringLiteral("Descrição do subgrupo");
    campo.required = true;
    campo.capitalizeSentences = true;
    campo.key = QStringLiteral("Descrição do subgrupo");
    campo.validator = [validar](const QString& texto) {
        const QString obrigatorio = InputValidator::required(texto);
        if (!obrigatorio.isNull() || !validar) return obrigatorio;
        return validar(texto);
    };
    auto* field = new TextFormFieldWidget(campo);
    field->setText(descricaoInicial);
    field->setMinimumWidth(360);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(field);

    DialogRoute route(context);
    route.setObjectName(QStringLiteral("AdicionarSubgrupoDialog"));
    QPointer<DialogRoute> self(&route);
    auto adicionar = [self, field, onAdicionar] {
        if (!self || self->isClosed()) return;
        if (!field->validate()) {
            field->setAutovalidate(true);
            return;
        }
        const QString texto = field->text();
        try {
            if (onAdicionar) onAdicionar(texto);
            self->closeRoute(texto);
        } catch (const std::exception& error) {
            ErrorDialog::show(self, error);
        }
    };
    QObject::connect(field->lineEdit(), &QLineEdit::returnPressed, field, adicionar);

    DefaultDialogOptions options;
    options.key = QStringLiteral("AdicionarSubgrupoDialog");
    options.title = QStringLiteral("Adicionar subgrupo");
    options.actions =
        QList<DialogAction>{DialogAction::textButton(QStringLiteral("ADICIONAR"), QStringLiteral("ADICIONAR"), adicionar)};
    route.setCard(new DefaultDialog(content, options));
    field->lineEdit()->setFocus();
    const std::optional<QVariant> result = route.openRoute();
    if (!result) return std::nullopt;
    return result->toString();
}
