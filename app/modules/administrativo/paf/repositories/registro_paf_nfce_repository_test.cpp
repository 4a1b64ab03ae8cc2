/*
 * Checks the records against a small shop database that each test fills through the fixture's
 * helpers. A test stores sales, products or documents, runs a reading over one day or month, and
 * compares the records with amounts worked out by hand. Rows that must be left out are stored
 * beside those that must appear, so a lost filter changes a count or a sum. Company CNPJ, version
 * and clock are fixed when the repository is built, which keeps the results the same on any day.
 */
#include "app/modules/administrativo/paf/repositories/registro_paf_nfce_repository.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/paf/testdata/loja_paf_nfce_database.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace registro_paf_nfce_repository_test {

// A day after the period under test, so a generation time cannot be mistaken for the time of a
// sale.
const QDateTime kAgora(QDate(2025, 3, 6), QTime(9, 0, 0));

class RegistroPAFNFCeRepositoryTest : public LojaPAFNFCeDatabaseTest {
protected:
    // The three callbacks follow the order of Contexto's fields: CNPJ, version, clock.
    RegistroPAFNFCeRepository repository{{[] { return QStringLiteral("11.222.333/0001-81"); },
                                          [] { return QStringLiteral("1.2.3"); }, [] { return kAgora; }}};
    // The whole of 5 March 2025, its end as a period typed by hand ends.
    const QDateTime inicio{QDate(2025, 3, 5), QTime(0, 0)};
    // The last millisecond of the day, since the readings take in both ends of a period.
    const QDateTime fim{QDate(2025, 3, 5), QTime(23, 59, 59, 999)};

    // The records a reading gives, in their order.
    template <typename Registro, typename Leitura, typename... Argumentos>
    QList<Registro> lidos(Leitura leitura, const Argumentos&... argumentos) {
        // The reading is passed as a pointer to a member and its own arguments go before the
        // callback, so one helper serves readings with a period, with a stock selection or with
        // none. Registro cannot be deduced and has to be named in the call.
        QList<Registro> registros;
        (repository.*leitura)(argumentos..., [&registros](const Registro& r) { registros.append(r); });
        return registros;
    }
    // Stock alone, for the tests that vary the option and the ids.
    QList<RegistroE2RelacaoMercadoriasEmEstoquePAFNFCeDto> e2(EnumFiltroOpcaoEstoque opcao, const QStringList& ids) {
        return lidos<RegistroE2RelacaoMercadoriasEmEstoquePAFNFCeDto>(
            &RegistroPAFNFCeRepository::forEachRegistroE2RelacaoMercadoriasEmEstoque, opcao, ids);
    }
};

// Expects four rows out of five valid payments, because the cash of the two NFC-e sales is merged:
// 30 - 5 + 10 = 35.
TEST_F(RegistroPAFNFCeRepositoryTest, A2SumsThePaymentLinesOwnAmountsCashLessTheChange) {
    // Paid 30 in cash (5 back) and 20 by card, with an NFC-e; another NFC-e sale in cash.
    nota(QStringLiteral("nf1"), QStringLiteral("65"), 1, QStringLiteral("2025-03-05T10:00:00.000"), 45);
    // The last argument is the change of 5; it must come off the cash line alone and leave the
    // card's 20 whole.
    venda(QStringLiteral("v1"), 1, 45, QStringLiteral("2025-03-05T10:00:00.000"), QStringLiteral("nf1"), 5);
    pagamento(QStringLiteral("p1"), QStringLiteral("v1"), 0, 30);
    pagamento(QStringLiteral("p2"), QStringLiteral("v1"), 1, 20);
    nota(QStringLiteral("nf2"), QStringLiteral("65"), 2, QStringLiteral("2025-03-05T11:00:00.000"), 10);
    venda(QStringLiteral("v2"), 2, 10, QStringLiteral("2025-03-05T11:00:00.000"), QStringLiteral("nf2"));
    pagamento(QStringLiteral("p3"), QStringLiteral("v2"), 0, 10);
    // Two sales without fiscal document keep their own rows, with their code and buyer.
    venda(QStringLiteral("v3"), 3, 7.5, QStringLiteral("2025-03-05T12:00:00.000"), {}, 0, QStringLiteral("123.456.789-09"));
    pagamento(QStringLiteral("p4"), QStringLiteral("v3"), 0, 7.5);
    // Half a second before midnight: inside the period only because its end carries milliseconds.
    venda(QStringLiteral("v4"), 4, 2.5, QStringLiteral("2025-03-05T23:59:59.500"));
    pagamento(QStringLiteral("p5"), QStringLiteral("v4"), 0, 2.5);
    // Out of the period, deleted, or a deleted payment: left out.
    venda(QStringLiteral("v5"), 5, 100, QStringLiteral("2025-03-06T00:00:00.000"));
    // A sale at 00:00 of 6 March is just past the end; counted, it would bring another cash row of
    // 100.
    pagamento(QStringLiteral("p6"), QStringLiteral("v5"), 0, 100);
    // The payment belongs to a sale that does count, so it is the payment's own deletion that
    // keeps it out. Its means 3 is used nowhere else, and counting it would add a fifth row.
    pagamento(QStringLiteral("p7"), QStringLiteral("v2"), 3, 99);
    db()->execute("UPDATE venda_forma_pagamento SET data_hora_deletado = '2025-03-05T11:00:01.000' WHERE id_venda_forma_pagamento = 'p7'");

    const auto a2 = lidos<RegistroA2TotalDiarioDeMeiosDePagamentoPAFNFCeDto>(
        &RegistroPAFNFCeRepository::forEachRegistroA2TotalDiarioDeMeiosDePagamento, inicio, fim);
    // Asserted and not merely expected, since the loop below indexes four records.
    ASSERT_EQ(a2.size(), 4);
    struct Esperado {
        EnumFormaPagamento forma;
        EnumCodigoTipoDocumentoPAFNFCe tipo;
        double valor;
        QString cpf, numero;
    };
    // Sorted by means and then by sale code. SQLite puts NULL first, so the merged NFC-e row,
    // which has no code, leads the cash rows, and the card row comes last.
    const Esperado esperados[] = {
        {EnumFormaPagamento::dinheiro, EnumCodigoTipoDocumentoPAFNFCe::NFCe, 35, {}, {}},
        {EnumFormaPagamento::dinheiro, EnumCodigoTipoDocumentoPAFNFCe::OperacaoNaoTributavel, 7.5,
         QStringLiteral("123.456.789-09"), QStringLiteral("3")},
        {EnumFormaPagamento::dinheiro, EnumCodigoTipoDocumentoPAFNFCe::OperacaoNaoTributavel, 2.5, {}, QStringLiteral("4")},
        {EnumFormaPagamento::cartaoCredito, EnumCodigoTipoDocumentoPAFNFCe::NFCe, 20, {}, {}},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Each row carries the day at midnight, whatever the times of its sales.
        EXPECT_EQ(a2[i].data, QDateTime(QDate(2025, 3, 5), QTime(0, 0)));
        EXPECT_EQ(a2[i].formaPagamento, esperados[i].forma);
        EXPECT_EQ(a2[i].tipoDocumento, esperados[i].tipo);
        EXPECT_DOUBLE_EQ(a2[i].valor, esperados[i].valor);
        EXPECT_EQ(a2[i].cpfCnpjCliente, esperados[i].cpf);
        EXPECT_EQ(a2[i].numeroDocumento, esperados[i].numero);
    }
}

// Covers where a product's code, tax code and rate come from, the three ways of choosing the
// stock, and a tax code that is not known.
TEST_F(RegistroPAFNFCeRepositoryTest, ProductsTakeTheirOldestLiveBarcodeAndTheCurrentFiscalConfiguration) {
    produto(QStringLiteral("pao"), 1, QStringLiteral("Pão"), 0.5);
    // Saved first but created on 3 January, a day after b2, so taking the barcodes in the order
    // they were saved would give the wrong one.
    codigoDeBarras(QStringLiteral("b1"), QStringLiteral("pao"), QStringLiteral("789000000002"), QStringLiteral("2025-01-03T00:00:00.000"));
    codigoDeBarras(QStringLiteral("b2"), QStringLiteral("pao"), QStringLiteral("789000000001"), QStringLiteral("2025-01-02T00:00:00.000"));
    // The oldest of the three, but deleted on 5 January; b2 is then the oldest live one and its
    // 789000000001 is the code expected below.
    codigoDeBarras(QStringLiteral("b0"), QStringLiteral("pao"), QStringLiteral("789000000000"), QStringLiteral("2025-01-01T00:00:00.000"),
                   QStringLiteral("2025-01-05T00:00:00.000"));
    // Has its own tax code and rate, so the configuration must not touch it, and a stock below
    // zero.
    produto(QStringLiteral("agua"), 2, QStringLiteral("Água"), 3, QStringLiteral("500"), 12, -2.5);
    // Has its own tax code but neither rate nor stock, which tells a missing stock from a stock of
    // zero.
    produto(QStringLiteral("sal"), 3, QStringLiteral("Sal"), 2, QStringLiteral("400"), {}, {});

    const auto p2 = lidos<RegistroP2RelacaoMercadoriasServicosPAFNFCeDto>(&RegistroPAFNFCeRepository::forEachRegistroP2RelacaoMercadoriasServicos);
    ASSERT_EQ(p2.size(), 3);
    // Codes sort as text: 2, then 3, then the barcode that begins with 7. The product without its
    // own tax code is therefore the last.
    EXPECT_EQ(p2[0].codigo, QStringLiteral("2"));
    EXPECT_EQ(p2[0].situacaoTributaria, EnumCodigoSituacoesTributariasPAFNFCe::substituicaoTributaria);
    EXPECT_DOUBLE_EQ(p2[0].aliquota, 12);
    EXPECT_EQ(p2[1].codigo, QStringLiteral("3"));
    EXPECT_EQ(p2[1].situacaoTributaria, EnumCodigoSituacoesTributariasPAFNFCe::naoTributado);
    EXPECT_EQ(p2[2].codigo, QStringLiteral("789000000001"));
    EXPECT_EQ(p2[2].situacaoTributaria, EnumCodigoSituacoesTributariasPAFNFCe::tributadoPeloICMS);
    EXPECT_DOUBLE_EQ(p2[2].aliquota, 17.9) << "the latest live fiscal configuration";
    EXPECT_EQ(p2[2].cnpjEstabelecimento, QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(p2[2].unidade, QStringLiteral("UN"));

    // The id is passed to show that the total option ignores it: all three products come back.
    const auto total = e2(EnumFiltroOpcaoEstoque::total, {QStringLiteral("sal")});
    ASSERT_EQ(total.size(), 3);
    EXPECT_EQ(total[0].mensuracaoEstoque, EnumMensuracaoEstoquePAFNFCe::negativo);
    // The amount is stored without its sign, which is in mensuracaoEstoque: -2.5 is read as
    // negative and 2.5.
    EXPECT_DOUBLE_EQ(total[0].quantidadeEstoque, 2.5);
    EXPECT_EQ(total[1].mensuracaoEstoque, EnumMensuracaoEstoquePAFNFCe::negativo) << "no stock at all counts as negative";
    EXPECT_DOUBLE_EQ(total[1].quantidadeEstoque, 0);
    EXPECT_EQ(total[1].dataInicial, kAgora);
    // A partial stock with no ids is empty and does not fall back to the whole catalogue.
    EXPECT_TRUE(e2(EnumFiltroOpcaoEstoque::parcial, {}).isEmpty());
    // The empty id matches no product and does no harm to the other one, so only the bread is
    // listed.
    const auto parcial = e2(EnumFiltroOpcaoEstoque::parcial, {QStringLiteral("pao"), QString()});
    ASSERT_EQ(parcial.size(), 1);
    EXPECT_EQ(parcial[0].codigo, QStringLiteral("789000000001"));

    // A code with no known tax situation must stop the reading instead of giving the product a
    // default.
    db()->execute("UPDATE produto SET cst_icms = '999' WHERE id_produto = 'sal'");
    try {
        (void)lidos<RegistroP2RelacaoMercadoriasServicosPAFNFCeDto>(&RegistroPAFNFCeRepository::forEachRegistroP2RelacaoMercadoriasServicos);
        // Reached only if nothing was thrown; without it the test would pass when the error is
        // lost.
        FAIL();
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Situação tributária de ICMS não encontrada"));
    }
}

// The oldest live barcode is found off an index of the live ones by their time: two of one
// moment keep the order they were saved in, and a product whose barcodes are all deleted
// goes under its product code, in P2 and E2 alike.
TEST_F(RegistroPAFNFCeRepositoryTest, TheOldestLiveBarcodeAtATieAndWithEveryBarcodeDeleted) {
    struct Barra {
        QString id, codigo, criado;
        // An empty QVariant is stored as NULL, which makes the barcode a live one.
        QVariant deletado;
    };
    struct Caso {
        const char* nome;
        QList<Barra> barras;
        QString codigo;
    };
    const QString janeiro = QStringLiteral("2025-01-02T00:00:00.000");
    const QString deletado = QStringLiteral("2025-01-05T00:00:00.000");
    // In the first case the barcode saved first has the higher number, so breaking the tie by the
    // code itself would fail. In the second the first of the tied pair is deleted, and a lower
    // number created later must not win. In the last no barcode is left and product code 7 is
    // used.
    const Caso casos[] = {
        {"two of one moment", {{"c1", "789000000009", janeiro, {}}, {"c2", "789000000001", janeiro, {}}}, "789000000009"},
        {"the older deleted at a tie",
         {{"c1", "789000000009", janeiro, deletado}, {"c2", "789000000001", janeiro, {}}, {"c3", "789000000000", deletado, {}}},
         "789000000001"},
        {"every one deleted", {{"c1", "789000000009", janeiro, deletado}, {"c2", "789000000001", janeiro, deletado}}, "7"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each case starts from an empty catalogue, so exactly one product and its own barcodes
        // are read.
        db()->execute("DELETE FROM prod_cod_barras");
        db()->execute("DELETE FROM produto");
        produto(QStringLiteral("pao"), 7, QStringLiteral("Pão"), 0.5);
        // Saved in the order of the list, since rowid decides between two barcodes of one moment.
        for (const Barra& barra : caso.barras) codigoDeBarras(barra.id, QStringLiteral("pao"), barra.codigo, barra.criado, barra.deletado);
        const auto p2 = lidos<RegistroP2RelacaoMercadoriasServicosPAFNFCeDto>(&RegistroPAFNFCeRepository::forEachRegistroP2RelacaoMercadoriasServicos);
        // Both records are read, because P2 and E2 must show one product under the same code.
        const auto estoque = e2(EnumFiltroOpcaoEstoque::total, {});
        ASSERT_EQ(p2.size(), 1);
        ASSERT_EQ(estoque.size(), 1);
        EXPECT_EQ(p2[0].codigo, caso.codigo);
        EXPECT_EQ(estoque[0].codigo, caso.codigo);
    }
}

// Two offline NFC-e documents and one online are stored. Numbering has to skip the cancelled item
// and start again in the second document, while J1 lists all three.
TEST_F(RegistroPAFNFCeRepositoryTest, J2NumbersItemsWithinEachNFCeAndLeavesCancelledOnesOut) {
    // No tax code of its own, so its totalizer comes from the configuration, 102 at 17.9; the
    // water below has 102 at 17 itself. Both end as T0017, by different ways.
    produto(QStringLiteral("pao"), 1, QStringLiteral("Pão"), 0.5);
    produto(QStringLiteral("agua"), 2, QStringLiteral("Água"), 3, QStringLiteral("102"), 17);
    // The last argument marks the document as offline, which J2 requires and J1 shows as type 9.
    nota(QStringLiteral("nf1"), QStringLiteral("65"), 10, QStringLiteral("2025-03-05T10:00:00.000"), 4, true);
    venda(QStringLiteral("v1"), 1, 4, QStringLiteral("2025-03-05T10:00:00.000"), QStringLiteral("nf1"));
    item(QStringLiteral("i1"), QStringLiteral("v1"), QStringLiteral("pao"), QStringLiteral("Pão"), 2, 0.5, QStringLiteral("2025-03-05T09:59:00.000"));
    // Cancelled and placed between two valid items, so counting it would give i3 the number 3
    // instead of 2.
    item(QStringLiteral("i2"), QStringLiteral("v1"), QStringLiteral("agua"), QStringLiteral("Água"), 1, 3, QStringLiteral("2025-03-05T09:59:30.000"), true);
    item(QStringLiteral("i3"), QStringLiteral("v1"), QStringLiteral("agua"), QStringLiteral("Água"), 1, 3, QStringLiteral("2025-03-05T09:59:40.000"));
    nota(QStringLiteral("nf2"), QStringLiteral("65"), 11, QStringLiteral("2025-03-05T11:00:00.000"), 1, true);
    venda(QStringLiteral("v2"), 2, 1, QStringLiteral("2025-03-05T11:00:00.000"), QStringLiteral("nf2"));
    item(QStringLiteral("i4"), QStringLiteral("v2"), QStringLiteral("pao"), QStringLiteral("Pão"), 2, 0.5, QStringLiteral("2025-03-05T10:59:00.000"));
    // Online, and an NF-e, in contingency or not: no J2.
    nota(QStringLiteral("nf3"), QStringLiteral("65"), 12, QStringLiteral("2025-03-05T12:00:00.000"), 1);
    venda(QStringLiteral("v3"), 3, 1, QStringLiteral("2025-03-05T12:00:00.000"), QStringLiteral("nf3"));
    item(QStringLiteral("i5"), QStringLiteral("v3"), QStringLiteral("pao"), QStringLiteral("Pão"), 2, 0.5, QStringLiteral("2025-03-05T11:59:00.000"));

    const auto j2 = lidos<RegistroJ2DetalhesDaNFCeEmitidasEmContingenciaPAFNFCeDto>(
        &RegistroPAFNFCeRepository::forEachRegistroJ2DetalhesDaNFCeEmitidasEmContingencia, inicio, fim);
    // The items i1, i3 and i4: the cancelled i2 and the online document's i5 are left out.
    ASSERT_EQ(j2.size(), 3);
    EXPECT_EQ(j2[0].numeroNFCe, QStringLiteral("10"));
    EXPECT_EQ(j2[0].numeroItem, QStringLiteral("1"));
    EXPECT_EQ(j2[0].totalizadorParcial, QStringLiteral("T0017")) << "the configuration's 102 at 17.9, its fraction dropped";
    EXPECT_EQ(j2[1].numeroItem, QStringLiteral("2"));
    EXPECT_EQ(j2[1].totalizadorParcial, QStringLiteral("T0017"));
    EXPECT_EQ(j2[2].numeroNFCe, QStringLiteral("11"));
    EXPECT_EQ(j2[2].numeroItem, QStringLiteral("1")) << "numbered again from 1 in the next NFC-e";

    const auto j1 = lidos<RegistroJ1NFCeEmitidaPeloPAFNFCeDto>(&RegistroPAFNFCeRepository::forEachRegistroJ1NFCeEmitidas, inicio, fim);
    // J1 does not ask for offline documents, so the online one is here too. They come by time of
    // issue, which puts it last.
    ASSERT_EQ(j1.size(), 3);
    EXPECT_EQ(j1[0].tipoEmissao, QStringLiteral("9"));
    EXPECT_EQ(j1[2].tipoEmissao, QStringLiteral("1"));
}

// One open table with items, one open account without any and one closed table, joined by three
// transfers of which only the first may be listed.
TEST_F(RegistroPAFNFCeRepositoryTest, OpenTablesTheirItemsAndTheTransfersIntoThem) {
    produto(QStringLiteral("pao"), 1, QStringLiteral("Pão"), 0.5);
    // No finalization time, so the sale is open. The 7 at the end is the device code, which gives
    // the 007 in the sale's number.
    venda(QStringLiteral("mesa5"), 42, 3.5, {}, {}, 0, {}, 7);
    atendimento(QStringLiteral("a5"), QStringLiteral("mesa5"), QStringLiteral("5"), true);
    // An account with no items: S2 lists it and S3 has nothing for it.
    venda(QStringLiteral("conta12"), 43, 0, {});
    atendimento(QStringLiteral("a12"), QStringLiteral("conta12"), QStringLiteral("12"), false);
    // Finalized, so neither its attendance nor its items may show in the open readings.
    venda(QStringLiteral("fechada"), 44, 1, QStringLiteral("2025-03-05T20:00:00.000"));
    atendimento(QStringLiteral("a9"), QStringLiteral("fechada"), QStringLiteral("9"), true);
    // Cancelled, which S3 and the transfers treat in opposite ways: S3 lists it with a suffix and
    // the transfers drop it.
    item(QStringLiteral("i1"), QStringLiteral("mesa5"), QStringLiteral("pao"), QStringLiteral("Pão"), 1, 0.5, QStringLiteral("2025-03-05T19:41:00.000"), true);
    item(QStringLiteral("i2"), QStringLiteral("mesa5"), QStringLiteral("pao"), QStringLiteral("Pão"), 6, 0.5, QStringLiteral("2025-03-05T19:42:00.000"));
    item(QStringLiteral("i3"), QStringLiteral("fechada"), QStringLiteral("pao"), QStringLiteral("Pão"), 2, 0.5, QStringLiteral("2025-03-05T19:42:00.000"));
    // The transfer row holds a quantity of 1 on purpose: the item's own is 6, and the last check
    // of the transfers tells which one was read.
    const auto transferir = [this](const QString& id, const QString& item, const QString& origem) {
        db()->execute("INSERT INTO venda_item_transferencia (id_venda_item_transferencia, id_venda_original, id_venda_item, "
                      "data_hora_abertura_venda_original, qtd, operacao) VALUES (?, ?, ?, '2025-03-05T19:00:00.000', 1, 0)",
                      {id, origem, item});
    };
    transferir(QStringLiteral("t1"), QStringLiteral("i2"), QStringLiteral("conta12"));
    transferir(QStringLiteral("t2"), QStringLiteral("i1"), QStringLiteral("conta12"));  // cancelled since
    transferir(QStringLiteral("t3"), QStringLiteral("i3"), QStringLiteral("conta12"));  // into a closed table

    auto s2 = repository.getRegistroS2MesaContaDeClienteAbertas();
    // S2 promises no order, so the test sets one. The identifiers compare as text, which puts 12
    // before 5.
    std::sort(s2.begin(), s2.end(), [](const auto& a, const auto& b) { return a.identificador < b.identificador; });
    ASSERT_EQ(s2.size(), 2);
    EXPECT_EQ(s2[0].numeroDaMesaOuContaClienteDisplay(), QStringLiteral("Conta de cliente 12"));
    EXPECT_EQ(s2[1].numeroDaMesaOuContaClienteDisplay(), QStringLiteral("Mesa 5"));
    EXPECT_EQ(s2[1].numeroVenda, QStringLiteral("007.42"));
    // The opening time comes from the attendance and not from an item.
    EXPECT_EQ(s2[1].dataHoraCriado, QDateTime(QDate(2025, 3, 5), QTime(19, 40)));

    const auto s3 = lidos<RegistroS3ItensMesaContaDeClienteAbertasPAFNFCeDto>(
        &RegistroPAFNFCeRepository::forEachRegistroS3ItensMesaContaDeClienteAbertas);
    QStringList descricoes;
    for (const auto& s : s3) descricoes << s.descricao;
    // S3 has no fixed order either. Only the two items of table 5 are expected; the closed table's
    // one is missing.
    descricoes.sort();
    EXPECT_EQ(descricoes, QStringList({"Pão", "Pão (cancelado)"}));

    const auto transferencias = repository.getRegistroTransferenciasEntreMesas();
    // One group with one item: t2 moves a cancelled item and t3 leads to a closed table.
    ASSERT_EQ(transferencias.size(), 1);
    // The title is the destination's text, and the origin checked below is the account the item
    // came from.
    EXPECT_EQ(transferencias[0].titulo, QStringLiteral("Mesa 5"));
    ASSERT_EQ(transferencias[0].itens.size(), 1);
    EXPECT_EQ(transferencias[0].itens[0].mesaContaClienteOrigemDisplay(), QStringLiteral("Conta de cliente 12"));
    EXPECT_DOUBLE_EQ(transferencias[0].itens[0].quantidade, 6);

    // Only one of the two open attendances is spoiled, yet the whole reading must fail and not
    // merely drop that row.
    db()->execute("UPDATE venda_atendimento SET data_hora_criado = 'ontem' WHERE id_venda_atendimento = 'a12'");
    try {
        (void)repository.getRegistroS2MesaContaDeClienteAbertas();
        FAIL();
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Houve um erro ao converter a data e hora de abertura."));
    }
}

// The same buyer is stored once with the mask and once without, and must give one total whichever
// way it is typed.
TEST_F(RegistroPAFNFCeRepositoryTest, Z4FindsABuyerTypedWithOrWithoutItsMask) {
    nota(QStringLiteral("nf1"), QStringLiteral("65"), 1, QStringLiteral("2025-03-05T10:00:00.000"), 100.25);
    venda(QStringLiteral("v1"), 1, 100.25, QStringLiteral("2025-03-05T10:00:00.000"), QStringLiteral("nf1"), 0,
          QStringLiteral("123.456.789-09"));
    nota(QStringLiteral("nf2"), QStringLiteral("65"), 2, QStringLiteral("2025-03-20T10:00:00.000"), 50.5);
    venda(QStringLiteral("v2"), 2, 50.5, QStringLiteral("2025-03-20T10:00:00.000"), QStringLiteral("nf2"), 0,
          QStringLiteral("12345678909"));
    nota(QStringLiteral("nf3"), QStringLiteral("65"), 3, QStringLiteral("2025-03-21T10:00:00.000"), 9);
    venda(QStringLiteral("v3"), 3, 9, QStringLiteral("2025-03-21T10:00:00.000"), QStringLiteral("nf3"), 0,
          QStringLiteral("11.222.333/0001-81"));
    // Names no buyer, so it may not show up as a group when all buyers are asked for.
    nota(QStringLiteral("nf4"), QStringLiteral("65"), 4, QStringLiteral("2025-03-22T10:00:00.000"), 9);
    venda(QStringLiteral("v4"), 4, 9, QStringLiteral("2025-03-22T10:00:00.000"), QStringLiteral("nf4"));

    for (const QString& typed : {QStringLiteral("123.456.789-09"), QStringLiteral("12345678909")}) {
        const auto z4 = repository.getRegistroZ4TotalizacaoSaidasAoCpfCnpj(2025, typed, 3);
        ASSERT_EQ(z4.size(), 1);
        EXPECT_EQ(z4[0].cpfCnpj, QStringLiteral("12345678909"));
        // 100.25 from the masked sale and 50.5 from the plain one.
        EXPECT_DOUBLE_EQ(z4[0].totalizacaoMensal, 150.75);
        // First and last issue among this buyer's documents, and not the limits of the month.
        EXPECT_EQ(z4[0].dataInicialSaidas, QDateTime(QDate(2025, 3, 5), QTime(10, 0)));
        EXPECT_EQ(z4[0].dataFinalSaidas, QDateTime(QDate(2025, 3, 20), QTime(10, 0)));
    }
    // The CPF with its two documents and the CNPJ with one; the sale without a buyer adds no third
    // record.
    EXPECT_EQ(repository.getRegistroZ4TotalizacaoSaidasAoCpfCnpj(2025, QString(), 3).size(), 2);
    EXPECT_TRUE(repository.getRegistroZ4TotalizacaoSaidasAoCpfCnpj(2025, QString(), 2).isEmpty());
    // Part of a number is compared as a whole number, so the beginning of a CPF does not match it.
    EXPECT_TRUE(repository.getRegistroZ4TotalizacaoSaidasAoCpfCnpj(2025, QStringLiteral("123.456"), 3).isEmpty());
}

// Also covers the records that need no sales: Z1, which is built on U1, and the version in Z3.
TEST_F(RegistroPAFNFCeRepositoryTest, TheEstablishmentIsTheFirstLiveCompany) {
    const auto u1 = repository.getRegistroU1IdentificacaoEstabelecimento();
    EXPECT_EQ(u1.razaoSocial, QStringLiteral("Padaria São João Ltda"));
    // Z1 shares U1's data but must carry its own record type.
    EXPECT_EQ(repository.getRegistroZ1IdentificacaoUsuario().tipo, EnumTipoRegistroPAFNFCe::Z1);
    EXPECT_EQ(repository.getRegistroZ3IdentificacaoDoAplicativo().versao, QStringLiteral("1.2.3"));
    // With no live company left, the reading must throw and not return an empty record.
    db()->execute("UPDATE dados_empresa SET data_hora_deletado = '2025-03-01T00:00:00.000'");
    try {
        (void)repository.getRegistroU1IdentificacaoEstabelecimento();
        FAIL();
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Não foi possível obter os dados da empresa."));
    }
}

}  // namespace registro_paf_nfce_repository_test
