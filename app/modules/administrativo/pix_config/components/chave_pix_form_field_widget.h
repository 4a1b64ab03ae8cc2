#pragma once

#include "app/modules/administrativo/pix_config/enums/enum_tipo_chave.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"

// The PIX key field of a key type: its mask, check and keyboard (an e-mail key holds 60
// characters at most). It is keyed "chave-pix-" and the type's name, so a field rebuilt for
// another type is a new field.
class QComboBox;
class QVBoxLayout;

class ChavePixFormFieldWidget : public TextFormFieldWidget {
    Q_OBJECT
public:
    struct Options {
        EnumTipoChave tipo = EnumTipoChave::cpfOuCnpj;
        QString initialText{};
        bool enabled = true;
        bool required = true;
        std::function<void(const QString&)> onSaved{};
        std::function<void(const QString&)> onChanged{};
    };
    explicit ChavePixFormFieldWidget(Options options, QWidget* parent = nullptr);

    static QString chave(EnumTipoChave tipo) { return QStringLiteral("chave-pix-") + EnumTipoChaveExtension::nome(tipo); }

    // The field for `options` in `host`, in place of `atual` (none at first), which leaves the
    // page at once so it never answers for the new one.
    static ChavePixFormFieldWidget* substituir(QVBoxLayout* host, ChavePixFormFieldWidget* atual, Options options);
    // "Tipo de chave": the key types by their descriptions, each holding its stored number.
    static QComboBox* tipoChaveCombo();
};
