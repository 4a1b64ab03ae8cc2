#include "app/modules/cliente/submodules/cliente_endereco/repositories/cliente_endereco_repository.h"

#include "app/shared/sqflite/batch.h"

void ClienteEnderecoRepository::create(Batch& batch) {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE cliente_endereco (
        id_cliente_endereco TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        logradouro TEXT,
        numero TEXT,
        cep TEXT,
        complemento TEXT,
        ponto_referencia TEXT,
        bairro TEXT,
        id_cidade TEXT REFERENCES cidade(id_cidade) ON UPDATE CASCADE NOT NULL,
        id_cliente TEXT REFERENCES cliente(id_cliente) ON UPDATE CASCADE NOT NULL,
        principal INTEGER NOT NULL DEFAULT 0,
        nome TEXT NOT NULL
    );)sql"));
}
