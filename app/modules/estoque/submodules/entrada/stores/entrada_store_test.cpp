/*
 * Checks stock entry lines, the entry that holds them and the factory that turns records into
 * models and back. Two builders, linha and registroQueijo, supply the invoice line and the product
 * that most cases start from. The line tests often run one table of cases through a common body,
 * and two of them put a line given its product's record beside a line given the product's model,
 * which must not differ. Change counting relies on connecting to the signal first and acting
 * afterwards, since a notice sent before the connection is not counted. Money is expected rounded
 * to cents.
 */
#include "app/modules/estoque/submodules/entrada/stores/entrada_store.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/modules/estoque/submodules/entrada/factories/entrada_factory.h"
#include "app/modules/produto/factories/produto_store_factory.h"

namespace entrada_store_test {

// The quantity comes as text because the number of decimals is read from it: "12.5" makes an
// unlinked line show one decimal even when it holds 12. The unit stays "CX" so that a linked line
// showing "KG" proves that its unit came from the product.
NotaFiscalCompraProdutoDto linha(const char* descricao, const char* qCom, const char* gtin) {
    Det det;
    det.prod.emplace();
    det.prod->xProd = QString::fromUtf8(descricao);
    det.prod->qCom = QString::fromLatin1(qCom);
    det.prod->uCom = QStringLiteral("CX");
    det.prod->cEANTrib = QString::fromLatin1(gtin);
    return NotaFiscalCompraProdutoDto(det, QStringLiteral("11222333000181"));
}

// A product sold by the kilo with three decimals, known by two barcodes.
ProdutoDto registroQueijo() {
    // The id that novo() may give is replaced by a fixed one, so that the tests can compare ids
    // and texts literally.
    ProdutoDto produto = ProdutoDto::novo();
    produto.base = BaseDtoFields{QStringLiteral("queijo"), {}, {}, {}};
    produto.descricao = QStringLiteral("Queijo minas");
    produto.prodUnidade.descricao = QStringLiteral("KG");
    produto.prodUnidade.numeroCasasDecimais = 3;
    // Both barcodes carry the product's own id. The second is the one the invoice lines quote as
    // their GTIN.
    produto.codigosBarras = {ProdCodBarrasDto(QStringLiteral("7891000100103"), QStringLiteral("queijo")),
                             ProdCodBarrasDto(QStringLiteral("2000000000015"), QStringLiteral("queijo"))};
    return produto;
}

// Built from a fresh record on each call, so an edited description in one test does not show up in
// the next.
std::shared_ptr<ProdutoStore> queijo() { return ProdutoStoreFactory::fromDto(registroQueijo()); }

// What an entry screen shows of a line, from what the line holds.
TEST(EntradaItemStoreTest, ALineShowsItsProductOrElseItsInvoiceLine) {
    // The barcode is expected twice: codigoBarrasDisplay is the text for the screen and
    // codigoBarras is what the record gives. With "SEM GTIN" they differ, "Não informado" against
    // an empty string, while a line without an invoice line has neither.
    struct Caso {
        const char* nome;
        bool vinculado;
        std::optional<NotaFiscalCompraProdutoDto> produtoNotaFiscal;
        double precoCusto, quantidade;
        const char* descricaoProduto;
        int casas;
        const char* quantidadeDisplay;
        std::optional<QString> codigoBarrasDisplay;
        std::optional<QString> codigoBarras;
        double precoCustoTotal;
    };
    // The decimals shown are the most that any source needs: a quantity of 1.2345 raises the
    // product's 3 to 4, and a quantity of 1 on that product still shows "1,000". Totals are cost
    // times quantity rounded to cents, halves upwards: 7.5 * 1.25 = 9.375 gives 9.38, and 10.125 *
    // 1 gives 10.13.
    const std::vector<Caso> casos{
        {"neither product nor invoice line", false, std::nullopt, 0.1, 3, "Produto não identificado", 0, "3", std::nullopt,
         std::nullopt, 0.3},
        {"unlinked line of 12.5 holding 12", false, linha("Refrigerante 2 L", "12.5", "SEM GTIN"), 2.5, 12, "Refrigerante 2 L", 1,
         "12,0", QStringLiteral("Não informado"), QString(), 30},
        {"linked line with its GTIN", true, linha("QUEIJO MINAS FRESCAL", "2", "2000000000015"), 10.125, 1, "Queijo minas", 3,
         "1,000 KG", QStringLiteral("2000000000015"), QStringLiteral("2000000000015"), 10.13},
        {"manual line of a product", true, std::nullopt, 7.5, 1.25, "Queijo minas", 3, "1,250 KG", std::nullopt, std::nullopt,
         9.38},
        {"linked line received in finer parts than its product keeps", true, std::nullopt, 2, 1.2345, "Queijo minas", 4,
         "1,2345 KG", std::nullopt, std::nullopt, 2.47},
        {"manual unlinked line of 2.25", false, std::nullopt, 1, 2.25, "Produto não identificado", 2, "2,25", std::nullopt,
         std::nullopt, 2.25},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EntradaItemStore::Campos campos;
        // Left empty otherwise, which is what makes the line unlinked; its description then comes
        // from the invoice line, or from the fixed text when there is none.
        if (caso.vinculado) campos.produto = queijo();
        campos.produtoNotaFiscal = caso.produtoNotaFiscal;
        campos.precoCusto = caso.precoCusto;
        campos.quantidade = caso.quantidade;
        const EntradaItemStore item(std::move(campos));
        EXPECT_EQ(item.produtoVinculado(), caso.vinculado);
        EXPECT_EQ(item.descricaoProduto(), QString::fromUtf8(caso.descricaoProduto));
        EXPECT_EQ(item.numeroCasasDecimaisQuantidade(), caso.casas);
        EXPECT_EQ(item.quantidadeDisplay(), QString::fromUtf8(caso.quantidadeDisplay));
        EXPECT_EQ(item.codigoBarrasDisplay(), caso.codigoBarrasDisplay);
        EXPECT_DOUBLE_EQ(item.precoCustoTotal(), caso.precoCustoTotal);
        // The record carries the rounded total too, so what is saved agrees with what was shown.
        const EntradaItemDto dto = item.toDto();
        EXPECT_EQ(dto.codigoBarras(), caso.codigoBarras);
        EXPECT_DOUBLE_EQ(dto.precoCustoTotal, caso.precoCustoTotal);
    }
}

// A line shows the same whether it was given its product's model or only its record: the
// record's figures stand in for the model's until the model is made.
TEST(EntradaItemStoreTest, ALineGivenItsProductsRecordShowsWhatItsModelShows) {
    // An absent casasUnidade is a unit that states no decimals, which is a different input from a
    // unit stating 0.
    struct Caso {
        const char* nome;
        const char* unidade;
        std::optional<int> casasUnidade;
        double qtdEstoque, quantidade;
    };
    // No expected text is given, because each case compares the two ways of building a line with
    // each other. The cases vary the figures that can decide the decimals: the unit's, the stock's
    // and the received quantity's.
    const std::vector<Caso> casos{
        {"unit of three decimals", "KG", 3, 0, 2},
        {"received in finer parts than the unit keeps", "KG", 3, 0, 1.2345},
        {"stock holding more decimals than its unit", "UN", 0, 2.75, 1},
        {"unit without decimals nor description", "", std::nullopt, 0, 1.5},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ProdutoDto registro = registroQueijo();
        // The "%1" would be filled in by a later value if the text were built by chained arg()
        // calls, so the comparison also covers such a description.
        registro.descricao = QStringLiteral("Queijo 50%1");
        registro.prodUnidade.descricao = QString::fromUtf8(caso.unidade);
        registro.prodUnidade.numeroCasasDecimais = caso.casasUnidade;
        registro.qtdEstoque = caso.qtdEstoque;
        // Both lines come from the same record and differ only in whether they receive it as it is
        // or already made into a model. The lambda reads the case's variables by reference, so it
        // must be called within the same pass of the loop.
        const auto linhaDe = [&](bool peloRegistro) {
            EntradaItemStore::Campos campos;
            if (peloRegistro)
                campos.registroProduto = registro;
            else
                campos.produto = ProdutoStoreFactory::fromDto(registro);
            campos.produtoNotaFiscal = linha("QUEIJO", "2", "2000000000015");
            campos.quantidade = caso.quantidade;
            return std::make_unique<EntradaItemStore>(std::move(campos));
        };
        // The text form holds every displayed value, so one comparison covers description,
        // decimals, quantity and barcode together.
        EXPECT_EQ(linhaDe(true)->toString(), linhaDe(false)->toString());
    }
}

// A line given its product's record makes the model once, when asked, and hears its changes
// from then on; a product set in its place, or none, replaces the record.
TEST(EntradaItemStoreTest, ALineMakesItsProductsModelWhenAskedAndHearsIt) {
    // Only the record is given here, so the line starts without a model and the first call of
    // produto() has to make it.
    EntradaItemStore::Campos campos;
    campos.registroProduto = registroQueijo();
    campos.quantidade = 2;
    auto item = std::make_shared<EntradaItemStore>(std::move(campos));
    const std::shared_ptr<EntradaStore> entrada = EntradaFactory::newStore(EnumTipoEntrada::notaFiscalCompra);
    entrada->adicionarItem(item);
    int mudancas = 0;
    // Connected after the line was added, so the count starts at zero and holds only what the
    // product causes.
    QObject::connect(entrada.get(), &ObservableStore::changed, [&] { ++mudancas; });

    const std::shared_ptr<ProdutoStore> modelo = item->produto();
    ASSERT_TRUE(modelo);
    EXPECT_EQ(item->produto(), modelo) << "made once";
    EXPECT_EQ(modelo->base().id, QStringLiteral("queijo"));
    EXPECT_EQ(mudancas, 0) << "making the model changes nothing";
    // The notice climbs two levels, from product to line and from line to entry, and must arrive
    // exactly once.
    modelo->setDescricao(QStringLiteral("Queijo prato"));
    EXPECT_EQ(mudancas, 1);
    EXPECT_EQ(item->descricaoProduto(), QStringLiteral("Queijo prato"));
    // After the model exists the saved product is taken from it; the record given at the start
    // still says "Queijo minas".
    EXPECT_EQ(item->toDto().produto.descricao, QStringLiteral("Queijo prato"));

    EntradaItemStore::Campos outros;
    outros.registroProduto = registroQueijo();
    EntradaItemStore semModelo(std::move(outros));
    // Setting no product must also drop the record. If it stayed, the next call of produto() would
    // make a model from it and link the line again.
    semModelo.setProduto(nullptr);
    EXPECT_FALSE(semModelo.produtoVinculado()) << "unlinked before its model was made";
    EXPECT_FALSE(semModelo.produto());
    EXPECT_FALSE(semModelo.toDto().produto.base);
}

// A line opened from its stored record saves, and tells of, exactly what a line given its
// product's model from the start does, whatever is done to its product afterwards: edited,
// replaced or unlinked before or after the model is made, or edited through a model the line
// no longer holds.
TEST(EntradaItemStoreTest, ALineOpenedFromItsRecordSavesWhatALineGivenItsModelSaves) {
    using Acao = std::function<void(EntradaItemStore&, const std::shared_ptr<ProdutoStore>& outro)>;
    // The action runs on both lines, and avisos is the number of change notices each of them must
    // then have sent.
    struct Caso {
        const char* nome;
        Acao acao;
        const char* idGravado;
        int avisos;
    };
    // Each setter call on the held model counts one and each real change of product counts one, so
    // an edit followed by a replacement gives 2. Making the model counts nothing, setting the same
    // model again counts nothing, and an edit of the former model is not heard.
    const std::vector<Caso> casos{
        {"untouched", [](EntradaItemStore&, const auto&) {}, "queijo", 0},
        {"edited through its model",
         [](EntradaItemStore& i, const auto&) {
             i.produto()->setDescricao(QStringLiteral("Queijo prato"));
             i.produto()->setPrecoCusto(31.17);
         },
         "queijo", 2},
        {"replaced before its model is made", [](EntradaItemStore& i, const auto& outro) { i.setProduto(outro); }, "leite", 1},
        {"replaced after its model is made",
         [](EntradaItemStore& i, const auto& outro) {
             i.produto()->setPrecoVenda(50);
             i.setProduto(outro);
         },
         "leite", 2},
        {"its former model edited after it was replaced",
         [](EntradaItemStore& i, const auto& outro) {
             const std::shared_ptr<ProdutoStore> antigo = i.produto();
             i.setProduto(outro);
             antigo->setDescricao(QStringLiteral("Queijo prato"));
         },
         "leite", 1},
        {"given its own model again", [](EntradaItemStore& i, const auto&) { i.setProduto(i.produto()); }, "queijo", 0},
        {"unlinked before its model is made", [](EntradaItemStore& i, const auto&) { i.setProduto(nullptr); }, "", 1},
        {"unlinked after its model is made",
         [](EntradaItemStore& i, const auto&) {
             i.produto()->setQtdEstoque(4);
             i.setProduto(nullptr);
         },
         "", 2},
    };
    ProdutoDto registro = registroQueijo();
    // Without stated decimals the saved record must not gain a figure on its way through the
    // model; the text below writes -1 for absent, so absent and 0 stay apart.
    registro.prodUnidade.numeroCasasDecimais.reset();
    registro.precoCusto = 28.4;
    registro.qtdEstoque = 1.25;
    ProdutoDto leite = ProdutoDto::novo();
    leite.base = BaseDtoFields{QStringLiteral("leite"), {}, {}, {}};
    leite.descricao = QStringLiteral("Leite integral");
    // Flattens the saved product into one comparable text. Seventeen significant digits tell any
    // two different doubles apart, and giving all nine values to a single arg() call keeps a "%"
    // in one of them from being replaced by another.
    const auto gravado = [](const EntradaItemStore& item) {
        const ProdutoDto p = item.toDto().produto;
        return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
            .arg(p.base ? p.base->id : QStringLiteral("none"), p.descricao, QString::number(p.precoCusto, 'g', 17),
                 QString::number(p.precoVenda, 'g', 17), QString::number(p.qtdEstoque, 'g', 17), p.prodUnidade.descricao,
                 QString::number(p.prodUnidade.numeroCasasDecimais.value_or(-1)), QString::number(p.codigosBarras.size()),
                 item.produtoVinculado() ? QStringLiteral("linked") : QStringLiteral("unlinked"));
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EntradaItemDto dto;
        dto.produto = registro;
        dto.quantidade = 2;
        // This line is opened through the factory, as a stored one would be, while its counterpart
        // below is handed a model from the start.
        const std::shared_ptr<EntradaItemStore> aberta = EntradaFactory::fromDto(dto);
        EntradaItemStore::Campos campos;
        campos.produto = ProdutoStoreFactory::fromDto(registro);
        campos.quantidade = 2;
        EntradaItemStore comModelo(std::move(campos));
        int avisosAberta = 0, avisosComModelo = 0;
        QObject::connect(aberta.get(), &ObservableStore::changed, [&] { ++avisosAberta; });
        QObject::connect(&comModelo, &ObservableStore::changed, [&] { ++avisosComModelo; });

        // Each line gets its own model of the second product, so nothing done to one line can
        // reach the other through a shared product.
        caso.acao(*aberta, ProdutoStoreFactory::fromDto(leite));
        caso.acao(comModelo, ProdutoStoreFactory::fromDto(leite));

        EXPECT_EQ(gravado(*aberta), gravado(comModelo));
        EXPECT_EQ(avisosAberta, caso.avisos);
        EXPECT_EQ(avisosComModelo, caso.avisos);
        // An unlinked line saves a product without base fields, which is read here as an empty id
        // to match the "" of the table.
        EXPECT_EQ(aberta->toDto().produto.base ? aberta->toDto().produto.base->id : QString(), QString::fromUtf8(caso.idGravado));
    }
}

// A line's text form names each value once, a description holding "%" signs left as typed.
TEST(EntradaItemStoreTest, TheTextFormKeepsTheDescriptionAsTyped) {
    // The cost is written with all its decimals while the total is in cents: 2.1234567 * 1.5 =
    // 3.18518505 gives 3.19. The barcode is null because the line has no invoice line, although
    // the product itself has barcodes.
    EntradaItemStore::Campos campos;
    campos.produto = queijo();
    campos.produto->setDescricao(QStringLiteral("Queijo 50%1 %8"));
    campos.precoCusto = 2.1234567;
    campos.quantidade = 1.5;
    const EntradaItemStore item(std::move(campos));
    EXPECT_EQ(item.toString(), QStringLiteral("produto: queijo\nprecoCusto: 2.1234567\nquantidade: 1.5\nprecoCustoTotal: 3.19\n"
                                              "produtoVinculado: true\ndescricaoProduto: Queijo 50%1 %8\n"
                                              "numeroCasasDecimaisQuantidade: 3\nquantidadeDisplay: 1,500 KG\n"
                                              "codigoBarrasDisplay: null"));
}

// The total follows the lines in cents; a line's change, its product's included, is the
// entry's, and a line taken out is no longer heard.
TEST(EntradaStoreTest, TheTotalAndTheChangesFollowTheLines) {
    // An entry without lines totals 0 and has no unlinked product, so an empty entry is not
    // reported as incomplete.
    const std::shared_ptr<EntradaStore> entrada = EntradaFactory::newStore(EnumTipoEntrada::manual);
    EXPECT_FALSE(entrada->temProdutoNaoVinculado());
    EXPECT_EQ(entrada->valorTotal(), 0);
    int mudancas = 0;
    QObject::connect(entrada.get(), &ObservableStore::changed, [&] { ++mudancas; });

    EntradaItemStore::Campos a;
    a.produto = queijo();
    a.precoCusto = 0.1;
    a.quantidade = 1;
    auto primeiro = std::make_shared<EntradaItemStore>(std::move(a));
    EntradaItemStore::Campos b;
    b.precoCusto = 0.2;
    b.quantidade = 1;
    auto segundo = std::make_shared<EntradaItemStore>(std::move(b));
    entrada->adicionarItem(primeiro);
    entrada->adicionarItem(segundo);
    EXPECT_EQ(mudancas, 2);
    // Compared exactly on purpose: 0.1 + 0.2 in doubles is 0.30000000000000004, so this holds only
    // if the sum is rounded to cents.
    EXPECT_EQ(entrada->valorTotal(), 0.3);
    EXPECT_TRUE(entrada->temProdutoNaoVinculado());

    // One change made on a line and one on a line's product, each heard once by the entry. The
    // total becomes 0.1 + 2 * 0.2 = 0.5.
    segundo->setQuantidade(2);
    primeiro->produto()->setDescricao(QStringLiteral("Queijo prato"));
    EXPECT_EQ(mudancas, 4);
    EXPECT_EQ(entrada->valorTotal(), 0.5);

    entrada->removerItens(segundo->base.id);
    EXPECT_EQ(mudancas, 5);
    // The test still holds the removed line, so it can change and send its notice; the entry must
    // have stopped listening, and the count stays at 5.
    segundo->setQuantidade(3);
    EXPECT_EQ(mudancas, 5);
    EXPECT_FALSE(entrada->temProdutoNaoVinculado());
    EXPECT_EQ(entrada->toString(), QStringLiteral("fornecedor: null\nitens: [%1]\nvalorTotal: 0.1\ntemProdutoNaoVinculado: false")
                                       .arg(primeiro->base.id));
}

// A record becomes a model and the model the same record again: ids, times, supplier, invoice,
// lines with their products, invoice lines and flags.
TEST(EntradaFactoryTest, ARecordComesBackFromItsModel) {
    // The values are distinct where they could be mixed up, such as the ids "e1", "f1", "n1", "o1"
    // and "i1", so a field copied from the wrong place shows.
    EntradaDto entrada;
    entrada.base = BaseDtoFields{QStringLiteral("e1"), QDateTime(QDate(2026, 5, 9), QTime(10, 0)), {}, {}};
    entrada.dataHora = QDateTime(QDate(2026, 5, 9), QTime(9, 30));
    entrada.tipoEntrada = EnumTipoEntrada::notaFiscalCompra;
    entrada.fornecedor.emplace();
    entrada.fornecedor->base = BaseDtoFields{QStringLiteral("f1"), {}, {}, {}};
    entrada.fornecedor->nomeFantasia = QStringLiteral("Aurora");
    entrada.notaFiscalCompra = NotaFiscalCompraDto::novo(QStringLiteral("n1"));
    entrada.operador = OperadorSimple{QStringLiteral("o1"), QStringLiteral("Maria")};
    EntradaItemDto item;
    item.base = BaseDtoFields{QStringLiteral("i1"), {}, {}, {}};
    item.idEntrada = QStringLiteral("e1");
    item.quantidade = 2;
    item.precoCusto = 1.5;
    item.numeroItemNotaFiscal = QStringLiteral("3");
    item.produto = queijo()->toDto();
    item.produtoNotaFiscal = linha("QUEIJO", "2", "2000000000015");
    item.analytics.vinculadoAutomaticamente = true;
    // Left at its defaults, with neither id nor product, to see which of the two the factory fills
    // in: the id is made, the product stays absent.
    EntradaItemDto semProduto;
    entrada.itens = {item, semProduto};

    const EntradaDto volta = EntradaFactory::fromDto(entrada)->toDto();
    EXPECT_EQ(volta.base, entrada.base);
    EXPECT_EQ(volta.dataHora, entrada.dataHora);
    EXPECT_EQ(volta.tipoEntrada, EnumTipoEntrada::notaFiscalCompra);
    EXPECT_EQ(volta.fornecedor->base->id, QStringLiteral("f1"));
    EXPECT_EQ(volta.fornecedor->nomeFantasia, QStringLiteral("Aurora"));
    EXPECT_EQ(volta.notaFiscalCompra->base->id, QStringLiteral("n1"));
    EXPECT_EQ(volta.operador->nome, QStringLiteral("Maria"));
    // Stops the test on a wrong size, since the checks below index both lines.
    ASSERT_EQ(volta.itens.size(), 2);
    EXPECT_EQ(volta.itens[0].base->id, QStringLiteral("i1"));
    EXPECT_EQ(volta.itens[0].idEntrada, QStringLiteral("e1"));
    EXPECT_EQ(volta.itens[0].numeroItemNotaFiscal, QStringLiteral("3"));
    EXPECT_EQ(volta.itens[0].produto.base->id, item.produto.base->id);
    EXPECT_EQ(volta.itens[0].produto.codigosBarras.size(), 2);
    // The record was given no total, so 3 is computed from 2 * 1.5.
    EXPECT_DOUBLE_EQ(volta.itens[0].precoCustoTotal, 3);
    EXPECT_EQ(volta.itens[0].produtoNotaFiscal->descricao(), QStringLiteral("QUEIJO"));
    EXPECT_TRUE(volta.itens[0].analytics.vinculadoAutomaticamente);
    EXPECT_FALSE(volta.itens[1].produto.base) << "a line without product stays so";
    EXPECT_FALSE(volta.itens[1].base->id.isEmpty()) << "a line without id gets one";

    // A new entry has an id and its own date at once, but no creation time, supplier or operator
    // yet.
    const std::shared_ptr<EntradaStore> nova = EntradaFactory::newStore(EnumTipoEntrada::manual);
    EXPECT_FALSE(nova->base.id.isEmpty());
    EXPECT_TRUE(nova->base.dataHoraCriado.isNull());
    EXPECT_FALSE(nova->dataHora.isNull());
    EXPECT_FALSE(nova->fornecedor());
    EXPECT_FALSE(nova->operador);
}

}  // namespace entrada_store_test
