/*
 * Counts only the operator rows whose data_hora_deletado is still null, so a table holding nothing
 * but deleted operators answers false.
 */
#include "app/modules/primeiros_passos/repositories/primeiros_passos_repository_local.h"

#include "app/shared/sqflite/sqflite_helper.h"

bool PrimeirosPassosRepositoryLocal::possuiOperadorCadastrado() {
    const auto rows = SQFLiteHelper().getDb()->rawQuery(QStringLiteral(
        "SELECT COUNT(*) AS quantidade FROM operador WHERE data_hora_deletado IS NULL;"));
    return !rows.isEmpty() && rows.first().value(QStringLiteral("quantidade")).toInt() > 0;
}
