/*
 * Defines the table of a session's totals and converts its rows to and from DTOs. toMap writes
 * under the plain column names. fromMap also serves FechamentoCaixaRepositoryLocal, whose joined
 * read puts session and total columns in one row, so the same code has to handle two row layouts.
 */
#include "app/modules/pdv/submodules/fechamento_caixa/repositories/fechamento_caixa_forma_pagamento_repository_local.h"

#include "app/shared/repositories/column_values.h"

void FechamentoCaixaFormaPagamentoRepositoryLocal::create(Batch& batch) const {
    // With foreign keys enforced, a changed session id carries over to its totals; the key has no
    // such cascade for deletes.
    batch.execute(QStringLiteral(
        "CREATE TABLE fechamento_caixa_forma_pagamento (\n"
        "  id_fechamento_caixa_forma_pagamento TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  id_fechamento_caixa TEXT NOT NULL REFERENCES fechamento_caixa(id_fechamento_caixa) ON UPDATE CASCADE,\n"
        "  forma_pagamento INTEGER NOT NULL,\n"
        "  valor REAL NOT NULL,\n"
        "  id_dispositivo TEXT NOT NULL\n"
        ")"));
}

ColumnMap FechamentoCaixaFormaPagamentoRepositoryLocal::toMap(const FechamentoCaixaFormaPagamentoDto& total) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(total.base);
    map.insert(QStringLiteral("id_fechamento_caixa"), fromText(total.idFechamentoCaixa));
    map.insert(QStringLiteral("forma_pagamento"), EnumFormaPagamentoExtension::value(total.formaPagamento));
    map.insert(QStringLiteral("valor"), total.valor);
    map.insert(QStringLiteral("id_dispositivo"), fromText(total.idDispositivo));
    return map;
}

FechamentoCaixaFormaPagamentoDto FechamentoCaixaFormaPagamentoRepositoryLocal::fromMap(const SqlRow& row) const {
    const QString prefixo = QStringLiteral("fechamento_caixa_forma_pagamento_");
    // In a joined row the plain data_hora_criado and its siblings belong to the session, so the
    // prefixed name must win. The test is for presence, not for a value: a prefixed
    // data_hora_deletado that is null stays null instead of picking up the session's.
    auto coluna = [&](const QString& nome) {
        return row.contains(prefixo + nome) ? row.value(prefixo + nome) : row.value(nome);
    };
    FechamentoCaixaFormaPagamentoDto total;
    BaseDtoFields base;
    base.id = row.value(getIdColumnName()).toString();
    // The times are copied under their plain names first, because dateTime is asked for them by
    // those names.
    SqlRow tempos;
    for (const char* nome : {"data_hora_criado", "data_hora_deletado", "data_hora_ultima_alteracao"})
        tempos.insert(QString::fromLatin1(nome), coluna(QString::fromLatin1(nome)));
    base.dataHoraCriado = ColumnValues::dateTime(tempos, QStringLiteral("data_hora_criado"));
    base.dataHoraDeletado = ColumnValues::dateTime(tempos, QStringLiteral("data_hora_deletado"));
    base.dataHoraUltimaAlteracao = ColumnValues::dateTime(tempos, QStringLiteral("data_hora_ultima_alteracao"));
    total.base = base;
    const QVariant forma = coluna(QStringLiteral("forma_pagamento"));
    // toInt would turn a null into 0, so null is passed on as nullopt instead.
    const auto metodo = EnumFormaPagamentoExtension::getByValue(forma.isNull() ? std::nullopt : std::optional<int>(forma.toInt()));
    if (!metodo)
        throw AppException(QStringLiteral("Forma de pagamento desconhecida no fechamento de caixa: %1.").arg(forma.toString()));
    total.formaPagamento = *metodo;
    total.valor = coluna(QStringLiteral("valor")).toDouble();
    const QVariant pai = coluna(QStringLiteral("id_fechamento_caixa"));
    total.idFechamentoCaixa = pai.isNull() ? QString() : pai.toString();
    total.idDispositivo = ColumnValues::text(row, QStringLiteral("id_dispositivo"));
    return total;
}
