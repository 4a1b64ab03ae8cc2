/*
 * Hands the typed text to Encrypt unchanged, without trimming or checking it.
 */
#include "app/modules/administrativo/operadores/utils/operador_senha.h"

#include "app/shared/utils/encrypt.h"

QString OperadorSenha::armazenada(const QString& digitada) { return Encrypt::encrypt(digitada); }
