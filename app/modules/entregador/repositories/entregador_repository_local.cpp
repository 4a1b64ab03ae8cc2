#include "app/modules/entregador/repositories/entregador_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/database_executor.h"
#include "app/shared/sqflite/sqlite_database.h"
#include "pkg_utils/exceptions/app_exception.h"

void EntregadorRepositoryLocal::criarTabela(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE entregador (\n"
        "  id_entregador TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  nome TEXT NOT NULL,\n"
        "  cpf_cnpj TEXT,\n"
        "  fone TEXT,\n"
        "  id_vinculacao TEXT,\n"
        "  rovix_habilitado INTEGER NOT NULL DEFAULT 0\n"
        ")"));
}

bool EntregadorRepositoryLocal::possuiEntregadorCadastrado(DatabaseExecutor& db) {
    return !db.rawQuery(QStringLiteral("SELECT 1 FROM entregador WHERE data_hora_deletado IS NULL AND "
                                       "id_entregador <> '' LIMIT 1"))
                .isEmpty();
}

EntregadorConfigDto EntregadorRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    EntregadorConfigDto dto;
    dto.base = baseFromMap(row);
    dto.nome = text(row, QStringLiteral("nome"));
    dto.cpfCnpj = text(row, QStringLiteral("cpf_cnpj"));
    dto.fone = text(row, QStringLiteral("fone"));
    dto.appEntregadorIdVinculacao = text(row, QStringLiteral("id_vinculacao"));
    dto.rovixHabilitado = flag(row, QStringLiteral("rovix_habilitado"));
    return dto;
}

ColumnMap EntregadorRepositoryLocal::toMap(const EntregadorConfigDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("nome"), record.nome.isNull() ? QStringLiteral("") : record.nome);
    map.insert(QStringLiteral("cpf_cnpj"), fromText(record.cpfCnpj));
    map.insert(QStringLiteral("fone"), fromText(record.fone));
    map.insert(QStringLiteral("id_vinculacao"), fromId(record.appEntregadorIdVinculacao));
    map.insert(QStringLiteral("rovix_habilitado"), fromFlag(record.rovixHabilitado));
    return map;
}

std::optional<EntregadorConfigDto> EntregadorRepositoryLocal::primeiroCadastrado() const {
    ReadOptions<EntregadorConfigDto> primeiro;
    primeiro.limit = 1;
    const QList<EntregadorConfigDto> vivos = getAll(primeiro);
    return vivos.isEmpty() ? std::nullopt : std::optional<EntregadorConfigDto>(vivos.first());
}

void EntregadorRepositoryLocal::validate(const EntregadorConfigDto& record, bool) const {
    if (record.nome.trimmed().isEmpty()) throw AppException(QStringLiteral("Informe o nome do entregador."));
}

void EntregadorRepositoryLocal::desvincular(const QString& idVinculacao) const {
    database()->execute(QStringLiteral("UPDATE entregador SET id_vinculacao = NULL, data_hora_ultima_alteracao = ? "
                                       "WHERE id_vinculacao = ?"),
                        {BaseDtoTime::toIso(BaseDtoTime::now()), idVinculacao});
}
