#include "app/modules/administrativo/base_centralizada/enums/enum_status_cloud.h"

std::optional<EnumBackgroundColorDefaultContainer> convertToDefaultContainerEnum(EnumStatusCloud status) {
    switch (status) {
    case EnumStatusCloud::erro: return EnumBackgroundColorDefaultContainer::erro;
    case EnumStatusCloud::sincronizado:
    case EnumStatusCloud::sincronizandoEnviandoDados:
    case EnumStatusCloud::sincronizandoBaixandoDados: return EnumBackgroundColorDefaultContainer::confirmacao;
    case EnumStatusCloud::desabilitado: return EnumBackgroundColorDefaultContainer::neutro;
    case EnumStatusCloud::sincronizadoReadOnly: return EnumBackgroundColorDefaultContainer::alerta;
    }
    return std::nullopt;
}
