/*
 * Builds the linking form, shows it in a dialog and suspends until the operator decides. The
 * fields do not write to the result while being typed in; their onSaved callbacks fill a shared
 * record, which is returned on confirmation.
 */
#include "app/modules/aplicativo_vinculado/components/vinculacao_dispositivo_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/form_entry_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/maiusculas_validator.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/pop_scope_widget.h"

QCoro::Task<std::optional<DadosVinculacaoDispositivo>> VinculacaoDispositivoDialog::show(QWidget* context, QString titulo,
                                                                                        bool validarAoInteragir) {
    auto* form = new FormWidget;
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    // Shared between the two onSaved callbacks and this coroutine, so the record stays alive while
    // the dialog is open, whichever of them finishes last.
    auto dados = std::make_shared<DadosVinculacaoDispositivo>();
    // The code is trimmed and raised to capitals again on saving, so " ab12 " is stored as "AB12"
    // whatever spaces were pasted around it.
    auto* codigo = new TextFormFieldWidget({.label = QStringLiteral("Código de vinculação"),
                                            .required = true,
                                            .onSaved = [dados](const QString& t) { dados->codigo = t.trimmed().toUpper(); },
                                            .key = QStringLiteral("Código de vinculação")});
    // The pattern accepts any text; the validator is here for the capitals, not to restrict the
    // code's format.
    codigo->lineEdit()->setValidator(new MaiusculasValidator(QRegularExpression(QStringLiteral(".*")), codigo));
    auto* nota = new QLabel(QStringLiteral("Informe o código apresentado no aplicativo."));
    nota->setFont(AppTheme::current().font(12));
    auto* nome = new TextFormFieldWidget({.label = QStringLiteral("Nome do dispositivo"),
                                          .required = true,
                                          .onSaved = [dados](const QString& t) { dados->nome = t.trimmed(); },
                                          .capitalizeSentences = true,
                                          .key = QStringLiteral("Nome do dispositivo")});
    layout->addWidget(codigo);
    layout->addWidget(nota);
    layout->addSpacing(8);
    layout->addWidget(nome);
    // Both fields get the same setting, so they start showing their messages at the same moment.
    for (TextFormFieldWidget* campo : {codigo, nome}) campo->setAutovalidate(validarAoInteragir);
    // A tap beside the card or Escape would drop a code the operator copied from the other
    // device: only "CANCELAR" leaves.
    (new PopScopeWidget(nullptr, false, form))->hide();

    FormEntryDialogOptions opcoes;
    opcoes.routeKey = QStringLiteral("VinculacaoDispositivoDialog");
    opcoes.cardKey = QStringLiteral("VinculacaoDispositivoDialog card");
    opcoes.title = std::move(titulo);
    opcoes.textoConfirmar = QStringLiteral("VINCULAR");
    opcoes.chaveConfirmar = QStringLiteral("VINCULAR");
    // Enter confirms from the name, the last field, while the focus starts on the code, so the
    // form can be filled in from top to bottom by keyboard.
    opcoes.confirmarComEnter = nome->lineEdit();
    opcoes.foco = codigo->lineEdit();
    const bool confirmado = co_await FormEntryDialog::show(context, form, std::move(opcoes));
    // Cancelling yields no value at all, which callers can tell apart from a record with empty
    // texts.
    if (!confirmado) co_return std::nullopt;
    // Returns a copy, which holds the typed values only because the form's onSaved callbacks have
    // run by the time the dialog answers true.
    co_return *dados;
}
