#pragma once

#include <QString>

// What a company needs before it issues NFC-e, in the order the checklist shows them.
enum class ConfiguracoesPendentesNFeDescription { DadosEmpresa, IeDadosEmpresa, ConfigFiscal, ConfigNFe };

namespace ConfiguracoesPendentesNFeDescriptionHelper {
inline QString titulo(ConfiguracoesPendentesNFeDescription item) {
    switch (item) {
        case ConfiguracoesPendentesNFeDescription::DadosEmpresa: return QStringLiteral("Dados da empresa");
        case ConfiguracoesPendentesNFeDescription::IeDadosEmpresa: return QStringLiteral("IE da empresa");
        case ConfiguracoesPendentesNFeDescription::ConfigFiscal: return QStringLiteral("Configuração fiscal");
        case ConfiguracoesPendentesNFeDescription::ConfigNFe: return QStringLiteral("Configurações NFC-e");
    }
    return QString();
}
}  // namespace ConfiguracoesPendentesNFeDescriptionHelper
