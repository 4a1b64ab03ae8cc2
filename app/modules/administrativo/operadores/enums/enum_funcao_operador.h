#pragma once

#include <QList>
#include <QString>
#include <optional>

// The role of an operator; the stored value is the number, which is not the order in which
// the roles are offered.
enum class EnumFuncaoOperador { admin = 0, caixa = 1, atendente = 2, supervisor = 3, gerente = 4 };

namespace EnumFuncaoOperadorExtension {

// The roles in the order the registration page offers them: admin, supervisor, gerente,
// caixa, atendente.
const QList<EnumFuncaoOperador>& values();

int value(EnumFuncaoOperador funcao);
// The role stored as `value`; none for an unknown value or null.
std::optional<EnumFuncaoOperador> getByValue(std::optional<qint64> value);
// The role's name as shown ("Administrador") and its short description.
QString descricao(EnumFuncaoOperador funcao);
QString detalhe(EnumFuncaoOperador funcao);
// "EnumFuncaoOperador." and the value's name.
QString toString(EnumFuncaoOperador funcao);

// True exactly when `funcoes`, as a set, is {admin, supervisor, gerente}: only the
// administrative roles may authorise.
bool permitirApenasAdministradores(const QList<EnumFuncaoOperador>& funcoes);

}  // namespace EnumFuncaoOperadorExtension
