#include "app/modules/administrativo/operadores/submodules/permissoes/repositories/permissoes_repository_local.h"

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
