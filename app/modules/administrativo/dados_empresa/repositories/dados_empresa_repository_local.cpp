#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"

void DadosEmpresaRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(
        "CREATE TABLE dados_empresa (\n"
        "  id_dados_empresa TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  razao_social TEXT UNIQUE,\n"
        "  nome TEXT UNIQUE,\n"
        "  cpf_cnpj TEXT NOT NULL,\n"
        "  cpf_cnpj_antigo TEXT,\n"
        "  inscricao_estadual TEXT,\n"
        "  contato TEXT,\n"
        "  fone TEXT UNIQUE,\n"
        "  logradouro TEXT,\n"
        "  numero TEXT,\n"
        "  cep TEXT,\n"
        "  complemento TEXT,\n"
        "  bairro TEXT,\n"
        "  id_cidade TEXT REFERENCES cidade(id_cidade) ON UPDATE CASCADE,\n"
        "  email TEXT,\n"
        "  logo_empresa BLOB\n"
        ");"));
}

DadosEmpresaDto DadosEmpresaRepositoryLocal::fromMap(const SqlRow& row) const {
    DadosEmpresaDto dto;
    dto.base = baseFromMap(row);
    dto.razaoSocial = row.value(QStringLiteral("razao_social")).toString();
    dto.nome = row.value(QStringLiteral("nome")).toString();
    dto.cpfCnpj = row.value(QStringLiteral("cpf_cnpj")).toString();
    return dto;
}

ColumnMap DadosEmpresaRepositoryLocal::toMap(const DadosEmpresaDto& record) const {
    ColumnMap map = baseToMap(record.base);
    const auto text = [](const QString& value) { return value.isNull() ? QVariant() : QVariant(value); };
    map.insert(QStringLiteral("razao_social"), text(record.razaoSocial));
    map.insert(QStringLiteral("nome"), text(record.nome));
    map.insert(QStringLiteral("cpf_cnpj"), text(record.cpfCnpj));
    return map;
}
