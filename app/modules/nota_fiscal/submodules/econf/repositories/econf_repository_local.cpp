/*
 * Keeps ECONF events in SQLite and reads them back together with their payment lines through one
 * joined query. getFull selects and pages the events in an inner select, joins the lines to that
 * page and folds the repeated event rows into one EconfDto each. fromMap and toMap translate a
 * single event row in either direction, and validate guards what may be saved. The payment
 * repository is shared: the base class receives it as a child table, and getFull uses the same
 * object to decode the line columns of the join.
 */
#include "app/modules/nota_fiscal/submodules/econf/repositories/econf_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "pkg_utils/exceptions/app_exception.h"

// Delegates so that a single payment repository object reaches both the base class and
// pagamentos_.
EconfRepositoryLocal::EconfRepositoryLocal() : EconfRepositoryLocal(std::make_shared<EconfPagamentoRepositoryLocal>()) {}

// The base takes its copy of the pointer before pagamentos_ moves from the parameter. Bases are
// initialised before members, so the move cannot leave the base with an empty pointer.
EconfRepositoryLocal::EconfRepositoryLocal(std::shared_ptr<EconfPagamentoRepositoryLocal> pagamentos)
    : IEconfRepositoryLocal({pagamentos}), pagamentos_(std::move(pagamentos)) {}

void EconfRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE econf (
        id_econf TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        id_dispositivo TEXT NOT NULL,
        data_hora_emissao TEXT NOT NULL,
        is_ambiente_producao INTEGER,
        chave_acesso TEXT NOT NULL,
        numero_sequencial_evento INTEGER NOT NULL,
        situacao INTEGER NOT NULL,
        xml_enviado_autorizacao BLOB,
        xml_retornado_autorizacao BLOB,
        protocolo_autorizacao INTEGER,
        xml_enviado_cancelamento BLOB,
        xml_retornado_cancelamento BLOB,
        protocolo_cancelamento INTEGER,
        valor_total REAL NOT NULL
    );)sql"));
}

// Conditions and arguments grow side by side because the ? marks bind by position: the caller's
// whereArgs first, then the id, then limit and offset. A new condition with a parameter must
// append its argument at the matching place.
QList<EconfDto> EconfRepositoryLocal::getFull(const ReadOptions<EconfDto>& options) const {
    QStringList condicoes;
    QVariantList args = options.whereArgs;
    if (!options.where.trimmed().isEmpty()) condicoes << options.where;
    // Events carrying a deletion time stay hidden unless options.deleted asks for them.
    if (!options.deleted) condicoes << QStringLiteral("econf.data_hora_deletado IS NULL");
    if (!options.id.isEmpty()) {
        condicoes << QStringLiteral("econf.id_econf = ?");
        args << options.id;
    }
    // Paging belongs in this inner select because the join yields one row per line. With three
    // lines per event, a LIMIT 2 on the joined rows would return two lines of one event instead of
    // two events.
    QString interna = QStringLiteral("SELECT econf.* FROM econf");
    if (!condicoes.isEmpty()) interna += QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
    interna += QStringLiteral(" ORDER BY econf.data_hora_emissao DESC");
    if (options.limit || options.offset) {
        // SQLite needs a LIMIT before an OFFSET; -1 means no limit.
        interna += QStringLiteral(" LIMIT ?");
        args << (options.limit ? *options.limit : -1);
        if (options.offset) {
            interna += QStringLiteral(" OFFSET ?");
            args << *options.offset;
        }
    }
    // The payment columns get prefixed aliases so that id_econf, present in both tables, does not
    // collide in the row. The LEFT JOIN keeps events without lines. The ordering is repeated
    // outside because SQL does not promise that a subquery's order survives a join.
    const QString sql = QStringLiteral("SELECT econf.*, ") +
                        AliasedColumns::selectList(QStringLiteral("econf_pagamento"), EconfPagamentoRepositoryLocal::colunas()) +
                        QStringLiteral(" FROM (") + interna +
                        QStringLiteral(") AS econf LEFT JOIN econf_pagamento ON econf_pagamento.id_econf = econf.id_econf "
                                       "ORDER BY econf.data_hora_emissao DESC");
    const QList<SqlRow> linhas = options.txn ? options.txn->rawQuery(sql, args) : database()->rawQuery(sql, args);
    QList<EconfDto> eventos;
    // Index of each event in eventos by its id. Rows of one event are merged even if they are not
    // adjacent, which can happen when two events share an emission time.
    QHash<QString, qsizetype> posicao;
    for (const SqlRow& linha : linhas) {
        const QString id = linha.value(QStringLiteral("id_econf")).toString();
        if (!posicao.contains(id)) {
            posicao.insert(id, eventos.size());
            eventos << fromMap(linha);
        }
        // Taken after the possible append, since growing the list may move its elements and leave
        // an earlier reference dangling.
        EconfDto& evento = eventos[posicao.value(id)];
        const QVariant idPagamento = linha.value(QStringLiteral("econf_pagamento_id_econf_pagamento"));
        // A null line id is the empty side of the LEFT JOIN: the event has no lines and keeps an
        // empty list.
        if (idPagamento.isNull()) continue;
        bool repetido = false;
        for (const EconfPagamentoDto& p : evento.pagamentos) repetido = repetido || (p.base && p.base->id == idPagamento.toString());
        if (!repetido) evento.pagamentos << pagamentos_->fromMap(linha);
    }
    // The predicate sees complete events and runs after paging, so a page can come back short: a
    // limit of 10 with three events rejected gives 7.
    if (!options.test) return eventos;
    QList<EconfDto> aceitos;
    for (const EconfDto& evento : eventos)
        if (options.test(evento)) aceitos << evento;
    return aceitos;
}

// Fills the event's own fields and leaves pagamentos empty for getFull. A missing emission time or
// an unknown situacao raises, which also ends a getFull that meets such a row. The stored
// valor_total is not read back.
EconfDto EconfRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    EconfDto dto;
    dto.base = baseFromMap(row);
    dto.idDispositivo = text(row, QStringLiteral("id_dispositivo"));
    dto.dataHoraEmissao = dateTime(row, QStringLiteral("data_hora_emissao"));
    if (dto.dataHoraEmissao.isNull()) throw AppException(QStringLiteral("Data de emissão do ECONF ausente."));
    dto.isAmbienteProducao = flag(row, QStringLiteral("is_ambiente_producao"));
    dto.chaveAcesso = text(row, QStringLiteral("chave_acesso"));
    // A null sequence becomes 0, a value outside the range validate accepts.
    dto.numeroSequencialEvento = integer(row, QStringLiteral("numero_sequencial_evento")).value_or(0);
    const auto situacao = EnumSituacaoEconfHelper::getByValue(integer(row, QStringLiteral("situacao")));
    if (!situacao) throw AppException(QStringLiteral("Situação do ECONF inválida."));
    dto.situacao = *situacao;
    dto.autorizacao.xmlEnviado = bytes(row, QStringLiteral("xml_enviado_autorizacao"));
    dto.autorizacao.xmlRetornado = bytes(row, QStringLiteral("xml_retornado_autorizacao"));
    dto.autorizacao.protocolo = integer(row, QStringLiteral("protocolo_autorizacao"));
    dto.cancelamento.xmlEnviado = bytes(row, QStringLiteral("xml_enviado_cancelamento"));
    dto.cancelamento.xmlRetornado = bytes(row, QStringLiteral("xml_retornado_cancelamento"));
    dto.cancelamento.protocolo = integer(row, QStringLiteral("protocolo_cancelamento"));
    return dto;
}

ColumnMap EconfRepositoryLocal::toMap(const EconfDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("id_dispositivo"), fromText(record.idDispositivo));
    map.insert(QStringLiteral("data_hora_emissao"), fromDateTime(record.dataHoraEmissao));
    map.insert(QStringLiteral("is_ambiente_producao"), fromFlag(record.isAmbienteProducao));
    map.insert(QStringLiteral("chave_acesso"), fromText(record.chaveAcesso));
    map.insert(QStringLiteral("numero_sequencial_evento"), record.numeroSequencialEvento);
    map.insert(QStringLiteral("situacao"), EnumSituacaoEconfHelper::value(record.situacao));
    map.insert(QStringLiteral("xml_enviado_autorizacao"), fromBytes(record.autorizacao.xmlEnviado));
    map.insert(QStringLiteral("xml_retornado_autorizacao"), fromBytes(record.autorizacao.xmlRetornado));
    // An absent protocol is written as a null, so it reads back as absent and not as 0;
    // EconfService::cancelar depends on that difference.
    map.insert(QStringLiteral("protocolo_autorizacao"),
               record.autorizacao.protocolo ? QVariant(*record.autorizacao.protocolo) : QVariant());
    map.insert(QStringLiteral("xml_enviado_cancelamento"), fromBytes(record.cancelamento.xmlEnviado));
    map.insert(QStringLiteral("xml_retornado_cancelamento"), fromBytes(record.cancelamento.xmlRetornado));
    map.insert(QStringLiteral("protocolo_cancelamento"),
               record.cancelamento.protocolo ? QVariant(*record.cancelamento.protocolo) : QVariant());
    // Computed from the lines at each write, so pagamentos must be complete by then: lines of
    // 10.5, 20.25 and 0.25 store 31.0.
    map.insert(QStringLiteral("valor_total"), record.valorTotal());
    return map;
}

// The tolerance flag is ignored, so both rules hold for tolerant callers too. The upper bound of
// 99 matches the two digits that the service reserves for the sequence in the event's Id.
void EconfRepositoryLocal::validate(const EconfDto& record, bool) const {
    if (record.numeroSequencialEvento < 1 || record.numeroSequencialEvento > 99)
        throw AppException(QStringLiteral("Número sequencial inválido"));
    if (record.pagamentos.isEmpty()) throw AppException(QStringLiteral("O evento deve possuir ao menos um pagamento."));
}
