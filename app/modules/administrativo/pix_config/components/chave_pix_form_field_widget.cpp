/*
 * Turns a PIX key type into a ready text field by translating the widget's options into those of
 * its base class before construction. The type is fixed for the life of a field, so a form that
 * changes it calls substituir and keeps the pointer it returns.
 */
#include "app/modules/administrativo/pix_config/components/chave_pix_form_field_widget.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace chave_pix_form_field_widget {

TextFormFieldOptions opcoesDe(const ChavePixFormFieldWidget::Options& options) {
    TextFormFieldOptions campo;
    campo.label = QStringLiteral("Chave pix");
    campo.required = options.required;
    campo.enabled = options.enabled;
    // Copied into the lambda below, which outlives `options`.
    const InputValidator regra = EnumTipoChaveHelper::validator(options.tipo, options.required);
    campo.validator = [regra](const QString& texto) { return regra.validate(texto); };
    campo.formatter = EnumTipoChaveHelper::inputFormatter(options.tipo, options.initialText);
    campo.maxLength = options.tipo == EnumTipoChave::email ? 60 : 0;
    campo.onSaved = options.onSaved;
    campo.onChanged = options.onChanged;
    campo.key = ChavePixFormFieldWidget::chave(options.tipo);
    return campo;
}

Qt::InputMethodHints teclado(EnumTipoChave tipo) {
    switch (tipo) {
        case EnumTipoChave::telefone: return Qt::ImhDialableCharactersOnly;
        case EnumTipoChave::email: return Qt::ImhEmailCharactersOnly;
        case EnumTipoChave::cpfOuCnpj:
        case EnumTipoChave::outro: break;
    }
    return Qt::ImhNone;
}

}  // namespace chave_pix_form_field_widget

// opcoesDe only reads the options, so the type and the initial text are still intact for the body,
// which runs after the base class is built.
ChavePixFormFieldWidget::ChavePixFormFieldWidget(Options options, QWidget* parent)
    : TextFormFieldWidget(chave_pix_form_field_widget::opcoesDe(options), parent) {
    setObjectName(QStringLiteral("ChavePixFormField"));
    lineEdit()->setInputMethodHints(chave_pix_form_field_widget::teclado(options.tipo));
    setText(options.initialText);
}

// The old field is hidden and detached at once but deleted later, so it may be replaced from
// within one of its own callbacks. The caller must drop `atual` and use the result.
ChavePixFormFieldWidget* ChavePixFormFieldWidget::substituir(QVBoxLayout* host, ChavePixFormFieldWidget* atual, Options options) {
    if (atual) {
        host->removeWidget(atual);
        atual->hide();
        atual->setParent(nullptr);
        atual->deleteLater();
    }
    auto* campo = new ChavePixFormFieldWidget(std::move(options));
    host->addWidget(campo);
    return campo;
}

QComboBox* ChavePixFormFieldWidget::tipoChaveCombo() {
    auto* combo = new QComboBox;
    combo->setObjectName(QStringLiteral("Tipo de chave"));
    // The number travels as item data, so a reader should take currentData and not the position in
    // the list.
    for (const EnumTipoChave tipo : EnumTipoChaveExtension::values())
        combo->addItem(EnumTipoChaveExtension::descricao(tipo), static_cast<int>(tipo));
    return combo;
}
