#pragma once

#include <QString>
#include <optional>

#include "app/shared/dtos/endereco_dto.h"
#include "app/shared/sqflite/batch.h"

// The copy of the customer a sale keeps, as it was when the sale was made; a customer can
// be named by CPF or CNPJ alone, without being registered.
struct VendaClienteDto {
    QString idCliente;
    QString cpfCliente;
    QString cnpjCliente;
    QString inscricaoEstadualCliente;
    QString nomeCliente;
    std::optional<EnderecoDto> endereco;
    QString foneCliente;
    QString emailCliente;
    // Which of the customer's registered addresses was chosen.
    QString idClienteEndereco;

    // The receipt labels the document "CPF" when this holds, else "CNPJ".
    bool isCpfOrCnpj() const { return !cpfCliente.trimmed().isEmpty(); }
    // What an NF-e's recipient lacks: a CPF or CNPJ, or an address complete down to its city's
    // IBGE code.
    bool incompletoParaNFe() const {
        return (cpfCliente.trimmed().isEmpty() && cnpjCliente.trimmed().isEmpty()) || !endereco || endereco->incompleto();
    }

    // The address in a sale row's customer columns, for every read of a sale (whole or as a
    // board card): there when any of its columns was written. A marketplace order names a city
    // the local table may lack, so its city keeps the name and state it was stored with,
    // without a link and without a code when none was written.
    static std::optional<EnderecoDto> enderecoFromMap(const SqlRow& row);

    // Where a row's address columns sit, found by their names; -1 where the row has none.
    struct ColunasEndereco {
        template <typename Row>
        explicit ColunasEndereco(const Row& row)
            : idCidade(row.column(QStringLiteral("id_cidade_cliente"))),
              codigoCidade(row.column(QStringLiteral("codigo_cidade_cliente"))),
              descricaoCidade(row.column(QStringLiteral("descricao_cidade_cliente"))),
              siglaEstado(row.column(QStringLiteral("sigla_estado_cidade_cliente"))),
              logradouro(row.column(QStringLiteral("logradouro_cliente"))),
              numero(row.column(QStringLiteral("numero_cliente"))),
              cep(row.column(QStringLiteral("cep_cliente"))),
              complemento(row.column(QStringLiteral("complemento_cliente"))),
              bairro(row.column(QStringLiteral("bairro_cliente"))),
              pontoReferencia(row.column(QStringLiteral("ponto_referencia_cliente"))) {}
        int idCidade, codigoCidade, descricaoCidade, siglaEstado, logradouro, numero, cep, complemento, bairro,
            pontoReferencia;
    };
    // The address as enderecoFromMap reads it, by position: a list of many rows reads it straight
    // off its cursor. `Row` is SqlRowCursor or SqlRowMapReader.
    template <typename Row>
    static std::optional<EnderecoDto> enderecoDaLinha(const Row& row, const ColunasEndereco& c);
};
