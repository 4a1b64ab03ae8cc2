/*
 * Maps the kinds of PIX key to their labels, clean form, input mask and validation rule, and turns
 * stored numbers back into kinds. Each switch lets outro break out to the code after it, so that
 * kind gets the generic result: its own label, the key untouched, no mask and no rule. A new kind
 * needs a case in each switch as well as an entry in values().
 */
#include "app/modules/administrativo/pix_config/enums/enum_tipo_chave.h"

#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/masked/input_masked.h"
#include "pkg_utils/validators/cnpj_cpf_validator.h"
#include "pkg_utils/validators/email_validator.h"
#include "pkg_utils/validators/telefone_validator.h"

namespace EnumTipoChaveExtension {

QList<EnumTipoChave> values() {
    return {EnumTipoChave::cpfOuCnpj, EnumTipoChave::telefone, EnumTipoChave::email, EnumTipoChave::outro};
}

std::optional<EnumTipoChave> getByValue(int valor) {
    // The cast below relies on the numbers running from 0 to outro without gaps: 2 gives email,
    // while -1 and 4 give nullopt. A kind numbered above outro would need a new upper bound here.
    if (valor < 0 || valor > static_cast<int>(EnumTipoChave::outro)) return std::nullopt;
    return static_cast<EnumTipoChave>(valor);
}

QString descricao(EnumTipoChave tipo) {
    switch (tipo) {
        case EnumTipoChave::cpfOuCnpj: return QStringLiteral("CPF/CNPJ");
        case EnumTipoChave::telefone: return QStringLiteral("Telefone");
        case EnumTipoChave::email: return QStringLiteral("E-mail");
        case EnumTipoChave::outro: break;
    }
    return QStringLiteral("Outro");
}

QString nome(EnumTipoChave tipo) {
    switch (tipo) {
        case EnumTipoChave::cpfOuCnpj: return QStringLiteral("cpfOuCnpj");
        case EnumTipoChave::telefone: return QStringLiteral("telefone");
        case EnumTipoChave::email: return QStringLiteral("email");
        case EnumTipoChave::outro: break;
    }
    return QStringLiteral("outro");
}

QString chaveLimpa(EnumTipoChave tipo, const QString& chave) {
    switch (tipo) {
        case EnumTipoChave::cpfOuCnpj: return StringExtension::removerMaskCpfCnpj(chave);
        // For example, "(11) 91234-5678" is reduced to 11912345678 and becomes "+5511912345678".
        case EnumTipoChave::telefone: return QStringLiteral("+55") + StringExtension::extractNumbers(chave);
        case EnumTipoChave::email:
        case EnumTipoChave::outro: break;
    }
    return chave;
}

}  // namespace EnumTipoChaveExtension

namespace EnumTipoChaveHelper {

std::shared_ptr<TextInputFormatter> inputFormatter(EnumTipoChave tipo, const QString& texto) {
    switch (tipo) {
        case EnumTipoChave::cpfOuCnpj: return InputMasked::cnpjCpf(texto);
        case EnumTipoChave::telefone: return InputMasked::fone(texto);
        case EnumTipoChave::email:
        case EnumTipoChave::outro: break;
    }
    return nullptr;
}

InputValidator validator(EnumTipoChave tipo, bool obrigatorio) {
    InputValidator::Validators regras;
    switch (tipo) {
        case EnumTipoChave::cpfOuCnpj: regras.push_back(std::make_shared<CnpjCpfValidator>()); break;
        case EnumTipoChave::telefone: regras.push_back(std::make_shared<TelefoneValidator>()); break;
        case EnumTipoChave::email: regras.push_back(std::make_shared<EmailValidator>()); break;
        case EnumTipoChave::outro: break;
    }
    // With an empty rule list, as for outro, obrigatorio is the only thing that can refuse a key.
    return InputValidator(std::move(regras), obrigatorio);
}

}  // namespace EnumTipoChaveHelper
