#include "app/modules/estoque/submodules/nota_fiscal_compra/repositories/nota_fiscal_compra_repository_local.h"

#include "app/shared/sqflite/batch.h"

void NotaFiscalCompraRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE nota_fiscal_compra (
        id_nota_fiscal_compra TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        nome_fornecedor TEXT NOT NULL,
        cpf_cnpj_fornecedor TEXT NOT NULL,
        chave_acesso TEXT NOT NULL,
        serie INTEGER NOT NULL,
        numero INTEGER NOT NULL,
        data_hora_emissao TEXT NOT NULL,
        xml_compactado BLOB,
        situacao INTEGER NOT NULL,
        valor_total REAL NOT NULL,
        manifestacao_realizada INTEGER NOT NULL,
        id_operador TEXT REFERENCES operador(id_operador) ON UPDATE CASCADE
    );)sql"));
}

void NotaFiscalCompraRepositoryLocal::createTrigger(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER nota_fiscal_compra_insert_validate BEFORE INSERT ON nota_fiscal_compra
    WHEN new.data_hora_deletado IS NULL
    BEGIN
        SELECT RAISE(ABORT, 'Nota fiscal já importada.') WHERE EXISTS (
            SELECT 1 FROM nota_fiscal_compra WHERE data_hora_deletado IS NULL AND TRIM(chave_acesso) = TRIM(new.chave_acesso));
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER nota_fiscal_compra_update_validate BEFORE UPDATE ON nota_fiscal_compra
    WHEN new.data_hora_deletado IS NULL
    BEGIN
        SELECT RAISE(ABORT, 'Nota fiscal já importada.') WHERE EXISTS (
            SELECT 1 FROM nota_fiscal_compra WHERE data_hora_deletado IS NULL AND TRIM(chave_acesso) = TRIM(new.chave_acesso)
                AND id_nota_fiscal_compra <> new.id_nota_fiscal_compra);
    END;)sql"));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER nota_fiscal_compra_delete AFTER UPDATE OF data_hora_deletado ON nota_fiscal_compra
    WHEN new.data_hora_deletado IS NOT NULL
    BEGIN
        UPDATE nota_fiscal_compra SET xml_compactado = NULL WHERE id_nota_fiscal_compra = new.id_nota_fiscal_compra;
    END;)sql"));
}
