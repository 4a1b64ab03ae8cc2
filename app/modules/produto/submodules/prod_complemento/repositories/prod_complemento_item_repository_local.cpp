#include "app/modules/produto/submodules/prod_complemento/repositories/prod_complemento_item_repository_local.h"
#include "app/shared/sqflite/sqflite_utils.h"

void ProdComplementoItemRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE prod_complemento_item (\n"
        "  id_prod_complemento_item TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  descricao TEXT NOT NULL,\n"
        "  preco REAL DEFAULT 0,\n"
        "  id_prod_complemento TEXT NOT NULL REFERENCES prod_complemento(id_prod_complemento) ON UPDATE CASCADE,\n"
        "  id_prod_complemento_item_ifood TEXT\n"
        ")"));
}

void ProdComplementoItemRepositoryLocal::createTriggers(Batch& batch) {
    SQFliteUtils::adicionarTriggersDescricaoUnica(batch, QStringLiteral("prod_complemento_item"), QStringLiteral("id_prod_complemento_item"),
                                                  QStringLiteral("Já existe um item cadastrado com essa descrição."),
                                                  QStringLiteral("id_prod_complemento"));
}
