#include "app/modules/administrativo/instituicao_financeira/components/adicionar_instituicao_financeira_dialog.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "app/modules/administrativo/instituicao_financeira/factories/instituicao_financeira_store_factory.h"
#include "app/shared/components/dialogs/form_entry_dialog.h"
#include "app/shared/components/form_fields/checkbox_form_field.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/masked/input_masked.h"
#include "pkg_utils/validators/cnpj_validator.h"

void AdicionarInstituicaoFinanceiraDialog::verificarDuplicada(const InstituicaoFinanceiraStore& store,
                                                              const Stores& listadas) {
    const auto outraViva = [&](const std::function<bool(const InstituicaoFinanceiraStore&)>& igual) {
        return std::any_of(listadas.cbegin(), listadas.cend(), [&](const std::shared_ptr<InstituicaoFinanceiraStore>& listada) {
            return listada->base().id != store.base().id && !listada->base().isDeleted() && igual(*listada);
        });
    };
    // The name is looked for in the whole list before the CNPJ is.
    const QString nome = store.nome().trimmed().toLower();
    if (outraViva([&nome](const InstituicaoFinanceiraStore& i) { return i.nome().trimmed().toLower() == nome; }))
        throw AppException(QStringLiteral("Já foi adicionado uma instituição financeira com esse nome."));
    if (outraViva([&store](const InstituicaoFinanceiraStore& i) { return i.cnpj() == store.cnpj(); }))
        throw AppException(QStringLiteral("Já foi adicionado uma instituição financeira com esse CNPJ."));
}

QCoro::Task<std::shared_ptr<InstituicaoFinanceiraStore>> AdicionarInstituicaoFinanceiraDialog::show(
    QWidget* context, std::shared_ptr<InstituicaoFinanceiraStore> store, Stores listadas) {
    if (!store) store = InstituicaoFinanceiraStoreFactory::novo();
    auto* form = new FormWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    TextFormFieldOptions nome;
    nome.label = QStringLiteral("Nome");
    nome.key = QStringLiteral("Nome");
    nome.required = true;
    nome.capitalizeSentences = true;
    nome.onSaved = [store](const QString& texto) { store->setNome(texto.trimmed()); };
    auto* nomeCampo = new TextFormFieldWidget(nome);
    nomeCampo->setText(store->nome());
    TextFormFieldOptions cnpj;
    cnpj.label = QStringLiteral("CNPJ");
    cnpj.key = QStringLiteral("CNPJ");
    cnpj.required = true;
    cnpj.validators = {std::make_shared<CnpjValidator>()};
    cnpj.formatter = std::shared_ptr<TextInputFormatter>(InputMasked::cnpj());
    cnpj.onSaved = [store](const QString& texto) { store->setCnpj(texto); };
    auto* cnpjCampo = new TextFormFieldWidget(cnpj);
    cnpjCampo->setText(store->cnpj());
    auto* padrao = new CheckboxFormField(QStringLiteral("Usar como padrão"), store->padrao(), true,
                                         [store](bool valor) { store->setPadrao(valor); });
    padrao->setObjectName(QStringLiteral("Usar como padrão"));
    // Enter in the name goes on to the CNPJ; Enter in the CNPJ confirms.
    QObject::connect(nomeCampo->lineEdit(), &QLineEdit::returnPressed, cnpjCampo->lineEdit(),
                     [campo = cnpjCampo->lineEdit()] { campo->setFocus(); });
    column->addWidget(nomeCampo);
    column->addWidget(cnpjCampo);
    column->addWidget(padrao);
    // A tap outside (and Escape) is refused, so a stray click never loses what was typed;
    // "CANCELAR" closes it from code.
    column->addWidget(new PopScopeWidget(nullptr, false));

    FormEntryDialogOptions options;
    options.routeKey = QStringLiteral("AdicionarInstituicaoFinanceiraDialog");
    options.cardKey = QStringLiteral("AdicionarInstituicaoFinanceiraDialogCard");
    options.title = QStringLiteral("Instituição financeira");
    options.verificar = [store, listadas] { verificarDuplicada(*store, listadas); };
    options.foco = nomeCampo->lineEdit();
    options.confirmarComEnter = cnpjCampo->lineEdit();
    QCoro::Task<bool> entrada = FormEntryDialog::show(context, form, options);
    if (!co_await std::move(entrada)) co_return std::shared_ptr<InstituicaoFinanceiraStore>();
    co_return store;
}
