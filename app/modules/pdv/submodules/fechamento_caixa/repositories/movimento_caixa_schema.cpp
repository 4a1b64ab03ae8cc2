/*
 * Queues on a batch the two SQL statements a cash movement table needs: the table itself and the
 * trigger that guards its soft delete.
 */
#include "app/modules/pdv/submodules/fechamento_caixa/repositories/movimento_caixa_schema.h"

namespace MovimentoCaixaSchema {

// Each %1 takes `tabela`, so the key column name changes with the table. The other column names
// are the ones MovimentoCaixaRepositoryLocal writes and reads by name, so a rename has to be made
// in both places.
void criarTabela(Batch& batch, const QString& tabela) {
    batch.execute(QStringLiteral("CREATE TABLE %1 (\n"
                                 "  id_%1 TEXT PRIMARY KEY NOT NULL,\n"
                                 "  data_hora_criado TEXT,\n"
                                 "  data_hora_deletado TEXT,\n"
                                 "  data_hora_ultima_alteracao TEXT,\n"
                                 "  valor REAL NOT NULL,\n"
                                 "  id_dispositivo TEXT NOT NULL,\n"
                                 "  motivo_exclusao TEXT,\n"
                                 "  observacao TEXT,\n"
                                 "  id_operador TEXT REFERENCES operador(id_operador) ON UPDATE CASCADE\n"
                                 ")")
                      .arg(tabela));
}

void criarTriggerExclusao(Batch& batch, const QString& tabela, const QString& movimento) {
    // Fires only when an update leaves a deletion time set. IS NOT compares the devices even when
    // one is null. With no session for the device, MAX gives NULL, the comparison is not true and
    // the deletion passes.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER %1_delete_validate BEFORE UPDATE OF data_hora_deletado ON %1
    WHEN new.data_hora_deletado IS NOT NULL
    BEGIN
        SELECT CASE
            WHEN old.id_dispositivo IS NOT new.id_dispositivo
            THEN RAISE(ABORT, 'Não é possível excluir %2 de outro dispositivo.')
            WHEN new.data_hora_criado < (SELECT MAX(data_abertura) FROM fechamento_caixa
                WHERE id_dispositivo = new.id_dispositivo)
            THEN RAISE(ABORT, 'Não é possível excluir %2 de um caixa já fechado.')
        END;
    END;)sql")
                      .arg(tabela, movimento));
}

}  // namespace MovimentoCaixaSchema
