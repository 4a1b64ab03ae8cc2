#pragma once

// The role of an operator; the stored value is the number.
enum class EnumFuncaoOperador { admin = 0, caixa = 1, atendente = 2, supervisor = 3, gerente = 4 };
