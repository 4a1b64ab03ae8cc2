/*
 * Rebuilds a sale's customer address from its row, with one template that serves both a cursor and
 * a row map. Columns are read by positions found beforehand, and a row with nothing written in
 * them gives no address.
 */
#include "app/modules/pdv/submodules/venda/dtos/venda_cliente_dto.h"

#include "app/shared/sqflite/sql_row_cursor.h"
#include "app/shared/sqflite/sql_row_map_reader.h"

namespace {

// Tests for null only, so an empty string counts as written.
template <typename Row>
bool algumaEscrita(const Row& row, std::initializer_list<int> colunas) {
    for (const int coluna : colunas)
        if (!row.isNull(coluna)) return true;
    return false;
}

}  // namespace

template <typename Row>
std::optional<EnderecoDto> VendaClienteDto::enderecoDaLinha(const Row& row, const ColunasEndereco& c) {
    std::optional<CidadeDto> cidade;
    if (algumaEscrita(row, {c.idCidade, c.codigoCidade, c.descricaoCidade, c.siglaEstado})) {
        cidade.emplace();
        const QString id = row.text(c.idCidade);
        // The base fields are set only when an id was stored, so a city known by name alone
        // carries no link.
        if (!id.isNull()) {
            cidade->base = BaseDtoFields();
            cidade->base->id = id;
        }
        const std::optional<qint64> codigo = row.integer(c.codigoCidade);
        if (codigo) cidade->codigoCidade = static_cast<int>(*codigo);
        cidade->descricao = row.text(c.descricaoCidade);
        cidade->siglaEstado = row.text(c.siglaEstado);
    }
    // A city is enough by itself: a row with only the state written still gives an address, its
    // other texts unset.
    if (!cidade && !algumaEscrita(row, {c.logradouro, c.numero, c.cep, c.complemento, c.bairro, c.pontoReferencia}))
        return std::nullopt;
    EnderecoDto endereco;
    endereco.logradouro = row.text(c.logradouro);
    endereco.numero = row.text(c.numero);
    endereco.cep = row.text(c.cep);
    endereco.complemento = row.text(c.complemento);
    endereco.bairro = row.text(c.bairro);
    endereco.pontoReferencia = row.text(c.pontoReferencia);
    endereco.cidade = std::move(cidade);
    return endereco;
}

// The template's body is in this source file, so other files can link only to the instances named
// here; another Row type needs its own line.
template std::optional<EnderecoDto> VendaClienteDto::enderecoDaLinha(const SqlRowCursor&, const ColunasEndereco&);
template std::optional<EnderecoDto> VendaClienteDto::enderecoDaLinha(const SqlRowMapReader&, const ColunasEndereco&);

std::optional<EnderecoDto> VendaClienteDto::enderecoFromMap(const SqlRow& row) {
    const SqlRowMapReader linha(row);
    return enderecoDaLinha(linha, ColunasEndereco(linha));
}
