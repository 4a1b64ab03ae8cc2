#include "app/modules/administrativo/operadores/submodules/permissoes/repositories/permissoes_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/database_executor.h"
#include "app/shared/sqflite/sqflite_helper.h"

void PermissoesRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE permissoes_operadores (\n"
        "  id_permissoes_operadores TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  validar_cancelamento INTEGER NOT NULL DEFAULT 0,\n"
        "  validar_cancelamento_itens_nao_salvos INTEGER NOT NULL DEFAULT 0,\n"
        "  validar_desconto INTEGER NOT NULL DEFAULT 0,\n"
        "  valor_maximo_desconto REAL NOT NULL DEFAULT 0,\n"
        "  validar_reimpressao_ticket INTEGER NOT NULL DEFAULT 1,\n"
        "  validar_cadastro_item_complemento INTEGER NOT NULL DEFAULT 0,\n"
        "  validar_transferencia_itens_atendimento INTEGER NOT NULL DEFAULT 0,\n"
        "  validar_visualizacao_totais_caixa INTEGER NOT NULL DEFAULT 0,\n"
        "  validar_alteracao_estoque_preco_venda_produto INTEGER NOT NULL DEFAULT 0,\n"
        "  validar_exclusao_produto INTEGER NOT NULL DEFAULT 0\n"
        ")"));
}

std::optional<PermissoesDto> PermissoesRepositoryLocal::get(DatabaseExecutor& db) {
    const QList<SqlRow> rows = db.rawQuery(
        QStringLiteral("SELECT * FROM permissoes_operadores WHERE data_hora_deletado IS NULL LIMIT 1"));
    if (rows.isEmpty()) return std::nullopt;
    using ColumnValues::flag;
    const SqlRow& row = rows.first();
    PermissoesDto dto;
    dto.validarCancelamento = flag(row, QStringLiteral("validar_cancelamento"));
    dto.validarCancelamentoItensNaoSalvos = flag(row, QStringLiteral("validar_cancelamento_itens_nao_salvos"));
    dto.validarCadastroItemComplemento = flag(row, QStringLiteral("validar_cadastro_item_complemento"));
    dto.validarTransferenciaItensAtendimento = flag(row, QStringLiteral("validar_transferencia_itens_atendimento"));
    dto.validarVisualizacaoTotaisCaixa = flag(row, QStringLiteral("validar_visualizacao_totais_caixa"));
    dto.validarDesconto = flag(row, QStringLiteral("validar_desconto"));
    dto.valorMaximoDesconto = ColumnValues::real(row, QStringLiteral("valor_maximo_desconto")).value_or(0);
    dto.validarReimpressaoTicket = flag(row, QStringLiteral("validar_reimpressao_ticket"));
    dto.validarAlteracaoEstoquePrecoVendaProduto =
        flag(row, QStringLiteral("validar_alteracao_estoque_preco_venda_produto"));
    dto.validarExclusaoProduto = flag(row, QStringLiteral("validar_exclusao_produto"));
    return dto;
}

std::optional<PermissoesDto> PermissoesRepositoryLocal::get() { return get(*SQFLiteHelper().getDb()); }
