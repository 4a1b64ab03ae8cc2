#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "app/modules/administrativo/operadores/dtos/operador_dto.h"
#include "app/modules/administrativo/operadores/enums/enum_funcao_operador.h"
#include "app/shared/components/icons/app_icons.h"

// One button of the home screen's module grid: the area it opens and the operator functions
// that may use it.
struct ModuloItem {
    AppIcons::Icon icon = nullptr;
    QString label;
    QString key;
    QList<EnumFuncaoOperador> funcoes;
    std::function<void()> onTap;
    std::optional<int> badge;

    // With nobody logged in every button may be used.
    bool can(const std::optional<OperadorDto>& operador) const;
};
