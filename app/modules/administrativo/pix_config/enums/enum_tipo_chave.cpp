#include "app/modules/administrativo/pix_config/enums/enum_tipo_chave.h"

#include "pkg_utils/extensions/string_extension.h"

namespace EnumTipoChaveExtension {

std::optional<EnumTipoChave> getByValue(int valor) {
    if (valor < 0 || valor > static_cast<int>(EnumTipoChave::outro)) return std::nullopt;
    return static_cast<EnumTipoChave>(valor);
}

QString chaveLimpa(EnumTipoChave tipo, const QString& chave) {
    switch (tipo) {
        case EnumTipoChave::cpfOuCnpj: return StringExtension::removerMaskCpfCnpj(chave);
        case EnumTipoChave::telefone: return QStringLiteral("+55") + StringExtension::extractNumbers(chave);
        case EnumTipoChave::email:
        case EnumTipoChave::outro: break;
    }
    return chave;
}

}  // namespace EnumTipoChaveExtension
