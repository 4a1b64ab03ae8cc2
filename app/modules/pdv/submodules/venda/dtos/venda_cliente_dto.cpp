#include "app/modules/pdv/submodules/venda/dtos/venda_cliente_dto.h"

#include "app/shared/repositories/column_values.h"

namespace {

bool algumaEscrita(const SqlRow& row, std::initializer_list<const char*> colunas) {
    for (const char* coluna : colunas)
        if (!row.value(QString::fromLatin1(coluna)).isNull()) return true;
    return false;
}

}  // namespace

std::optional<EnderecoDto> VendaClienteDto::enderecoFromMap(const SqlRow& row) {
    using namespace ColumnValues;
    const auto coluna = [&](const char* nome) { return text(row, QString::fromLatin1(nome)); };
    std::optional<CidadeDto> cidade;
    if (algumaEscrita(row, {"id_cidade_cliente", "codigo_cidade_cliente", "descricao_cidade_cliente",
                            "sigla_estado_cidade_cliente"})) {
        cidade.emplace();
        const QString id = coluna("id_cidade_cliente");
        if (!id.isNull()) {
            cidade->base = BaseDtoFields();
            cidade->base->id = id;
        }
        cidade->codigoCidade = int32(row, QStringLiteral("codigo_cidade_cliente"));
        cidade->descricao = coluna("descricao_cidade_cliente");
        cidade->siglaEstado = coluna("sigla_estado_cidade_cliente");
    }
    if (!cidade && !algumaEscrita(row, {"logradouro_cliente", "numero_cliente", "cep_cliente", "complemento_cliente",
                                        "bairro_cliente", "ponto_referencia_cliente"}))
        return std::nullopt;
    EnderecoDto endereco;
    endereco.logradouro = coluna("logradouro_cliente");
    endereco.numero = coluna("numero_cliente");
    endereco.cep = coluna("cep_cliente");
    endereco.complemento = coluna("complemento_cliente");
    endereco.bairro = coluna("bairro_cliente");
    endereco.pontoReferencia = coluna("ponto_referencia_cliente");
    endereco.cidade = std::move(cidade);
    return endereco;
}
