/*
 * Asks for a subgroup's name in a dialog and answers with the text. `show` launches the route that
 * `montar` assembles and waits for its answer. The button and Enter both run `adicionar`, which
 * validates the field, waits for the caller's callback and then closes the route with the name.
 * The route may be closed during that wait, so it is held weakly and checked again afterwards.
 */
#include "app/modules/produto/submodules/prod_grupo/components/adicionar_subgrupo_dialog.h"

#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QVBoxLayout>
#include <exception>
#include <memory>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "pkg_utils/validators/input_validator.h"

QString AdicionarSubgrupoDialog::validarDuplicado(const QString& descricao, const QStringList& existentes,
                                                  const QString& descricaoInicial) {
    const auto forma = [](const QString& texto) { return texto.trimmed().toUpper(); };
    // A null string means no objection. Renaming "Bolos" to " bolos " passes here, as both become
    // "BOLOS"; a null `descricaoInicial` means a new subgroup, which has no name of its own to
    // keep.
    if (!descricaoInicial.isNull() && forma(descricao) == forma(descricaoInicial)) return QString();
    for (const QString& existente : existentes)
        if (forma(existente) == forma(descricao)) return QStringLiteral("Já existe um subgrupo com esta descrição.");
    return QString();
}

namespace adicionar_subgrupo_dialog {

// Checks the typed name and hands it on; the route closes with it once `onAdicionar` has
// taken it. `adicionando` turns away a second press while the first is being handed on.
QCoro::Task<> adicionar(QPointer<DialogRoute> route, TextFormFieldWidget* field,
                        AdicionarSubgrupoDialog::OnAdicionar onAdicionar, std::shared_ptr<bool> adicionando) {
    if (!route || route->isClosed() || *adicionando) co_return;
    if (!field->validate()) {
        field->setAutovalidate(true);
        co_return;
    }
    // Copied before the wait; the field is not touched after it, since the dialog may be gone by
    // then.
    const QString texto = field->text();
    // The failure is kept and shown later, so the flag is cleared on either outcome and the user
    // can press again.
    std::exception_ptr failure;
    if (onAdicionar) {
        *adicionando = true;
        try {
            co_await onAdicionar(texto);
        } catch (...) {
            failure = std::current_exception();
        }
        *adicionando = false;
    }
    // If the dialog was closed during the wait, neither the name nor the error is delivered.
    if (!route || route->isClosed()) co_return;
    if (failure) {
        ErrorDialog::show(route, failure);
        co_return;
    }
    route->closeRoute(texto);
}

DialogRoute* montar(QWidget* context, std::function<QString(const QString&)> validar, const QString& descricaoInicial,
                    AdicionarSubgrupoDialog::OnAdicionar onAdicionar) {
    TextFormFieldOptions campo;
    campo.label = QStringLiteral("Descrição do subgrupo");
    campo.required = true;
    campo.capitalizeSentences = true;
    campo.key = QStringLiteral("Descrição do subgrupo");
    campo.validator = [validar](const QString& texto) {
        // The required check goes first, so `validar` is not asked about a name that check
        // refuses; with no `validar`, it is the only rule.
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

    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("AdicionarSubgrupoDialog"));
    // The flag is created once, and the copies of this lambda share it, so Enter cannot start a
    // second run while the button's is pending.
    auto press = [self = QPointer<DialogRoute>(route), field, onAdicionar, adicionando = std::make_shared<bool>(false)] {
        adicionar(self, field, onAdicionar, adicionando);
    };
    // With the field as context, the connection ends when the field is destroyed.
    QObject::connect(field->lineEdit(), &QLineEdit::returnPressed, field, press);

    DefaultDialogOptions options;
    options.key = QStringLiteral("AdicionarSubgrupoDialog");
    options.title = QStringLiteral("Adicionar subgrupo");
    options.actions =
        QList<DialogAction>{DialogAction::textButton(QStringLiteral("ADICIONAR"), QStringLiteral("ADICIONAR"), press)};
    route->setCard(new DefaultDialog(content, options));
    field->lineEdit()->setFocus();
    return route;
}

}  // namespace adicionar_subgrupo_dialog

QCoro::Task<std::optional<QString>> AdicionarSubgrupoDialog::show(QWidget* context,
                                                                  std::function<QString(const QString&)> validar,
                                                                  QString descricaoInicial, OnAdicionar onAdicionar) {
    const RouteAnswer result = co_await DialogRoute::launch(
        adicionar_subgrupo_dialog::montar(context, std::move(validar), descricaoInicial, std::move(onAdicionar)));
    // A route closed without an answer gives no value, which callers tell apart from a name.
    if (!result) co_return std::nullopt;
    co_return result->toString();
}
