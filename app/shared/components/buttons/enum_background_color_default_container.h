#pragma once

#include <QColor>
#include <optional>

#include "app/modules/administrativo/base_centralizada/enums/enum_status_cloud.h"

// Colour kinds of the coloured information box.
enum class EnumBackgroundColorDefaultContainer { confirmacao, erro, alerta, informacao, neutro };

// The kind's colour (shade 600). An `opacity` other than 0 becomes the colour's opacity; 0
// gives the full colour. The neutral kind is always grey at 10 %.
QColor getColor(EnumBackgroundColorDefaultContainer kind, double opacity = 0);

// The box colour of a cloud sync status: red for a failure, green while synchronised or moving
// data, neutral while disabled, yellow while working read-only; none for any other status.
std::optional<EnumBackgroundColorDefaultContainer> convertToDefaultContainerEnum(EnumStatusCloud status);
