#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/services/entrada_nota_fiscal_compra_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/services/nota_fiscal_compra_service.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/testdata/nfe_proc_fornecedor.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/utils/xml_compactado_nota_fiscal_compra.h"
#include "app/modules/produto/testdata/produto_database_test.h"

namespace entrada_nota_fiscal_compra_service_test {

const QString kFornecedor = QStringLiteral("11222333000181");
const QString kGtinRefrigerante = QStringLiteral("7891000100103");

NotaFiscalCompraDto notaFiscal(const QByteArray& xml = kNfeProcFornecedor) {
    NFeProc proc;
    proc.parse(XmlElement::fromXml(xml));
    NotaFiscalCompraDto nota = NotaFiscalCompraDto::fromNfeProc(proc, xml);
    NotaFiscalCompraService::compactarXML(nota);
    return nota;
}

class EntradaNotaFiscalCompraServiceTest : public ProdutoDatabaseTest {
protected:
    // A live link of the supplier, created now.
    ProdutoFornecedorDto vinculo(const QString& id, const ProdutoDto& produto, const QString& unidade, double fator,
                                 const QString& codigo) {
        ProdutoFornecedorDto link;
        link.base = BaseDtoFields{id, {}, {}, {}};
        link.cpfCnpjFornecedor = kFornecedor;
        link.idProduto = produto.base->id;
        link.unidadeNota = unidade;
        link.quantidadeProduto = fator;
        link.codigoProdutoFornecedor = codigo;
        links->save(link, false);
        return *links->getById(id);
    }

    // The item the entry made of the invoice's line `nItem`, before any tie.
    EntradaItemDto itemDaLinha(const QString& nItem, const QByteArray& xml = kNfeProcFornecedor) {
        setBaseCentralizada(false);
        for (EntradaItemDto& item : service.montarEntrada(std::nullopt, notaFiscal(xml)).itens) {
            if (item.numeroItemNotaFiscal != nItem) continue;
            item.produto = ProdutoDto();
            item.produtoFornecedor.reset();
            return item;
        }
        ADD_FAILURE() << "no line " << nItem.toStdString();
        return EntradaItemDto();
    }

    int barcodes(const ProdutoDto& produto) {
        return count(QStringLiteral("SELECT COUNT(*) FROM prod_cod_barras WHERE id_produto = ? AND data_hora_deletado IS NULL"),
                     {produto.base->id});
    }
    int liveLinks() {
        return count(QStringLiteral("SELECT COUNT(*) FROM produto_fornecedor WHERE data_hora_deletado IS NULL"), {});
    }

    std::shared_ptr<ProdutoFornecedorRepositoryLocal> links = std::make_shared<ProdutoFornecedorRepositoryLocal>();
    // No cloud exchange is bound: while the centralised base is active any call to it is
    // refused with its own message, which shows what was tried before the local write.
    std::shared_ptr<EntradaRepositoryLocal> entradas = std::make_shared<EntradaRepositoryLocal>();
    EntradaNotaFiscalCompraService service{entradas, std::make_shared<ProdutoRepositoryLocal>(), links, nullptr};
};

struct LinhaEsperada {
    const char* nItem;
    const char* produto;  // nullptr: no product
    const char* link;     // nullptr: no link
    double quantidade;
    double precoCusto;
    bool automatico;
};

// The invoice's three lines tied without help. Line 1's GTIN is a product's, whose link (unit
// written in other letters) converts 45 boxes at 7/5 into 63 units, where the binary cut makes
// 62; line 2 (no GTIN) is tied by the supplier's code, 0.58 at 1/2 being 0.29 of a product of
// two stock decimals, not 0.28; line 3's code names a deleted product: the link stays, the
// product does not. Without links line 1 still takes its product and keeps the invoice's
// quantity and unit cost (cut to the cent), and the codes tie nothing.
TEST_F(EntradaNotaFiscalCompraServiceTest, TheLinesAreTiedByGtinThenByTheSuppliersCodeCutOnMillionths) {
    const ProdutoDto refrigerante = salvar(novoProduto(QStringLiteral("Refrigerante lata"), {kGtinRefrigerante}));
    ProdutoDto biscoito = novoProduto(QStringLiteral("Biscoito a granel"));
    biscoito.prodUnidade = unidade(QStringLiteral("MT"));
    biscoito = salvar(biscoito);
    const ProdutoDto agua = salvar(novoProduto(QStringLiteral("Água 5 L")));

    const double custo1 = 1350 + 15 + 5 + 2.5 + 48.60 + 54 - 20, custo2 = 0.58 + 0.12;
    const std::vector<LinhaEsperada> semLinks = {
        {"1", "Refrigerante lata", nullptr, 45, 32.33, true},
        {"2", nullptr, nullptr, 0.58, 1.20, false},
        {"3", nullptr, nullptr, 12, 2.08, false},
    };
    const std::vector<LinhaEsperada> comLinks = {
        {"1", "Refrigerante lata", "pf-cx", 63, custo1 / 63, true},
        {"2", "Biscoito a granel", "pf-bis", 0.29, custo2 / 0.29, true},
        {"3", nullptr, "pf-agua", 12, 2.08, false},
    };
    const auto conferir = [&](const std::vector<LinhaEsperada>& esperadas, const char* caso) {
        const EntradaDto entrada = service.montarEntrada(std::nullopt, notaFiscal());
        EXPECT_EQ(entrada.tipoEntrada, EnumTipoEntrada::notaFiscalCompra) << caso;
        ASSERT_EQ(entrada.itens.size(), qsizetype(esperadas.size())) << caso;
        for (size_t i = 0; i < esperadas.size(); ++i) {
            const EntradaItemDto& item = entrada.itens[qsizetype(i)];
            const LinhaEsperada& e = esperadas[i];
            SCOPED_TRACE(std::string(caso) + " line " + e.nItem);
            EXPECT_EQ(item.numeroItemNotaFiscal, QString::fromUtf8(e.nItem));
            EXPECT_EQ(item.idEntrada, entrada.base->id);
            EXPECT_EQ(item.produto.base ? item.produto.descricao : QString(), QString::fromUtf8(e.produto ? e.produto : ""));
            EXPECT_EQ(item.produtoFornecedor ? item.produtoFornecedor->base->id : QString(),
                      QString::fromUtf8(e.link ? e.link : ""));
            EXPECT_DOUBLE_EQ(item.quantidade, e.quantidade);
            EXPECT_DOUBLE_EQ(item.precoCusto, e.precoCusto);
            EXPECT_EQ(item.analytics.vinculadoAutomaticamente, e.automatico);
            EXPECT_FALSE(item.analytics.vinculadoManualmente);
            ASSERT_TRUE(item.produtoNotaFiscal);
            EXPECT_EQ(item.produtoNotaFiscal->cpfCnpjFornecedor, kFornecedor);
        }
    };
    conferir(semLinks, "without links");

    vinculo(QStringLiteral("pf-cx"), refrigerante, QStringLiteral("cx"), 7.0 / 5, QStringLiteral("OUTRO"));
    vinculo(QStringLiteral("pf-bis"), biscoito, QStringLiteral("UN"), 0.5, QStringLiteral("BIS-01"));
    vinculo(QStringLiteral("pf-agua"), agua, QStringLiteral("UN"), 6, QStringLiteral("AGUA-5L"));
    // Links that fit no line: another supplier's, a blank code, another unit.
    ProdutoFornecedorDto outro = vinculo(QStringLiteral("pf-outro"), biscoito, QStringLiteral("UN"), 9, QStringLiteral("BIS-01"));
    outro.cpfCnpjFornecedor = QStringLiteral("99888777000166");
    links->update(outro, false);
    db()->execute(QStringLiteral("UPDATE produto SET data_hora_deletado = '2026-04-02T10:00:00.000' WHERE id_produto = ?"),
                  {agua.base->id});
    db()->execute(QStringLiteral("UPDATE produto_fornecedor SET data_hora_deletado = NULL WHERE id_produto_fornecedor = 'pf-agua'"));
    conferir(comLinks, "with links");

    // A line whose GTIN no product carries is not tried by its code, even with a link of it.
    QByteArray semProduto = kNfeProcFornecedor;
    semProduto.replace("<cEANTrib>sem gtin</cEANTrib>", "<cEANTrib>7890000000017</cEANTrib>");
    const EntradaDto entrada = service.montarEntrada(std::nullopt, notaFiscal(semProduto));
    EXPECT_FALSE(entrada.itens[1].produto.base);
    EXPECT_FALSE(entrada.itens[1].produtoFornecedor);
    EXPECT_DOUBLE_EQ(entrada.itens[1].quantidade, 0.58);
}

// While the centralised base is active the local register does not refuse a barcode another
// product carries (the base decides), so two products may carry the line's GTIN: the line
// takes the first the look-up by barcode gives, as a walk of the candidates in that order does.
TEST_F(EntradaNotaFiscalCompraServiceTest, ALineWhoseGtinTwoProductsCarryTakesTheFirstOfThem) {
    salvar(novoProduto(QStringLiteral("Refrigerante lata"), {kGtinRefrigerante}));
    salvar(novoProduto(QStringLiteral("Refrigerante lata (outra loja)"),
                       {QStringLiteral("7891000999990"), QStringLiteral("7891000999991")}));
    setBaseCentralizada(true);
    db()->execute(QStringLiteral("UPDATE prod_cod_barras SET codigo_barra = ? WHERE codigo_barra = '7891000999991'"),
                  {kGtinRefrigerante});
    setBaseCentralizada(false);
    const QList<ProdutoDto> candidatos = ProdutoRepositoryLocal().getByListCodigoBarras({kGtinRefrigerante});
    ASSERT_EQ(candidatos.size(), 2);

    const EntradaDto entrada = service.montarEntrada(std::nullopt, notaFiscal());
    ASSERT_TRUE(entrada.itens[0].produto.base);
    EXPECT_EQ(entrada.itens[0].produto.base->id, candidatos[0].base->id);
    EXPECT_TRUE(entrada.itens[0].analytics.vinculadoAutomaticamente);
    EXPECT_FALSE(entrada.itens[1].produto.base) << "a line without GTIN";
    EXPECT_FALSE(entrada.itens[2].produto.base) << "a line with a blank GTIN";
}

// The catalogue is looked up ahead by the GTINs as the text writes them; where that reading
// misses the line's GTIN (a character reference, a prefixed element), the lines read decide
// and line 1 still takes its product.
TEST_F(EntradaNotaFiscalCompraServiceTest, TheGtinsLookedUpAheadGiveWayToTheLinesRead) {
    const ProdutoDto refrigerante = salvar(novoProduto(QStringLiteral("Refrigerante lata"), {kGtinRefrigerante}));
    const QByteArray gtin = "<cEANTrib>7891000100103</cEANTrib>";
    struct Caso {
        const char* nome;
        QByteArray escrito;
    };
    for (const Caso& caso : std::vector<Caso>{
             {"as written", gtin},
             {"a character reference", "<cEANTrib>&#55;891000100103</cEANTrib>"},
             {"a prefixed element",
              "<n:cEANTrib xmlns:n='http://www.portalfiscal.inf.br/nfe'>7891000100103</n:cEANTrib>"},
         }) {
        SCOPED_TRACE(caso.nome);
        QByteArray xml = kNfeProcFornecedor;
        xml.replace(gtin, caso.escrito);
        const EntradaDto entrada = service.montarEntrada(std::nullopt, notaFiscal(xml));
        ASSERT_EQ(entrada.itens.size(), 3);
        ASSERT_TRUE(entrada.itens[0].produto.base);
        EXPECT_EQ(entrada.itens[0].produto.base->id, refrigerante.base->id);
        EXPECT_TRUE(entrada.itens[0].analytics.vinculadoAutomaticamente);
        EXPECT_FALSE(entrada.itens[1].produto.base);
        EXPECT_FALSE(entrada.itens[2].produto.base);
    }
}

// Opened where the caller holds the shared connection (inside its transaction, or its lock),
// the entry is still made, its catalogue read through what the caller holds: line 1 takes the
// name its product was given in that open transaction. A read of the catalogue that waited for
// the caller's lock would never end.
TEST_F(EntradaNotaFiscalCompraServiceTest, AnEntryOpenedWhileTheCallerHoldsTheConnectionIsStillMade) {
    const ProdutoDto refrigerante = salvar(novoProduto(QStringLiteral("Refrigerante lata"), {kGtinRefrigerante}));
    const auto montar = [&](const QString& descricao) {
        const EntradaDto entrada = service.montarEntrada(std::nullopt, notaFiscal());
        ASSERT_EQ(entrada.itens.size(), 3);
        ASSERT_TRUE(entrada.itens[0].produto.base);
        EXPECT_EQ(entrada.itens[0].produto.descricao, descricao);
    };
    {
        SCOPED_TRACE("inside a transaction");
        db()->transaction([&](Transaction& txn) {
            txn.execute(QStringLiteral("UPDATE produto SET descricao = 'Refrigerante lata 350 ml' WHERE id_produto = ?"),
                        {refrigerante.base->id});
            montar(QStringLiteral("Refrigerante lata 350 ml"));
        });
    }
    {
        SCOPED_TRACE("holding the connection's lock");
        const auto guard = db()->lock();
        montar(QStringLiteral("Refrigerante lata 350 ml"));
    }
}

// A new line's unit cost is its cost per taxable unit cut to the cent on millionths: 0.58 over
// 2 units is 0.29 where the binary cut gives 0.28; a line of no taxable quantity costs 0.
TEST_F(EntradaNotaFiscalCompraServiceTest, ANewLinesUnitCostIsCutToTheCentOnMillionths) {
    struct Caso {
        const char* qTrib;
        double precoCusto;
        double precoCustoTotal;
    };
    for (const Caso& caso : std::vector<Caso>{{"2", 0.29, 0.58}, {"0", 0, 0}, {"3", 0.19, 0.57}, {"abc", 0, 0}}) {
        QByteArray xml = kNfeProcFornecedor;
        xml.replace("<qTrib>0.5800</qTrib>", QByteArray("<qTrib>") + caso.qTrib + "</qTrib>");
        xml.replace("<vICMSST>0.12</vICMSST>", "<vICMSST>0.00</vICMSST>");
        const EntradaItemDto item = service.montarEntrada(std::nullopt, notaFiscal(xml)).itens[1];
        EXPECT_DOUBLE_EQ(item.precoCusto, caso.precoCusto) << caso.qTrib;
        EXPECT_DOUBLE_EQ(item.precoCustoTotal, caso.precoCustoTotal) << caso.qTrib;
    }
}

// A saved entry keeps its items as saved; each gets back its line by item number and its
// product's link for the line's unit, and an invoice without lines builds no entry.
TEST_F(EntradaNotaFiscalCompraServiceTest, ASavedEntryKeepsItsItemsAndGetsBackLinesAndLinks) {
    const ProdutoDto refrigerante = salvar(novoProduto(QStringLiteral("Refrigerante lata"), {kGtinRefrigerante}));
    vinculo(QStringLiteral("pf-cx"), refrigerante, QStringLiteral("CX"), 12, QStringLiteral("REF-350"));
    EntradaDto salva;
    salva.base = BaseDtoFields{QStringLiteral("e1"), QDateTime(QDate(2026, 5, 9), QTime(9, 0)), {}, {}};
    salva.notaFiscalCompra = notaFiscal();
    salva.tipoEntrada = EnumTipoEntrada::notaFiscalCompra;
    EntradaItemDto item;
    item.base = BaseDtoFields{QStringLiteral("i1"), salva.base->dataHoraCriado, {}, {}};
    item.numeroItemNotaFiscal = QStringLiteral("1");
    item.quantidade = 500;
    item.precoCusto = 2.9;
    item.produto = refrigerante;
    salva.itens << item;

    const EntradaDto entrada = service.montarEntrada(salva, notaFiscal());
    ASSERT_EQ(entrada.itens.size(), 1);
    EXPECT_DOUBLE_EQ(entrada.itens[0].quantidade, 500);
    EXPECT_DOUBLE_EQ(entrada.itens[0].precoCusto, 2.9);
    ASSERT_TRUE(entrada.itens[0].produtoNotaFiscal);
    EXPECT_EQ(entrada.itens[0].produtoNotaFiscal->descricao(), QStringLiteral("Refrigerante lata 350 ml cx 12"));
    ASSERT_TRUE(entrada.itens[0].produtoFornecedor);
    EXPECT_EQ(entrada.itens[0].produtoFornecedor->base->id, QStringLiteral("pf-cx"));
    EXPECT_FALSE(entrada.itens[0].analytics.vinculadoAutomaticamente);

    NotaFiscalCompraDto semXml = notaFiscal();
    semXml.xmlCompactado.clear();
    try {
        service.montarEntrada(std::nullopt, semXml);
        ADD_FAILURE() << "an entry without lines";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Nenhum produto encontrado nesta Nota Fiscal."));
    }
}

// Tying and untying one line by hand. The centralised base is active where a case must show
// that nothing reached it: no cloud exchange is bound, so a call would fail with its own
// message.
TEST_F(EntradaNotaFiscalCompraServiceTest, ALineIsTiedAndUntiedByHandAsItsGtinAndLinkSay) {
    struct Caso {
        const char* nome;
        const char* nItem;
        bool produtoTemGtin;
        bool comLink;
        double quantidade;
        const char* operacao;  // "vincular", "desvincular", "fator"
        bool centralizada;
        const char* mensagem;
        int barcodesDepois;
        int linksDepois;
        double fatorDepois;
        const char* codigoDepois;
    };
    const char* kZero = "A quantidade da nota fiscal deve ser maior que zero.";
    const std::vector<Caso> casos = {
        {"a GTIN the product has is not added again", "1", true, false, 90, "vincular", false, "", 1, 1, 2, "REF-350"},
        {"a new GTIN becomes a barcode", "1", false, false, 90, "vincular", false, "", 1, 1, 2, "REF-350"},
        {"a line without GTIN stores the link alone", "3", false, false, 24, "vincular", false, "", 0, 1, 12, "AGUA-5L"},
        {"a given link takes the line's code, keeps its factor", "3", false, true, 99, "vincular", false, "", 0, 1, 5,
         "AGUA-5L"},
        {"untying neither link nor GTIN touches nothing", "3", false, false, 12, "desvincular", true, "", 0, 0, 0, ""},
        {"untying takes the GTIN and the link away", "1", true, true, 45, "desvincular", false, "", 0, 0, 0, ""},
        {"12 units of 2 boxes are 6 a box", "3", false, true, 12, "fator", false, "", 0, 1, 6, "OLD"},
        {"a line of quantity 0 links nothing", "0", false, false, 10, "vincular", true, kZero, 0, 0, 0, ""},
        {"a line of quantity 0 has no factor", "0", false, true, 10, "fator", true, kZero, 0, 1, 5, "OLD"},
        {"a line of negative quantity links nothing", "-3", false, false, 10, "vincular", true, kZero, 0, 0, 0, ""},
        {"a line of negative quantity has no factor", "-3", false, true, 10, "fator", true, kZero, 0, 1, 5, "OLD"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each case's product is the only one carrying the line's GTIN.
        db()->execute(QStringLiteral("DELETE FROM produto_fornecedor"));
        db()->execute(QStringLiteral("DELETE FROM prod_cod_barras"));
        // An item number of 0 or less stands for line 1 carrying that commercial quantity.
        const bool qtdTrocada = QByteArray(caso.nItem).toInt() <= 0;
        EntradaItemDto item = itemDaLinha(qtdTrocada ? QStringLiteral("1") : QString::fromUtf8(caso.nItem));
        if (qtdTrocada) {
            QByteArray xml = kNfeProcFornecedor;
            xml.replace("<qCom>45.0000</qCom>", QByteArray("<qCom>") + caso.nItem + "</qCom>");
            item.produtoNotaFiscal = service.montarEntrada(std::nullopt, notaFiscal(xml)).itens[0].produtoNotaFiscal;
        }
        const QStringList gtin = caso.produtoTemGtin ? QStringList{kGtinRefrigerante} : QStringList();
        ProdutoDto produto = salvar(novoProduto(QString::fromUtf8(caso.nome), gtin));
        if (caso.comLink) item.produtoFornecedor = vinculo(QStringLiteral("pf") + caso.nItem, produto, QStringLiteral("UN"), 5, QStringLiteral("OLD"));
        item.quantidade = caso.quantidade;
        setBaseCentralizada(caso.centralizada);

        QString mensagem;
        try {
            if (QByteArray(caso.operacao) == "vincular") {
                const auto vinculado = service.vincularProduto(item, produto, item.produtoFornecedor);
                EXPECT_EQ(vinculado.produto.codigosBarras.size(), caso.barcodesDepois);
            } else if (QByteArray(caso.operacao) == "desvincular") {
                service.desvincularProduto(item, produto);
                EXPECT_EQ(produto.codigosBarras.size(), caso.barcodesDepois);
            } else {
                service.salvarFatorConversao(item, *item.produtoFornecedor);
            }
        } catch (const AppException& e) {
            mensagem = e.message();
        }
        EXPECT_EQ(mensagem, QString::fromUtf8(caso.mensagem));
        EXPECT_EQ(barcodes(produto), caso.barcodesDepois);
        ASSERT_EQ(liveLinks(), caso.linksDepois);
        if (caso.linksDepois == 0) continue;
        const ProdutoFornecedorDto link = links->getAll().first();
        EXPECT_DOUBLE_EQ(link.quantidadeProduto, caso.fatorDepois);
        EXPECT_EQ(link.codigoProdutoFornecedor, QString::fromUtf8(caso.codigoDepois));
        EXPECT_EQ(link.idProduto, produto.base->id);
        EXPECT_EQ(link.cpfCnpjFornecedor, kFornecedor);
        EXPECT_EQ(link.unidadeNota, caso.comLink ? QStringLiteral("UN") : item.produtoNotaFiscal->unidadeTrib());
    }
}

// A product made from a line is named as the line and carries its GTIN as its one barcode (none
// for a line "SEM GTIN"); nothing is stored. The line's quantity in stock units is taken to
// whole millionths: 45 boxes at 7/5 are 63 units, where the binary product is 62.99999999999999.
TEST_F(EntradaNotaFiscalCompraServiceTest, AProductMadeFromALineAndTheLinesQuantityInStockUnits) {
    const qint64 produtos = count(QStringLiteral("SELECT COUNT(*) FROM produto"), {});
    const ProdutoDto comGtin = service.criarProdutoDaNota(itemDaLinha(QStringLiteral("1")));
    EXPECT_EQ(comGtin.descricao, QStringLiteral("Refrigerante lata 350 ml cx 12"));
    ASSERT_EQ(comGtin.codigosBarras.size(), 1);
    EXPECT_EQ(comGtin.codigosBarras[0].codigoBarra, kGtinRefrigerante);
    EXPECT_EQ(comGtin.codigosBarras[0].idProduto, comGtin.base->id);
    EXPECT_TRUE(comGtin.codigosBarras[0].base);
    const ProdutoDto semGtin = service.criarProdutoDaNota(itemDaLinha(QStringLiteral("2")));
    EXPECT_EQ(semGtin.descricao, QStringLiteral("Biscoito recheado 140 g"));
    EXPECT_TRUE(semGtin.codigosBarras.isEmpty());
    EXPECT_NE(semGtin.base->id, comGtin.base->id);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM produto"), {}), produtos);

    ProdutoFornecedorDto link;
    link.quantidadeProduto = 7.0 / 5;
    EXPECT_EQ(service.aplicarFatorConversao(itemDaLinha(QStringLiteral("1")), link), 63.0);
    link.quantidadeProduto = 0.5;
    EXPECT_EQ(service.aplicarFatorConversao(itemDaLinha(QStringLiteral("2")), link), 0.29);
}

// Registering the product completed from a line stores it with the next product code, the line's
// fiscal data and origin (imported by the supplier itself: foreign bought here; any other, the
// CAMEX-listed 6 among them, or none: domestic), its barcode and its link converting the line's
// quantity into the item's; the answer is the product as read back. A line of quantity 0 is
// refused before anything is stored or sent.
TEST_F(EntradaNotaFiscalCompraServiceTest, RegisteringAProductFromALineStoresItWithItsLink) {
    struct Caso {
        const char* nome;
        const char* origem;  // what line 1's <orig> becomes; empty: the group without it
        const char* qCom;
        bool centralizada;
        int origemDepois;
        const char* mensagem;
    };
    const std::vector<Caso> casos{
        {"imported by the supplier", "1", "45.0000", false, 2, ""},
        {"CAMEX-listed", "6", "45.0000", false, 0, ""},
        {"domestic", "0", "45.0000", false, 0, ""},
        {"no origin", "", "45.0000", false, 0, ""},
        {"a line of quantity 0", "0", "0", true, 0, "A quantidade da nota fiscal deve ser maior que zero."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        db()->execute(QStringLiteral("DELETE FROM produto_fornecedor"));
        db()->execute(QStringLiteral("DELETE FROM prod_cod_barras"));
        const qint64 produtosAntes = count(QStringLiteral("SELECT COUNT(*) FROM produto"), {});
        QByteArray xml = kNfeProcFornecedor;
        const QByteArray origem = QByteArray(caso.origem).isEmpty() ? QByteArray() : "<orig>" + QByteArray(caso.origem) + "</orig>";
        xml.replace(xml.indexOf("<orig>0</orig>"), int(sizeof("<orig>0</orig>") - 1), origem);
        xml.replace("<qCom>45.0000</qCom>", "<qCom>" + QByteArray(caso.qCom) + "</qCom>");
        EntradaItemDto item = itemDaLinha(QStringLiteral("1"), xml);
        item.quantidade = 90;
        ProdutoDto completado = service.criarProdutoDaNota(item);
        // As the operator names it: each case's product is one of its own.
        completado.descricao += QStringLiteral(" ") + QString::fromUtf8(caso.nome);
        const ProdutoDto cadastro = novoProduto(completado.descricao);
        completado.prodUnidade = cadastro.prodUnidade;
        completado.prodGrupo = cadastro.prodGrupo;
        completado.prodSubgrupo = cadastro.prodSubgrupo;
        setBaseCentralizada(caso.centralizada);

        QString mensagem;
        std::optional<EntradaNotaFiscalCompraService::ProdutoVinculado> cadastrado;
        try {
            cadastrado = service.cadastrarProduto(item, completado);
        } catch (const AppException& e) {
            mensagem = e.message();
        }
        setBaseCentralizada(false);

        EXPECT_EQ(mensagem, QString::fromUtf8(caso.mensagem));
        if (!cadastrado) {
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM produto"), {}), produtosAntes);
            EXPECT_EQ(liveLinks(), 0);
            continue;
        }
        const ProdutoDto& lido = cadastrado->produto;
        EXPECT_EQ(lido.base->id, completado.base->id);
        EXPECT_FALSE(lido.base->dataHoraCriado.isNull()) << "read back, not the record given";
        EXPECT_GT(lido.codigoProduto.value_or(0), 0);
        EXPECT_EQ(lido.ncm, QStringLiteral("22021000"));
        EXPECT_TRUE(lido.cClassTrib.isEmpty());
        ASSERT_TRUE(lido.origemMercadoria);
        EXPECT_EQ(lido.origemMercadoria->codigo, caso.origemDepois);
        EXPECT_EQ(barcodes(lido), 1);
        ASSERT_EQ(liveLinks(), 1);
        const ProdutoFornecedorDto link = links->getAll().first();
        EXPECT_EQ(link.base->id, cadastrado->produtoFornecedor.base->id);
        EXPECT_EQ(link.idProduto, lido.base->id);
        EXPECT_DOUBLE_EQ(link.quantidadeProduto, 2);
        EXPECT_EQ(link.unidadeNota, QStringLiteral("CX"));
        EXPECT_EQ(link.codigoProdutoFornecedor, QStringLiteral("REF-350"));
        EXPECT_EQ(link.cpfCnpjFornecedor, kFornecedor);
    }
}

// The entry made from an invoice is found by the invoice; an invoice without one has none.
TEST_F(EntradaNotaFiscalCompraServiceTest, TheEntryOfAnInvoiceIsFoundByTheInvoice) {
    NotaFiscalCompraDto nota = notaFiscal();
    NotaFiscalCompraRepositoryLocal().save(nota, false);
    EXPECT_FALSE(service.getEntradaByIdNotaFiscal(nota.base->id));
    EntradaDto entrada = service.montarEntrada(std::nullopt, nota);
    entrada.notaFiscalCompra = nota;
    // Its lines, none of them tied yet, are stored when it is finished.
    entrada.itens.clear();
    entradas->save(entrada, false);
    const std::optional<EntradaDto> achada = service.getEntradaByIdNotaFiscal(nota.base->id);
    ASSERT_TRUE(achada);
    EXPECT_EQ(achada->base->id, entrada.base->id);
}

// A stored XML cut short inside an item opens with the XML reader's own words, not with a
// part of the invoice's lines.
TEST_F(EntradaNotaFiscalCompraServiceTest, AnInvoiceWhoseStoredXmlIsCutShortOpensNoLines) {
    NotaFiscalCompraDto nota = notaFiscal();
    const QByteArray cortado = kNfeProcFornecedor.left(kNfeProcFornecedor.indexOf("<det nItem='3'>") + 30);
    nota.xmlCompactado = XmlCompactadoNotaFiscalCompra::compactar(nota.chaveAcesso, cortado);
    QString doLeitor;
    try {
        XmlElement::fromXml(cortado);
    } catch (const FormatException& e) {
        doLeitor = e.text();
    }
    ASSERT_FALSE(doLeitor.isEmpty());
    try {
        service.montarEntrada(std::nullopt, nota);
        ADD_FAILURE() << "opened";
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), doLeitor);
    }
}

// The same registration while the centralised base is active, against its double.
class EntradaNotaFiscalCompraServiceBaseCentralizadaTest : public SincronizacaoNuvemTest {
public:
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("produtos"), QStringLiteral("produto"));
            s.serveEntity(QStringLiteral("produtofornecedor"), QStringLiteral("produto_fornecedor"));
        });
    }

    // Line 1's item wanting 90 units, and the product completed from it with the seeded unit,
    // group and subgroup.
    std::pair<EntradaItemDto, ProdutoDto> linhaEProduto() {
        EntradaItemDto item;
        for (EntradaItemDto& i : service.montarEntrada(std::nullopt, notaFiscal()).itens)
            if (i.numeroItemNotaFiscal == QStringLiteral("1")) item = i;
        item.produto = ProdutoDto();
        item.quantidade = 90;
        ProdutoDto produto = service.criarProdutoDaNota(item);
        const SqlRow ids = db()->rawQuery(QStringLiteral(
            "SELECT s.id_prod_grupo, s.id_prod_subgrupo, u.id_prod_unidade FROM prod_subgrupo s, prod_unidade u "
            "WHERE u.descricao = 'UN' LIMIT 1")).first();
        produto.prodUnidade.base = BaseDtoFields{ids[QStringLiteral("id_prod_unidade")].toString(), {}, {}, {}};
        produto.prodUnidade.descricao = QStringLiteral("UN");
        produto.prodGrupo.base = BaseDtoFields{ids[QStringLiteral("id_prod_grupo")].toString(), {}, {}, {}};
        produto.prodSubgrupo.base = BaseDtoFields{ids[QStringLiteral("id_prod_subgrupo")].toString(), {}, {}, {}};
        return {item, produto};
    }
    qint64 linhas(const char* tabela) { return count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabela))); }

    std::shared_ptr<ProdutoFornecedorRepositoryLocal> links = std::make_shared<ProdutoFornecedorRepositoryLocal>();
    EntradaNotaFiscalCompraService service{std::make_shared<EntradaRepositoryLocal>(), std::make_shared<ProdutoRepositoryLocal>(),
                                           links, std::make_shared<ProdutoFornecedorSincService>(links)};
};

// The base registers the product and its link first, and what it answers is what is stored; its
// refusal stores nothing.
TEST_F(EntradaNotaFiscalCompraServiceBaseCentralizadaTest, TheBaseRegistersFirstAndItsAnswerIsStored) {
    auto [item, produto] = linhaEProduto();
    base.scriptOnce(QStringLiteral("POST"), QStringLiteral("produtofornecedor/cadastrar"),
                    {FakeCentralizedBaseStore::jsonAnswer(500, {{"errors", {{"messages", {"Falha."}}}}})});
    const qint64 produtos = linhas("produto");
    EXPECT_THROW(service.cadastrarProduto(item, produto), std::exception);
    EXPECT_EQ(linhas("produto"), produtos);
    EXPECT_EQ(linhas("produto_fornecedor"), 0);

    const EntradaNotaFiscalCompraService::ProdutoVinculado cadastrado = service.cadastrarProduto(item, produto);

    EXPECT_EQ(chamadas().count(QStringLiteral("POST produtofornecedor/cadastrar")), 2);
    EXPECT_EQ(cadastrado.produto.base->id, produto.base->id);
    EXPECT_EQ(cadastrado.produto.ncm, QStringLiteral("22021000"));
    std::vector<Json> naBase;
    base.withStore([&](FakeCentralizedBaseStore& s) { naBase = s.records(QStringLiteral("produtofornecedor")); });
    ASSERT_EQ(naBase.size(), 1u);
    const ProdutoFornecedorDto link = links->getAll().first();
    EXPECT_EQ(link.base->id.toStdString(), naBase.front().at("id"));
    EXPECT_EQ(link.base->dataHoraUltimaAlteracao.isNull(), false) << "the base's stamp is kept";
    EXPECT_DOUBLE_EQ(link.quantidadeProduto, 2);
    EXPECT_EQ(linhas("produto"), produtos + 1);
}

}  // namespace entrada_nota_fiscal_compra_service_test
