/*
 * Builds a one-field form for a CPF or CNPJ, hands it to the shared entry dialog and waits for the
 * answer. The field writes its text into the store when the form is saved, and the duplicate check
 * then reads the store, not the field, so it depends on that save having come first.
 */
#include "app/modules/administrativo/autorizacao_obter_xml/components/autorizacao_obter_xml_dialog.h"

#include <QAction>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/modules/administrativo/autorizacao_obter_xml/factories/autorizacao_obter_xml_store_factory.h"
#include "app/shared/components/dialogs/form_entry_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/masked/input_masked.h"
#include "pkg_utils/validators/cnpj_cpf_validator.h"
#include "pkg_utils/validators/input_validator.h"

// The texts are compared exactly, mask included, so both sides must carry the same punctuation.
// The entries of the list must not be null.
void AutorizacaoObterXmlDialog::verificarDuplicado(const AutorizacaoObterXmlStore& store,
                                                   const QList<std::shared_ptr<AutorizacaoObterXmlStore>>& listadas) {
    for (const std::shared_ptr<AutorizacaoObterXmlStore>& listada : listadas) {
        // An entry with the store's own id is the one being edited and may keep its text; a
        // deleted entry no longer blocks its text.
        if (listada->cpfCnpj() != store.cpfCnpj() || listada->base().id == store.base().id || listada->base().isDeleted())
            continue;
        // The message follows the length without the mask: 123.456.789-09 leaves 11 digits and is
        // called a CPF, while 11.222.333/0001-81 leaves 14 and is called a CNPJ.
        throw AppException(StringExtension::removerMaskCpfCnpj(store.cpfCnpj()).size() == 11 ? QStringLiteral("Já foi adicionado esse CPF.")
                                                                           : QStringLiteral("Já foi adicionado esse CNPJ."));
    }
}

QCoro::Task<std::shared_ptr<AutorizacaoObterXmlStore>> AutorizacaoObterXmlDialog::show(
    QWidget* context, std::shared_ptr<AutorizacaoObterXmlStore> store,
    QList<std::shared_ptr<AutorizacaoObterXmlStore>> listadas) {
    if (!store) store = AutorizacaoObterXmlStoreFactory::novo();
    auto* form = new FormWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    TextFormFieldOptions options;
    options.label = QStringLiteral("CPF/CNPJ");
    options.key = QStringLiteral("CPF/CNPJ");
    options.required = true;
    options.validators = {std::make_shared<CnpjCpfValidator>()};
    options.formatter = std::shared_ptr<TextInputFormatter>(InputMasked::cnpjCpf());
    // The text goes into the very store the caller passed, not into a copy. The lambda shares
    // ownership, so the store lives as long as the field's options do.
    options.onSaved = [store](const QString& texto) { store->setCpfCnpj(texto); };
    auto* campo = new TextFormFieldWidget(options);
    campo->setText(store->cpfCnpj());
    column->addWidget(campo);
    QAction* limpar = campo->lineEdit()->addAction(AppIcons::close(18, Qt::gray), QLineEdit::TrailingPosition);
    limpar->setObjectName(QStringLiteral("Limpar"));
    limpar->setToolTip(QStringLiteral("Limpar"));
    // The initial text was set before textChanged is connected below, so the first visibility has
    // to be worked out by hand.
    limpar->setVisible(!store->cpfCnpj().isEmpty());
    QObject::connect(campo->lineEdit(), &QLineEdit::textChanged, limpar,
                     [limpar](const QString& texto) { limpar->setVisible(!texto.isEmpty()); });
    // Clicking the action clears the text and puts the cursor back in the field, ready for typing.
    QObject::connect(limpar, &QAction::triggered, campo, [campo] {
        campo->setText(QString());
        campo->lineEdit()->setFocus();
    });

    FormEntryDialogOptions dialogOptions;
    dialogOptions.routeKey = QStringLiteral("AutorizacaoObterXmlDialog");
    dialogOptions.cardKey = QStringLiteral("AutorizacaoObterXmlDialogCard");
    dialogOptions.title = QStringLiteral("CPF/CNPJ autorizado");
    // Store and list are captured by value because the check runs later, while this coroutine is
    // suspended. The copied list still points to the same stores.
    dialogOptions.verificar = [store, listadas] { verificarDuplicado(*store, listadas); };
    dialogOptions.confirmarComEnter = campo->lineEdit();
    dialogOptions.foco = campo->lineEdit();
    QCoro::Task<bool> entrada = FormEntryDialog::show(context, form, dialogOptions);
    // Closing without confirming gives null even when a new store was created above, so the caller
    // has nothing to add to its list.
    if (!co_await std::move(entrada)) co_return std::shared_ptr<AutorizacaoObterXmlStore>();
    co_return store;
}
