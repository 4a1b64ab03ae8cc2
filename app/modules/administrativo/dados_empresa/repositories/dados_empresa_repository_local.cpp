#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "pkg_utils/extensions/string_extension.h"

DadosEmpresaRepositoryLocal::DadosEmpresaRepositoryLocal(std::shared_ptr<ICidadeRepositoryLocal> cidadeRepository)
    : cidadeRepository_(std::move(cidadeRepository)) {}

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
    using namespace ColumnValues;
    DadosEmpresaDto dto;
    dto.base = baseFromMap(row);
    dto.razaoSocial = text(row, QStringLiteral("razao_social"));
    dto.nome = text(row, QStringLiteral("nome"));
    dto.cpfCnpj = text(row, QStringLiteral("cpf_cnpj"));
    dto.cpfCnpjAntigo = text(row, QStringLiteral("cpf_cnpj_antigo"));
    dto.inscricaoEstadual = text(row, QStringLiteral("inscricao_estadual"));
    dto.contato = text(row, QStringLiteral("contato"));
    dto.fone = text(row, QStringLiteral("fone"));
    dto.endereco.logradouro = text(row, QStringLiteral("logradouro"));
    dto.endereco.numero = text(row, QStringLiteral("numero"));
    dto.endereco.cep = text(row, QStringLiteral("cep"));
    dto.endereco.complemento = text(row, QStringLiteral("complemento"));
    dto.endereco.bairro = text(row, QStringLiteral("bairro"));
    // Only the city's id is in this table; fillRelated reads the rest.
    CidadeDto cidade;
    const QString idCidade = text(row, QStringLiteral("id_cidade"));
    if (!idCidade.isNull()) cidade.base = BaseDtoFields{idCidade, {}, {}, {}};
    dto.endereco.cidade = cidade;
    dto.email = text(row, QStringLiteral("email"));
    dto.logoEmpresa = bytes(row, QStringLiteral("logo_empresa"));
    return dto;
}

void DadosEmpresaRepositoryLocal::fillRelated(DadosEmpresaDto& record, DatabaseExecutor* txn) const {
    std::optional<CidadeDto>& cidade = record.endereco.cidade;
    if (!cidade || !cidade->base) return;
    // A city the table no longer holds leaves the id alone: the record still saves as it was.
    if (auto lida = cidadeRepository_->getById(cidade->base->id, txn)) cidade = std::move(*lida);
}

ColumnMap DadosEmpresaRepositoryLocal::toMap(const DadosEmpresaDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("razao_social"), fromText(record.razaoSocial));
    map.insert(QStringLiteral("nome"), fromText(record.nome));
    map.insert(QStringLiteral("cpf_cnpj"),
               record.cpfCnpj.isNull() ? QVariant() : QVariant(StringExtension::removerMaskCpfCnpj(record.cpfCnpj)));
    map.insert(QStringLiteral("cpf_cnpj_antigo"), fromText(record.cpfCnpjAntigo));
    map.insert(QStringLiteral("inscricao_estadual"), fromText(record.inscricaoEstadual));
    map.insert(QStringLiteral("contato"), fromText(record.contato));
    map.insert(QStringLiteral("fone"), fromText(record.fone));
    map.insert(QStringLiteral("logradouro"), fromText(record.endereco.logradouro));
    map.insert(QStringLiteral("numero"), fromText(record.endereco.numero));
    map.insert(QStringLiteral("cep"), fromText(record.endereco.cep));
    map.insert(QStringLiteral("complemento"), fromText(record.endereco.complemento));
    map.insert(QStringLiteral("bairro"), fromText(record.endereco.bairro));
    const std::optional<CidadeDto>& cidade = record.endereco.cidade;
    map.insert(QStringLiteral("id_cidade"), cidade && cidade->base ? fromText(cidade->base->id) : QVariant());
    map.insert(QStringLiteral("email"), fromText(record.email));
    map.insert(QStringLiteral("logo_empresa"), fromBytes(record.logoEmpresa));
    return map;
}

void DadosEmpresaRepositoryLocal::validate(const DadosEmpresaDto& record, bool) const {
    if (!record.isPessoaJuridica() && !record.razaoSocial.isEmpty())
        throw AppException(QStringLiteral("Cadastro de pessoa física não pode conter \"Razão Social\"."));
    if (record.isPessoaFisica() && !record.inscricaoEstadual.trimmed().isEmpty())
        throw AppException(QStringLiteral("Cadastro de pessoa física não pode conter \"Inscrição Estadual\"."));
}
