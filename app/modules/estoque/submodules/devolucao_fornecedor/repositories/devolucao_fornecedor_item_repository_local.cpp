#include "app/modules/estoque/submodules/devolucao_fornecedor/repositories/devolucao_fornecedor_item_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"

void DevolucaoFornecedorItemRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE devolucao_fornecedor_item (
        id_devolucao_fornecedor_item TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        quantidade REAL NOT NULL,
        q_trib_original REAL,
        unidade TEXT NOT NULL,
        preco_unitario REAL NOT NULL,
        numero_nfe INTEGER,
        serie_nfe INTEGER,
        data_hora_emissao TEXT,
        id_entrada_item TEXT REFERENCES entrada_item(id_entrada_item) ON UPDATE CASCADE,
        chave_acesso TEXT,
        numero_item_nfe INTEGER,
        v_outros REAL,
        v_frete REAL,
        v_desc REAL,
        v_seg REAL,
        v_icms REAL,
        p_icms REAL,
        p_red_bc REAL,
        v_bc REAL,
        v_icms_st REAL,
        p_icms_st REAL,
        v_bc_st REAL,
        v_fcp_st REAL,
        p_fcp_st REAL,
        v_bc_fcp_st REAL,
        v_ipi_devol REAL,
        p_devol REAL,
        v_ipi_original REAL,
        sit_trib_icms INTEGER,
        cfop INTEGER,
        origem_mercadoria INTEGER NOT NULL,
        id_produto TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE,
        id_devolucao_fornecedor TEXT NOT NULL REFERENCES devolucao_fornecedor(id_devolucao_fornecedor) ON UPDATE CASCADE
    );)sql"));
}

void DevolucaoFornecedorItemRepositoryLocal::createTrigger(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER devolucao_fornecedor_item_update_estoque_insert AFTER INSERT ON devolucao_fornecedor_item
    WHEN new.data_hora_deletado IS NULL AND EXISTS (SELECT 1 FROM devolucao_fornecedor
        WHERE id_devolucao_fornecedor = new.id_devolucao_fornecedor AND data_hora_deletado IS NULL)
    BEGIN
        UPDATE produto SET qtd_estoque = ROUND(IFNULL(qtd_estoque, 0) - new.quantidade, MAX(IFNULL((SELECT u.numero_casas_decimais FROM prod_unidade u JOIN produto p ON p.id_prod_unidade = u.id_prod_unidade WHERE p.id_produto = new.id_produto), 0), CASE WHEN EXISTS (SELECT 1 FROM prod_composicao_item WHERE id_produto_item = new.id_produto) THEN 2 ELSE 0 END))
        WHERE id_produto = new.id_produto;
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER devolucao_fornecedor_item_update_estoque_delete AFTER UPDATE ON devolucao_fornecedor_item
    WHEN new.data_hora_deletado IS NOT NULL AND old.data_hora_deletado IS NULL
    BEGIN
        UPDATE produto SET qtd_estoque = ROUND(IFNULL(qtd_estoque, 0) + old.quantidade, MAX(IFNULL((SELECT u.numero_casas_decimais FROM prod_unidade u JOIN produto p ON p.id_prod_unidade = u.id_prod_unidade WHERE p.id_produto = old.id_produto), 0), CASE WHEN EXISTS (SELECT 1 FROM prod_composicao_item WHERE id_produto_item = old.id_produto) THEN 2 ELSE 0 END))
        WHERE id_produto = old.id_produto;
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER devolucao_fornecedor_item_update_estoque_update AFTER UPDATE ON devolucao_fornecedor_item
    WHEN new.data_hora_deletado IS NULL AND new.quantidade <> old.quantidade AND old.data_hora_deletado IS NULL
    BEGIN
        UPDATE produto SET qtd_estoque = ROUND(IFNULL(qtd_estoque, 0) - (new.quantidade - old.quantidade), MAX(IFNULL((SELECT u.numero_casas_decimais FROM prod_unidade u JOIN produto p ON p.id_prod_unidade = u.id_prod_unidade WHERE p.id_produto = new.id_produto), 0), CASE WHEN EXISTS (SELECT 1 FROM prod_composicao_item WHERE id_produto_item = new.id_produto) THEN 2 ELSE 0 END))
        WHERE id_produto = new.id_produto;
    END;)sql"));
}

DevolucaoFornecedorItemDto DevolucaoFornecedorItemRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    DevolucaoFornecedorItemDto item;
    item.base = baseFromMap(row);
    item.idDevolucaoFornecedor = text(row, QStringLiteral("id_devolucao_fornecedor"));
    item.produto.base = BaseDtoFields{text(row, QStringLiteral("id_produto")), {}, {}, {}};
    item.quantidade = requiredReal(row, QStringLiteral("quantidade"));
    item.qTribOriginal = real(row, QStringLiteral("q_trib_original"));
    item.unidade = text(row, QStringLiteral("unidade"));
    item.precoUnitario = requiredReal(row, QStringLiteral("preco_unitario"));
    item.numeroNfe = int32(row, QStringLiteral("numero_nfe"));
    item.serieNfe = int32(row, QStringLiteral("serie_nfe"));
    item.dataHoraEmissao = dateTime(row, QStringLiteral("data_hora_emissao"));
    item.idEntradaItem = text(row, QStringLiteral("id_entrada_item"));
    item.chaveAcesso = text(row, QStringLiteral("chave_acesso"));
    item.numeroItemNfe = int32(row, QStringLiteral("numero_item_nfe"));
    for (const DevolucaoFornecedorItemValor& valor : devolucaoFornecedorItemValores())
        item.*valor.campo = real(row, QString::fromLatin1(valor.coluna));
    if (const auto codigo = int32(row, QStringLiteral("sit_trib_icms")))
        item.sitTribIcms = SituacaoTributariaIcmsDto::getByCodigo(QString::number(*codigo));
    if (const auto codigo = int32(row, QStringLiteral("cfop"))) item.cfop = ConfiguracaoFiscalCfopDto::getByCodigo(*codigo);
    item.origemMercadoria = OrigemMercadoriaDto::getByCodigo(int32(row, QStringLiteral("origem_mercadoria")));
    return item;
}

ColumnMap DevolucaoFornecedorItemRepositoryLocal::toMap(const DevolucaoFornecedorItemDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("quantidade"), record.quantidade);
    map.insert(QStringLiteral("q_trib_original"), fromNumber(record.qTribOriginal));
    map.insert(QStringLiteral("unidade"), record.unidade.isNull() ? QStringLiteral("") : record.unidade);
    map.insert(QStringLiteral("preco_unitario"), record.precoUnitario);
    map.insert(QStringLiteral("numero_nfe"), fromNumber(record.numeroNfe));
    map.insert(QStringLiteral("serie_nfe"), fromNumber(record.serieNfe));
    map.insert(QStringLiteral("data_hora_emissao"), fromDateTime(record.dataHoraEmissao));
    map.insert(QStringLiteral("id_entrada_item"), fromId(record.idEntradaItem));
    map.insert(QStringLiteral("chave_acesso"), fromText(record.chaveAcesso));
    map.insert(QStringLiteral("numero_item_nfe"), fromNumber(record.numeroItemNfe));
    for (const DevolucaoFornecedorItemValor& valor : devolucaoFornecedorItemValores())
        map.insert(QString::fromLatin1(valor.coluna), fromNumber(record.*valor.campo));
    map.insert(QStringLiteral("sit_trib_icms"), record.sitTribIcms ? QVariant(record.sitTribIcms->codigo.toInt()) : QVariant());
    map.insert(QStringLiteral("cfop"), record.cfop ? QVariant(record.cfop->codigo.toInt()) : QVariant());
    // The column takes no null: goods of no stated origin are of national origin (code 0).
    map.insert(QStringLiteral("origem_mercadoria"), record.origemMercadoria ? record.origemMercadoria->codigo : 0);
    map.insert(QStringLiteral("id_produto"), record.produto.base ? fromId(record.produto.base->id) : QVariant());
    map.insert(QStringLiteral("id_devolucao_fornecedor"), fromId(record.idDevolucaoFornecedor));
    return map;
}
