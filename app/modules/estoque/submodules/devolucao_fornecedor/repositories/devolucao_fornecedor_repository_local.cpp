#include "app/modules/estoque/submodules/devolucao_fornecedor/repositories/devolucao_fornecedor_repository_local.h"

#include "app/shared/sqflite/batch.h"

void DevolucaoFornecedorRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE devolucao_fornecedor (
        id_devolucao_fornecedor TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        id_fornecedor TEXT REFERENCES fornecedor(id_fornecedor) ON UPDATE CASCADE,
        id_nota_fiscal TEXT REFERENCES nota_fiscal(id_nota_fiscal) ON UPDATE CASCADE,
        id_nota_fiscal_ressarcimento TEXT REFERENCES nota_fiscal(id_nota_fiscal) ON UPDATE CASCADE,
        inf_cpl TEXT,
        gerar_inf_cpl_auto INTEGER,
        data_hora_emissao TEXT,
        serie_nfe INTEGER,
        numero_nfe INTEGER,
        data_hora_emissao_ressarcimento TEXT,
        serie_nfe_ressarcimento INTEGER,
        numero_nfe_ressarcimento INTEGER,
        id_operador TEXT REFERENCES operador(id_operador) ON UPDATE CASCADE
    );)sql"));
}
