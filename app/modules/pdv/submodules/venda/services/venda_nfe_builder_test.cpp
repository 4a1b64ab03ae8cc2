/*
 * Builds sales in memory, turns them into NF-e or NFC-e trees with VendaNFeBuilder and checks the
 * tree's fields, the XML written from it, or the error that stops the build. A test makes a
 * VendaDto with the fixture's item, taxa, pagamento and venda helpers, adjusts products, company
 * or settings through SQL on the fixture's database, and then builds. The SQL has to run before
 * the build it is meant for, and within one test its changes add up, so the order of the steps
 * matters. Totals that a test sets by hand must agree with its lines, because the expected
 * payments and change follow from them. Finished documents are mostly checked against the
 * nfe_v4.00 schema as well, and some have their signature verified.
 */
#include "app/modules/estoque/submodules/devolucao_fornecedor/exceptions/exc_dados_empresa_invalido.h"
#include "app/modules/pdv/submodules/venda/exceptions/cliente_venda_nota_fiscal_exception.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_nota_fiscal_fixture.h"
#include "app/modules/pdv/submodules/venda/stores/preco_utils.h"
#include "app/modules/produto/exceptions/produto_tributacao_exception.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "pkg_nota_fiscal_eletronica/testdata/responsavel_tecnico_de_teste.h"
#include "pkg_nota_fiscal_eletronica/testdata/schema_validation.h"
#include "testing/app_exception_message.h"
#include "testing/build_folders.h"

namespace venda_nfe_builder_test {

// Adds to the sale fixture one reusable sale, a short way to build a document, and a line sum that
// is worked out apart from the totals the builder writes.
class VendaNFeBuilderTest : public VendaNotaFiscalTest {
protected:
    // Counter sale: rice 2 × 10.00 with 3.00 of add-ons and 2.00 off, a drink of 30.00 under
    // substitution, 3.00 off the sale (1.00 and 2.00 of it on the lines), a 10 % fee over the
    // net lines and a fixed 5.00 fee; paid 60.00 in cash.
    VendaDto vendaBalcao() {
        // The sums behind the expected values: 2 × 10.00 + 3.00 of add-ons − 2.00 − 1.00 = 20.00
        // for the rice and 30.00 − 2.00 = 28.00 for the drink, 48.00 net. The fees add 4.80 and
        // 5.00, which makes 57.80, so 60.00 in cash leaves 2.20 of change.
        VendaItemDto arroz = item("p1", "Arroz", 2, 10);
        // The add-on total covers the whole line and has to match its entries: one bacon at 1.50
        // for each of the 2 units gives 3.00. The document's additional text shows that same line
        // amount, not the unit price.
        arroz.valorTotalComplementos = 3.0;
        VendaItemComplementoItemDto bacon;
        bacon.base = novo();
        bacon.descricao = QStringLiteral("Bacon");
        bacon.preco = 1.5;
        arroz.vendaItemComplementoItems << bacon;
        // A line has two discounts: its own and its share of the sale's discount. The document
        // adds them, so this line is expected with a vDesc of 3.00.
        arroz.descontoReais = 2;
        arroz.descontoReaisOperacao = 1.0;
        VendaItemDto refrigerante = item("p2", "Refrigerante", 1, 30);
        refrigerante.descontoReaisOperacao = 2.0;
        // The 3 is the sale's discount and must equal the shares on the lines, 1.00 + 2.00. The
        // 4.8 is the percentage fee already worked out as money, 10 % of 48.00.
        return venda({arroz, refrigerante}, {taxa("Serviço", 10, 4.8), taxa("Couvert", 5, 5)}, 3,
                     {pagamento(EnumFormaPagamento::dinheiro, 60)});
    }

    // Each call takes new dependencies, so SQL run between two calls can reach the second one. The
    // customer, reused identification and referenced note keep their defaults; a recipient
    // therefore has to come from the sale itself.
    NFe montar(const VendaDto& v, EnumModelo modelo = EnumModelo::NFCe, bool offline = false) {
        return VendaNFeBuilder(builderDependencias()).montarNFe(v, modelo, offline);
    }

    // Signing happens in this step, not in montar. A test that looks at tree fields alone can do
    // without it.
    static QByteArray xml(const NFe& nfe) { return nfe.build().toXml(); }

    // vProd - vDesc + vFrete + vOutro over the lines, in cents.
    static qint64 somaLinhas(const NFe& nfe) {
        // Whole cents keep the sum exact, so it can be compared with EXPECT_EQ.
        qint64 cents = 0;
        for (const Det& d : nfe.infNFe->det) {
            // An amount that does not apply is an empty string in the tree and counts as zero. The
            // rounding matters: 4.35 × 100 is slightly below 435 in binary floating point, and a
            // plain cast would lose a cent.
            const auto c = [](const QString& v) { return v.isEmpty() ? 0 : qRound64(v.toDouble() * 100); };
            cents += c(d.prod->vProd) - c(d.prod->vDesc) + c(d.prod->vFrete) + c(d.prod->vOutro);
        }
        // This is what the lines come to for the customer. Comparing it with vNF catches a
        // discount, fee or freight that reached the total but not a line, or the other way round.
        return cents;
    }
};

// Follows the sale of vendaBalcao through a whole NFC-e: two product lines, then two fee lines,
// then total, payment, change and signature.
TEST_F(VendaNFeBuilderTest, ACounterSaleBecomesASignedNfceWhoseLinesAddUpToItsTotal) {
    const VendaDto v = vendaBalcao();
    const NFe nfe = montar(v);
    // A reference into the tree, valid as long as nfe lives.
    const InfNFe& inf = *nfe.infNFe;
    // An assertion that ends the test, because the checks below index the four lines.
    ASSERT_EQ(inf.det.size(), 4);
    // In the homologation environment the first item's name gives way to this fixed text. The
    // second line keeps its own name, so the replacement touches line one alone.
    EXPECT_EQ(inf.det[0].prod->xProd, QStringLiteral("NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"));
    EXPECT_EQ(inf.det[0].prod->cEAN, QStringLiteral("7891000100103"));
    EXPECT_EQ(inf.det[0].prod->vOutro, QStringLiteral("3.00"));
    // The line's own 2.00 plus its 1.00 share of the sale's discount.
    EXPECT_EQ(inf.det[0].prod->vDesc, QStringLiteral("3.00"));
    EXPECT_EQ(inf.det[0].infAdProd, QStringLiteral("+ Bacon (R$ 3,00)"));
    EXPECT_EQ(inf.det[1].prod->xProd, QStringLiteral("Refrigerante"));
    EXPECT_EQ(inf.det[1].prod->CFOP, QStringLiteral("5405"));
    // A product stored without a barcode is written with this literal; the field is not left
    // empty.
    EXPECT_EQ(inf.det[1].prod->cEAN, QStringLiteral("SEM GTIN"));
    EXPECT_EQ(inf.det[2].prod->xProd, QStringLiteral("Servico")) << "the layout writes names without accents";
    EXPECT_EQ(inf.det[2].prod->vProd, QStringLiteral("4.80"));
    EXPECT_EQ(inf.det[3].prod->vProd, QStringLiteral("5.00"));
    EXPECT_EQ(inf.total->ICMSTot->vNF, QStringLiteral("57.80"));
    // 20.00 + 28.00 + 4.80 + 5.00 in cents: the lines have to reach the same 57.80 as the total
    // above.
    EXPECT_EQ(somaLinhas(nfe), 5780);
    EXPECT_EQ(inf.pag->detPag.size(), 1);
    EXPECT_EQ(inf.pag->detPag[0].tPag, QStringLiteral("01"));
    // 60.00 handed over less the 57.80 of the document. The payment entry keeps the full amount
    // handed over and the change is stated beside it.
    EXPECT_EQ(inf.pag->vTroco, QStringLiteral("2.20"));
    EXPECT_EQ(inf.ide.tpImp, QStringLiteral("4"));
    EXPECT_FALSE(inf.dest) << "a consumer without a document has no recipient group";

    const QByteArray documento = xml(nfe);
    // Looked up in the XML text. The 4.32 is 18 % of the 24.00 base.
    EXPECT_TRUE(documento.contains("<vBCEfet>24.00</vBCEfet>")) << documento.toStdString();
    EXPECT_TRUE(documento.contains("<vICMSEfet>4.32</vICMSEfet>"));
    // The element named here is the one whose Id the signature refers to; xmlsec needs to be told
    // which element carries an Id when no DTD declares it.
    const XmlsecVerification verificacao =
        verifyWithXmlsec(documento, sefaz.certificateAuthorityPemPath(), {QStringLiteral("http://www.portalfiscal.inf.br/nfe:infNFe")});
    // The external tool may not be installed on the machine; the signature check is then passed
    // over and does not fail the test.
    if (verificacao.available) {
        EXPECT_TRUE(verificacao.verified) << verificacao.output.toStdString();
    }
    EXPECT_VALID_NFE_SCHEMA(documento, QStringLiteral("nfe_v4.00.xsd"));
}

// An order paid on delivery has no payment entries: its NFC-e declares what the customer hands
// over, and SEFAZ checks that against the document's total, the goods' net. The part of the
// money that settles receipts is not the document's; the goods brought back in an exchange
// settle the receipts first and pay the rest of the order as "99", as at the counter; and the
// change is what the money passes the customer's total by. A change-for amount
// counts only as cash that covers the total: one left from cash when the method became card, or
// one a pick-up order (not held to it) or an order from the cloud outgrew, is no money handed.
TEST_F(VendaNFeBuilderTest, AnOrderPaidOnDeliveryDeclaresPaymentsThatMatchItsDocumentsTotal) {
    // One order of 40.00 in goods under different payment conditions, with the payments and change
    // its document must declare.
    struct Caso {
        const char* nome;
        // No value stands for an order without a recorded method, which is expected to be declared
        // like cash.
        std::optional<EnumDeliveryFormaPagamentoEntrega> metodo;
        double troco;  // the change-for amount on record; 0 for none
        // Raises what the customer owes but not the document's total, which stays at 40.00.
        double recebimentos;
        // Lowers what the customer owes. It settles the receipts first, and what is left of it
        // pays for goods as "99", up to the 40.00 of the document.
        double devolucoes;
        // In the order the document lists them: the money first, then the returned goods.
        QStringList pagamentos;  // tPag vPag
        QString vTroco;
    };
    using F = EnumDeliveryFormaPagamentoEntrega;
    // Take cash 50 with receipts 12.50 and returns 8. The customer owes 40 + 12.50 − 8 = 44.50, so
    // the change is 5.50. The returns leave 4.50 of receipts for the money to settle, so 50 − 4.50
    // = 45.50 is declared, and 45.50 − 40 gives 5.50 again. With cash 10, receipts 12.50 and
    // returns 50, the returns settle all receipts and 37.50 of goods; 10 covers the 2.50 still
    // owed, and the change is 7.50. PIX with receipts 12.50 and returns 8 has no "99", as the
    // receipts absorb the returns whole.
    const Caso casos[] = {
        {"card, the goods alone", F::cartao, 0, 0, 0, {"03 40.00"}, ""},
        {"cash with change", F::dinheiro, 50, 0, 0, {"01 50.00"}, "10.00"},
        {"PIX with receipts", F::pix, 0, 12.5, 0, {"20 40.00"}, ""},
        {"cash with change and receipts", F::dinheiro, 100, 12.5, 0, {"01 87.50"}, "47.50"},
        {"card with goods brought back", F::cartao, 0, 0, 8, {"03 32.00", "99 8.00"}, ""},
        {"cash with change, receipts and goods brought back", F::dinheiro, 50, 12.5, 8, {"01 45.50"}, "5.50"},
        {"goods brought back paying the whole order", F::cartao, 0, 0, 40, {"99 40.00"}, ""},
        {"goods brought back worth more than the order", F::cartao, 0, 0, 50, {"99 40.00"}, ""},
        {"goods brought back worth more than the order and its receipts", F::pix, 0, 12.5, 60, {"99 40.00"}, ""},
        {"no method, taken as cash, with change", std::nullopt, 50, 0, 0, {"01 50.00"}, "10.00"},
        {"cash below the total the order grew to", F::dinheiro, 30, 0, 0, {"01 40.00"}, ""},
        {"cash below the receipts", F::dinheiro, 10, 12.5, 0, {"01 40.00"}, ""},
        {"cash with change below the receipts, goods brought back paying them and most of the order", F::dinheiro,
         10, 12.5, 50, {"01 10.00", "99 37.50"}, "7.50"},
        {"card with a change-for amount left from cash", F::cartao, 100, 0, 0, {"03 40.00"}, ""},
        {"PIX with a change-for amount left from cash", F::pix, 100, 12.5, 8, {"20 40.00"}, ""},
        {"cash with a change-for amount when goods brought back leave nothing to pay", F::dinheiro, 10, 0, 60,
         {"99 40.00"}, ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The empty payment list together with the delivery type makes this an order still to be
        // paid. The goods are 2 × 10 + 1 × 20 = 40.00.
        VendaDto v = venda({item("p1", "Arroz", 2, 10), item("p2", "Refrigerante", 1, 20)}, {}, 0, {}, EnumTipoVenda::delivery);
        // The delivery and its payment are optional members and must hold a value before their
        // fields are written.
        v.delivery = VendaDelivery();
        // A pick-up order needs no customer address, so the cases differ in payment alone.
        v.delivery->tipoEntrega = EnumDeliveryTipoEntrega::retiradaNoLocal;
        v.delivery->pagamento = VendaDeliveryPagamento();
        v.delivery->pagamento->formaPagamentoEntrega = caso.metodo;
        v.delivery->pagamento->troco = caso.troco;
        v.valorTotalLiquidoRecebimentos = caso.recebimentos;
        v.valorTotalLiquidoDevolucoes = caso.devolucoes;
        // The customer's total, worked out from the case. It can fall to zero or below: 40 + 0 −
        // 60 gives −20 in the last case.
        v.valorTotal = v.valorTotalLiquido + caso.recebimentos - caso.devolucoes;

        const NFe nfe = montar(v);
        const InfNFe& inf = *nfe.infNFe;
        // Checked in each case, since neither receipts nor returned goods may move the document's
        // total.
        EXPECT_EQ(inf.total->ICMSTot->vNF, QStringLiteral("40.00"));
        QStringList pagamentos;
        for (const DetPag& d : inf.pag->detPag) pagamentos << d.tPag + u' ' + d.vPag;
        // Joined into one text, so a mismatch in number, order, code or amount fails in one place
        // and prints the whole list.
        EXPECT_EQ(pagamentos.join(u',').toStdString(), caso.pagamentos.join(u',').toStdString());
        EXPECT_EQ(inf.pag->vTroco.toStdString(), caso.vTroco.toStdString());
        const QByteArray documento = xml(nfe);
        // Holds the document to the payment rules of the test SEFAZ; an empty text means that it
        // was not refused.
        EXPECT_EQ(sefaz_server::pagamentosRecusados(QString::fromUtf8(documento)).toStdString(), "") << "SEFAZ's refusal";
        // The layout refuses a negative vPag or vTroco.
        const XmllintValidation leiaute =
            validateWithXmllint(documento, nfeSchemaFile(NFeLayout::pacoteSchemas(), QStringLiteral("nfe_v4.00.xsd")));
        if (leiaute.available) {
            EXPECT_TRUE(leiaute.valid) << leiaute.output.toStdString();
        }
    }
}

// A sale with a discount and a delivery fee: 3 × 15.00 − 5.00 + 7.00 = 47.00. The fee becomes a
// line of its own here, while the test of a sale without a discount has it spread as freight.
TEST_F(VendaNFeBuilderTest, ACompanyCustomersDeliveryWithADiscountIsAnNfeWithItsDeliveryFeeLine) {
    VendaItemDto montagem = item("p3", "Serviço de montagem", 3, 15);
    // The sale has one line, so that line bears the whole 5.00 of discount passed to venda below.
    montagem.descontoReaisOperacao = 5.0;
    VendaDto v = venda({montagem}, {}, 5, {}, EnumTipoVenda::delivery);
    v.delivery = VendaDelivery();
    v.delivery->tipoEntrega = EnumDeliveryTipoEntrega::entregaNoEndereco;
    v.delivery->taxaEntrega = VendaDeliveryTaxaEntrega();
    v.delivery->taxaEntrega->valor = 7;
    v.delivery->pagamento = VendaDeliveryPagamento();
    v.delivery->pagamento->formaPagamentoEntrega = EnumDeliveryFormaPagamentoEntrega::cartao;
    // Set by hand so that the total includes the fee: 45 − 5 + 7. The card payment expected below
    // is this amount.
    v.valorTotalLiquido = v.valorTotal = 47;
    // A customer with a CNPJ and no CPF, which decides both the recipient's document and the
    // freight mode checked at the end.
    v.cliente = clienteComEndereco("cli2", QString(), "11.222.333/0001-81");
    // Switches on the tax reform groups. Without it the document would not be expected to carry
    // the IBS and CBS values checked below, and it has to run before the build.
    db()->execute("UPDATE config_nfe SET enviar_campos_reforma_tributaria = 1");

    const NFe nfe = montar(v, EnumModelo::NFe);
    const InfNFe& inf = *nfe.infNFe;
    ASSERT_EQ(inf.det.size(), 2);
    EXPECT_EQ(inf.det[0].prod->xProd, QStringLiteral("Servico de montagem")) << "an NF-e keeps its item names";
    EXPECT_TRUE(inf.det[0].prod->vFrete.isEmpty()) << "the fee is its own line when the sale has a discount";
    EXPECT_EQ(inf.det[1].prod->xProd, QStringLiteral("Taxa de entrega"));
    EXPECT_EQ(inf.det[1].prod->cProd, QStringLiteral("TAXA-ENTREGA")) << "line 2 is not product 2";
    EXPECT_EQ(inf.det[1].prod->vProd, QStringLiteral("7.00"));
    // In cents, 4500 − 500 for the goods and 700 for the fee line.
    EXPECT_EQ(somaLinhas(nfe), 4700);
    EXPECT_EQ(inf.total->ICMSTot->vNF, QStringLiteral("47.00"));
    ASSERT_TRUE(inf.dest);
    // The punctuation of the stored number is dropped; the document carries digits alone.
    EXPECT_EQ(inf.dest->CNPJ, QStringLiteral("11222333000181"));
    // On an NF-e in homologation the recipient's name is what gets replaced, whereas the first
    // item keeps its own.
    EXPECT_EQ(inf.dest->xNome, QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"));
    EXPECT_EQ(inf.pag->detPag[0].tPag, QStringLiteral("03"));
    EXPECT_EQ(inf.pag->detPag[0].vPag, QStringLiteral("47.00"));
    ASSERT_TRUE(inf.pag->detPag[0].card);
    // A card to be charged at the door has no transaction on record, so its group says that it is
    // not integrated.
    EXPECT_EQ(inf.pag->detPag[0].card->tpIntegra, QStringLiteral("2"));
    const QByteArray documento = xml(nfe);
    // 45.00 less 5.00 of discount under IBS 0.1 % and CBS 0.9 %.
    EXPECT_TRUE(documento.contains("<vBC>40.00</vBC>")) << documento.toStdString();
    // 0.1 % of the 40.00 base is 0.04, and 0.9 % is 0.36.
    EXPECT_TRUE(documento.contains("<vIBSUF>0.04</vIBSUF>"));
    EXPECT_TRUE(documento.contains("<vCBS>0.36</vCBS>"));
    EXPECT_TRUE(documento.contains("<IBSCBSTot>"));
    EXPECT_TRUE(documento.contains("<modFrete>9</modFrete>")) << "a company customer has no CPF: not an address delivery";
    const XmlsecVerification verificacao =
        verifyWithXmlsec(documento, sefaz.certificateAuthorityPemPath(), {QStringLiteral("http://www.portalfiscal.inf.br/nfe:infNFe")});
    if (verificacao.available) {
        EXPECT_TRUE(verificacao.verified) << verificacao.output.toStdString();
    }
    EXPECT_VALID_NFE_SCHEMA(documento, QStringLiteral("nfe_v4.00.xsd"));
}

// An NFC-e of an order delivered to an address carries the address, which SEFAZ takes only with
// its municipality's code, name and state. A marketplace order's city the local table lacks is
// kept by name alone: its document goes without the address rather than be refused. An NF-e
// cannot go without it, so it stops with the missing-address message instead. A coded city
// stored without its state takes it from its code.
TEST_F(VendaNFeBuilderTest, TheRecipientsAddressGoesOnlyWithItsMunicipalitysCode) {
    // A city as it may be stored, and the state the document is expected to send for it.
    struct Caso {
        const char* nome;
        // A case that expects an address must have a code, as the check on cMun reads it without
        // testing for a value.
        std::optional<int> codigo;
        // A null description stands for an address without a city record; an empty one stands for
        // a record whose name is blank.
        const char* descricao;
        const char* uf;
        const char* ufEnviada;  // none: the NFC-e goes without the address, the NF-e stops
    };
    // The first two digits of a municipality's code are its state's: 3509502 opens with 35, which
    // is SP, while no state has the 99 of 9909502. The state can be filled in from the code, but a
    // blank name cannot, so that case goes without the address.
    const Caso casos[] = {
        {"a registered city", 3550308, "São Paulo", "SP", "SP"},
        {"a city kept by name and state", std::nullopt, "Campinas", "SP", nullptr},
        {"a city kept by name alone", std::nullopt, "Campinas", "", nullptr},
        {"a coded city without its state", 3509502, "Campinas", "", "SP"},
        {"a coded city without its name", 3509502, "", "SP", nullptr},
        {"a code no state opens", 9909502, "Campinas", "", nullptr},
        {"no city", std::nullopt, nullptr, nullptr, nullptr},
    };
    // Both models run over the same table because they part ways on the same input: the NFC-e
    // drops the address, the NF-e stops.
    for (const EnumModelo modelo : {EnumModelo::NFCe, EnumModelo::NFe}) {
        for (const Caso& caso : casos) {
            SCOPED_TRACE(std::string(caso.nome) + (modelo == EnumModelo::NFe ? " (NF-e)" : " (NFC-e)"));
            VendaDto v = venda({item("p1", "Arroz", 2, 10)}, {}, 0, {}, EnumTipoVenda::delivery);
            v.delivery = VendaDelivery();
            v.delivery->tipoEntrega = EnumDeliveryTipoEntrega::entregaNoEndereco;
            v.delivery->pagamento = VendaDeliveryPagamento();
            v.delivery->pagamento->formaPagamentoEntrega = EnumDeliveryFormaPagamentoEntrega::cartao;
            // A customer with a CPF, so the recipient group is present even when its address is
            // left out.
            v.cliente = clienteComEndereco(QString(), QStringLiteral("123.456.789-09"), QString());
            if (caso.descricao) {
                CidadeDto cidade;
                cidade.codigoCidade = caso.codigo;
                cidade.descricao = QString::fromUtf8(caso.descricao);
                cidade.siglaEstado = QString::fromUtf8(caso.uf);
                v.cliente->endereco->cidade = cidade;
            } else {
                // Removes the city that the fixture's address comes with, leaving the rest of the
                // address in place.
                v.cliente->endereco->cidade.reset();
            }

            // The build must throw here, so there is no document to inspect and the loop moves on.
            if (modelo == EnumModelo::NFe && !caso.ufEnviada) {
                EXPECT_THROW(montar(v, modelo), ClienteSemEnderecoException);
                continue;
            }
            const NFe nfe = montar(v, modelo);
            ASSERT_TRUE(nfe.infNFe->dest);
            EXPECT_EQ(nfe.infNFe->dest->CPF, QStringLiteral("12345678909"));
            // Presence is settled first, with an assertion that ends the test, because the address
            // is dereferenced below.
            ASSERT_EQ(nfe.infNFe->dest->enderDest.has_value(), caso.ufEnviada != nullptr);
            if (caso.ufEnviada) {
                EXPECT_EQ(nfe.infNFe->dest->enderDest->cMun, QString::number(*caso.codigo));
                EXPECT_EQ(nfe.infNFe->dest->enderDest->UF, QString::fromLatin1(caso.ufEnviada));
                EXPECT_EQ(nfe.infNFe->dest->enderDest->xBairro, QStringLiteral("Vila"));
            }
            // Also run for the documents without an address, which have to remain valid under the
            // layout.
            EXPECT_VALID_NFE_SCHEMA(xml(nfe), QStringLiteral("nfe_v4.00.xsd"));
        }
    }
}

TEST_F(VendaNFeBuilderTest, ATablesServiceFeeIsALineWhoseCodeNoProductHas) {
    // Products 1, 2 and 3 are stored: the fees are lines 2 and 3 of this sale.
    const double servico = PrecoUtils::calcularCorteTaxaPercentual(26.79, 10);
    // The percentage fee is 26.79 × 10 % = 2.679, cut to 2.67. With the fixed 5.00 the sale comes
    // to 26.79 + 2.67 + 5.00 = 34.46; rounding the fee to 2.68 would leave the payment a cent
    // short.
    VendaDto v = venda({item("p1", "Arroz", 1, 26.79)}, {taxa("Serviço", 10, servico), taxa("Couvert", 5, 5)}, 0,
                       {pagamento(EnumFormaPagamento::dinheiro, 34.46)});
    v.valorTotalLiquido = v.valorTotal = 34.46;
    const NFe nfe = montar(v);
    const InfNFe& inf = *nfe.infNFe;
    ASSERT_EQ(inf.det.size(), 3);
    QStringList codigosProdutos;
    for (const SqlRow& row : db()->rawQuery("SELECT codigo_produto FROM produto")) codigosProdutos << row.first().toString();
    // Guards the premise: the fee lines are numbers 2 and 3, and the test proves something only if
    // stored products have those codes too.
    ASSERT_TRUE(codigosProdutos.contains(QStringLiteral("2")) && codigosProdutos.contains(QStringLiteral("3")));
    QStringList codigosLinhas;
    for (const Det& d : inf.det) codigosLinhas << d.prod->cProd;
    // The line number is the suffix, which keeps two fees of one sale apart, and the prefix keeps
    // them off the products' codes.
    EXPECT_EQ(codigosLinhas, (QStringList{"1", "TAXA-SERVICO-2", "TAXA-SERVICO-3"}));
    const Prod& taxa = *inf.det[1].prod;
    EXPECT_EQ(taxa.vProd, QStringLiteral("2.67")) << "10 % of 26.79 is cut, not rounded";
    // A fee has no stored product to take its classification, CFOP and unit from, so the builder
    // supplies them.
    EXPECT_EQ(taxa.NCM, QStringLiteral("00000000"));
    EXPECT_EQ(taxa.CFOP, QStringLiteral("5102"));
    EXPECT_EQ(taxa.uCom, QStringLiteral("UN"));
    EXPECT_EQ(somaLinhas(nfe), 3446);
    EXPECT_EQ(inf.total->ICMSTot->vNF, QStringLiteral("34.46"));
    EXPECT_VALID_NFE_SCHEMA(xml(nfe), QStringLiteral("nfe_v4.00.xsd"));
}

// The counterpart of the delivery with a discount: the fee of 7.00 is shared over the lines as
// 2.33 + 4.67 and adds no line. Goods of 30.00 and the freight make the 37.00 paid.
TEST_F(VendaNFeBuilderTest, WithoutASaleDiscountTheDeliveryFeeRidesOnTheLinesAsFreight) {
    VendaItemDto a = item("p1", "Arroz", 1, 10);
    // The shares are given with the sale and must add up to the fee of 7 set below.
    a.taxaEntregaReaisOperacao = 2.33;
    VendaItemDto b = item("p2", "Refrigerante", 1, 20);
    b.taxaEntregaReaisOperacao = 4.67;
    VendaDto v = venda({a, b}, {}, 0, {pagamento(EnumFormaPagamento::pix, 37)}, EnumTipoVenda::delivery);
    v.delivery = VendaDelivery();
    v.delivery->taxaEntrega = VendaDeliveryTaxaEntrega();
    v.delivery->taxaEntrega->valor = 7;
    const NFe nfe = montar(v);
    // Two lines for two products: a third would charge the fee twice, once as freight and once as
    // a line.
    ASSERT_EQ(nfe.infNFe->det.size(), 2);
    EXPECT_EQ(nfe.infNFe->det[0].prod->vFrete, QStringLiteral("2.33"));
    EXPECT_EQ(nfe.infNFe->total->ICMSTot->vFrete, QStringLiteral("7.00"));
    EXPECT_EQ(somaLinhas(nfe), 3700);
    EXPECT_EQ(nfe.infNFe->pag->detPag[0].tPag, QStringLiteral("20")) << "a PIX typed in by hand";
    // A PIX without an integrated transaction has no card group.
    EXPECT_FALSE(nfe.infNFe->pag->detPag[0].card);
}

// Discounts of 10 + 25 = 35 fall on a line of 30. The line takes 30 and reaches zero, and the
// other 5 go to the fee of 6, which leaves 1.00 to pay. No line may go below zero, and no part of
// the discount may be lost.
TEST_F(VendaNFeBuilderTest, ADiscountLargerThanItsLineIsCarriedToTheFees) {
    VendaItemDto a = item("p1", "Arroz", 1, 30);
    a.descontoReais = 10;
    a.descontoReaisOperacao = 25.0;
    VendaDto v = venda({a}, {taxa("Serviço", 10, 6)}, 25, {pagamento(EnumFormaPagamento::dinheiro, 1)});
    // The result set by hand: 30 + 6 − 35 = 1.
    v.valorTotalLiquido = v.valorTotal = 1;
    const NFe nfe = montar(v);
    EXPECT_EQ(nfe.infNFe->det[0].prod->vDesc, QStringLiteral("30.00"));
    EXPECT_EQ(nfe.infNFe->det[1].prod->vDesc, QStringLiteral("5.00"));
    // (30 − 30) + (6 − 5) in cents.
    EXPECT_EQ(somaLinhas(nfe), 100);
}

// Store credit is the method here whose code depends on the state, 05 in MT and 91 in SP. PIX
// depends on the integration, 17 when integrated and 20 when typed in. Both therefore appear twice
// in the table.
TEST_F(VendaNFeBuilderTest, PaymentCodesFollowTheMethodTheStateAndTheIntegration) {
    DadosEmpresaDto sp, mt;
    CidadeDto cidade;
    cidade.siglaEstado = QStringLiteral("SP");
    sp.endereco.cidade = cidade;
    // The same local city is reused; sp already holds its own copy with SP.
    cidade.siglaEstado = QStringLiteral("MT");
    mt.endereco.cidade = cidade;
    struct Caso {
        EnumFormaPagamento forma;
        bool integrado;
        // Points at one of the two companies above, which outlive the table.
        const DadosEmpresaDto* empresa;
        const char* tPag;
    } casos[] = {
        {EnumFormaPagamento::dinheiro, false, &sp, "01"},       {EnumFormaPagamento::cartaoCredito, true, &sp, "03"},
        {EnumFormaPagamento::cartaoDebito, false, &sp, "04"},   {EnumFormaPagamento::crediario, false, &mt, "05"},
        {EnumFormaPagamento::crediario, false, &sp, "91"},      {EnumFormaPagamento::valeAlimentacao, false, &sp, "10"},
        {EnumFormaPagamento::valeRefeicao, false, &sp, "11"},   {EnumFormaPagamento::pix, true, &sp, "17"},
        {EnumFormaPagamento::pix, false, &sp, "20"},            {EnumFormaPagamento::outros, false, &sp, "99"},
        {EnumFormaPagamento::recebimento, false, &sp, "99"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(VendaNFeBuilder::tPagFromFormaPagamento(c.forma, c.integrado, *c.empresa), QString::fromLatin1(c.tPag))
            << int(c.forma);
}

// Two payments in one document: a card charged through a terminal, whose transaction data fill the
// card group, and store credit, which is declared without money received.
TEST_F(VendaNFeBuilderTest, AnIntegratedCardAndATypedInCrediarioFillTheirPaymentGroups) {
    VendaFormaPagamentoDto cartao = pagamento(EnumFormaPagamento::cartaoCredito, 40);
    cartao.bandeiraCartao = EnumBandeiraCartao::mastercard;
    cartao.cnpjInstituicaoFinanceira = QStringLiteral("01.027.058/0001-91");
    VendaFormaPagamentoTransacaoDto transacao = VendaFormaPagamentoTransacaoDto::novo();
    transacao.modeloPos = EnumModeloPOS::stone;
    transacao.nsuTransacao = QStringLiteral("NSU1");
    transacao.serialDispositivo = QStringLiteral("SERIAL9");
    // Attaching the transaction is what makes the card count as integrated, with tpIntegra "1";
    // the card without one in the delivery test gets "2".
    cartao.transacao = transacao;
    // 40.00 + 17.80 equal the 57.80 of the counter sale.
    VendaFormaPagamentoDto crediario = pagamento(EnumFormaPagamento::crediario, 17.8);
    VendaDto v = vendaBalcao();
    v.pagamento = VendaPagamento({cartao, crediario});
    // The counter sale was paid with 60.00 and had change. The new payments match the total
    // exactly, so that change has to be cleared with them.
    v.valorTroco = 0;
    const NFe nfe = montar(v);
    const QList<DetPag>& det = nfe.infNFe->pag->detPag;
    ASSERT_EQ(det.size(), 2);
    ASSERT_TRUE(det[0].card);
    EXPECT_EQ(det[0].card->tpIntegra, QStringLiteral("1"));
    EXPECT_EQ(det[0].card->tBand, QStringLiteral("02"));
    // The authorization field is filled with the transaction's NSU.
    EXPECT_EQ(det[0].card->cAut, QStringLiteral("NSU1"));
    EXPECT_EQ(det[0].card->CNPJ, QStringLiteral("01027058000191"));
    // The receiver is the issuing company itself; its CNPJ is the one the recipient test uses for
    // a customer equal to the issuer. The field above holds the financial institution's.
    EXPECT_EQ(det[0].card->CNPJReceb, QStringLiteral("12345678000195"));
    EXPECT_EQ(det[0].card->idTermPag, QStringLiteral("SERIAL9"));
    EXPECT_EQ(det[1].tPag, QStringLiteral("91"));
    EXPECT_EQ(det[1].indPag, QStringLiteral("1"));
    // The 17.80 is still owed, so the entry is marked as deferred by indPag and states 0.00.
    EXPECT_EQ(det[1].vPag, QStringLiteral("0.00"));
    EXPECT_TRUE(nfe.infNFe->pag->vTroco.isEmpty());
    EXPECT_VALID_NFE_SCHEMA(xml(nfe), QStringLiteral("nfe_v4.00.xsd"));
}

// An exchange at the counter: goods of 25,50 taken, goods of 21,00 brought back, 4,50 paid by
// PIX. The returned goods pay for the rest of the new ones, so the document's payments cover
// its total as SEFAZ requires of an NFC-e; the operation entry of the sale itself pays nothing.
TEST_F(VendaNFeBuilderTest, AnExchangesReturnedGoodsArePaidOnTheDocumentBesideTheMoney) {
    // The figures: 18.00 + 7.50 = 25.50 of goods, less 21.00 returned, leaves 4.50 for the PIX.
    VendaFormaPagamentoDto pix = pagamento(EnumFormaPagamento::pix, 4.5);
    VendaFormaPagamentoDto operacaoVenda = pagamento(EnumFormaPagamento::venda, 25.5);
    // Splits the sale's operation entry: nothing of it is settled as a sale and 21.00 by the
    // return. The entry records the operation, so the document must not list it as a payment.
    operacaoVenda.valorVenda = 0;
    operacaoVenda.valorDevolucao = 21;
    // This entry is the one that appears as "99" on the document.
    VendaFormaPagamentoDto operacaoDevolucao = pagamento(EnumFormaPagamento::devolucao, 21);
    VendaDto v = venda({item("p1", "Arroz", 1, 18), item("p2", "Refrigerante", 1, 7.5)}, {}, 0,
                       {pix, operacaoVenda, operacaoDevolucao});
    // Kept consistent by hand: 25.50 − 21.00 = 4.50 due and paid, without change.
    v.valorTotalLiquidoDevolucoes = 21;
    v.valorTotal = 4.5;
    v.valorPago = 4.5;
    v.valorTroco = 0;
    const NFe nfe = montar(v);
    EXPECT_EQ(nfe.infNFe->total->ICMSTot->vNF, QStringLiteral("25.50"));
    const QList<DetPag>& det = nfe.infNFe->pag->detPag;
    // Three entries on the sale, two on the document: the sale's operation entry is left out.
    ASSERT_EQ(det.size(), 2);
    EXPECT_EQ(det[0].tPag, QStringLiteral("20"));
    EXPECT_EQ(det[0].vPag, QStringLiteral("4.50"));
    EXPECT_EQ(det[1].tPag, QStringLiteral("99"));
    // Code 99 comes with a description of the payment.
    EXPECT_EQ(det[1].xPag, QStringLiteral("Outros"));
    EXPECT_EQ(det[1].vPag, QStringLiteral("21.00"));
    EXPECT_TRUE(nfe.infNFe->pag->vTroco.isEmpty());
    EXPECT_VALID_NFE_SCHEMA(xml(nfe), QStringLiteral("nfe_v4.00.xsd"));
}

// An exchange with no money paid: goods of 25,50 taken against 25,50 or 30,00 brought back. The
// returned goods are the document's one payment, the 4,50 they leave over its change; it is not
// an order paid on delivery, whose single payment would carry the sale's total of 0,00 or less.
TEST_F(VendaNFeBuilderTest, AnExchangePaidInFullByTheReturnedGoodsHasThemAsItsPayment) {
    // The value of the goods brought back, and the payment and change the document must show for
    // it.
    struct Caso {
        double devolvido;
        const char* vPag;
        const char* vTroco;
    };
    // With 30.00 returned against 25.50 the document states the full 30.00 and 4.50 of change.
    // This differs from an order paid on delivery, where returned goods are declared up to the
    // total and give no change.
    for (const Caso& caso : {Caso{25.5, "25.50", ""}, Caso{30, "30.00", "4.50"}}) {
        SCOPED_TRACE(caso.devolvido);
        VendaFormaPagamentoDto operacaoVenda = pagamento(EnumFormaPagamento::venda, 25.5);
        operacaoVenda.valorVenda = 0;
        // Stays at 25.50 in both cases: the sale cannot absorb more of the return than its own
        // value. The return's entry below carries the full amount.
        operacaoVenda.valorDevolucao = 25.5;
        VendaFormaPagamentoDto operacaoDevolucao = pagamento(EnumFormaPagamento::devolucao, caso.devolvido);
        VendaDto v = venda({item("p1", "Arroz", 1, 18), item("p2", "Refrigerante", 1, 7.5)}, {}, 0,
                           {operacaoVenda, operacaoDevolucao});
        v.valorTotalLiquidoDevolucoes = caso.devolvido;
        // 0.00 in the first case and −4.50 in the second, so the builder must not take the sale's
        // total as the amount of a payment.
        v.valorTotal = 25.5 - caso.devolvido;
        v.valorPago = 0;
        // The negated total is the change, 4.50 in the second case. In the first it is a negative
        // zero, which must still come out as an empty vTroco.
        v.valorTroco = -v.valorTotal;
        const NFe nfe = montar(v);
        EXPECT_EQ(nfe.infNFe->total->ICMSTot->vNF, QStringLiteral("25.50"));
        const QList<DetPag>& det = nfe.infNFe->pag->detPag;
        ASSERT_EQ(det.size(), 1);
        EXPECT_EQ(det[0].tPag, QStringLiteral("99"));
        EXPECT_EQ(det[0].xPag, QStringLiteral("Outros"));
        EXPECT_EQ(det[0].vPag, QLatin1String(caso.vPag));
        EXPECT_EQ(nfe.infNFe->pag->vTroco, QLatin1String(caso.vTroco));
        EXPECT_VALID_NFE_SCHEMA(xml(nfe), QStringLiteral("nfe_v4.00.xsd"));
    }
}

// Goes through the rules in turn on fresh copies of the counter sale. From the NCM step on, the
// SQL changes persist into the later steps, so these cannot be reordered freely.
TEST_F(VendaNFeBuilderTest, RecipientRulesAndBuildErrorsStopTheDocumentWithTheirMessages) {
    VendaDto v = vendaBalcao();
    // A document typed in at the sale, without a registered customer, is enough for a recipient
    // group: its number and the non-contributor indicator, but no name.
    v.cpfCnpjNotaFiscal = QStringLiteral("11.222.333/0001-81");
    NFe nfe = montar(v);
    ASSERT_TRUE(nfe.infNFe->dest);
    EXPECT_EQ(nfe.infNFe->dest->CNPJ, QStringLiteral("11222333000181"));
    EXPECT_EQ(nfe.infNFe->dest->indIEDest, QStringLiteral("9"));
    EXPECT_TRUE(nfe.infNFe->dest->xNome.isEmpty());
    v.cpfCnpjNotaFiscal = QStringLiteral("123.456.789-09");
    EXPECT_EQ(montar(v).infNFe->dest->CPF, QStringLiteral("12345678909"));

    // Returns the message of the refusal, or an empty text when the document was built.
    const auto mensagem = [&](const VendaDto& venda, EnumModelo modelo) -> QString {
        try {
            montar(venda, modelo);
        } catch (const AppException& e) {
            return e.message();
        }
        return QString();
    };
    VendaDto grande = vendaBalcao();
    // The limit is judged by this field: the lines still come to 57.80. Exactly 10,000.00 passes
    // and one cent more asks for a complete customer.
    grande.valorTotalLiquido = 10000;
    EXPECT_EQ(mensagem(grande, EnumModelo::NFCe), QString()) << "10,000.00 passes";
    grande.valorTotalLiquido = 10000.01;
    EXPECT_TRUE(mensagem(grande, EnumModelo::NFCe).startsWith(QStringLiteral("Cliente incompleto para vendas acima")));
    // The counter sale has no customer at all, which an NF-e reports as an address that is not
    // registered.
    EXPECT_TRUE(mensagem(vendaBalcao(), EnumModelo::NFe).startsWith(QStringLiteral("Cliente não tem um endereço cadastrado")));
    VendaDto mesmo = vendaBalcao();
    // The issuer's own CNPJ as the customer's.
    mesmo.cliente = clienteComEndereco("cli1", QString(), QStringLiteral("12.345.678/0001-95"));
    EXPECT_TRUE(mensagem(mesmo, EnumModelo::NFCe).startsWith(QStringLiteral("Destinatário da nota fiscal não pode ser")));
    // An NF-e's missing address is told before anything about who the recipient is: a municipality
    // without its name, for the issuer itself or for a customer without a document.
    for (const QString& documento : {QStringLiteral("12.345.678/0001-95"), QString()}) {
        SCOPED_TRACE(documento.toStdString());
        VendaDto semMunicipio = vendaBalcao();
        semMunicipio.cliente = clienteComEndereco("cli1", QString(), documento);
        // The city keeps its code and loses its name, which is enough for the address to count as
        // absent.
        semMunicipio.cliente->endereco->cidade->descricao.clear();
        EXPECT_TRUE(mensagem(semMunicipio, EnumModelo::NFe).startsWith(QStringLiteral("Cliente não tem um endereço cadastrado")));
    }

    VendaDto vazia = vendaBalcao();
    // Cancelled items yield no lines. The fees are cleared as well, so that nothing is left to put
    // on the document.
    for (VendaItemDto& i : vazia.itens) i.cancelado = true;
    vazia.taxasServico.clear();
    EXPECT_EQ(mensagem(vazia, EnumModelo::NFCe), QStringLiteral("A negociação não possui itens vendidos."));

    db()->execute("UPDATE produto SET ncm = '' WHERE id_produto = 'p1'");
    EXPECT_THROW(montar(vendaBalcao()), NoNcmException);
    // The same product without an NCM, built with the offline flag.
    EXPECT_NO_THROW(montar(vendaBalcao(), EnumModelo::NFCe, true)) << "an offline emission skips the NCM check";
    db()->execute("UPDATE produto SET cest = '' WHERE id_produto = 'p2'");
    // The NCM is restored because its refusal comes before the one for the CEST and would hide it.
    db()->execute("UPDATE produto SET ncm = '21069090' WHERE id_produto = 'p1'");
    EXPECT_THROW(montar(vendaBalcao()), NoCestException);
    // Gives p2 its CEST back, so that the ICMS code is what stops the sale.
    db()->execute("UPDATE produto SET cest = '0300700', cst_icms = '101' WHERE id_produto = 'p2'");
    // A code outside the tax tables stops the product's reading already.
    EXPECT_EQ(mensagem(vendaBalcao(), EnumModelo::NFCe), QStringLiteral("Situação tributária de ICMS não encontrada"));

    // The last step, since no document can be built afterwards. The product p2 still has its
    // unknown ICMS code, so this also shows that the company's data are checked before the
    // products are read.
    db()->execute("UPDATE dados_empresa SET bairro = NULL");
    EXPECT_THROW(montar(vendaBalcao()), ExcDadosEmpresaInvalido);
}

// The editing screen the message offers opens the product as stored, not the few fields the
// document reads.
TEST_F(VendaNFeBuilderTest, AMissingTaxCodeCarriesTheWholeProductForItsEditingScreen) {
    // Returns the product carried by either exception. If the document is built, the result is an
    // empty product without a base, which the ASSERT below turns into a failure.
    const auto produtoDoErro = [&]() -> ProdutoDto {
        try {
            montar(vendaBalcao());
        } catch (const NoNcmException& e) {
            return e.produto();
        } catch (const NoCestException& e) {
            return e.produto();
        }
        return ProdutoDto();
    };
    struct Caso {
        const char* falta;
        const char* sql;
        const char* id;
        const char* descricao;
        // How many barcodes the product must bring along. They are not needed to report the code
        // that is lacking, so they show that the product was read in full.
        qsizetype codigosBarras;
    } casos[] = {
        {"NCM", "UPDATE produto SET ncm = '' WHERE id_produto = 'p1'", "p1", "Arroz", 1},
        {"CEST", "UPDATE produto SET ncm = '21069090', cest = '' WHERE id_produto IN ('p1', 'p2')", "p2", "Refrigerante", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.falta);
        // The cases build on each other: the second one gives p1 its NCM back. It also blanks the
        // CEST of both products, yet expects p2, because the rice, which comes first, is not under
        // substitution and needs none.
        db()->execute(c.sql);
        const ProdutoDto produto = produtoDoErro();
        ASSERT_TRUE(produto.base);
        EXPECT_EQ(produto.base->id, QString::fromUtf8(c.id));
        EXPECT_EQ(produto.descricao, QString::fromUtf8(c.descricao));
        EXPECT_FALSE(produto.prodUnidade.descricao.isEmpty());
        EXPECT_EQ(produto.codigosBarras.size(), c.codigosBarras);
    }
}

// Every product lacking a code is named in one refusal, not one per attempt; the first is the
// one offered for editing.
TEST_F(VendaNFeBuilderTest, EveryProductWithoutItsNcmOrCestIsNamedAtOnce) {
    // The ICMS code 500 puts both products under substitution, so a CEST is demanded of both.
    db()->execute("UPDATE produto SET cest = '', cst_icms = '500' WHERE id_produto IN ('p1', 'p2')");
    // The drink is sold on two lines, one before and one after the rice. It must be named once,
    // and the names follow the order of the sale. The payment is 30 + 20 + 30 = 80.
    VendaDto v = venda({item("p2", "Refrigerante", 1, 30), item("p1", "Arroz", 2, 10), item("p2", "Refrigerante", 1, 30)}, {},
                       0, {pagamento(EnumFormaPagamento::dinheiro, 80)});
    try {
        montar(v);
        // Reached when the build did not throw, which would otherwise let the test pass unnoticed.
        ADD_FAILURE() << "built";
    } catch (const NoCestException& e) {
        EXPECT_EQ(e.message().toStdString(), "CEST não informado para os produtos \"Refrigerante\", \"Arroz\"");
        EXPECT_EQ(e.produto().base->id, QStringLiteral("p2"));
    }
    // The rice now lacks both codes. The NCM lines come first in the message, and the exception
    // type and the product offered follow the NCM, although the drink comes first in the sale.
    db()->execute("UPDATE produto SET ncm = '' WHERE id_produto = 'p1'");
    try {
        montar(v);
        ADD_FAILURE() << "built";
    } catch (const NoNcmException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("NCM não informado para o produto \"Arroz\"\n"
                                              "CEST não informado para os produtos \"Refrigerante\", \"Arroz\""));
        EXPECT_EQ(e.produto().base->id, QStringLiteral("p1"));
    }
}

TEST_F(VendaNFeBuilderTest, EveryLineFindsItsProductDeletedOrNotAndAnUnknownOneStopsTheDocument) {
    // More products than one read takes, a product sold on two lines, a deleted one.
    QList<VendaItemDto> itens;
    // Codes 101 to 601 stay clear of the fixture's products 1, 2 and 3. Each item is one unit at
    // 1.00, so the totals can be read as counts.
    for (int i = 1; i <= 501; ++i) {
        const QString id = QStringLiteral("lote-%1").arg(i);
        produto(id, 100 + i, QStringLiteral("Item %1").arg(i), "21069090", "", "102", "99", "");
        itens << item(id, QStringLiteral("Item %1").arg(i), 1, 1);
    }
    // A second line of a product already in the sale: 502 units, but 501 lines on the document.
    itens << item("lote-1", "Item 1", 1, 1);
    // The deleted product gets an NCM that no other item here has, so that its line can be
    // recognised. A sale may outlive its product, whose data must still be found.
    db()->execute("UPDATE produto SET data_hora_deletado = '2025-01-01T00:00:00.000', ncm = '94036000' "
                  "WHERE id_produto = 'lote-7'");
    const NFe nfe = montar(venda(itens, {}, 0, {pagamento(EnumFormaPagamento::dinheiro, 502)}));
    ASSERT_EQ(nfe.infNFe->det.size(), 501) << "the product's two lines are one";
    int daDeletada = 0;
    // Exactly one line may have that NCM: zero would mean that the deleted product was not read,
    // more that its data reached other lines.
    for (const Det& d : nfe.infNFe->det) daDeletada += d.prod->NCM == QStringLiteral("94036000") ? 1 : 0;
    EXPECT_EQ(daDeletada, 1) << "the deleted product's own data";
    // Merging the two lines must add their quantities: the total stays at 502.00, not 501.00.
    EXPECT_EQ(nfe.infNFe->total->ICMSTot->vNF, QStringLiteral("502.00"));
    EXPECT_EQ(somaLinhas(nfe), 50200);

    try {
        // The unknown product comes second, after one that exists; the document is refused as a
        // whole, naming the id.
        montar(venda({item("p1", "Arroz", 1, 10), item("sumiu", "Fantasma", 1, 1)}, {}, 0,
                     {pagamento(EnumFormaPagamento::dinheiro, 11)}));
        FAIL();
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Nenhum produto encontrado com o id sumiu."));
    }
}

// Maps codes to XML groups. The ICMS codes 102, 300 and 400 share one group, and 900 has its own;
// for PIS, 49 and 99 both end up in the group for other operations.
TEST_F(VendaNFeBuilderTest, TaxGroupsByCsosnAndCst) {
    struct Caso {
        const char* csosn;
        const char* cst;
        const char* icms;
        const char* pis;
    } casos[] = {
        {"102", "01", "<ICMSSN102>", "<PISAliq>"}, {"300", "03", "<ICMSSN102>", "<PISQtde>"},
        {"400", "07", "<ICMSSN102>", "<PISNT>"},   {"900", "99", "<ICMSSN900>", "<PISOutr>"},
        {"102", "49", "<ICMSSN102>", "<PISOutr>"},
    };
    for (const Caso& c : casos) {
        // Rewrites the same product for each case, before the sale is built.
        db()->execute("UPDATE produto SET cst_icms = ?, cst_pis_cofins = ? WHERE id_produto = 'p1'", {c.csosn, c.cst});
        VendaDto v = venda({item("p1", "Arroz", 1, 10)}, {}, 0, {pagamento(EnumFormaPagamento::dinheiro, 10)});
        const QByteArray documento = xml(montar(v));
        EXPECT_TRUE(documento.contains(c.icms)) << c.csosn;
        EXPECT_TRUE(documento.contains(c.pis)) << c.cst;
        // 49 is an "other operations" situation for COFINS as for PIS.
        if (QByteArray(c.cst) == "49") {
            EXPECT_TRUE(documento.contains("<COFINSOutr><CST>49</CST>"));
        }
        EXPECT_VALID_NFE_SCHEMA(xml(NFe(montar(v))), QStringLiteral("nfe_v4.00.xsd"));
        // Codes that share a group still have to be written as themselves, so 300 inside the group
        // named after 102 reads 300.
        EXPECT_TRUE(documento.contains(QByteArray("<CSOSN>") + c.csosn + "</CSOSN>")) << c.csosn;
    }
    // A code that can be stored but has no group: the build stops and does not leave the tax out.
    // The ICMS code is still the 102 of the last case.
    db()->execute("UPDATE produto SET cst_pis_cofins = '50' WHERE id_produto = 'p1'");
    VendaDto v = venda({item("p1", "Arroz", 1, 10)}, {}, 0, {pagamento(EnumFormaPagamento::dinheiro, 10)});
    try {
        montar(v);
        FAIL();
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Situação tributária não encontrada"));
    }
}

// Calls the static method directly, without a builder or a sale. The arguments after the product
// are the fallback settings, goods value, freight, other charges, discount and effective ICMS.
TEST_F(VendaNFeBuilderTest, IbsCbsOfAFullRateClassAndOfAClassWithoutRates) {
    ProdutoDto produto;
    produto.cClassTrib = QStringLiteral("000001");
    produto.pIbsUf = 0.1;
    produto.pCbs = 0.9;
    // The base is 50 − 5 = 45. IBS is 45 × 0.1 % = 0.045, written as 0.05, and CBS is 45 × 0.9 % =
    // 0.405, written as 0.41: half a cent goes up.
    const QByteArray cheio = VendaNFeBuilder::montarIbsCbs(produto, std::nullopt, 50, 0, 0, 5, 0)->build().toXml();
    EXPECT_TRUE(cheio.contains("<vBC>45.00</vBC>")) << cheio.toStdString();
    EXPECT_TRUE(cheio.contains("<vIBSUF>0.05</vIBSUF>"));
    EXPECT_TRUE(cheio.contains("<vIBS>0.05</vIBS>"));
    EXPECT_TRUE(cheio.contains("<vCBS>0.41</vCBS>"));
    // The first three digits of the class are the CST, here 410. This class has no rates, so the
    // group with base and amounts is left out even though the product still has rates set.
    produto.cClassTrib = QStringLiteral("410004");
    const QByteArray isento = VendaNFeBuilder::montarIbsCbs(produto, std::nullopt, 50, 0, 0, 5, 0)->build().toXml();
    EXPECT_TRUE(isento.contains("<CST>410</CST>"));
    EXPECT_FALSE(isento.contains("gIBSCBS"));
    produto.cClassTrib.clear();
    // With neither a class on the product nor fallback settings there is nothing to classify by,
    // and the result is empty.
    EXPECT_FALSE(VendaNFeBuilder::montarIbsCbs(produto, std::nullopt, 50, 0, 0, 5, 0));
}

// The technical responsible is the installation's: its contact in every state, the CSRT's id
// and the hash of its code and the key in PR; without settings no group, and PR refuses.
TEST_F(VendaNFeBuilderTest, TheTechnicalResponsibleAndTheCsrtComeFromTheSettings) {
    // Gives the issuer a city in PR to move to; a row that is already there is kept.
    db()->execute("INSERT OR IGNORE INTO cidade (id_cidade, codigo_cidade, descricao, sigla_estado) "
                  "VALUES ('cid-pr', 4106902, 'Curitiba', 'PR')");
    const QString kCsrt = QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
    const QString recusa = QStringLiteral(
        "A nota fiscal do Paraná exige o código de segurança do responsável técnico (CSRT), que não está configurado "
        "nesta instalação. Entre em contato com o suporte.");
    const ResponsavelTecnico semCsrt{responsavelTecnicoDeTeste(), QString(), QString()};
    const ResponsavelTecnico homologacao{responsavelTecnicoDeTeste(), QStringLiteral("01"), kCsrt};
    // The same key under another id. In PR it is expected to be refused with the same message as
    // having no CSRT at all.
    const ResponsavelTecnico producao{responsavelTecnicoDeTeste(), QStringLiteral("02"), kCsrt};
    // The issuer's city and the settings, then what to expect: whether the group is there, the
    // CSRT id in it, or the refusal.
    struct Caso {
        const char* cidade;
        std::optional<ResponsavelTecnico> responsavel;
        bool grupo;
        QString idCsrt;
        QString erro;
    } casos[] = {
        {"cid-sp", semCsrt, true, QString(), QString()},
        {"cid-sp", homologacao, true, QString(), QString()},
        {"cid-sp", std::nullopt, false, QString(), QString()},
        {"cid-pr", homologacao, true, QStringLiteral("01"), QString()},
        {"cid-pr", producao, false, QString(), recusa},
        {"cid-pr", semCsrt, false, QString(), recusa},
        {"cid-pr", std::nullopt, false, QString(), recusa},
    };
    VendaDto v = vendaBalcao();
    // These are NF-e documents, which need a customer with an address.
    v.cliente = clienteComEndereco("cli2", QString(), "11.222.333/0001-81");
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.cidade) + " " + (c.responsavel ? c.responsavel->idCsrt.toStdString() : "sem"));
        // Moves the issuer, as the rule depends on the issuer's state. It has to happen before the
        // build of this case.
        db()->execute("UPDATE dados_empresa SET id_cidade = ?", {QString::fromLatin1(c.cidade)});
        VendaNFeBuilder::Dependencias d = builderDependencias();
        // The settings are changed on a local set of dependencies, which is why these cases build
        // directly and do not go through montar.
        d.contexto.responsavelTecnico = c.responsavel;
        if (!c.erro.isEmpty()) {
            EXPECT_EQ(appExceptionMessage([&] { VendaNFeBuilder(d).montarNFe(v, EnumModelo::NFe, false); }), c.erro);
            continue;
        }
        const NFe nfe = VendaNFeBuilder(d).montarNFe(v, EnumModelo::NFe, false);
        ASSERT_EQ(nfe.infNFe->infRespTec.has_value(), c.grupo);
        if (!c.grupo) continue;
        const InfRespTec& r = *nfe.infNFe->infRespTec;
        EXPECT_EQ(r.CNPJ, QStringLiteral("11222333000181"));
        EXPECT_EQ(r.xContato, QStringLiteral("Suporte Tecnico"));
        // Empty in SP even when a CSRT is configured: the contact goes to both states, the id and
        // hash to PR alone.
        EXPECT_EQ(r.idCSRT, c.idCsrt);
        // The hash covers the document's access key and so differs from one document to the next;
        // the expected value is worked out from the key of the document just built.
        EXPECT_EQ(r.hashCSRT, c.idCsrt.isEmpty() ? QString() : InfRespTec::calculaHashCSRT(kCsrt, nfe.infNFe->chaveAcesso()));
        EXPECT_VALID_NFE_SCHEMA(xml(nfe), QStringLiteral("nfe_v4.00.xsd"));
    }
}

// Fixture sales built at a fixed time and code and written unsigned, against the documents stored
// beside this test: a change in how a document is built or written shows here byte for byte.
// A mismatch leaves the document built beside the stored one, as ".atual", to compare.
TEST_F(VendaNFeBuilderTest, FixtureSalesBuildTheirStoredDocumentsByteForByte) {
    // Nothing below refers to the clock by name, but it has to stay alive for the whole test: the
    // time of emission is part of the compared text.
    const ManualClock relogio(QDateTime(QDate(2026, 3, 14), QTime(15, 9, 26), Qt::OffsetFromUTC, -3 * 3600));
    // One product per ICMS situation and PIS/COFINS code the builder writes.
    produto("p4", 4, "Feijão carioca", "07133319", "", "103", "02", "7891000100110");
    produto("p5", 5, "Óleo de soja 900ml", "15079011", "", "300", "03", "");
    // The angle brackets and the ampersand in the name have to come out escaped in the XML.
    produto("p6", 6, "Queijo minas <frescal> & cia", "04069010", "", "400", "07", "");
    produto("p7", 7, "Sabão em pó", "34022000", "", "900", "99", "");
    produto("p8", 8, "Pão francês", "19059090", "", "102", "05", "");
    produto("p9", 9, "Café torrado", "09012100", "", "102", "06", "");
    produto("p10", 10, "Açúcar", "17019900", "", "102", "08", "");
    produto("p11", 11, "Sal", "25010020", "", "102", "09", "");
    // A class with full rates and different reductions for IBS and CBS, 40 and 60, so that a
    // mix-up between the two would show.
    db()->execute("UPDATE produto SET c_class_trib = '000001', p_ibs_uf = 0.1, p_red_aliq_ibs_uf = 40, p_cbs = 0.9, "
                  "p_red_aliq_cbs = 60 WHERE id_produto = 'p7'");
    // The class without rates, which gives a line without base and amounts in the same document.
    db()->execute("UPDATE produto SET c_class_trib = '410004' WHERE id_produto = 'p8'");

    // An order for delivery to an address, to be paid there by card. The total and the customer
    // are left to the caller.
    const auto entrega = [&](QList<VendaItemDto> itens, double desconto, double taxaEntrega) {
        VendaDto v = venda(itens, {}, desconto, {}, EnumTipoVenda::delivery);
        v.delivery = VendaDelivery();
        v.delivery->tipoEntrega = EnumDeliveryTipoEntrega::entregaNoEndereco;
        v.delivery->taxaEntrega = VendaDeliveryTaxaEntrega();
        v.delivery->taxaEntrega->valor = taxaEntrega;
        v.delivery->pagamento = VendaDeliveryPagamento();
        v.delivery->pagamento->formaPagamentoEntrega = EnumDeliveryFormaPagamentoEntrega::cartao;
        return v;
    };
    VendaItemDto montagem = item("p3", "Serviço de montagem", 3, 15);
    montagem.descontoReaisOperacao = 5.0;
    VendaDto entregaComDesconto = entrega({montagem}, 5, 7);
    // 45 − 5 + 7, with the fee as its own line because of the discount.
    entregaComDesconto.valorTotalLiquido = entregaComDesconto.valorTotal = 47;
    entregaComDesconto.cliente = clienteComEndereco("cli2", QString(), "11.222.333/0001-81");

    // The order without a discount: the fee of 7 rides on the lines as 2.33 + 4.67.
    VendaItemDto arroz = item("p1", "Arroz", 1, 10);
    arroz.taxaEntregaReaisOperacao = 2.33;
    VendaItemDto refrigerante = item("p2", "Refrigerante", 1, 20);
    refrigerante.taxaEntregaReaisOperacao = 4.67;
    VendaDto entregaNoFrete = entrega({arroz, refrigerante}, 0, 7);
    entregaNoFrete.cliente = clienteComEndereco("cli1", QStringLiteral("529.982.247-25"), QString());

    // Weighed and fractional quantities, unit prices of many decimals, cents at a half, a
    // zero-priced line and a large one.
    QList<VendaItemDto> situacoes{item("p1", "Arroz", 1, 10),           item("p4", "Feijão", 0.125, 7.99),
                                  item("p5", "Óleo", 3, 0.335),         item("p6", "Queijo", 1.2345, 39.9),
                                  item("p2", "Refrigerante", 2, 4.5),   item("p7", "Sabão", 1, 0),
                                  item("p8", "Pão", 0.75, 14.98),       item("p9", "Café", 1000, 1234.56),
                                  item("p10", "Açúcar", 5, 1.005),      item("p11", "Sal", 2, 2.675)};
    // The indexes follow the list above: 1 is the beans, 3 the cheese and 7 the coffee. Inserting
    // a product earlier in the list would move these amounts. Half a cent of discount falls on
    // 0.125 × 7.99 = 0.99875, so both figures need rounding.
    situacoes[1].descontoReais = 0.005;
    // The whole discount of the sale, the 1.23 passed to venda below, on this one line.
    situacoes[3].descontoReaisOperacao = 1.23;
    situacoes[7].valorTotalComplementos = 0.5;
    VendaDto porSituacao = venda(situacoes, {taxa("Serviço", 10, 3.14)}, 1.23, {pagamento(EnumFormaPagamento::cartaoDebito, 1234999)});
    // Above R$ 10.000,00 a consumer document names its customer.
    porSituacao.cliente = clienteComEndereco("cli1", QStringLiteral("529.982.247-25"), QString());

    // The name of a stored document without its extension, and what it is built from.
    struct Caso {
        const char* arquivo;
        VendaDto venda;
        EnumModelo modelo;
        bool reformaTributaria;
    } casos[] = {
        {"balcao_nfce", vendaBalcao(), EnumModelo::NFCe, false},
        {"entrega_com_desconto_nfe", entregaComDesconto, EnumModelo::NFe, true},
        {"entrega_no_frete_nfce", entregaNoFrete, EnumModelo::NFCe, false},
        {"situacoes_tributarias_nfce", porSituacao, EnumModelo::NFCe, true},
    };
    for (const Caso& c : casos) {
        // Written for each case in both directions, otherwise a case would inherit the setting of
        // the one before.
        db()->execute("UPDATE config_nfe SET enviar_campos_reforma_tributaria = ?", {c.reformaTributaria ? 1 : 0});
        VendaNFeBuilder::Dependencias d = builderDependencias();
        // Fixes the random part of the document, which would otherwise differ on each run. The
        // bound is ignored, so this holds as long as the builder asks for a range above 31415926.
        d.contexto.aleatorio = [](quint32) { return quint32(31415926); };
        // Not const, as its signing helpers are removed further down.
        NFe nfe = VendaNFeBuilder(d).montarNFe(c.venda, c.modelo, false);
        // Signs a copy first, so that the document is known to be valid and verifiable before its
        // unsigned text is compared.
        const QByteArray assinado = xml(NFe(nfe));
        EXPECT_VALID_NFE_SCHEMA(assinado, QStringLiteral("nfe_v4.00.xsd"));
        const XmlsecVerification verificacao = verifyWithXmlsec(assinado, sefaz.certificateAuthorityPemPath(),
                                                                {QStringLiteral("http://www.portalfiscal.inf.br/nfe:infNFe")});
        if (verificacao.available) {
            EXPECT_TRUE(verificacao.verified) << c.arquivo << verificacao.output.toStdString();
        }
        // The signature changes with the test authority's key; the document signed is what is compared.
        nfe.signatureHelper.reset();
        // The supplementary group is optional and has a signing helper of its own, which has to go
        // too or its output would still depend on the key.
        if (nfe.infNFeSupl) nfe.infNFeSupl->signatureHelper.reset();
        const QByteArray documento = xml(nfe);

        // The path lies in the source tree, not the build folder, so a differing document is
        // written right beside the stored one.
        const QString caminho = BuildFolders::source() +
                                QStringLiteral("/app/modules/pdv/submodules/venda/services/testdata/documentos/") +
                                QLatin1String(c.arquivo) + QStringLiteral(".xml");
        QFile esperado(caminho);
        // A stored document that cannot be opened ends the test, and the cases after it do not
        // run.
        ASSERT_TRUE(esperado.open(QIODevice::ReadOnly)) << caminho.toStdString();
        const QByteArray texto = esperado.readAll();
        if (documento != texto) {
            QFile atual(caminho + QStringLiteral(".atual"));
            if (atual.open(QIODevice::WriteOnly)) atual.write(documento);
            // Does not end the test, so one run reports each document that differs, even if the
            // file to compare could not be written.
            ADD_FAILURE() << c.arquivo << " differs from its stored document";
        }
    }
}

}  // namespace venda_nfe_builder_test
