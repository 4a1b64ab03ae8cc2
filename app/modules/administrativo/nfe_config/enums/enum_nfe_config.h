#pragma once

#include <QString>
#include <optional>

// The enumerations stored in the NF-e settings row, each with its stored value.

enum class EnumTipoCrtNotaFiscal { simplesNacional = 1, MEI = 4 };
enum class EnumTipoEmissaoNfce { normal = 1, contingencia = 9 };
enum class EnumVersaoQrCode { versao2, versao3 };

namespace EnumTipoCrtNotaFiscalHelper {
// A value not listed reads as simplesNacional.
EnumTipoCrtNotaFiscal getByValue(int value);
QString description(EnumTipoCrtNotaFiscal tipo);
}  // namespace EnumTipoCrtNotaFiscalHelper

namespace EnumTipoEmissaoNfceHelper {
std::optional<EnumTipoEmissaoNfce> getByValue(int value);
QString description(EnumTipoEmissaoNfce tipo);
}  // namespace EnumTipoEmissaoNfceHelper

namespace EnumVersaoQrCodeHelper {
std::optional<EnumVersaoQrCode> getByValue(const QString& value);
// "2" or "3".
QString value(EnumVersaoQrCode versao);
QString description(EnumVersaoQrCode versao);
}  // namespace EnumVersaoQrCodeHelper
