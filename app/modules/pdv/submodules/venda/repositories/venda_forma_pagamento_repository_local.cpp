/*
 * Stores a sale's payments in venda_forma_pagamento and takes the electronic transaction of a
 * payment along with it. toRow and fromMap translate between the DTO and a table row, while
 * fromMapVenda rebuilds a payment and its transaction from one row of the joined sale query, using
 * the aliases of colunasVenda. The saving overrides let the base class write the payment first and
 * then hand the transaction to transacoes_, because that row refers to the payment's id.
 * levaTransacao is the shared gate: saving, marking as deleted and restoring all ask it whether
 * the transaction takes part.
 */
#include "app/modules/pdv/submodules/venda/repositories/venda_forma_pagamento_repository_local.h"

#include "app/shared/repositories/column_values.h"

void VendaFormaPagamentoRepositoryLocal::create(Batch& batch) const {
    // ON UPDATE CASCADE makes a changed sale id follow into its payments when SQLite enforces
    // foreign keys. There is no ON DELETE action, so under the same enforcement a sale row that
    // still has payments cannot be removed.
    batch.execute(QStringLiteral(
        "CREATE TABLE venda_forma_pagamento (\n"
        "  id_venda_forma_pagamento TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  id_venda TEXT NOT NULL REFERENCES venda(id_venda) ON UPDATE CASCADE,\n"
        "  id_dispositivo TEXT,\n"
        "  forma_pagamento INTEGER NOT NULL,\n"
        "  pagamento_cancelado_pelo_usuario INTEGER NOT NULL DEFAULT 0,\n"
        "  valor REAL NOT NULL,\n"
        "  valor_recebimento REAL NOT NULL DEFAULT 0,\n"
        "  valor_venda REAL NOT NULL DEFAULT 0,\n"
        "  valor_devolucao REAL NOT NULL DEFAULT 0,\n"
        "  vencimento TEXT,\n"
        "  bandeira_cartao INTEGER,\n"
        "  nome_instituicao TEXT,\n"
        "  cnpj_instituicao TEXT,\n"
        "  serial_ordem_pagamento_aplicativo TEXT,\n"
        "  nome_ordem_pagamento_aplicativo TEXT\n"
        ")"));
    // SQLite does not index a referencing column by itself; the full sale query looks payments up
    // by id_venda.
    batch.execute(QStringLiteral("CREATE INDEX idx_venda_forma_pagamento_id_venda ON venda_forma_pagamento (id_venda);"));
    // A partial index: SQLite considers it just for queries whose conditions imply
    // data_hora_deletado IS NULL. With id_venda as the last key, a search by device and creation
    // time can take the sale id from the index itself.
    batch.execute(QStringLiteral("CREATE INDEX idx_vfp_disp_criado_nao_deletado_venda ON venda_forma_pagamento "
                                 "(id_dispositivo, data_hora_criado, id_venda) WHERE data_hora_deletado IS NULL;"));
}

// The list serves both directions: the sale query selects by it and fromMapVenda undoes its
// aliases. A new table column that full sales should carry has to be added here as well as in
// toRow and fromMap. id_venda is left out because the joined row already has it from the sale. The
// static is built on first use, so the returned reference stays valid.
const QList<AliasedColumn>& VendaFormaPagamentoRepositoryLocal::colunasVenda() {
    static const QList<AliasedColumn> colunas = AliasedColumns::prefixed(
        QStringLiteral("venda_forma_pagamento"),
        {"id_venda_forma_pagamento", "data_hora_criado", "data_hora_deletado", "data_hora_ultima_alteracao",
         "id_dispositivo", "forma_pagamento", "pagamento_cancelado_pelo_usuario", "valor", "valor_recebimento",
         "valor_venda", "valor_devolucao", "vencimento", "bandeira_cartao", "nome_instituicao", "cnpj_instituicao",
         "serial_ordem_pagamento_aplicativo", "nome_ordem_pagamento_aplicativo"});
    return colunas;
}

// Derived from toRow, so the two forms cannot drift apart in their columns.
ColumnMap VendaFormaPagamentoRepositoryLocal::toMap(const VendaFormaPagamentoDto& f) const { return toRow(f).toMap(); }

ColumnRow VendaFormaPagamentoRepositoryLocal::toRow(const VendaFormaPagamentoDto& f) const {
    using namespace ColumnValues;
    // The table declares 18 columns, 14 of which are inserted below; adding a column changes that
    // total.
    ColumnRow row = baseToRow(f.base, 18);
    row.insert(QStringLiteral("id_venda"), fromText(f.idVenda));
    row.insert(QStringLiteral("id_dispositivo"), fromText(f.idDispositivo));
    // An empty optional becomes a null, which the NOT NULL column refuses, so a payment without a
    // form fails to store instead of getting some default form.
    row.insert(QStringLiteral("forma_pagamento"),
               f.formaPagamento ? QVariant(EnumFormaPagamentoExtension::value(*f.formaPagamento)) : QVariant());
    row.insert(QStringLiteral("pagamento_cancelado_pelo_usuario"), fromFlag(f.pagamentoCanceladoPeloUsuario));
    row.insert(QStringLiteral("valor"), f.valor);
    row.insert(QStringLiteral("valor_recebimento"), f.valorRecebimento);
    row.insert(QStringLiteral("valor_venda"), f.valorVenda);
    row.insert(QStringLiteral("valor_devolucao"), f.valorDevolucao);
    row.insert(QStringLiteral("vencimento"), fromDateTime(f.vencimento));
    // Unlike the payment form, this column accepts null, so a payment with no card brand is an
    // ordinary case.
    row.insert(QStringLiteral("bandeira_cartao"),
               f.bandeiraCartao ? QVariant(EnumBandeiraCartaoHelper::value(*f.bandeiraCartao)) : QVariant());
    row.insert(QStringLiteral("nome_instituicao"), fromText(f.nomeInstituicaoFinanceira));
    row.insert(QStringLiteral("cnpj_instituicao"), fromText(f.cnpjInstituicaoFinanceira));
    row.insert(QStringLiteral("serial_ordem_pagamento_aplicativo"), fromText(f.serialOrdemPagamentoAplicativo));
    row.insert(QStringLiteral("nome_ordem_pagamento_aplicativo"), fromText(f.nomeOrdemPagamentoAplicativo));
    return row;
}

// The inverse of toRow for a row with plain column names. It leaves transacao and fechadoEmCaixa
// at their defaults, since neither is a column of this table; fromMapVenda fills them.
VendaFormaPagamentoDto VendaFormaPagamentoRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    VendaFormaPagamentoDto f;
    f.base = baseFromMap(row);
    f.idVenda = text(row, QStringLiteral("id_venda"));
    f.idDispositivo = text(row, QStringLiteral("id_dispositivo"));
    const auto forma = integer(row, QStringLiteral("forma_pagamento"));
    // The stored number is looked up just when there is one; a null column gives an empty
    // optional.
    f.formaPagamento = forma ? EnumFormaPagamentoExtension::getByValue(static_cast<int>(*forma)) : std::nullopt;
    f.pagamentoCanceladoPeloUsuario = flag(row, QStringLiteral("pagamento_cancelado_pelo_usuario"));
    f.valor = requiredReal(row, QStringLiteral("valor"));
    f.valorRecebimento = requiredReal(row, QStringLiteral("valor_recebimento"));
    f.valorVenda = requiredReal(row, QStringLiteral("valor_venda"));
    f.valorDevolucao = requiredReal(row, QStringLiteral("valor_devolucao"));
    f.vencimento = dateTime(row, QStringLiteral("vencimento"));
    const auto bandeira = integer(row, QStringLiteral("bandeira_cartao"));
    f.bandeiraCartao = bandeira ? EnumBandeiraCartaoHelper::getByValue(static_cast<int>(*bandeira)) : std::nullopt;
    f.nomeInstituicaoFinanceira = text(row, QStringLiteral("nome_instituicao"));
    f.cnpjInstituicaoFinanceira = text(row, QStringLiteral("cnpj_instituicao"));
    f.serialOrdemPagamentoAplicativo = text(row, QStringLiteral("serial_ordem_pagamento_aplicativo"));
    f.nomeOrdemPagamentoAplicativo = text(row, QStringLiteral("nome_ordem_pagamento_aplicativo"));
    return f;
}

VendaFormaPagamentoDto VendaFormaPagamentoRepositoryLocal::fromMapVenda(const SqlRow& row) const {
    using namespace ColumnValues;
    // Back to plain names first, so that fromMap serves joined rows and rows of the table alike.
    SqlRow plain = AliasedColumns::unaliased(row, colunasVenda());
    // Taken from the sale's own column of the joined row, because colunasVenda does not select it
    // for the payment.
    plain.insert(QStringLiteral("id_venda"), row.value(QStringLiteral("id_venda")));
    VendaFormaPagamentoDto f = fromMap(plain);
    // The transaction is left-joined, so a null id means this payment has none. The test must come
    // before the reader, which demands columns that are null on such a row.
    if (!row.value(QStringLiteral("id_venda_forma_pagamento_transacao")).isNull())
        f.transacao = transacoes_.fromMapVendaFormaPagamento(row);
    // Worked out by the CASE expression of the sale query, not stored, so it exists just in rows
    // of that query.
    f.fechadoEmCaixa = flag(row, QStringLiteral("venda_forma_pagamento_fechado_em_caixa"));
    return f;
}

// The tolerance flag is unnamed and unused: both checks apply to tolerant saves too.
void VendaFormaPagamentoRepositoryLocal::validate(const VendaFormaPagamentoDto& f, bool) const {
    // Zero is refused along with negatives: 0.01 passes, 0 and -5 throw.
    if (f.valor <= 0) throw AppException(QStringLiteral("O valor da forma de pagamento deve ser maior que zero."));
    // Trimming first means an id made of blanks counts as missing.
    if (f.idDispositivo.trimmed().isEmpty())
        throw AppException(QStringLiteral("O dispositivo não foi identificado na forma de pagamento."));
}

ColumnMap VendaFormaPagamentoRepositoryLocal::generateDeleteMap(const VendaFormaPagamentoDto& f) const {
    using namespace ColumnValues;
    // Starts from the base class's deletion columns and adds to them, so whatever that class
    // writes for a removal is kept.
    ColumnMap map = ChildTableRepositoryLocal::generateDeleteMap(f);
    map.insert(QStringLiteral("pagamento_cancelado_pelo_usuario"), fromFlag(f.pagamentoCanceladoPeloUsuario));
    return map;
}

bool VendaFormaPagamentoRepositoryLocal::levaTransacao(const VendaFormaPagamentoDto& f) {
    // A payment whose form is not set still carries its transaction; one with an operation form
    // does not, even if a transaction is attached to it. Without a transaction the answer is
    // false, which is what lets callers dereference f.transacao after a true.
    return f.transacao && (!f.formaPagamento || !EnumFormaPagamentoExtension::isOperacao(*f.formaPagamento));
}

// Expects f.base to exist, since the transaction takes its parent id from it. Both callers write
// the payment before coming here.
void VendaFormaPagamentoRepositoryLocal::salvarTransacao(VendaFormaPagamentoDto& f, DatabaseExecutor& txn,
                                                        bool validacaoTolerante) const {
    if (!levaTransacao(f)) return;
    // The parent id has to be in place before the save, as id_venda_forma_pagamento is NOT NULL in
    // the transaction table.
    f.transacao->setParentId(f.base->id);
    // Uses the caller's txn, so payment and transaction are committed or rolled back together.
    transacoes_.saveOrUpdateInTransaction(*f.transacao, txn, validacaoTolerante);
}

QString VendaFormaPagamentoRepositoryLocal::saveInTransaction(VendaFormaPagamentoDto& f, DatabaseExecutor& txn,
                                                              bool validacaoTolerante) const {
    // The right side is evaluated first, so the base class saves f as it was passed in; ensure
    // then provides a base if there is none and the id returned is stored in it. salvarTransacao
    // depends on that id.
    RecordBase::ensure(f).id = ChildTableRepositoryLocal::saveInTransaction(f, txn, validacaoTolerante);
    salvarTransacao(f, txn, validacaoTolerante);
    return f.base->id;
}

QString VendaFormaPagamentoRepositoryLocal::updateInTransaction(VendaFormaPagamentoDto& f, DatabaseExecutor& txn,
                                                                bool validacaoTolerante) const {
    const QString id = ChildTableRepositoryLocal::updateInTransaction(f, txn, validacaoTolerante);
    salvarTransacao(f, txn, validacaoTolerante);
    return id;
}

void VendaFormaPagamentoRepositoryLocal::saveInBatch(QList<VendaFormaPagamentoDto>& pagamentos, Batch& batch) const {
    // Queues the payments ahead of their transactions, so the rows referred to come first in the
    // batch.
    ChildTableRepositoryLocal::saveInBatch(pagamentos, batch);
    for (VendaFormaPagamentoDto& f : pagamentos) {
        if (!levaTransacao(f)) continue;
        // An entry without a base yields an empty parent id here instead of a null dereference.
        f.transacao->setParentId(f.base ? f.base->id : QString());
        // The batch call takes a list, so the transaction is copied into a list of one. The parent
        // id must be set before this copy, because the copy is what gets written.
        QList<VendaFormaPagamentoTransacaoDto> uma{*f.transacao};
        transacoes_.saveInBatch(uma, batch);
    }
}

void VendaFormaPagamentoRepositoryLocal::setDataHoraDeletado(VendaDto& venda, const QDateTime& dataHoraDeletado) const {
    // The base class works on the items of the sale, which are the payments; their transactions
    // hang off them and are marked in the loop below. This changes the DTOs and writes nothing to
    // the database itself.
    ChildTableRepositoryLocal::setDataHoraDeletado(venda, dataHoraDeletado);
    for (VendaFormaPagamentoDto& f : getItens(venda))
        if (levaTransacao(f) && f.transacao->base) f.transacao->base->dataHoraDeletado = dataHoraDeletado;
}

void VendaFormaPagamentoRepositoryLocal::restaurarExcluidosDesde(VendaDto& venda, const QDateTime& desde) const {
    ChildTableRepositoryLocal::restaurarExcluidosDesde(venda, desde);
    // A transaction comes back if its deletion time is at or after desde. With desde at 10:00, one
    // deleted at 10:00 or 10:05 is restored and one deleted at 09:59 stays deleted. An empty
    // QDateTime is what stands for not deleted.
    for (VendaFormaPagamentoDto& f : getItens(venda))
        if (levaTransacao(f) && f.transacao->base && f.transacao->base->isDeleted() && f.transacao->base->dataHoraDeletado >= desde)
            f.transacao->base->dataHoraDeletado = QDateTime();
}

void VendaFormaPagamentoRepositoryLocal::deleteAllRows() const {
    transacoes_.deleteAll();
    deleteAll();
}

bool VendaFormaPagamentoRepositoryLocal::registrado(const QString& id, const QString& nsuTransacao) const {
    // Neither EXISTS looks at data_hora_deletado, so removed rows count. The arguments are
    // positional: the payment id first, then the NSU. An unknown id with a stored NSU gives 0 OR
    // 1, so existe is 1.
    const QList<SqlRow> rows = database()->rawQuery(
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM venda_forma_pagamento WHERE id_venda_forma_pagamento = ?) OR "
                       "EXISTS (SELECT 1 FROM venda_forma_pagamento_transacao WHERE nsu_transacao = ?) AS existe"),
        {id, nsuTransacao});
    return !rows.isEmpty() && rows.first().value(QStringLiteral("existe")).toInt() == 1;
}
