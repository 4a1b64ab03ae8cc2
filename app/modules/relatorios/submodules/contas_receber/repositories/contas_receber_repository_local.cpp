/*
 * Reads receivables from SQLite for the report and for the total still due. For the report, a
 * fixed SELECT is extended with the conditions the filter asks for, and ler turns each row into a
 * DTO by column position, sharing customer records between rows through a cache that lives for one
 * call. The total takes a shorter path: it reads only the amount and due date of open receivables
 * and values each with the same store the report rows use. In both, a receivable is open when it
 * has no receipt that is not deleted.
 */
#include "app/modules/relatorios/submodules/contas_receber/repositories/contas_receber_repository_local.h"

#include <QHash>

#include "app/modules/conta_pagar_receber/factories/recebimento_pagamento_store_factory.h"
#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/sqflite/sql_row_cursor.h"
#include "app/shared/sqflite/sqflite_helper.h"

namespace contas_receber_repository_local {

// The selected columns, read by position in this order. Every joined row is told apart by the
// ids it joins, so the statement needs no DISTINCT.
enum Coluna {
    // Positions start at 0 and must match the SELECT below one for one: idRecebimento is 8, the
    // ninth column selected. A column added or moved in only one of the two shifts the later reads
    // without any SQL error.
    idConta,
    dataEmissao,
    tipoConta,
    idCliente,
    positivaNegativa,
    valorReceber,
    vencimento,
    documento,
    idRecebimento,
    // The receipt's own amount; the receivable's is valorReceber.
    valor,
    carencia,
    tipoJuros,
    jurosPercentual,
    jurosReais,
    multaPercentual,
    multaReais,
    valorLiquido,
    dataLiquidacao,
    valorLiquidado,
    nome,
    email,
    cnpj,
    cpf,
    rg,
    fone,
    logradouro,
    numero,
    cep,
    complemento,
    bairro,
    pontoReferencia,
    principal,
    cidadeDescricao,
    codigoCidade,
    siglaEstado,
    // Besides being the cache key, a NULL here tells that the row has no main address.
    idEndereco,
};

// The deletion tests on receipts and addresses stand in the ON clauses: in the WHERE they would
// drop a receivable whose only receipt was deleted, where here it comes back as open. The sale is
// joined just for the device filter. The text ends inside a WHERE, so callers can append further
// conditions starting with AND.
const QString kSelect = QStringLiteral(
    "SELECT conta_pagar_receber.id_conta_pagar_receber AS id_conta_pagar_receber,"
    " conta_pagar_receber.data_hora_criado AS data_emissao,"
    " conta_pagar_receber.tipo_conta AS tipo_conta,"
    " conta_pagar_receber.id_cliente AS id_cliente,"
    " conta_pagar_receber.positiva_negativa AS positiva_negativa,"
    " conta_pagar_receber.valor AS valor_receber,"
    " conta_pagar_receber.vencimento AS vencimento,"
    " conta_pagar_receber.documento AS documento,"
    " recebimento_pagamento.id_recebimento_pagamento AS id_recebimento_pagamento,"
    " recebimento_pagamento.valor AS valor,"
    " recebimento_pagamento.carencia AS carencia,"
    " recebimento_pagamento.tipo_juros AS tipo_juros,"
    " recebimento_pagamento.juros_percentual AS juros_percentual,"
    " recebimento_pagamento.juros_reais AS juros_reais,"
    " recebimento_pagamento.multa_percentual AS multa_percentual,"
    " recebimento_pagamento.multa_reais AS multa_reais,"
    " recebimento_pagamento.valor_liquido AS valor_liquido,"
    " recebimento_pagamento.data_liquidacao AS data_liquidacao,"
    " recebimento_pagamento.valor_liquidado AS valor_liquidado,"
    " cliente.nome AS nome, cliente.email AS email, cliente.cnpj AS cnpj, cliente.cpf AS cpf, cliente.rg AS rg,"
    " cliente.fone AS fone,"
    " cliente_endereco.logradouro AS cliente_endereco_logradouro,"
    " cliente_endereco.numero AS cliente_endereco_numero,"
    " cliente_endereco.cep AS cliente_endereco_cep,"
    " cliente_endereco.complemento AS cliente_endereco_complemento,"
    " cliente_endereco.bairro AS cliente_endereco_bairro,"
    " cliente_endereco.ponto_referencia AS cliente_endereco_ponto_referencia,"
    " cliente_endereco.principal AS cliente_endereco_principal,"
    " cidade.descricao AS descricao, cidade.codigo_cidade AS codigo_cidade, cidade.sigla_estado AS sigla_estado,"
    " cliente_endereco.id_cliente_endereco AS cliente_endereco_id_cliente_endereco"
    " FROM conta_pagar_receber"
    " LEFT JOIN recebimento_pagamento"
    "  ON recebimento_pagamento.id_conta_pagar_receber = conta_pagar_receber.id_conta_pagar_receber"
    "  AND recebimento_pagamento.data_hora_deletado IS NULL"
    " LEFT JOIN cliente ON conta_pagar_receber.id_cliente = cliente.id_cliente"
    " LEFT JOIN cliente_endereco ON cliente_endereco.id_cliente = cliente.id_cliente"
    "  AND cliente_endereco.principal = 1 AND cliente_endereco.data_hora_deletado IS NULL"
    " LEFT JOIN cidade ON cidade.id_cidade = cliente_endereco.id_cidade"
    " LEFT JOIN venda ON conta_pagar_receber.id_venda = venda.id_venda"
    " WHERE conta_pagar_receber.data_hora_deletado IS NULL");

// Returns fixed column names only, which is why the result may be put into the SQL text while the
// filter's values are bound.
QString colunaDoPeriodo(EnumTipoPeriodo tipo) {
    switch (tipo) {
    case EnumTipoPeriodo::emissao: return QStringLiteral("conta_pagar_receber.data_hora_criado");
    case EnumTipoPeriodo::vencimento: return QStringLiteral("conta_pagar_receber.vencimento");
    // NULL for a receivable without a receipt, and a comparison with NULL never holds: a bounded
    // settlement period leaves out the open ones, and combined with Ativo it finds nothing.
    case EnumTipoPeriodo::liquidacao: return QStringLiteral("recebimento_pagamento.data_liquidacao");
    }
    return QStringLiteral("conta_pagar_receber.data_hora_criado");
}

std::shared_ptr<const ClienteDto> lerCliente(const SqlRowCursor& row, const QString& id) {
    ClienteDto cliente;
    // Without an id the record keeps no base, which sets it apart from a stored customer.
    if (!id.isEmpty()) cliente.base = BaseDtoFields{id, QDateTime(), QDateTime(), QDateTime()};
    cliente.nome = row.text(nome);
    cliente.email = row.text(email);
    cliente.cnpj = row.text(cnpj);
    cliente.cpf = row.text(cpf);
    cliente.rg = row.text(rg);
    cliente.fone = row.text(fone);
    ClienteEnderecoDto endereco;
    endereco.idCliente = id;
    endereco.principal = row.flag(principal);
    endereco.endereco.logradouro = row.text(logradouro);
    endereco.endereco.numero = row.text(numero);
    endereco.endereco.cep = row.text(cep);
    endereco.endereco.complemento = row.text(complemento);
    endereco.endereco.bairro = row.text(bairro);
    endereco.endereco.pontoReferencia = row.text(pontoReferencia);
    CidadeDto cidade;
    const std::optional<qint64> codigo = row.integer(codigoCidade);
    // With no city joined, the code keeps the DTO's default.
    if (codigo) cidade.codigoCidade = int(*codigo);
    cidade.descricao = row.text(cidadeDescricao);
    cidade.siglaEstado = row.text(siglaEstado);
    endereco.endereco.cidade = std::move(cidade);
    // The list gets its one address even when the join found none, with blank texts, so readers
    // can take the first without checking.
    cliente.clienteEnderecos = {std::move(endereco)};
    return std::make_shared<const ClienteDto>(std::move(cliente));
}

// The customers already read: by their address's id (which names its customer too), and those
// without an address by their own id. A row's address is looked up by the text SQLite holds,
// with no string made for it.
struct Clientes {
    QHash<QByteArray, std::shared_ptr<const ClienteDto>> porEndereco;
    QHash<QString, std::shared_ptr<const ClienteDto>> semEndereco;
};

// A customer's columns repeat on each of its receivables: they are read once per customer and
// address, and the later rows share the record of the first.
ContasReceberDto ler(const SqlRowCursor& row, Clientes& clientes) {
    ContasReceberDto linha;
    ContaPagarReceberDto& conta = linha.contaPagarReceber;
    // The creation time is the only one of the three times selected; the other two stay invalid.
    conta.base = BaseDtoFields{row.text(idConta), row.dateTime(dataEmissao), QDateTime(), QDateTime()};
    const std::optional<qint64> tipo = row.integer(tipoConta);
    conta.tipoConta = EnumTipoContaExtension::getByValue(tipo ? std::optional<int>(int(*tipo)) : std::nullopt);
    conta.idCliente = row.text(idCliente);
    conta.positivaNegativa = row.flag(positivaNegativa);
    conta.valor = row.real(valorReceber).value_or(0);
    conta.vencimento = row.dateTime(vencimento);
    conta.documento = row.text(documento);

    // The id decides whether there is a receipt, as the other columns could be NULL for other
    // reasons. Without it the optional stays empty, which marks the row as open.
    if (!row.isNull(idRecebimento)) {
        RecebimentoPagamentoDto r;
        r.base = BaseDtoFields{row.text(idRecebimento), QDateTime(), QDateTime(), QDateTime()};
        // Assigned only here because the fields of conta are complete by now; one filled in
        // further down would be missing from the receipt's side.
        r.contaPagarReceber = conta;
        r.valor = row.real(valor).value_or(0);
        r.carencia = int(row.integer(carencia).value_or(0));
        const std::optional<qint64> juros = row.integer(tipoJuros);
        // A NULL type stays empty instead of being looked up as 0.
        r.tipoJuros = juros ? EnumTipoJurosExtension::getByValue(int(*juros)) : std::nullopt;
        r.jurosPercentual = row.real(jurosPercentual).value_or(0);
        r.jurosReais = row.real(jurosReais).value_or(0);
        r.multaPercentual = row.real(multaPercentual).value_or(0);
        r.multaReais = row.real(multaReais).value_or(0);
        r.valorLiquido = row.real(valorLiquido).value_or(0);
        r.dataLiquidacao = row.dateTime(dataLiquidacao);
        r.valorLiquidado = row.real(valorLiquidado).value_or(0);
        linha.recebimentoPagamento = std::move(r);
    }

    const QByteArrayView endereco = row.utf8(idEndereco);
    if (endereco.isNull()) {
        // Keyed by the receivable's customer id. Receivables with no customer have an empty id, so
        // they all share one nameless record.
        auto cliente = clientes.semEndereco.constFind(conta.idCliente);
        if (cliente == clientes.semEndereco.cend())
            cliente = clientes.semEndereco.insert(conta.idCliente, lerCliente(row, conta.idCliente));
        linha.cliente = *cliente;
        return linha;
    }
    // fromRawData wraps the row's bytes without copying them, which is enough for a lookup that
    // ends before the row changes. A customer with twelve receivables and one main address is read
    // once and found eleven times.
    auto cliente = clientes.porEndereco.constFind(QByteArray::fromRawData(endereco.data(), endereco.size()));
    // The key that is kept must be a real copy, since the view points at bytes that last only as
    // long as the current row.
    if (cliente == clientes.porEndereco.cend())
        cliente = clientes.porEndereco.insert(endereco.toByteArray(), lerCliente(row, conta.idCliente));
    linha.cliente = *cliente;
    return linha;
}

}  // namespace contas_receber_repository_local

// Each condition adds its placeholder and its argument together, because the arguments are bound
// by position. The statement has no ORDER BY, so the order of the returned rows can't be relied
// on.
QList<ContasReceberDto> ContasReceberRepositoryLocal::getContasReceber(const ContasReceberFiltroDto& filtro) const {
    using namespace contas_receber_repository_local;
    QString sql = kSelect;
    QVariantList args;
    const QString coluna = colunaDoPeriodo(filtro.tipoPeriodo);
    // An invalid time means no bound on that side; with both invalid, no date condition is added.
    const bool comInicio = filtro.inicio.isValid();
    const bool comFim = filtro.fim.isValid();
    // Stored times are ISO-8601 local text, so the bounds compare as text in the same form.
    if (comInicio && comFim) {
        // BETWEEN includes both ends, in line with the >= and <= of the one-sided cases.
        sql += QStringLiteral(" AND %1 BETWEEN ? AND ?").arg(coluna);
        args << BaseDtoTime::toColumn(filtro.inicio) << BaseDtoTime::toColumn(filtro.fim);
    } else if (comInicio) {
        sql += QStringLiteral(" AND %1 >= ?").arg(coluna);
        args << BaseDtoTime::toColumn(filtro.inicio);
    } else if (comFim) {
        sql += QStringLiteral(" AND %1 <= ?").arg(coluna);
        args << BaseDtoTime::toColumn(filtro.fim);
    }
    // The receipt's settled amount is never NULL in its table: only a missing receipt reads so.
    if (filtro.situacao == ContasReceberSituacao::Ativo)
        sql += QStringLiteral(" AND recebimento_pagamento.valor_liquidado IS NULL");
    else if (filtro.situacao == ContasReceberSituacao::Liquidado)
        sql += QStringLiteral(" AND recebimento_pagamento.valor_liquidado IS NOT NULL");
    if (!filtro.idCliente.isEmpty()) {
        sql += QStringLiteral(" AND conta_pagar_receber.id_cliente = ?");
        args << filtro.idCliente;
    }
    if (!filtro.idDispositivo.isEmpty()) {
        // A receivable that came from no sale has a NULL device here, so choosing any device
        // leaves it out.
        sql += QStringLiteral(" AND venda.id_dispositivo = ?");
        args << filtro.idDispositivo;
    }
    QList<ContasReceberDto> linhas;
    // The cache goes away on return, but the rows hold shared pointers, so the customer records
    // live on with them.
    Clientes clientes;
    SQFLiteHelper().getDb()->forEachRow(sql, args,
                                        [&](const SqlRowCursor& row) { linhas.append(ler(row, clientes)); });
    return linhas;
}

ContasReceberRepositoryLocal::TotalAReceber ContasReceberRepositoryLocal::getTotalAReceber(const FinanceiroConfigDto& config) const {
    // Worked out once with no receipt, since every row the query returns is open and the settings
    // are the same for all.
    const RecebimentoPagamentoStore::Condicoes condicoes = RecebimentoPagamentoStoreFactory::condicoes(config, std::nullopt);
    TotalAReceber total;
    // Each amount is rounded to whole cents before it is added, so the total equals the sum of the
    // rounded amounts and gathers no binary fraction error. Three of 10.004 count 1000 cents each
    // and give 30.00, where rounding their sum would give 30.01.
    qint64 centavos = 0;
    // Every open instalment is stepped through and valued: on the read-only connection, so the
    // counter's commits and the sync's never wait behind the home screen's figure.
    SQFLiteHelper().getDbLeitura()->forEachRow(
        QStringLiteral("SELECT conta_pagar_receber.valor, conta_pagar_receber.vencimento FROM conta_pagar_receber"
                       " WHERE conta_pagar_receber.data_hora_deletado IS NULL AND NOT EXISTS (SELECT 1 FROM recebimento_pagamento"
                       "  WHERE recebimento_pagamento.id_conta_pagar_receber = conta_pagar_receber.id_conta_pagar_receber"
                       "  AND recebimento_pagamento.data_hora_deletado IS NULL)"),
        {}, [&](const SqlRowCursor& row) {
            ContaPagarReceberDto conta;
            // Positions 0 and 1 belong to this shorter SELECT, not to the Coluna enum.
            conta.valor = row.real(0).value_or(0);
            conta.vencimento = row.dateTime(1);
            centavos += qRound64(RecebimentoPagamentoStore::valores(conta, condicoes).valorAtivo * 100);
            // Counts every open instalment, including one whose amount is NULL and read as 0.
            ++total.numParcelas;
        });
    total.valorTotal = double(centavos) / 100;
    return total;
}
