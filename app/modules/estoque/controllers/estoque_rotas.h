#pragma once

#include <QString>

// The paths of the stock activities' screens, each under its segment of the stock module.
namespace EstoqueRotas {

// "/estoque/<atividade>/" followed by `pagina` (the activity's list itself when empty).
QString de(const QString& atividade, const QString& pagina = QString());

}  // namespace EstoqueRotas
