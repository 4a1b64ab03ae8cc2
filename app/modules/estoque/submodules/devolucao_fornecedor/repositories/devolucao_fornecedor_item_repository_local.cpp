/*
 * Stores the lines of supplier returns and keeps product stock in step with them through SQL
 * triggers instead of C++ code. A line is read in two steps: colunasDe finds where a row holds the
 * columns, then ler fills the DTO by index, for map rows and cursor rows alike. The order of
 * colunasDaTabela is therefore a contract between the name list, the reader and the Colunas
 * struct. The amount columns come from devolucaoFornecedorItemValores, which drives their naming,
 * reading and writing together.
 */
#include "app/modules/estoque/submodules/devolucao_fornecedor/repositories/devolucao_fornecedor_item_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/sql_row_cursor.h"
#include "app/shared/sqflite/sql_row_map_reader.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"

void DevolucaoFornecedorItemRepositoryLocal::create(Batch& batch) const {
    // The NOT NULL columns are the last guard behind validate and toMap. id_entrada_item may be
    // null: a line without an entry is valid and moves stock by its own quantity. A column added
    // here also needs its place in colunasDaTabela, ler and toMap.
    batch.execute(QStringLiteral(R"sql(CREATE TABLE devolucao_fornecedor_item (
        id_devolucao_fornecedor_item TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        quantidade REAL NOT NULL,
        q_trib_original REAL,
        unidade TEXT NOT NULL,
        preco_unitario REAL NOT NULL,
        numero_nfe INTEGER,
        serie_nfe INTEGER,
        data_hora_emissao TEXT,
        id_entrada_item TEXT REFERENCES entrada_item(id_entrada_item) ON UPDATE CASCADE,
        chave_acesso TEXT,
        numero_item_nfe INTEGER,
        v_outros REAL,
        v_frete REAL,
        v_desc REAL,
        v_seg REAL,
        v_icms REAL,
        p_icms REAL,
        p_red_bc REAL,
        v_bc REAL,
        v_icms_st REAL,
        p_icms_st REAL,
        v_bc_st REAL,
        v_fcp_st REAL,
        p_fcp_st REAL,
        v_bc_fcp_st REAL,
        v_ipi_devol REAL,
        p_devol REAL,
        v_ipi_original REAL,
        sit_trib_icms INTEGER,
        cfop INTEGER,
        origem_mercadoria INTEGER NOT NULL,
        id_produto TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE,
        id_devolucao_fornecedor TEXT NOT NULL REFERENCES devolucao_fornecedor(id_devolucao_fornecedor) ON UPDATE CASCADE
    );)sql"));
}

namespace devolucao_fornecedor_item_repository_local {
namespace {

// The stock units a line of the row `r` ("new" or "old") stands for. A line imported from an
// entry moves what that entry put in per unit of the invoice's taxable quantity, so returning
// a box entered as twelve units takes twelve out; any other line moves its own quantity.
QString unidadesEstoque(const QString& r) {
    // With quantidade 2, q_trib_original 10 and an entry that put in 120, the result is 2 * (120 /
    // 10) = 24. The subselect yields NULL when the entry is not found or q_trib_original is null
    // or not above zero, and COALESCE then makes the factor 1. The same condition keeps the
    // division away from zero.
    return QStringLiteral("(%1.quantidade * COALESCE((SELECT e.quantidade / %1.q_trib_original FROM entrada_item e "
                          "WHERE e.id_entrada_item = %1.id_entrada_item AND %1.q_trib_original > 0), 1))")
        .arg(r);
}

// The decimals a product's stock keeps: its unit's, and at least 2 for a component.
QString casasDecimais(const QString& r) {
    // SQLite's two-argument MAX returns NULL if either side is NULL, hence the IFNULL for a
    // product without a unit. A component whose unit has 0 decimals gets 2; one whose unit has 3
    // keeps 3.
    return QStringLiteral("MAX(IFNULL((SELECT u.numero_casas_decimais FROM prod_unidade u JOIN produto p ON "
                          "p.id_prod_unidade = u.id_prod_unidade WHERE p.id_produto = %1.id_produto), 0), CASE WHEN EXISTS "
                          "(SELECT 1 FROM prod_composicao_item WHERE id_produto_item = %1.id_produto) THEN 2 ELSE 0 END)")
        .arg(r);
}

QString moverEstoque(const QString& r, const QString& variacao) {
    // `variacao` carries its own sign, so one statement serves taking out and giving back. A null
    // stock counts as 0, and rounding after each move stops floating-point residue from piling up.
    // The three texts go into a single arg call, which does not search the inserted SQL for
    // further place markers.
    return QStringLiteral("UPDATE produto SET qtd_estoque = ROUND(IFNULL(qtd_estoque, 0) %1, %2) WHERE id_produto = %3.id_produto;")
        .arg(variacao, casasDecimais(r), r);
}

}  // namespace
}  // namespace devolucao_fornecedor_item_repository_local

// The two update triggers exclude each other: one needs the new row deleted, the other needs it
// live. On a change from 2 to 3 boxes of twelve units, the last one takes out 36 - 24 = 12 more; a
// reduction gives a negative difference and so returns stock. It compares the nullable columns
// with IS NOT because <> against NULL is never true and would miss a link being set or cleared.
void DevolucaoFornecedorItemRepositoryLocal::createTrigger(Batch& batch) const {
    using namespace devolucao_fornecedor_item_repository_local;
    const QString novo = QStringLiteral("new"), antigo = QStringLiteral("old");
    // The return's row has to be in the table, and live, before its lines are inserted. With the
    // opposite order EXISTS finds nothing and the line is stored without moving stock.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER devolucao_fornecedor_item_update_estoque_insert AFTER INSERT ON devolucao_fornecedor_item
    WHEN new.data_hora_deletado IS NULL AND EXISTS (SELECT 1 FROM devolucao_fornecedor
        WHERE id_devolucao_fornecedor = new.id_devolucao_fornecedor AND data_hora_deletado IS NULL)
    BEGIN
        %1
    END;)sql")
                      .arg(moverEstoque(novo, QStringLiteral("- ") + unidadesEstoque(novo))));
    // Deletion here means data_hora_deletado going from null to a value. The amount given back is
    // computed from the old row, so an update that marks the line deleted and changes its quantity
    // still returns what had been taken. Updating a line already deleted does not fire it again.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER devolucao_fornecedor_item_update_estoque_delete AFTER UPDATE ON devolucao_fornecedor_item
    WHEN new.data_hora_deletado IS NOT NULL AND old.data_hora_deletado IS NULL
    BEGIN
        %1
    END;)sql")
                      .arg(moverEstoque(antigo, QStringLiteral("+ ") + unidadesEstoque(antigo))));
    // A line re-linked to another entry moves by the difference of what both stand for.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER devolucao_fornecedor_item_update_estoque_update AFTER UPDATE ON devolucao_fornecedor_item
    WHEN new.data_hora_deletado IS NULL AND old.data_hora_deletado IS NULL AND (new.quantidade <> old.quantidade
        OR new.id_entrada_item IS NOT old.id_entrada_item OR new.q_trib_original IS NOT old.q_trib_original)
    BEGIN
        %1
    END;)sql")
                      .arg(moverEstoque(novo, QStringLiteral("- (%1 - %2)").arg(unidadesEstoque(novo), unidadesEstoque(antigo)))));
}

const QStringList& DevolucaoFornecedorItemRepositoryLocal::colunasDaTabela() {
    // Built on the first call and shared afterwards. The id has to stay first and
    // id_devolucao_fornecedor last, because Colunas picks them by those positions, and ler counts
    // on the first fourteen names as they stand.
    static const QStringList colunas = [] {
        QStringList lista{QStringLiteral("id_devolucao_fornecedor_item"), QStringLiteral("data_hora_criado"),
                          QStringLiteral("data_hora_deletado"),           QStringLiteral("data_hora_ultima_alteracao"),
                          QStringLiteral("quantidade"),                   QStringLiteral("q_trib_original"),
                          QStringLiteral("unidade"),                      QStringLiteral("preco_unitario"),
                          QStringLiteral("numero_nfe"),                   QStringLiteral("serie_nfe"),
                          QStringLiteral("data_hora_emissao"),            QStringLiteral("id_entrada_item"),
                          QStringLiteral("chave_acesso"),                 QStringLiteral("numero_item_nfe")};
        for (const DevolucaoFornecedorItemValor& valor : devolucaoFornecedorItemValores()) lista << QString::fromLatin1(valor.coluna);
        lista << QStringLiteral("sit_trib_icms") << QStringLiteral("cfop") << QStringLiteral("origem_mercadoria")
              << QStringLiteral("id_produto") << QStringLiteral("id_devolucao_fornecedor");
        return lista;
    }();
    return colunas;
}

template <typename Row>
DevolucaoFornecedorItemRepositoryLocal::Colunas DevolucaoFornecedorItemRepositoryLocal::colunasDe(const Row& row) {
    Colunas c;
    for (const QString& coluna : colunasDaTabela()) {
        // A position is stored for every name, found or not, so that the indexes stay aligned with
        // colunasDaTabela. The prefixed name is tried first because in a joined row the bare one
        // could belong to another table.
        const int apelidada = row.column(QStringLiteral("devolucao_fornecedor_item_") + coluna);
        c.posicoes << (apelidada >= 0 ? apelidada : row.column(coluna));
    }
    return c;
}

template <typename Row>
DevolucaoFornecedorItemDto DevolucaoFornecedorItemRepositoryLocal::ler(const Row& row, const Colunas& c) {
    // For columns the table declares NOT NULL: a missing number stops the read with the column's
    // name instead of passing as zero.
    const auto obrigatorio = [&row, &c](int i) {
        const std::optional<double> valor = row.real(c.posicoes.at(i));
        if (!valor) throw AppException(QStringLiteral("Coluna obrigatória ausente: %1").arg(colunasDaTabela().at(i)));
        return *valor;
    };
    const auto inteiro = [&row, &c](int i) -> std::optional<int> {
        const std::optional<qint64> valor = row.integer(c.posicoes.at(i));
        if (!valor) return std::nullopt;
        return int(*valor);
    };
    const auto texto = [&row, &c](int i) { return row.text(c.posicoes.at(i)); };
    DevolucaoFornecedorItemDto item;
    item.base = BaseDtoFields{texto(0), row.dateTime(c.posicoes.at(1)), row.dateTime(c.posicoes.at(2)), row.dateTime(c.posicoes.at(3))};
    item.quantidade = obrigatorio(4);
    item.qTribOriginal = row.real(c.posicoes.at(5));
    item.unidade = texto(6);
    item.precoUnitario = obrigatorio(7);
    item.numeroNfe = inteiro(8);
    item.serieNfe = inteiro(9);
    item.dataHoraEmissao = row.dateTime(c.posicoes.at(10));
    item.idEntradaItem = texto(11);
    item.chaveAcesso = texto(12);
    item.numeroItemNfe = inteiro(13);
    // Index 14 is the first amount, right after the fixed names 0 to 13. The loop leaves i on
    // sit_trib_icms, and the rest is read relative to it: with 17 amounts, i ends at 31 and
    // id_devolucao_fornecedor is at 35.
    int i = 14;
    for (const DevolucaoFornecedorItemValor& valor : devolucaoFornecedorItemValores()) item.*valor.campo = row.real(c.posicoes.at(i++));
    if (const auto codigo = inteiro(i)) item.sitTribIcms = SituacaoTributariaIcmsDto::getByCodigo(QString::number(*codigo));
    if (const auto codigo = inteiro(i + 1)) item.cfop = ConfiguracaoFiscalCfopDto::getByCodigo(*codigo);
    item.origemMercadoria = OrigemMercadoriaDto::getByCodigo(inteiro(i + 2));
    // Only the product's id is known from the line's row; getFull of the returns' repository swaps
    // in the full product later.
    item.produto.base = BaseDtoFields{texto(i + 3), {}, {}, {}};
    item.idDevolucaoFornecedor = texto(i + 4);
    return item;
}

DevolucaoFornecedorItemDto DevolucaoFornecedorItemRepositoryLocal::fromMap(const SqlRow& row) const {
    const SqlRowMapReader leitor(row);
    return ler(leitor, colunasDe(leitor));
}

DevolucaoFornecedorItemDto DevolucaoFornecedorItemRepositoryLocal::fromCursor(const SqlRowCursor& row) const {
    // Looks up all the column names again on each call, which suits a single row. Loops over many
    // rows should call colunas once and use the overload that takes its result.
    return ler(row, colunasDe(row));
}

DevolucaoFornecedorItemRepositoryLocal::Colunas DevolucaoFornecedorItemRepositoryLocal::colunas(const SqlRowCursor& row) {
    return colunasDe(row);
}

DevolucaoFornecedorItemDto DevolucaoFornecedorItemRepositoryLocal::fromCursor(const SqlRowCursor& row, const Colunas& colunas) const {
    // `colunas` must come from the same statement as `row`, since the positions are used without
    // checking names.
    return ler(row, colunas);
}

ColumnMap DevolucaoFornecedorItemRepositoryLocal::toMap(const DevolucaoFornecedorItemDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("quantidade"), record.quantidade);
    map.insert(QStringLiteral("q_trib_original"), fromNumber(record.qTribOriginal));
    // The column is NOT NULL, so a null string is stored as an empty one.
    map.insert(QStringLiteral("unidade"), record.unidade.isNull() ? QStringLiteral("") : record.unidade);
    map.insert(QStringLiteral("preco_unitario"), record.precoUnitario);
    map.insert(QStringLiteral("numero_nfe"), fromNumber(record.numeroNfe));
    map.insert(QStringLiteral("serie_nfe"), fromNumber(record.serieNfe));
    map.insert(QStringLiteral("data_hora_emissao"), fromDateTime(record.dataHoraEmissao));
    map.insert(QStringLiteral("id_entrada_item"), fromId(record.idEntradaItem));
    map.insert(QStringLiteral("chave_acesso"), fromText(record.chaveAcesso));
    map.insert(QStringLiteral("numero_item_nfe"), fromNumber(record.numeroItemNfe));
    for (const DevolucaoFornecedorItemValor& valor : devolucaoFornecedorItemValores())
        map.insert(QString::fromLatin1(valor.coluna), fromNumber(record.*valor.campo));
    map.insert(QStringLiteral("sit_trib_icms"), record.sitTribIcms ? QVariant(record.sitTribIcms->codigo.toInt()) : QVariant());
    map.insert(QStringLiteral("cfop"), record.cfop ? QVariant(record.cfop->codigo.toInt()) : QVariant());
    // No origin stays null: the column refuses it rather than stating an origin nobody gave.
    map.insert(QStringLiteral("origem_mercadoria"), record.origemMercadoria ? QVariant(record.origemMercadoria->codigo) : QVariant());
    map.insert(QStringLiteral("id_produto"), record.produto.base ? fromId(record.produto.base->id) : QVariant());
    map.insert(QStringLiteral("id_devolucao_fornecedor"), fromId(record.idDevolucaoFornecedor));
    return map;
}

void DevolucaoFornecedorItemRepositoryLocal::validate(const DevolucaoFornecedorItemDto& item, bool) const {
    if (!item.produto.base || item.produto.base->id.isEmpty())
        throw AppException(QStringLiteral("Produto do item de devolução não pode ser nulo."));
    // Written as a negated comparison so that NaN is refused too; quantidade <= 0 would let it
    // through.
    if (!(item.quantidade > 0))
        throw AppException(QStringLiteral("A quantidade do produto \"%1\" deve ser maior que zero.").arg(item.produto.descricao));
    if (!item.origemMercadoria)
        throw AppException(QStringLiteral("Informe a origem da mercadoria do produto \"%1\".").arg(item.produto.descricao));
    recusarQuantidadeAcimaDaNota(item);
}

void DevolucaoFornecedorItemRepositoryLocal::recusarQuantidadeAcimaDaNota(const DevolucaoFornecedorItemDto& item) {
    // The limit depends on qTribOriginal alone: when it is absent, zero or negative, there is
    // nothing to compare with and the line passes. With 10 on the invoice, returning 10 is
    // accepted and 10.5 is refused.
    if (const std::optional<double> daNota = item.qTribOriginal; daNota && *daNota > 0 && item.quantidade > *daNota)
        throw AppException(QStringLiteral("A quantidade devolvida não pode ser maior que a da nota fiscal de origem (%1).")
                               .arg(DoubleExtension::numberFormat(*daNota, DoubleExtension::getQtdDecimals(*daNota))));
}
