#include "app/modules/pagamento_integrado/components/dialogos_vinculacao_pos.h"

#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <memory>

#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/form_entry_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/maiusculas_validator.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace DialogosVinculacaoPos {

namespace {

// A form of one required field; its saved text lands in `valor`.
TextFormFieldWidget* campoUnico(FormWidget* form, const QString& rotulo, std::shared_ptr<QString> valor) {
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* campo = new TextFormFieldWidget({.label = rotulo,
                                           .required = true,
                                           .onSaved = [valor](const QString& t) { *valor = t.trimmed(); },
                                           .key = rotulo});
    layout->addWidget(campo);
    return campo;
}

}  // namespace

QCoro::Task<std::optional<QString>> codigoVinculacao(QWidget* context, QString titulo) {
    auto* form = new FormWidget;
    auto codigo = std::make_shared<QString>();
    TextFormFieldWidget* campo = campoUnico(form, QStringLiteral("Código de vinculação"), codigo);
    campo->lineEdit()->setValidator(new MaiusculasValidator(QRegularExpression(QStringLiteral(".*")), campo));
    form->setAutovalidate(true);
    FormEntryDialogOptions opcoes;
    opcoes.routeKey = QStringLiteral("AdicionarNovoDispositivoDialog");
    opcoes.cardKey = QStringLiteral("AdicionarNovoDispositivoDialog card");
    opcoes.title = std::move(titulo);
    opcoes.width = 350;
    opcoes.textoConfirmar = QStringLiteral("VINCULAR");
    opcoes.chaveConfirmar = QStringLiteral("VINCULAR");
    opcoes.confirmarComEnter = campo->lineEdit();
    opcoes.foco = campo->lineEdit();
    if (!co_await FormEntryDialog::show(context, form, std::move(opcoes))) co_return std::nullopt;
    co_return codigo->toUpper();
}

QCoro::Task<std::optional<QString>> nomeDoPos(QWidget* context, QStringList seriaisVinculados, QString serial,
                                              QString nomeSugerido) {
    QPointer<QWidget> contexto(context);
    auto* form = new FormWidget;
    auto nome = std::make_shared<QString>();
    TextFormFieldWidget* campo = campoUnico(form, QStringLiteral("Nome"), nome);
    campo->setText(nomeSugerido);
    // Linked at the service already, the POS must get its name: no tap beside or Escape.
    (new PopScopeWidget(nullptr, false, form))->hide();
    FormEntryDialogOptions opcoes;
    opcoes.routeKey = QStringLiteral("NomearAplicativoConectadoDialog");
    opcoes.cardKey = QStringLiteral("NomearAplicativoConectadoDialog card");
    opcoes.title = QStringLiteral("Como você deseja chamá-lo?");
    // The title needs all of 350 on one line, and a card that narrow then scrolls for it.
    opcoes.width = 400;
    opcoes.textoConfirmar = QStringLiteral("SALVAR");
    opcoes.chaveConfirmar = QStringLiteral("SALVAR");
    opcoes.confirmarComEnter = campo->lineEdit();
    opcoes.foco = campo->lineEdit();
    opcoes.cancelavel = false;
    if (!co_await FormEntryDialog::show(context, form, std::move(opcoes))) co_return std::nullopt;
    if (seriaisVinculados.contains(serial)) {
        if (contexto)
            ErrorDialog::show(contexto, AppException(QStringLiteral("Este POS já está vinculado com o seu dispositivo.")));
        co_return std::nullopt;
    }
    co_return *nome;
}

QCoro::Task<std::optional<QString>> nomeDesteDispositivo(QWidget* context, QString atual) {
    auto* form = new FormWidget;
    auto nome = std::make_shared<QString>();
    TextFormFieldWidget* campo = campoUnico(form, QStringLiteral("Nome"), nome);
    campo->setText(atual);
    form->setAutovalidate(true);
    FormEntryDialogOptions opcoes;
    opcoes.routeKey = QStringLiteral("AlterarNomeDispositivoDialog");
    opcoes.cardKey = QStringLiteral("AlterarNomeDispositivoDialog card");
    opcoes.title = QStringLiteral("Editar nome deste dispositivo");
    opcoes.width = 400;
    opcoes.textoConfirmar = QStringLiteral("SALVAR");
    opcoes.chaveConfirmar = QStringLiteral("SALVAR");
    opcoes.confirmarComEnter = campo->lineEdit();
    opcoes.foco = campo->lineEdit();
    if (!co_await FormEntryDialog::show(context, form, std::move(opcoes))) co_return std::nullopt;
    co_return *nome;
}

}  // namespace DialogosVinculacaoPos
