#include "app/modules/administrativo/operadores/repositories/operador_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/repositories/single_table_repository_local.h"

// The table as the shared repository base reads it. Only the columns the application reads
// of an operator so far are mapped; nothing writes operators through it.
class OperadorRepositoryLocal::Tabela : public SingleTableRepositoryLocal<OperadorDto> {
public:
    QString getTableName() const override { return QStringLiteral("operador"); }
    void create(Batch& batch) const override { OperadorRepositoryLocal::create(batch); }
    void createTrigger(Batch& batch) const override { OperadorRepositoryLocal::createTrigger(batch); }

    OperadorDto fromMap(const SqlRow& row) const override {
        using namespace ColumnValues;
        OperadorDto dto;
        dto.base = baseFromMap(row);
        dto.nome = text(row, QStringLiteral("nome"));
        dto.funcao = static_cast<EnumFuncaoOperador>(integer(row, QStringLiteral("funcao")).value_or(0));
        return dto;
    }

    ColumnMap toMap(const OperadorDto& record) const override {
        ColumnMap map = baseToMap(record.base);
        map.insert(QStringLiteral("nome"), record.nome);
        map.insert(QStringLiteral("funcao"), static_cast<int>(record.funcao));
        return map;
    }
};

OperadorRepositoryLocal::OperadorRepositoryLocal() : tabela_(std::make_unique<Tabela>()) {}

OperadorRepositoryLocal::~OperadorRepositoryLocal() = default;

void OperadorRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE operador (\n"
        "  id_operador TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  nome TEXT NOT NULL,\n"
        "  login TEXT NOT NULL,\n"
        "  senha TEXT NOT NULL,\n"
        "  funcao INTEGER NOT NULL,\n"
        "  comissao_percentual REAL NOT NULL DEFAULT 0\n"
        ")"));
}

// The device must keep an administrator while it has operators: the first operator is one,
// and the last one can be neither demoted nor deleted while others remain.
void OperadorRepositoryLocal::createTrigger(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER operador_insert_validate BEFORE INSERT ON operador
    WHEN new.data_hora_deletado IS NULL
    BEGIN
        SELECT CASE
            WHEN EXISTS (SELECT 1 FROM operador WHERE data_hora_deletado IS NULL
                AND TRIM(login) = TRIM(new.login))
            THEN RAISE(ABORT, 'Já existe um usuário com esse login.')
            WHEN NOT EXISTS (SELECT 1 FROM operador WHERE data_hora_deletado IS NULL AND funcao = 0)
                AND new.funcao <> 0
            THEN RAISE(ABORT, 'O primeiro usuário deve ser administrador.')
        END;
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER operador_update_validate BEFORE UPDATE ON operador
    WHEN new.data_hora_deletado IS NULL
    BEGIN
        SELECT CASE
            WHEN EXISTS (SELECT 1 FROM operador WHERE data_hora_deletado IS NULL
                AND id_operador <> new.id_operador AND TRIM(login) = TRIM(new.login))
            THEN RAISE(ABORT, 'Já existe um usuário com esse login.')
            WHEN NOT EXISTS (SELECT 1 FROM operador WHERE data_hora_deletado IS NULL
                AND id_operador <> new.id_operador AND funcao = 0) AND new.funcao <> 0
            THEN RAISE(ABORT, 'Pelo menos um dos usuários cadastrados deve ser administrador.')
        END;
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER operador_delete_validate BEFORE UPDATE OF data_hora_deletado ON operador
    WHEN new.data_hora_deletado IS NOT NULL
    BEGIN
        SELECT RAISE(ABORT, 'Pelo menos um dos usuários cadastrados deve ser administrador.')
        WHERE NOT EXISTS (SELECT 1 FROM operador WHERE data_hora_deletado IS NULL
                AND id_operador <> new.id_operador AND funcao = 0)
            AND EXISTS (SELECT 1 FROM operador WHERE data_hora_deletado IS NULL
                AND id_operador <> new.id_operador AND funcao <> 0);
    END;)sql"));
}

QList<OperadorDto> OperadorRepositoryLocal::getAll() const {
    ReadOptions<OperadorDto> options;
    options.orderBy = QStringLiteral("nome COLLATE NOCASE");
    return tabela_->getAll(options);
}
