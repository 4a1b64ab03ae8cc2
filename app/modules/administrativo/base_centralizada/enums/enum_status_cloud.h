#pragma once

#include <optional>

#include "app/shared/components/buttons/enum_background_color_default_container.h"

// Where this device's centralised base stands, as the status pieces of the screens show it.
enum class EnumStatusCloud {
    desabilitado,
    sincronizado,
    sincronizandoEnviandoDados,
    sincronizandoBaixandoDados,
    sincronizadoReadOnly,
    erro,
};

// The box colour of a cloud sync status: red for a failure, green while synchronised or moving
// data, neutral while disabled, yellow while working read-only; none for any other status.
std::optional<EnumBackgroundColorDefaultContainer> convertToDefaultContainerEnum(EnumStatusCloud status);
