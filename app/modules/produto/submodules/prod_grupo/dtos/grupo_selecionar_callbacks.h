#pragma once

#include <QMetaType>
#include <functional>
#include <optional>

#include "app/modules/produto/submodules/prod_grupo/dtos/grupo_selecionar_dto.h"

// What a caller of the group selection ("/prod_grupo/selecionar") hands it besides the dto,
// under "onSave" and "onValidate": the first sees the shown rows when the operator confirms
// and keeps the page open by answering false (a failure is shown and keeps it too); the second
// may replace the chosen rows (ticked now or at the start) before the page closes with them.
using GrupoSelecionarOnSave = std::function<std::optional<bool>(const GruposSelecionar& exibidos)>;
using GrupoSelecionarOnValidate =
    std::function<std::optional<GruposSelecionar>(const GruposSelecionar& escolhidos, const GruposSelecionar& todos)>;

Q_DECLARE_METATYPE(GruposSelecionar)
Q_DECLARE_METATYPE(GrupoSelecionarOnSave)
Q_DECLARE_METATYPE(GrupoSelecionarOnValidate)
Q_DECLARE_METATYPE(GrupoSelecionarDto)
