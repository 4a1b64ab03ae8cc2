#pragma once

#include <QColor>
#include <QString>
#include <optional>

#include "app/shared/components/buttons/enum_background_color_default_container.h"
#include "app/shared/components/icons/app_icons.h"

// Where this device's centralised base stands, as the status pieces of the screens show it.
enum class EnumStatusCloud {
    desabilitado,
    sincronizado,
    sincronizandoEnviandoDados,
    sincronizandoBaixandoDados,
    sincronizadoReadOnly,
    erro,
};

namespace EnumStatusCloudHelper {
// Red for a failure, grey while disabled, green while synchronised or moving data, orange
// while working read-only.
QColor getColor(EnumStatusCloud status);
// The status as the operator reads it.
QString descricao(EnumStatusCloud status);
// The icon drawn for the status.
AppIcons::Icon icone(EnumStatusCloud status);
}  // namespace EnumStatusCloudHelper

// The box colour of a cloud sync status: red for a failure, green while synchronised or moving
// data, neutral while disabled, yellow while working read-only; none for any other status.
std::optional<EnumBackgroundColorDefaultContainer> convertToDefaultContainerEnum(EnumStatusCloud status);
