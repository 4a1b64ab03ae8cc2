/*
 * Turns rows of the shop's SQLite database into PAF-NFC-e records: company data, payments,
 * catalogue, open tables, issued documents, buyers' totals and table transfers. Filters, joins and
 * sums are done in SQL; the row callbacks of forEachRow then map columns by position, so a SELECT
 * list and the indexes under it must change together. The forEach methods hand over one record at
 * a time and keep none, while the get methods return a record or a list. A row with
 * data_hora_deletado set counts as deleted in the queries that test it. Readings that must agree
 * with one another have to run inside numaMesmaLeitura.
 */
#include "app/modules/administrativo/paf/repositories/registro_paf_nfce_repository.h"

#include "app/modules/administrativo/fiscal/dtos/situacao_tributaria_icms_dto.h"
#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/sql_row_cursor.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/iterable_extension.h"
#include "pkg_utils/extensions/string_extension.h"

namespace registro_paf_nfce_repository {

// The product's code: its oldest live barcode, else its product code.
const QString kCodigoProduto = QStringLiteral(
    "COALESCE((SELECT cb.codigo_barra FROM prod_cod_barras AS cb WHERE cb.id_produto = produto.id_produto "
    "AND cb.data_hora_deletado IS NULL ORDER BY cb.data_hora_criado, cb.rowid LIMIT 1), "
    "CAST(produto.codigo_produto AS TEXT))");
// The current fiscal configuration: its latest live row, joined to every row.
const QString kConfigFiscalAtual = QStringLiteral(
    "LEFT JOIN (SELECT cst_icms, p_aliq_efet_icms FROM config_fiscal WHERE data_hora_deletado IS NULL "
    "ORDER BY data_hora_criado DESC, rowid DESC LIMIT 1) AS cf ON 1");
// The buyer: the CPF/CNPJ typed for the document, else the sale's, else the customer's.
const QString kAdquirente =
    QStringLiteral("COALESCE(venda.cpf_nota_fiscal, venda.cnpj_cliente, cliente.cpf, cliente.cnpj)");

// Period bounds are compared with stored ISO text, so they are bound as text too. BETWEEN takes in
// both ends: a closing bound of 23:59:59.999 keeps a sale finished at 23:59:59.500 and leaves out
// one at 00:00 of the next day.
QVariant texto(const QDateTime& momento) { return ColumnValues::fromDateTime(momento); }

// Asked for by each query and never kept in a member. The returned pointer lives until the end of
// the calling expression, which keeps the database open while the rows are walked.
std::shared_ptr<SqliteDatabase> leitura() { return SQFLiteHelper().getDbLeitura(); }

QString textoOuVazio(const SqlRowCursor& row, int coluna) {
    const QString t = row.text(coluna);
    return t.isNull() ? QString() : t;
}

// A NULL column reads as 0, so a missing rate, discount or stock cannot be told from a real zero
// here; where the difference matters the caller tests row.isNull or settles it in SQL.
double real(const SqlRowCursor& row, int coluna) { return row.real(coluna).value_or(0); }

// NULL reads as 0, as in real(). The value is narrowed to int, which suits codes, flags and
// decimal places; A2 takes its sums of cents straight from row.integer instead.
int inteiro(const SqlRowCursor& row, int coluna) { return static_cast<int>(row.integer(coluna).value_or(0)); }

// A stored opening time; a missing or unreadable one fails the whole reading.
QDateTime abertura(const SqlRowCursor& row, int coluna) {
    QDateTime momento;
    // The parse error is dropped on purpose: momento then stays invalid and falls into the check
    // below, so unreadable text and a value that is merely invalid end in the same AppException.
    try {
        momento = row.dateTime(coluna);
    } catch (const FormatException&) {
    }
    // Thrown from inside the row callback, so one bad opening time ends S2 or S3 at that row;
    // records already handed over stay with the caller.
    if (!momento.isValid()) throw AppException(QStringLiteral("Houve um erro ao converter a data e hora de abertura."));
    return momento;
}

}  // namespace registro_paf_nfce_repository

namespace rpr = registro_paf_nfce_repository;

RegistroPAFNFCeRepository::RegistroPAFNFCeRepository(Contexto contexto) : contexto_(std::move(contexto)) {}

// Readings that must match, such as S2 and the S3 items of the same tables, belong in one
// callback. Run apart, each query sees the database as it stands at its own start, and a sale
// finalized in between could be in one record and not in the other.
void RegistroPAFNFCeRepository::numaMesmaLeitura(const std::function<void()>& leituras) {
    // The counter commits through its own connection meanwhile.
    rpr::leitura()->readAsOfOneMoment(leituras);
}

// An unset callback gives an empty text rather than the exception that calling an empty
// std::function would throw. The readings call this once before their rows, so all records of one
// reading carry the same value.
QString RegistroPAFNFCeRepository::cnpj() const {
    return contexto_.cnpjEstabelecimento ? contexto_.cnpjEstabelecimento() : QString();
}

// The company is the live row created first. The columns are read by name here, unlike in the
// streamed readings, so their order in the SELECT is free.
RegistroU1IdentificacaoEstabelecimentoPAFNFCeDto RegistroPAFNFCeRepository::getRegistroU1IdentificacaoEstabelecimento() {
    const QList<SqlRow> rows = rpr::leitura()->rawQuery(QStringLiteral(
        "SELECT cpf_cnpj, inscricao_estadual, '' AS \"inscrição_municipal\", razao_social FROM dados_empresa "
        "WHERE data_hora_deletado IS NULL ORDER BY data_hora_criado LIMIT 1"));
    // No live company is an error and not an empty record, and Z1, which is built from this one,
    // fails in the same way.
    if (rows.isEmpty()) throw AppException(QStringLiteral("Não foi possível obter os dados da empresa."));
    const SqlRow& row = rows.first();
    RegistroU1IdentificacaoEstabelecimentoPAFNFCeDto u1;
    u1.cpfCnpj = row.value(QStringLiteral("cpf_cnpj")).toString();
    u1.inscricaoEstadual = row.value(QStringLiteral("inscricao_estadual")).toString();
    u1.razaoSocial = row.value(QStringLiteral("razao_social")).toString();
    return u1;
}

// Z1 takes its data from U1, so the two cannot disagree about the company as long as it is not
// changed between the calls.
RegistroZ1IdentificacaoUsuarioPAFNFCeDto RegistroPAFNFCeRepository::getRegistroZ1IdentificacaoUsuario() {
    return RegistroZ1IdentificacaoUsuarioPAFNFCeDto(getRegistroU1IdentificacaoEstabelecimento());
}

RegistroZ2IdentificacaoEmpresaDesenvolvedoraPAFNFCeDto RegistroPAFNFCeRepository::getRegistroZ2IdentificacaoEmpresaDesenvolvedora() {
    return RegistroZ2IdentificacaoEmpresaDesenvolvedoraPAFNFCeDto::daInstalacao();
}

// The version falls back to an empty text when its callback is unset; the other three values are
// the constants of the header. The braces fill the record by position, so their order matters.
RegistroZ3IdentificacaoDoAplicativoPAFNFCeDto RegistroPAFNFCeRepository::getRegistroZ3IdentificacaoDoAplicativo() {
    return {kNomeAplicativo, contexto_.versaoAplicativo ? contexto_.versaoAplicativo() : QString(),
            kArquiteturaBancoDados, kArquiteturaImplantacao};
}

// The inner query gives one row per sale and means of payment. A sale with 30.00 in cash, 5.00 of
// change and 20.00 by card gives 3000 - 500 = 2500 cents for means 0 and 2000 for means 1. The
// outer query adds these by day, means and document type. Buyer and sale code are NULL when there
// is a fiscal document, so such sales merge into one row; without a document the code is filled,
// which keeps each of those sales on a row of its own.
void RegistroPAFNFCeRepository::forEachRegistroA2TotalDiarioDeMeiosDePagamento(
    const QDateTime& inicio, const QDateTime& fim,
    const PorRegistro<RegistroA2TotalDiarioDeMeiosDePagamentoPAFNFCeDto>& registro) {
    // Each payment line counts its own amount, the cash less the sale's change, summed in whole
    // cents per sale and means first so the change is taken once.
    static const QString sql = QStringLiteral(
        "WITH pagamentos AS ("
        " SELECT venda.id_venda, pagamento.forma_pagamento,"
        "  SUM(CAST(ROUND(pagamento.valor * 100) AS INTEGER))"
        "   - CASE WHEN pagamento.forma_pagamento = 0 THEN CAST(ROUND(COALESCE(venda.valor_troco, 0) * 100) AS INTEGER)"
        "     ELSE 0 END AS centavos"
        " FROM venda INNER JOIN venda_forma_pagamento AS pagamento ON pagamento.id_venda = venda.id_venda"
        "  AND pagamento.data_hora_deletado IS NULL"
        " WHERE venda.data_hora_deletado IS NULL AND venda.data_hora_finalizada BETWEEN ? AND ?"
        " GROUP BY venda.id_venda, pagamento.forma_pagamento)"
        "SELECT substr(venda.data_hora_finalizada, 1, 10) || 'T00:00:00' AS data, pagamentos.forma_pagamento,"
        " CASE nota_fiscal.modelo WHEN '65' THEN 1 WHEN '55' THEN 2 ELSE 3 END AS codigo_tipo_documento,"
        " SUM(pagamentos.centavos) AS centavos,"
        " CASE WHEN nota_fiscal.id_nota_fiscal IS NULL THEN %1 END AS cpf_cnpj_cliente,"
        " CASE WHEN nota_fiscal.id_nota_fiscal IS NULL THEN venda.codigo_venda END AS numero_documento "
        "FROM pagamentos INNER JOIN venda ON venda.id_venda = pagamentos.id_venda"
        " LEFT JOIN nota_fiscal ON nota_fiscal.id_nota_fiscal = venda.id_nota_fiscal"
        " LEFT JOIN cliente ON cliente.id_cliente = venda.id_cliente "
        "GROUP BY data, pagamentos.forma_pagamento, codigo_tipo_documento, cpf_cnpj_cliente, numero_documento "
        "ORDER BY data, pagamentos.forma_pagamento, numero_documento")
                                  .arg(rpr::kAdquirente);
    // The two bounds fill the question marks of the inner query, start first. They are tested
    // against the time the sale was finalized, so an open sale, whose time is NULL, is left out.
    rpr::leitura()->forEachRow(sql, {rpr::texto(inicio), rpr::texto(fim)}, [&](const SqlRowCursor& row) {
        RegistroA2TotalDiarioDeMeiosDePagamentoPAFNFCeDto a2;
        // The SQL cut the time to its first ten characters and added midnight, so this is the day
        // and not the moment of a sale.
        a2.data = row.dateTime(0);
        // A means of payment the enum does not know is reported as cash. Its change was not taken
        // off, though, since the SQL does that for code 0 alone.
        a2.formaPagamento =
            EnumFormaPagamentoExtension::getByValue(row.integer(1)).value_or(EnumFormaPagamento::dinheiro);
        // The SQL codes the type: 1 for model 65, 2 for model 55, and 3 for another model or no
        // fiscal document.
        a2.tipoDocumento = EnumRegistrosPAFNFCe::tipoDocumentoByCodigo(rpr::inteiro(row, 2));
        // Only the finished sum is turned into a fraction. Adding whole cents before this keeps
        // rounding errors from piling up over a long period.
        a2.valor = static_cast<double>(row.integer(3).value_or(0)) / 100.0;
        a2.cpfCnpjCliente = rpr::textoOuVazio(row, 4);
        a2.numeroDocumento = rpr::textoOuVazio(row, 5);
        registro(a2);
    });
}

// Either callback may be empty, which means that record is not wanted. One pass serves both: a
// product row goes to p2 first and then, if it is in the stock selection, to e2. An option other
// than parcial puts the whole catalogue in stock and ignores the ids. Products come out in the
// order of their code as text, so product code 10 comes before 2.
void RegistroPAFNFCeRepository::forEachRegistroP2EE2DoCatalogo(
    EnumFiltroOpcaoEstoque opcao, const QStringList& idsProdutos,
    const PorRegistro<RegistroP2RelacaoMercadoriasServicosPAFNFCeDto>& p2,
    const PorRegistro<RegistroE2RelacaoMercadoriasEmEstoquePAFNFCeDto>& e2) {
    // A partial stock with no ids selects nothing. It is kept apart because P2 may still be
    // wanted, and P2 lists the whole catalogue whatever the stock selection is.
    const bool nenhumEmEstoque = opcao == EnumFiltroOpcaoEstoque::parcial && idsProdutos.isEmpty();
    // With nothing to hand over, the costly sort is not run at all.
    if (!p2 && (!e2 || nenhumEmEstoque)) return;
    // Whether a product is in the stock records; the ids are bound, one mark each.
    QString emEstoque = nenhumEmEstoque ? QStringLiteral("0") : QStringLiteral("1");
    // The id list holds the query's only question marks, so this stays empty for a whole or an
    // empty stock and must otherwise match the marks one for one.
    QVariantList argumentos;
    if (opcao == EnumFiltroOpcaoEstoque::parcial && !nenhumEmEstoque) {
        QStringList marcas;
        for (const QString& id : idsProdutos) {
            marcas << QStringLiteral("?");
            // An empty id still needs a value for its mark; it is bound as 0 in place of an empty
            // text.
            argumentos << (id.isEmpty() ? QStringLiteral("0") : id);
        }
        // For two ids this gives produto.id_produto IN (?, ?), which SQLite evaluates to 1 or 0
        // for each product. It is a selected column and not a WHERE condition because P2 needs the
        // products outside the selection as well.
        emEstoque = QStringLiteral("produto.id_produto IN (%1)").arg(marcas.join(QStringLiteral(", ")));
    }
    // Sorting the catalogue by its computed code is most of the reading's cost: it is sorted
    // once for both records.
    const QString sql =
        QStringLiteral(
            "SELECT %1 AS codigo, produto.cest, produto.ncm, produto.descricao, prod_unidade.descricao AS unidade,"
            " CASE WHEN produto.cst_icms IS NULL THEN cf.p_aliq_efet_icms ELSE produto.p_aliq_efet_icms END AS aliquota,"
            " COALESCE(produto.cst_icms, cf.cst_icms) AS cst, produto.preco_venda AS valor_unitario,"
            " %3 AS em_estoque, CASE WHEN produto.qtd_estoque >= 0 THEN '+' ELSE '-' END AS mensuracao_estoque,"
            " ABS(produto.qtd_estoque) AS qtd_estoque "
            "FROM produto INNER JOIN prod_unidade ON prod_unidade.id_prod_unidade = produto.id_prod_unidade %2 "
            "WHERE produto.data_hora_deletado IS NULL ORDER BY codigo")
            .arg(rpr::kCodigoProduto, rpr::kConfigFiscalAtual, emEstoque);
    // Fetched before the rows, so the application's state is asked once and not for every product.
    const QString estabelecimento = cnpj();
    // The stock's dates: the generation's day, the same for the whole catalogue.
    const QDateTime agora = e2 ? contexto_.agora() : QDateTime();
    // Rate and tax code come from the same source: the product's own pair when it has a cst_icms,
    // else the configuration's pair. A product with code 400 and no rate therefore gives 0 and not
    // the configuration's 17.9. The inner join to the unit leaves out a product whose unit row is
    // missing.
    rpr::leitura()->forEachRow(sql, argumentos, [&](const SqlRowCursor& row) {
        // Read once for both records.
        const QString codigo = row.text(0);
        const QString cest = rpr::textoOuVazio(row, 1);
        const QString ncm = rpr::textoOuVazio(row, 2);
        const QString descricao = row.text(3);
        const QString unidade = row.text(4);
        if (p2) {
            RegistroP2RelacaoMercadoriasServicosPAFNFCeDto registro;
            registro.cnpjEstabelecimento = estabelecimento;
            registro.codigo = codigo;
            registro.cest = cest;
            registro.ncm = ncm;
            registro.descricao = descricao;
            registro.unidade = unidade;
            // A product with its own tax code but no rate, or one that falls back to a
            // configuration that does not exist, gets 0.
            registro.aliquota = rpr::real(row, 5);
            // A tax code that is not known, such as 999, throws an AppException and ends the
            // reading. The conversion is inside the p2 branch, so a reading of stock alone does
            // not depend on it.
            registro.situacaoTributaria =
                EnumRegistrosPAFNFCe::getBySituacaoTributariaIcmsDto(SituacaoTributariaIcmsDto::getByCodigo(row.text(6)));
            registro.valorUnitario = rpr::real(row, 7);
            p2(registro);
        }
        // Column 8 is the stock selection worked out in SQL: 1 for the whole catalogue, 0 for
        // none, or the result of the IN test.
        if (e2 && rpr::inteiro(row, 8) != 0) {
            RegistroE2RelacaoMercadoriasEmEstoquePAFNFCeDto registro;
            registro.cnpjEstabelecimento = estabelecimento;
            registro.codigo = codigo;
            registro.cest = cest;
            registro.ncm = ncm;
            registro.descricao = descricao;
            registro.unidade = unidade;
            // The sign travels apart from the amount: a stock of -2.5 gives '-' here and 2.5
            // below. Zero counts as '+', but a NULL stock fails the >= 0 test and comes out as '-'
            // with amount 0.
            registro.mensuracaoEstoque = EnumRegistrosPAFNFCe::mensuracaoByCodigo(row.text(9));
            registro.quantidadeEstoque = rpr::real(row, 10);
            registro.dataInicial = registro.dataFinal = agora;
            e2(registro);
        }
    });
}

// An open table or account is a live attendance whose live sale has no finalization time. The
// query has no ORDER BY, so a caller that needs an order must sort the records itself.
void RegistroPAFNFCeRepository::forEachRegistroS2MesaContaDeClienteAbertas(
    const PorRegistro<RegistroS2MesaContaDeClienteAbertasPAFNFCeDto>& registro) {
    static const QString sql = QStringLiteral(
        "SELECT venda_atendimento.data_hora_criado, venda_atendimento.id_mesa_config, venda_atendimento.identificador,"
        " venda.codigo_dispositivo, venda.codigo_venda, venda.valor_total "
        "FROM venda_atendimento INNER JOIN venda ON venda.id_venda = venda_atendimento.id_venda "
        "WHERE venda.data_hora_finalizada IS NULL AND venda.data_hora_deletado IS NULL"
        " AND venda_atendimento.data_hora_deletado IS NULL");
    const QString estabelecimento = cnpj();
    rpr::leitura()->forEachRow(sql, {}, [&](const SqlRowCursor& row) {
        RegistroS2MesaContaDeClienteAbertasPAFNFCeDto s2;
        s2.cnpjEstabelecimento = estabelecimento;
        s2.dataHoraCriado = rpr::abertura(row, 0);
        // The link to a table's configuration tells a table from a customer's account; both keep
        // their number in identificador.
        s2.mesa = !row.isNull(1);
        s2.identificador = rpr::textoOuVazio(row, 2);
        // Device code padded to three digits, a dot, then the sale's code: device 7 and sale 42
        // give 007.42. The padding never cuts, so a device code of four digits stays whole.
        s2.numeroVenda = QString::number(rpr::inteiro(row, 3)).rightJustified(3, QLatin1Char('0')) +
                         QLatin1Char('.') + rpr::textoOuVazio(row, 4);
        s2.valorTotal = rpr::real(row, 5);
        registro(s2);
    });
}

// Uses the same tests for an open table as S2, so within one snapshot the items belong to tables
// S2 lists. Cancelled items stay in, marked by a suffix on the description, while J2 and the
// transfers leave them out. Only the item's own deletion is tested and not the product's, so an
// item still shows after its product is deleted.
void RegistroPAFNFCeRepository::forEachRegistroS3ItensMesaContaDeClienteAbertas(
    const PorRegistro<RegistroS3ItensMesaContaDeClienteAbertasPAFNFCeDto>& registro) {
    static const QString sql =
        QStringLiteral(
            "SELECT venda_atendimento.data_hora_criado AS data_hora_abertura,"
            " venda_atendimento.identificador AS numero_mesa_conta_cliente, %1 AS codigo_produto,"
            " venda_item.descricao || CASE WHEN venda_item.cancelado = 1 THEN ' (cancelado)' ELSE '' END AS descricao_produto,"
            " venda_item.qtd AS quantidade, venda_item.unidade AS unidade_produto, venda_item.valor_unitario,"
            " venda_item.casas_decimais_unidade AS casas_decimais_quantidade "
            "FROM venda_item INNER JOIN venda ON venda.id_venda = venda_item.id_venda"
            " INNER JOIN venda_atendimento ON venda_atendimento.id_venda = venda.id_venda"
            " INNER JOIN produto ON produto.id_produto = venda_item.id_produto "
            "WHERE venda_item.data_hora_deletado IS NULL AND venda.data_hora_finalizada IS NULL"
            " AND venda.data_hora_deletado IS NULL AND venda_atendimento.data_hora_deletado IS NULL")
            .arg(rpr::kCodigoProduto);
    const QString estabelecimento = cnpj();
    rpr::leitura()->forEachRow(sql, {}, [&](const SqlRowCursor& row) {
        RegistroS3ItensMesaContaDeClienteAbertasPAFNFCeDto s3;
        s3.cnpjEstabelecimento = estabelecimento;
        s3.dataHoraAbertura = rpr::abertura(row, 0);
        s3.identificador = rpr::textoOuVazio(row, 1);
        // The code is the product's present one, by the barcode rule of the catalogue, while
        // description, unit and price are those stored on the item.
        s3.codigoProduto = rpr::textoOuVazio(row, 2);
        s3.descricao = rpr::textoOuVazio(row, 3);
        s3.quantidade = rpr::real(row, 4);
        s3.unidade = rpr::textoOuVazio(row, 5);
        s3.valorUnitario = rpr::real(row, 6);
        s3.casasDecimaisQuantidade = rpr::inteiro(row, 7);
        registro(s3);
    });
}

// The period is tested against the time of issue and not against the time the sale was finalized,
// though the sale must be finalized. Rows come by time of issue, then series and number, which
// settles documents issued at one moment.
void RegistroPAFNFCeRepository::forEachRegistroJ1NFCeEmitidas(
    const QDateTime& inicio, const QDateTime& fim,
    const PorRegistro<RegistroJ1NFCeEmitidaPeloPAFNFCeDto>& registro) {
    static const QString sql =
        QStringLiteral(
            "SELECT nota_fiscal.data_hora_emissao AS data_emissao, venda.valor_total_bruto_itens, venda.desconto_reais,"
            " venda.valor_total_acrescimos, venda.valor_total_liquido,"
            " CASE WHEN nota_fiscal.is_offline = 1 THEN '9' ELSE '1' END AS tipo_emissao, nota_fiscal.chave_acesso,"
            " nota_fiscal.numero, nota_fiscal.serie, %1 AS cpf_cnpj_adquirente "
            "FROM venda INNER JOIN nota_fiscal ON nota_fiscal.id_nota_fiscal = venda.id_nota_fiscal"
            " LEFT JOIN cliente ON cliente.id_cliente = venda.id_cliente "
            "WHERE venda.data_hora_finalizada IS NOT NULL AND venda.data_hora_deletado IS NULL"
            " AND nota_fiscal.data_hora_deletado IS NULL AND nota_fiscal.data_hora_emissao BETWEEN ? AND ? "
            "ORDER BY data_emissao, nota_fiscal.serie, nota_fiscal.numero")
            .arg(rpr::kAdquirente);
    const QString estabelecimento = cnpj();
    rpr::leitura()->forEachRow(sql, {rpr::texto(inicio), rpr::texto(fim)}, [&](const SqlRowCursor& row) {
        RegistroJ1NFCeEmitidaPeloPAFNFCeDto j1;
        j1.cnpjEstabelecimento = estabelecimento;
        j1.dataEmissao = row.dateTime(0);
        j1.subtotal = rpr::real(row, 1);
        j1.desconto = rpr::real(row, 2);
        j1.acrescimo = rpr::real(row, 3);
        j1.valorTotalLiquido = rpr::real(row, 4);
        // The SQL gives 9 for a document marked offline and 1 for the others, a NULL mark
        // included.
        j1.tipoEmissao = row.text(5);
        j1.chaveAcesso = rpr::textoOuVazio(row, 6);
        j1.numero = rpr::textoOuVazio(row, 7);
        j1.serie = rpr::textoOuVazio(row, 8);
        j1.cpfCnpjAdquirente = rpr::textoOuVazio(row, 9);
        registro(j1);
    });
}

// The WHERE clause runs before row_number, which is why a cancelled item takes no number: of three
// items with the second cancelled, the others get 1 and 2. Items of one moment are numbered by
// rowid, the order they were saved in. Qt reads the %04 of printf as a place marker and leaves it
// because the one arg call passes just two values; a third would be put there and break the
// format.
void RegistroPAFNFCeRepository::forEachRegistroJ2DetalhesDaNFCeEmitidasEmContingencia(
    const QDateTime& inicio, const QDateTime& fim,
    const PorRegistro<RegistroJ2DetalhesDaNFCeEmitidasEmContingenciaPAFNFCeDto>& registro) {
    // Items are numbered within their own NFC-e, in the order the sale took them; cancelled
    // ones are not on the document, so they are neither listed nor numbered.
    static const QString sql =
        QStringLiteral(
            "SELECT nota_fiscal.data_hora_emissao AS data,"
            " row_number() OVER (PARTITION BY nota_fiscal.id_nota_fiscal"
            "  ORDER BY venda_item.data_hora_criado, venda_item.rowid) AS numero_item,"
            " %1 AS codigo_produto, venda_item.descricao, venda_item.qtd AS quantidade, venda_item.unidade,"
            " venda_item.valor_unitario, venda_item.desconto_reais AS desconto,"
            " venda_item.valor_total_complementos AS acrescimo, venda_item.valor_total_liquido,"
            " venda_item.casas_decimais_unidade AS casas_decimais_quantidade, nota_fiscal.numero AS numero_nfce,"
            " nota_fiscal.serie AS serie_nfce, nota_fiscal.chave_acesso AS chave_acesso_nfce,"
            " CASE COALESCE(produto.cst_icms, cf.cst_icms)"
            "  WHEN '102' THEN printf('T%04d', CAST(CASE WHEN produto.cst_icms IS NULL THEN cf.p_aliq_efet_icms"
            "   ELSE produto.p_aliq_efet_icms END AS INTEGER))"
            "  WHEN '103' THEN 'I' WHEN '300' THEN 'I' WHEN '400' THEN 'N' ELSE 'F' END AS totalizador_parcial "
            "FROM venda INNER JOIN venda_item ON venda_item.id_venda = venda.id_venda"
            " INNER JOIN produto ON produto.id_produto = venda_item.id_produto"
            " INNER JOIN prod_unidade ON prod_unidade.id_prod_unidade = produto.id_prod_unidade"
            " INNER JOIN nota_fiscal ON nota_fiscal.id_nota_fiscal = venda.id_nota_fiscal %2 "
            "WHERE nota_fiscal.data_hora_deletado IS NULL AND nota_fiscal.is_offline = 1 AND nota_fiscal.modelo = '65'"
            " AND venda.data_hora_deletado IS NULL AND venda_item.data_hora_deletado IS NULL"
            " AND venda_item.cancelado = 0 AND nota_fiscal.data_hora_emissao BETWEEN ? AND ? "
            "ORDER BY nota_fiscal.data_hora_emissao, nota_fiscal.serie, nota_fiscal.numero, numero_item")
            .arg(rpr::kCodigoProduto, rpr::kConfigFiscalAtual);
    const QString estabelecimento = cnpj();
    // Both joins to the product and to its unit are inner ones, so an item whose product or unit
    // row is gone is not listed. A product merely marked as deleted still is, since the query does
    // not test that.
    rpr::leitura()->forEachRow(sql, {rpr::texto(inicio), rpr::texto(fim)}, [&](const SqlRowCursor& row) {
        RegistroJ2DetalhesDaNFCeEmitidasEmContingenciaPAFNFCeDto j2;
        j2.cnpjEstabelecimento = estabelecimento;
        j2.dataEmissao = row.dateTime(0);
        j2.numeroItem = rpr::textoOuVazio(row, 1);
        j2.codigoProduto = rpr::textoOuVazio(row, 2);
        j2.descricao = rpr::textoOuVazio(row, 3);
        j2.quantidade = rpr::real(row, 4);
        j2.unidade = rpr::textoOuVazio(row, 5);
        j2.valorUnitario = rpr::real(row, 6);
        j2.desconto = rpr::real(row, 7);
        j2.acrescimo = rpr::real(row, 8);
        j2.valorTotalLiquido = rpr::real(row, 9);
        j2.casasDecimaisQuantidade = rpr::inteiro(row, 10);
        j2.numeroNFCe = rpr::textoOuVazio(row, 11);
        j2.serieNFCe = rpr::textoOuVazio(row, 12);
        j2.chaveAcessoNFCe = rpr::textoOuVazio(row, 13);
        // Follows the effective tax code: 102 gives T and the rate as four digits, 103 and 300
        // give I, 400 gives N. Another code, or none on either the product or the configuration,
        // gives F. The cast to integer drops the fraction, so 17.9 and 17 both give T0017.
        j2.totalizadorParcial = rpr::textoOuVazio(row, 14);
        registro(j2);
    });
}

// Adds up the fiscal documents of one month for each buyer, or for a single buyer when cpfCnpj is
// not empty. Dots, dashes and slashes are taken off in SQL before grouping, so sales stored as
// 123.456.789-09 and as 12345678909 fall into one record.
QList<RegistroZ4TotalizacaoSaidasAoCpfCnpjPAFNFCeDto> RegistroPAFNFCeRepository::getRegistroZ4TotalizacaoSaidasAoCpfCnpj(
    int ano, const QString& cpfCnpj, int mes) {
    const QString semMascara = QStringLiteral("replace(replace(replace(%1, '.', ''), '-', ''), '/', '')").arg(rpr::kAdquirente);
    const QString documento = StringExtension::removerMaskCpfCnpj(cpfCnpj);
    // Year and month are padded to the first seven characters of an ISO time: 2025 and 3 give
    // 2025-03. Without the padding, 2025-3 would match no stored time.
    QVariantList argumentos{QStringLiteral("%1-%2").arg(ano, 4, 10, QLatin1Char('0')).arg(mes, 2, 10, QLatin1Char('0'))};
    // With no buyer given, sales that name none are kept out; they would otherwise form a group of
    // their own under NULL.
    QString doAdquirente = QStringLiteral("%1 IS NOT NULL").arg(rpr::kAdquirente);
    if (!cpfCnpj.isEmpty()) {
        // The whole document is compared, so part of a number finds nothing. Its mark comes after
        // the month's in the SQL, so the document must be the second argument.
        doAdquirente = semMascara + QStringLiteral(" = ?");
        argumentos << documento;
    }
    const QString sql = QStringLiteral(
                            "SELECT %1 AS cpf_cnpj, SUM(nota_fiscal.valor_total) AS totalizacao_mensal,"
                            " MIN(nota_fiscal.data_hora_emissao) AS data_inicial_saidas,"
                            " MAX(nota_fiscal.data_hora_emissao) AS data_final_saidas "
                            "FROM venda INNER JOIN nota_fiscal ON nota_fiscal.id_nota_fiscal = venda.id_nota_fiscal"
                            " LEFT JOIN cliente ON cliente.id_cliente = venda.id_cliente "
                            "WHERE venda.data_hora_deletado IS NULL AND nota_fiscal.data_hora_deletado IS NULL"
                            " AND substr(nota_fiscal.data_hora_emissao, 1, 7) = ? AND %2 "
                            "GROUP BY cpf_cnpj ORDER BY cpf_cnpj")
                            .arg(semMascara, doAdquirente);
    QList<RegistroZ4TotalizacaoSaidasAoCpfCnpjPAFNFCeDto> registros;
    rpr::leitura()->forEachRow(sql, argumentos, [&](const SqlRowCursor& row) {
        // The reference points into the list and is good only until the next row is added, so the
        // record is filled here at once.
        RegistroZ4TotalizacaoSaidasAoCpfCnpjPAFNFCeDto& z4 = registros.emplaceBack();
        z4.cpfCnpj = rpr::textoOuVazio(row, 0);
        // Both totals get the same sum, taken from the value of the fiscal documents and not from
        // the sales.
        z4.totalizacaoMensal = z4.totalizacaoVendas = rpr::real(row, 1);
        z4.dataInicialSaidas = row.dateTime(2);
        z4.dataFinalSaidas = row.dateTime(3);
        z4.dataHoraGeracao = contexto_.agora();
    });
    return registros;
}

// Lists the items moved into tables and accounts that are still open, grouped by where they are
// now. The destination is the sale the item belongs to today; the origin is the sale named by the
// transfer. Nothing is asked of the origin beyond having an attendance, so it may have been closed
// since.
QList<RegistroTransferenciasEntreMesasPAFNFCeDto> RegistroPAFNFCeRepository::getRegistroTransferenciasEntreMesas() {
    static const QString sql = QStringLiteral(
        "SELECT destino.identificador, destino.id_mesa_config, origem.identificador, origem.id_mesa_config,"
        " venda_item.descricao, venda_item.qtd, venda_item.unidade, venda_item.valor_unitario,"
        " venda_item.casas_decimais_unidade "
        "FROM venda_item_transferencia"
        " INNER JOIN venda_item ON venda_item.id_venda_item = venda_item_transferencia.id_venda_item"
        " INNER JOIN venda ON venda.id_venda = venda_item.id_venda"
        " INNER JOIN venda_atendimento AS destino ON destino.id_venda = venda.id_venda"
        " INNER JOIN venda_atendimento AS origem ON origem.id_venda = venda_item_transferencia.id_venda_original "
        "WHERE venda_item_transferencia.data_hora_deletado IS NULL AND venda_item.cancelado = 0"
        " AND venda_item.data_hora_deletado IS NULL AND venda.data_hora_finalizada IS NULL"
        " AND venda.data_hora_deletado IS NULL AND destino.data_hora_deletado IS NULL "
        "ORDER BY destino.identificador");
    QList<RegistroItensTransferenciasEntreMesasPAFNFCeDto> itens;
    rpr::leitura()->forEachRow(sql, {}, [&](const SqlRowCursor& row) {
        RegistroItensTransferenciasEntreMesasPAFNFCeDto& item = itens.emplaceBack();
        item.identificadorDestino = rpr::textoOuVazio(row, 0);
        item.destinoMesa = !row.isNull(1);
        item.identificadorOrigem = rpr::textoOuVazio(row, 2);
        item.origemMesa = !row.isNull(3);
        item.descricaoProduto = rpr::textoOuVazio(row, 4);
        // The quantity is the item's own and not the one on the transfer row: an item of 6 whose
        // transfer says 1 is listed as 6.
        item.quantidade = rpr::real(row, 5);
        item.unidade = rpr::textoOuVazio(row, 6);
        item.valorUnitario = rpr::real(row, 7);
        item.casasDecimaisQuantidade = rpr::inteiro(row, 8);
    });
    QList<RegistroTransferenciasEntreMesasPAFNFCeDto> grupos;
    // The key is the text shown for the destination, and it becomes the group's title. Grouping by
    // the bare number would put a table and an account of the same number together.
    for (const auto& grupo : IterableExtension::groupBy(
             itens, [](const RegistroItensTransferenciasEntreMesasPAFNFCeDto& item) { return item.mesaContaClienteDestinoDisplay(); }))
        grupos.append({grupo.key, grupo.value});
    return grupos;
}
