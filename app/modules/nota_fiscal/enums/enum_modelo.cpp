#include "app/modules/nota_fiscal/enums/enum_modelo.h"

#include "app/modules/administrativo/nfe_config/dtos/nfe_config_dto.h"
#include "pkg_utils/extensions/string_extension.h"

namespace EnumModeloHelper {

QString descricao(EnumModelo modelo) {
    return modelo == EnumModelo::NFe ? QStringLiteral("NF-e") : QStringLiteral("NFC-e");
}

QString modelo(EnumModelo modelo) { return QString::number(value(modelo)); }

std::optional<EnumModelo> getByValue(std::optional<int> value) {
    if (value == 55) return EnumModelo::NFe;
    if (value == 65) return EnumModelo::NFCe;
    return std::nullopt;
}

std::optional<EnumModelo> getByModelo(QAnyStringView modelo) {
    if (modelo == QLatin1String("55")) return EnumModelo::NFe;
    if (modelo == QLatin1String("65")) return EnumModelo::NFCe;
    return std::nullopt;
}

EnumModelo getModeloByRegra(const std::optional<QString>& cpfCnpj, const std::optional<NfeConfigDto>& nfeConfig) {
    const bool cnpj = cpfCnpj && StringExtension::removerMaskCpfCnpj(*cpfCnpj).size() == 14;
    const bool automatica = nfeConfig && nfeConfig->emitirNFeAutomaticamenteParaPessoaJuridica.value_or(false);
    return cnpj && automatica ? EnumModelo::NFe : EnumModelo::NFCe;
}

}  // namespace EnumModeloHelper
