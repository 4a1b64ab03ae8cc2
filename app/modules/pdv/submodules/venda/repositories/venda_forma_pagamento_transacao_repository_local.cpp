/*
 * Maps the electronic transaction of a payment to and from its own table. toMap and fromMap handle
 * rows with plain column names, while fromMapVendaFormaPagamento first turns a joined sale row
 * into that shape and then relies on fromMap. colunasVenda ties the two sides together, as the
 * sale query selects by it and the joined reader undoes its aliases. Saving and deleting are left
 * to the base class, driven by the payment repository.
 */
#include "app/modules/pdv/submodules/venda/repositories/venda_forma_pagamento_transacao_repository_local.h"

#include "app/shared/repositories/column_values.h"

void VendaFormaPagamentoTransacaoRepositoryLocal::create(Batch& batch) const {
    // The reference to the payment has no ON UPDATE or ON DELETE action. With foreign keys
    // enforced, a payment row can be neither removed nor given another id while a transaction
    // points at it, which is why transactions are cleared before payments.
    batch.execute(QStringLiteral(R"sql(CREATE TABLE venda_forma_pagamento_transacao (
        id_venda_forma_pagamento_transacao TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        id_transacao TEXT NOT NULL,
        codigo_autorizacao TEXT NOT NULL,
        codigo_transacao TEXT,
        nsu_transacao TEXT NOT NULL,
        tipo_parcelamento INTEGER,
        parcela INTEGER NOT NULL,
        modelo_pos INTEGER,
        id_venda_forma_pagamento TEXT NOT NULL REFERENCES venda_forma_pagamento(id_venda_forma_pagamento),
        id_config_pagamento_integrado_pos TEXT,
        id_fatura_conta_digital INTEGER,
        serial_pagamento_integrado_aplicativo TEXT,
        data_hora_transacao TEXT,
        serial_dispositivo TEXT
    );)sql"));
    // Serves the join from payment to transaction in the full sale query, which would otherwise
    // have to search this table without an index on the joined column.
    batch.execute(QStringLiteral(R"sql(CREATE INDEX IF NOT EXISTS idx_vfpt_id_venda_forma_pagamento ON venda_forma_pagamento_transacao (id_venda_forma_pagamento);)sql"));
}

// id_venda_forma_pagamento is absent because the payment's own column of the joined row supplies
// it. The last list repeats the columns without the id and the three record dates; creation and
// deletion dates also exist on the sale and the payment, so their plain names would collide in a
// joined row. A new column must be listed here to reach full sales.
const QList<AliasedColumn>& VendaFormaPagamentoTransacaoRepositoryLocal::colunasVenda() {
    static const QList<AliasedColumn> colunas = AliasedColumns::prefixed(
        QStringLiteral("venda_forma_pagamento_transacao"),
        {"id_venda_forma_pagamento_transacao", "data_hora_criado", "data_hora_deletado", "data_hora_ultima_alteracao",
         "id_transacao", "codigo_autorizacao", "codigo_transacao", "nsu_transacao", "tipo_parcelamento", "parcela",
         "modelo_pos", "id_config_pagamento_integrado_pos", "id_fatura_conta_digital",
         "serial_pagamento_integrado_aplicativo", "data_hora_transacao", "serial_dispositivo"},
        {"id_transacao", "codigo_autorizacao", "codigo_transacao", "nsu_transacao", "tipo_parcelamento", "parcela",
         "modelo_pos", "id_config_pagamento_integrado_pos", "id_fatura_conta_digital",
         "serial_pagamento_integrado_aplicativo", "data_hora_transacao", "serial_dispositivo"});
    return colunas;
}

// Column and field names differ in places, so match them by the pairs below and not by name:
// parcela holds parcelas, and id_config_pagamento_integrado_pos holds
// idPagamentoIntegradoAplicativo.
ColumnMap VendaFormaPagamentoTransacaoRepositoryLocal::toMap(const VendaFormaPagamentoTransacaoDto& t) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(t.base);
    map.insert(QStringLiteral("id_transacao"), fromText(t.idTransacao));
    map.insert(QStringLiteral("codigo_autorizacao"), fromText(t.codigoAutorizacao));
    map.insert(QStringLiteral("codigo_transacao"), fromText(t.codigoTransacao));
    map.insert(QStringLiteral("nsu_transacao"), fromText(t.nsuTransacao));
    // An empty optional is stored as null here and for modelo_pos; both columns allow it.
    map.insert(QStringLiteral("tipo_parcelamento"),
               t.tipoParcelamento ? QVariant(EnumTipoParcelamentoPosValues::value(*t.tipoParcelamento)) : QVariant());
    map.insert(QStringLiteral("parcela"), t.parcelas);
    map.insert(QStringLiteral("modelo_pos"), t.modeloPos ? QVariant(EnumModeloPOSValues::value(*t.modeloPos)) : QVariant());
    map.insert(QStringLiteral("id_venda_forma_pagamento"), fromText(t.idVendaFormaPagamento));
    map.insert(QStringLiteral("id_config_pagamento_integrado_pos"), fromText(t.idPagamentoIntegradoAplicativo));
    map.insert(QStringLiteral("id_fatura_conta_digital"), fromNumber(t.idFaturaContaDigital));
    map.insert(QStringLiteral("serial_pagamento_integrado_aplicativo"), fromText(t.serialPagamentoIntegradoAplicativo));
    map.insert(QStringLiteral("data_hora_transacao"), fromDateTime(t.dataHoraTransacao));
    map.insert(QStringLiteral("serial_dispositivo"), fromText(t.serialDispositivo));
    return map;
}

// The inverse of toMap. The columns read through required are the ones declared NOT NULL, so a row
// lacking them is not a usable transaction; the others may be null and go through the optional
// readers.
VendaFormaPagamentoTransacaoDto VendaFormaPagamentoTransacaoRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    VendaFormaPagamentoTransacaoDto t;
    t.base = baseFromMap(row);
    t.idTransacao = required(row, QStringLiteral("id_transacao")).toString();
    t.codigoAutorizacao = required(row, QStringLiteral("codigo_autorizacao")).toString();
    t.codigoTransacao = text(row, QStringLiteral("codigo_transacao"));
    t.nsuTransacao = required(row, QStringLiteral("nsu_transacao")).toString();
    // A null is looked up as 0 here, while a null modelo_pos below skips its lookup and gives an
    // empty optional. An empty type written by toMap therefore comes back as whatever getByValue
    // gives for 0.
    t.tipoParcelamento = EnumTipoParcelamentoPosValues::getByValue(
        static_cast<int>(integer(row, QStringLiteral("tipo_parcelamento")).value_or(0)));
    t.parcelas = required(row, QStringLiteral("parcela")).toInt();
    const auto modelo = integer(row, QStringLiteral("modelo_pos"));
    t.modeloPos = modelo ? EnumModeloPOSValues::getByValue(static_cast<int>(*modelo)) : std::nullopt;
    // Required as well, so a caller with a joined row has to supply the parent id before calling.
    t.idVendaFormaPagamento = required(row, QStringLiteral("id_venda_forma_pagamento")).toString();
    t.idPagamentoIntegradoAplicativo = text(row, QStringLiteral("id_config_pagamento_integrado_pos"));
    t.idFaturaContaDigital = integer(row, QStringLiteral("id_fatura_conta_digital"));
    t.serialPagamentoIntegradoAplicativo = text(row, QStringLiteral("serial_pagamento_integrado_aplicativo"));
    t.dataHoraTransacao = dateTime(row, QStringLiteral("data_hora_transacao"));
    t.serialDispositivo = text(row, QStringLiteral("serial_dispositivo"));
    return t;
}

// Call it just for rows where the transaction's id is not null, as the payment repository does: on
// a payment without a transaction the joined columns are null, and fromMap requires several of
// them.
VendaFormaPagamentoTransacaoDto VendaFormaPagamentoTransacaoRepositoryLocal::fromMapVendaFormaPagamento(
    const SqlRow& row) const {
    SqlRow plain = AliasedColumns::unaliased(row, colunasVenda());
    // The join matched the two tables on this very id, so the payment's value is also the
    // transaction's parent. It must be inserted before fromMap, which requires it.
    plain.insert(QStringLiteral("id_venda_forma_pagamento"), row.value(QStringLiteral("id_venda_forma_pagamento")));
    return fromMap(plain);
}
