#include "app/modules/pdv/submodules/venda/repositories/venda_item_composicao_repository_local.h"

void VendaItemComposicaoRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE venda_item_composicao (\n"
        "  id_venda_item_composicao TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  id_venda TEXT NOT NULL REFERENCES venda(id_venda) ON UPDATE CASCADE,\n"
        "  id_produto TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE,\n"
        "  descricao TEXT NOT NULL,\n"
        "  unidade TEXT NOT NULL,\n"
        "  casas_decimais_unidade INTEGER NOT NULL,\n"
        "  tipo_produto_composicao INTEGER NOT NULL,\n"
        "  qtd REAL NOT NULL,\n"
        "  valor_unitario REAL NOT NULL,\n"
        "  valor_total_bruto REAL NOT NULL,\n"
        "  desconto_percentual REAL NOT NULL,\n"
        "  desconto_reais REAL NOT NULL,\n"
        "  valor_total_liquido REAL NOT NULL,\n"
        "  cancelado INTEGER NOT NULL,\n"
        "  observacao TEXT,\n"
        "  id_config_ponto_impressao TEXT REFERENCES config_ponto_impressao(id_config_ponto_impressao) ON UPDATE CASCADE\n"
        ")"));
    // Named after the item but covering the sale, as existing files have it.
    batch.execute(QStringLiteral("CREATE INDEX idx_venda_item_composicao_id_venda_item ON venda_item_composicao (id_venda);"));
}
