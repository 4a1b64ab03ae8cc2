#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"

#include "app/modules/integracoes/delivery/enums/enum_delivery_pedido_status.h"
#include "app/modules/pdv/submodules/venda/enums/enum_tipo_venda.h"
#include "app/shared/sqflite/sqflite_helper.h"

void VendaRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE venda (\n"
        "  id_venda TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  codigo_venda INTEGER NOT NULL,\n"
        "  codigo_dispositivo INTEGER NOT NULL,\n"
        "  id_dispositivo TEXT NOT NULL,\n"
        "  data_hora_finalizada TEXT,\n"
        "  cancelada_pelo_usuario INT,\n"
        "  valor_total_bruto_itens REAL NOT NULL,\n"
        "  valor_total_complementos_itens REAL NOT NULL,\n"
        "  valor_total_desconto_reais_itens REAL NOT NULL,\n"
        "  valor_total_taxas_servico REAL NOT NULL DEFAULT 0,\n"
        "  valor_total_liquido_itens REAL NOT NULL,\n"
        "  desconto_percentual REAL NOT NULL,\n"
        "  desconto_reais REAL NOT NULL,\n"
        "  informado_desconto_percentual_ou_reais INTEGER NOT NULL,\n"
        "  valor_total_liquido REAL NOT NULL,\n"
        "  valor_total_liquido_recebimentos REAL NOT NULL,\n"
        "  valor_total REAL NOT NULL,\n"
        "  valor_pago REAL NOT NULL,\n"
        "  valor_troco REAL NOT NULL,\n"
        "  quantidade_rateio INTEGER NOT NULL DEFAULT 1,\n"
        "  id_cliente TEXT REFERENCES cliente(id_cliente) ON UPDATE CASCADE,\n"
        "  cpf_cliente TEXT,\n"
        "  cnpj_cliente TEXT,\n"
        "  inscricao_estadual_cliente TEXT,\n"
        "  nome_cliente TEXT,\n"
        "  id_cliente_endereco_selecionado TEXT REFERENCES cliente_endereco(id_cliente_endereco) ON UPDATE CASCADE,\n"
        "  logradouro_cliente TEXT,\n"
        "  numero_cliente TEXT,\n"
        "  cep_cliente TEXT,\n"
        "  complemento_cliente TEXT,\n"
        "  bairro_cliente TEXT,\n"
        "  ponto_referencia_cliente TEXT,\n"
        "  id_cidade_cliente TEXT REFERENCES cidade(id_cidade) ON UPDATE CASCADE,\n"
        "  codigo_cidade_cliente INTEGER,\n"
        "  descricao_cidade_cliente TEXT,\n"
        "  codigo_estado_cidade_cliente INTEGER,\n"
        "  sigla_estado_cidade_cliente TEXT,\n"
        "  fone_cliente TEXT,\n"
        "  email_cliente TEXT,\n"
        "  cpf_nota_fiscal TEXT,\n"
        "  observacao TEXT,\n"
        "  id_nota_fiscal TEXT UNIQUE REFERENCES nota_fiscal(id_nota_fiscal) ON UPDATE CASCADE,\n"
        "  tipo_venda INTEGER,\n"
        "  delivery_taxa_nome TEXT,\n"
        "  delivery_taxa_valor REAL,\n"
        "  delivery_status INTEGER,\n"
        "  delivery_status_data_hora TEXT,\n"
        "  delivery_tipo_entrega INTEGER,\n"
        "  delivery_momento_cobranca INTEGER,\n"
        "  delivery_forma_pagamento_entrega INTEGER,\n"
        "  delivery_troco REAL,\n"
        "  delivery_bandeira_cartao TEXT,\n"
        "  delivery_ifood_cancelado_pelo_ifood INTEGER,\n"
        "  delivery_ifood_id TEXT,\n"
        "  delivery_ifood_reference TEXT,\n"
        "  delivery_ifood_codigo TEXT,\n"
        "  delivery_ifood_motivo_cancelamento TEXT,\n"
        "  delivery_ifood_consumidor_solicitou_cancelamento INTEGER,\n"
        "  delivery_ifood_agendado INTEGER,\n"
        "  delivery_ifood_agendado_data_hora_inicio TEXT,\n"
        "  delivery_ifood_agendado_data_hora_final TEXT,\n"
        "  delivery_catalogo_online_id TEXT,\n"
        "  delivery_catalogo_online_codigo TEXT,\n"
        "  delivery_status_entrega_rovix INTEGER,\n"
        "  id_operador TEXT REFERENCES operador(id_operador) ON UPDATE CASCADE,\n"
        "  numero_atendimento INTEGER,\n"
        "  finalizacao_atendimentos INTEGER NOT NULL DEFAULT 0,\n"
        "  versao INTEGER NOT NULL DEFAULT 1,\n"
        "  valor_total_acrescimos REAL NOT NULL DEFAULT 0,\n"
        "  id_entregador TEXT REFERENCES entregador(id_entregador) ON UPDATE CASCADE,\n"
        "  nome_entregador TEXT,\n"
        "  cpf_cnpj_entregador TEXT,\n"
        "  fone_entregador TEXT,\n"
        "  id_vinculacao_entregador TEXT,\n"
        "  rovix_habilitado INTEGER NOT NULL DEFAULT 0,\n"
        "  id_pedido_app_entregador TEXT,\n"
        "  link_localizacao_entregador TEXT,\n"
        "  valor_total_liquido_devolucoes REAL NOT NULL DEFAULT 0,\n"
        "  id_config_cupom_desconto TEXT REFERENCES config_cupom_desconto(id_config_cupom_desconto) ON UPDATE CASCADE,\n"
        "  codigo_cupom TEXT,\n"
        "  desconto_percentual_cupom INTEGER,\n"
        "  tipo_aplicacao_cupom INTEGER,\n"
        "  valor_desconto_aplicado_cupom REAL,\n"
        "  descricao_cupom TEXT\n"
        ")"));
    batch.execute(QStringLiteral("CREATE INDEX idx_venda_data_hora_deletado ON venda (data_hora_deletado) "
                                 "WHERE data_hora_deletado IS NOT NULL;"));
    batch.execute(QStringLiteral("CREATE INDEX idx_venda_data_hora_criado ON venda (data_hora_criado);"));
    batch.execute(QStringLiteral(
        "CREATE INDEX idx_venda_aberta ON venda (data_hora_finalizada, data_hora_deletado, id_venda);"));
    batch.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS idx_venda_dispositivo_ativo_data_criacao ON venda "
                                 "(id_dispositivo, data_hora_deletado, data_hora_criado, id_venda);"));
}

// A sale is local when it belongs to this device and no sync download is being applied:
// only then do the cash-session and attendance-number rules apply to it.
void VendaRepositoryLocal::createTrigger(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER venda_deleta_itens AFTER UPDATE ON venda
    WHEN new.data_hora_deletado IS NOT NULL AND old.data_hora_deletado IS NULL
    BEGIN
        UPDATE venda_item SET data_hora_deletado = new.data_hora_deletado WHERE id_venda = new.id_venda;
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER venda_deleta_formas_pagamento AFTER UPDATE ON venda
    WHEN new.data_hora_deletado IS NOT NULL AND old.data_hora_deletado IS NULL
    BEGIN
        UPDATE venda_forma_pagamento SET data_hora_deletado = new.data_hora_deletado WHERE id_venda = new.id_venda;
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER venda_deleta_recebimentos AFTER UPDATE ON venda
    WHEN new.data_hora_deletado IS NOT NULL AND old.data_hora_deletado IS NULL
    BEGIN
        UPDATE recebimento_pagamento SET data_hora_deletado = new.data_hora_deletado WHERE id_venda = new.id_venda;
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER venda_delete_validate BEFORE UPDATE OF data_hora_deletado ON venda
    WHEN new.data_hora_deletado IS NOT NULL AND new.data_hora_deletado IS NOT old.data_hora_deletado
        AND new.data_hora_finalizada IS NOT NULL
    BEGIN
        SELECT CASE
            WHEN old.id_dispositivo IS NOT new.id_dispositivo AND new.tipo_venda NOT IN (2, 3)
            THEN RAISE(ABORT, 'Não é possível excluir uma venda de outro dispositivo.')
            WHEN new.data_hora_finalizada < (SELECT MAX(data_abertura) FROM fechamento_caixa
                WHERE id_dispositivo = old.id_dispositivo)
            THEN RAISE(ABORT, 'Não é possível excluir uma venda de um caixa já fechado.')
        END;
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER venda_increment_numero_atendimento AFTER INSERT ON venda
    WHEN EXISTS (SELECT 1 FROM config_comprovantes WHERE habilitado_numero_atendimento = 1) AND EXISTS (SELECT 1 FROM base_centralizada WHERE id_dispositivo = new.id_dispositivo AND sincronizando = 0)
    BEGIN
        UPDATE config_comprovantes SET proximo_numero_atendimento = proximo_numero_atendimento + 1;
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER venda_caixa_fechado_insert BEFORE INSERT ON venda
    WHEN new.data_hora_finalizada IS NOT NULL AND EXISTS (SELECT 1 FROM base_centralizada WHERE id_dispositivo = new.id_dispositivo AND sincronizando = 0)
    BEGIN
        SELECT RAISE(ABORT, 'Não é possível realizar esta operação com o caixa fechado.')
        WHERE NOT EXISTS (SELECT 1 FROM fechamento_caixa WHERE id_dispositivo = new.id_dispositivo
            AND data_fechamento IS NULL);
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER venda_caixa_fechado_update BEFORE UPDATE ON venda
    WHEN old.data_hora_finalizada IS NULL AND new.data_hora_finalizada IS NOT NULL AND EXISTS (SELECT 1 FROM base_centralizada WHERE id_dispositivo = new.id_dispositivo AND sincronizando = 0)
    BEGIN
        SELECT RAISE(ABORT, 'Não é possível realizar esta operação com o caixa fechado.')
        WHERE NOT EXISTS (SELECT 1 FROM fechamento_caixa WHERE id_dispositivo = new.id_dispositivo
            AND data_fechamento IS NULL);
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER venda_forma_pagamento_crediario_valida_insert BEFORE INSERT ON venda_forma_pagamento
    WHEN new.forma_pagamento = 2 AND new.data_hora_deletado IS NULL
    BEGIN
        SELECT RAISE(ABORT, 'É necessário salvar o cliente para realizar uma venda com forma de pagamento em crediário.')
        WHERE EXISTS (SELECT 1 FROM venda WHERE id_venda = new.id_venda AND tipo_venda = 1
            AND id_cliente IS NULL AND data_hora_deletado IS NULL);
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER venda_forma_pagamento_crediario_valida_update BEFORE UPDATE ON venda_forma_pagamento
    WHEN new.forma_pagamento = 2 AND new.data_hora_deletado IS NULL
    BEGIN
        SELECT RAISE(ABORT, 'É necessário salvar o cliente para realizar uma venda com forma de pagamento em crediário.')
        WHERE EXISTS (SELECT 1 FROM venda WHERE id_venda = new.id_venda AND tipo_venda = 1
            AND id_cliente IS NULL AND data_hora_deletado IS NULL);
    END;)sql"));
}

int VendaRepositoryLocal::getCountDeliveryAguardandoConfirmacao() const {
    const QList<SqlRow> rows = SQFLiteHelper().getDb()->rawQuery(
        QStringLiteral("SELECT COUNT(*) AS quantidade FROM venda "
                       "WHERE tipo_venda = ? AND delivery_status = ? AND data_hora_deletado IS NULL"),
        {EnumTipoVendaHelper::value(EnumTipoVenda::delivery),
         EnumDeliveryPedidoStatusHelper::value(EnumDeliveryPedidoStatus::aguardandoConfirmacao)});
    return rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("quantidade")).toInt();
}
