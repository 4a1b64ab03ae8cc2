/*
 * Defines the table of an event's payment lines and converts between its rows and
 * EconfPagamentoDto. Rows arrive with prefixed column names, which fromMap strips before it reads
 * them, while toMap writes the plain names. The table definition, the column list and the two
 * conversions name the same columns, so a new column has to be added to all of them.
 */
#include "app/modules/nota_fiscal/submodules/econf/repositories/econf_pagamento_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "pkg_utils/exceptions/app_exception.h"

// Deleting an event's row also deletes its payments, but SQLite does this only while foreign key
// enforcement is on for the connection. The event, indicator, method, amount and date are
// mandatory; the other payment details may be null.
void EconfPagamentoRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE econf_pagamento (
        id_econf_pagamento TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        id_econf TEXT NOT NULL,
        indicador_pagamento INTEGER NOT NULL,
        forma_pagamento INTEGER NOT NULL,
        valor REAL NOT NULL,
        data_pagamento TEXT NOT NULL,
        cnpj_pagador TEXT,
        uf_pagador TEXT,
        cnpj_instituicao_financeira TEXT,
        bandeira INTEGER,
        codigo_autorizacao TEXT,
        FOREIGN KEY (id_econf) REFERENCES econf(id_econf) ON DELETE CASCADE
    );)sql"));
}

// Built once, on the first call, and shared afterwards. The prefix keeps names apart when payments
// are read together with their event: id_econf becomes econf_pagamento_id_econf.
const QList<AliasedColumn>& EconfPagamentoRepositoryLocal::colunas() {
    static const QList<AliasedColumn> lista = [] {
        QList<AliasedColumn> c;
        for (const char* nome : {"id_econf_pagamento", "data_hora_criado", "data_hora_deletado", "data_hora_ultima_alteracao",
                                 "id_econf", "indicador_pagamento", "forma_pagamento", "valor", "data_pagamento", "cnpj_pagador",
                                 "uf_pagador", "cnpj_instituicao_financeira", "bandeira", "codigo_autorizacao"}) {
            const QString coluna = QString::fromLatin1(nome);
            c << AliasedColumn{coluna, QStringLiteral("econf_pagamento_") + coluna};
        }
        return c;
    }();
    return lista;
}

namespace {
std::optional<QString> econf_texto_opcional(const SqlRow& row, const QString& coluna) {
    const QString valor = ColumnValues::text(row, coluna);
    // Tests for null and not for empty, so an empty but non-null text stays a value.
    return valor.isNull() ? std::nullopt : std::optional<QString>(valor);
}
// The reverse of the function above: no value becomes an invalid QVariant, which is stored as
// NULL.
QVariant econf_de_texto_opcional(const std::optional<QString>& valor) { return valor ? QVariant(*valor) : QVariant(); }
}  // namespace

EconfPagamentoDto EconfPagamentoRepositoryLocal::fromMap(const SqlRow& aliased) const {
    using namespace ColumnValues;
    // Must come first, since every read below uses the plain column names.
    const SqlRow row = AliasedColumns::unaliased(aliased, colunas());
    EconfPagamentoDto dto;
    dto.base = baseFromMap(row);
    dto.idEconf = text(row, QStringLiteral("id_econf"));
    const auto indicador = EnumIndicadorPagamentoHelper::getByValue(integer(row, QStringLiteral("indicador_pagamento")));
    // A missing or unknown indicator stops the read, because the field has no empty state to fall
    // back on. The payment method is treated the same way.
    if (!indicador) throw AppException(QStringLiteral("Indicador de pagamento inválido."));
    dto.indicadorPagamento = *indicador;
    const auto forma = integer(row, QStringLiteral("forma_pagamento"));
    const auto formaPagamento = EnumFormaPagamentoExtension::getByValue(forma ? std::optional<int>(int(*forma)) : std::nullopt);
    if (!formaPagamento) throw AppException(QStringLiteral("Forma de pagamento inválida."));
    dto.formaPagamento = *formaPagamento;
    dto.valor = requiredReal(row, QStringLiteral("valor"));
    dto.dataPagamento = dateTime(row, QStringLiteral("data_pagamento"));
    dto.cnpjPagador = econf_texto_opcional(row, QStringLiteral("cnpj_pagador"));
    dto.ufPagador = econf_texto_opcional(row, QStringLiteral("uf_pagador"));
    dto.cnpjInstituicaoFinanceira = econf_texto_opcional(row, QStringLiteral("cnpj_instituicao_financeira"));
    const auto bandeira = integer(row, QStringLiteral("bandeira"));
    // More lenient than the two enums above: a NULL or an unknown number is read as no brand.
    // Saving such a line again then writes NULL over the unknown number.
    dto.bandeira = bandeira ? EnumBandeiraCartaoHelper::getByValue(int(*bandeira)) : std::nullopt;
    dto.codigoAutorizacao = econf_texto_opcional(row, QStringLiteral("codigo_autorizacao"));
    return dto;
}

ColumnMap EconfPagamentoRepositoryLocal::toMap(const EconfPagamentoDto& record) const {
    using namespace ColumnValues;
    // Starts from the columns common to stored records, such as the timestamps, and adds the
    // payment's own.
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("id_econf"), fromText(record.idEconf));
    map.insert(QStringLiteral("indicador_pagamento"), EnumIndicadorPagamentoHelper::value(record.indicadorPagamento));
    map.insert(QStringLiteral("forma_pagamento"), EnumFormaPagamentoExtension::value(record.formaPagamento));
    map.insert(QStringLiteral("valor"), record.valor);
    map.insert(QStringLiteral("data_pagamento"), fromDateTime(record.dataPagamento));
    map.insert(QStringLiteral("cnpj_pagador"), econf_de_texto_opcional(record.cnpjPagador));
    map.insert(QStringLiteral("uf_pagador"), econf_de_texto_opcional(record.ufPagador));
    map.insert(QStringLiteral("cnpj_instituicao_financeira"), econf_de_texto_opcional(record.cnpjInstituicaoFinanceira));
    // An absent brand is written as NULL, which fromMap reads back as no brand.
    map.insert(QStringLiteral("bandeira"),
               record.bandeira ? QVariant(EnumBandeiraCartaoHelper::value(*record.bandeira)) : QVariant());
    map.insert(QStringLiteral("codigo_autorizacao"), econf_de_texto_opcional(record.codigoAutorizacao));
    return map;
}
