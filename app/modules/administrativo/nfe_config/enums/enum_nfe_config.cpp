/*
 * Converts the stored values of the settings row into enumerations, and the enumerations into
 * Portuguese captions. Unknown input is treated in two ways: the tax regime falls back to a
 * default, whereas emission type and QR version come back empty and leave the choice to the
 * caller.
 */
#include "app/modules/administrativo/nfe_config/enums/enum_nfe_config.h"

EnumTipoCrtNotaFiscal EnumTipoCrtNotaFiscalHelper::getByValue(int value) {
    return value == 4 ? EnumTipoCrtNotaFiscal::MEI : EnumTipoCrtNotaFiscal::simplesNacional;
}

QString EnumTipoCrtNotaFiscalHelper::description(EnumTipoCrtNotaFiscal tipo) {
    return tipo == EnumTipoCrtNotaFiscal::MEI ? QStringLiteral("MEI") : QStringLiteral("Simples Nacional");
}

std::optional<EnumTipoEmissaoNfce> EnumTipoEmissaoNfceHelper::getByValue(int value) {
    if (value == 1) return EnumTipoEmissaoNfce::normal;
    if (value == 9) return EnumTipoEmissaoNfce::contingencia;
    return std::nullopt;
}

QString EnumTipoEmissaoNfceHelper::description(EnumTipoEmissaoNfce tipo) {
    return tipo == EnumTipoEmissaoNfce::normal ? QStringLiteral("Normal") : QStringLiteral("Contingência");
}

// The text must match exactly: "3" gives versao3, while "3.0" gives nullopt.
std::optional<EnumVersaoQrCode> EnumVersaoQrCodeHelper::getByValue(const QString& value) {
    if (value == QLatin1String("2")) return EnumVersaoQrCode::versao2;
    if (value == QLatin1String("3")) return EnumVersaoQrCode::versao3;
    return std::nullopt;
}

// Reads back through getByValue: versao3 gives "3", which gives versao3 again.
QString EnumVersaoQrCodeHelper::value(EnumVersaoQrCode versao) {
    return versao == EnumVersaoQrCode::versao2 ? QStringLiteral("2") : QStringLiteral("3");
}

QString EnumVersaoQrCodeHelper::description(EnumVersaoQrCode versao) {
    return versao == EnumVersaoQrCode::versao2 ? QStringLiteral("Versão 2.0") : QStringLiteral("Versão 3.0");
}
