/*
 * Runs the product repository against a real SQLite database supplied by the fixture: products are
 * saved, changed and read through the repository, while plain SQL through db() plants states the
 * repository would not write and checks the rows left behind. Much of the behaviour tested sits in
 * the tables' triggers, so several tests make the centralised base active to switch the duplicate
 * checks off, plant a state, and go back to a local base before acting. Refusals are compared by
 * message, an empty string meaning that nothing was refused. The lighter reads are held against
 * the full read, so a column changed in one and not in the other fails here.
 */
#include <gtest/gtest.h>

#include "app/modules/produto/testdata/produto_database_test.h"

namespace produto_repository_test {

// Compared whole with the message a refused write gives, so a reworded message has to be changed
// here as well.
const QString kDescricaoDuplicada = QStringLiteral("Já existe um produto cadastrado com esta descrição e unidade.");
const QString kCodigoDuplicado = QStringLiteral("Já existe um produto cadastrado com este código.");
const QString kBalancaDuplicada =
    QStringLiteral("Código do produto da balança etiquetadora já existe. Por favor, insira um código único.");
// The limit counts digits: 999999 is still accepted as a code in the label-scale test, 1234567 is
// refused.
const QString kBalancaLonga =
    QStringLiteral("O código do produto da balança etiquetadora não pode ter mais que 6 caracteres.");

// Adds builders for the child records and a raw stock read to the shared database fixture. The
// tests lean on two of its helpers throughout: salvar returns the product as read back after the
// save, and falha returns the message of the exception its argument throws, or an empty string.
class ProdutoRepositoryTest : public ProdutoDatabaseTest {
protected:
    // The barcode gets base fields, since tests reach through base-> to mark it deleted, but no
    // product id: linking it to its product is left to the save, and the first test checks that
    // link.
    ProdCodBarrasDto codigoBarras(const QString& codigo) {
        ProdCodBarrasDto c;
        c.base = BaseDtoFields();
        c.codigoBarra = codigo;
        return c;
    }

    // The table stores the platform as a number, which the raw reads further down rely on: the
    // online catalogue is 0, the digital menu 1 and iFood 2.
    ProdPrecoPlataformaDto preco(EnumPlataformaVenda plataforma, double valor) {
        ProdPrecoPlataformaDto p;
        p.base = BaseDtoFields();
        p.plataformaVenda = plataforma;
        p.precoVenda = valor;
        return p;
    }

    // Reads the column with plain SQL, so a stock merely kept in the record cannot pass for one
    // that was written. The result is a whole number, so use it only where the expected stock has
    // no decimals.
    qint64 estoque(const QString& id) { return count("SELECT qtd_estoque FROM produto WHERE id_produto = ?", {id}); }
};

// Round trip of one product with its unit, group, print point, flavour settings, barcodes and
// platform prices. A column left out of either the write or the read shows up as a lost value.
TEST_F(ProdutoRepositoryTest, SavedProductReadsBackWholeWithItsChildren) {
    // The print point has to exist before the product is saved. The product is given only its id,
    // so the description, paper width and column count expected below can come from nowhere but
    // this row.
    db()->execute("INSERT INTO config_ponto_impressao (id_config_ponto_impressao, descricao, servidor, porta, "
                  "tamanho_bobina_impressora, aumentar_fonte_impressao, numero_colunas, impressao_habilitada) "
                  "VALUES ('pi', 'Cozinha', '10.0.0.9', '9100', 58, 1, 32, 1)");
    ProdutoDto p = novoProduto("Pizza grande");
    p.prodUnidade = unidade("KG");
    p.precoCusto = 10;
    p.outrosCustos = 5;
    p.margem = 40;
    // Three decimals on purpose: the value also serves the iFood price at the end, which has to
    // show the same rounding.
    p.precoVenda = 12.345;
    p.qtdEstoqueMinimo = 2;
    p.sitTribIcms = SituacaoTributariaIcmsDto::getByCodigo("500");
    p.sitTribPisCofins = SituacaoTributariaPisCofinsDto::getByCodigo("07");
    p.pAliqEfetIcms = 18;
    p.ncm = "21069090";
    p.pCbs = 0.9;
    p.origemMercadoria = OrigemMercadoriaDto::getByCodigo(2);
    p.vendidoNoCatalogo = true;
    p.exibidoNoMenuDigital = true;
    p.tipoProdutoComposicao = EnumTipoProdutoComposicao::multissabor;
    // These settings go with the kind chosen on the line above: validation refuses a multi-flavour
    // product without them, or with a limit below 2.
    p.multissabor = ProdMultissaborDto();
    p.multissabor->limiteSabores = 3;
    p.multissabor->formaCalculoMultissabor = EnumFormaCalculoMultissabor::maiorPreco;
    p.pontoImpressao = PontoImpressaoConfigDto();
    p.pontoImpressao->base.id = "pi";
    p.codigosBarras = {codigoBarras("7891"), codigoBarras("7892")};
    p.precosPlataformas = {preco(EnumPlataformaVenda::catalogoOnline, 11), preco(EnumPlataformaVenda::menuDigital, 13)};

    const ProdutoDto lido = salvar(p);
    EXPECT_EQ(lido.descricao, "Pizza grande");
    EXPECT_EQ(lido.codigoProduto, 1);
    EXPECT_EQ(lido.prodUnidade.descricao, "KG");
    EXPECT_EQ(lido.prodUnidade.numeroCasasDecimais, 3);
    EXPECT_TRUE(lido.prodUnidade.pesadaNoCaixa);
    EXPECT_EQ(lido.prodGrupo.descricao, "Geral");
    EXPECT_EQ(lido.prodSubgrupo.descricao, "Geral");
    EXPECT_EQ(lido.prodSubgrupo.idProdGrupo, lido.prodGrupo.base->id);
    EXPECT_DOUBLE_EQ(lido.precoVenda, 12.35);  // kept to two decimals when read
    EXPECT_DOUBLE_EQ(lido.outrosCustos, 5);
    EXPECT_EQ(lido.sitTribIcms->codigo, "500");
    EXPECT_EQ(lido.sitTribPisCofins->codigo, "07");
    // The tax percentages are optional. One that was given comes back exactly, and one that was
    // not must come back without a value, because 0 would be a percentage of its own.
    EXPECT_EQ(lido.pCbs, 0.9);
    EXPECT_FALSE(lido.pIbsUf.has_value());
    EXPECT_EQ(lido.origemMercadoria->codigo, 2);
    EXPECT_EQ(lido.multissabor->limiteSabores, 3);
    EXPECT_EQ(lido.multissabor->formaCalculoMultissabor, EnumFormaCalculoMultissabor::maiorPreco);
    // The settings were built without a product id, so this shows that the id is filled in on the
    // way through the repository.
    EXPECT_EQ(lido.multissabor->idProduto, lido.base->id);
    ASSERT_TRUE(lido.pontoImpressao.has_value());
    EXPECT_EQ(lido.pontoImpressao->descricao, "Cozinha");
    EXPECT_EQ(lido.pontoImpressao->tamanhoBobinaImpressora, EnumTamanhoBobinaImpressora::bobina58MM);
    EXPECT_EQ(lido.pontoImpressao->numeroColunas, 32);
    EXPECT_TRUE(lido.pontoImpressao->aumentarFonteImpressao);
    ASSERT_EQ(lido.codigosBarras.size(), 2);
    // Sorted because this test is about which barcodes come back. Their order has a test of its
    // own, EveryReadGivesTheBarcodesInTheOrderTheyWereAdded.
    QStringList codigos{lido.codigosBarras[0].codigoBarra, lido.codigosBarras[1].codigoBarra};
    codigos.sort();
    EXPECT_EQ(codigos, QStringList({"7891", "7892"}));
    EXPECT_EQ(lido.codigosBarras[0].idProduto, lido.base->id);
    EXPECT_FALSE(lido.codigosBarras[0].base->dataHoraCriado.isNull());
    EXPECT_TRUE(lido.codigosBarras[0].base->dataHoraDeletado.isNull());
    ASSERT_EQ(lido.precosPlataformas.size(), 2);
    EXPECT_DOUBLE_EQ(lido.precoCatalogoOnline(), 11);
    EXPECT_DOUBLE_EQ(lido.precoMenuDigital(), 13);
    // No iFood price was given, so the product's own sale price stands in for it, already rounded
    // from 12.345 to 12.35.
    EXPECT_DOUBLE_EQ(lido.precoIFood(), 12.35);
}

// Follows the generated codes through three saves: 1 on the empty table, a typed 40, then 41. The
// last part checks what a refused save leaves in the record.
TEST_F(ProdutoRepositoryTest, CodesStartAtOneAreReadInTheTransactionAndCountDeletedProducts) {
    ProdutoDto primeiro = novoProduto("Primeiro");
    repository.save(primeiro);
    EXPECT_EQ(primeiro.codigoProduto, 1);
    ProdutoDto apagado = novoProduto("Apagado");
    apagado.codigoProduto = 40;
    // The product is inserted already marked as deleted, which spares a separate delete. Its code
    // still counts: if deleted rows were skipped, the next product would get 2 and not 41.
    apagado.base->dataHoraDeletado = BaseDtoTime::now();
    repository.save(apagado);
    ProdutoDto seguinte = novoProduto("Seguinte");
    repository.save(seguinte);
    EXPECT_EQ(seguinte.codigoProduto, 41);

    // A failed insert gives its code back, so the record can be corrected and saved again.
    ProdutoDto recusado = novoProduto("Primeiro");
    EXPECT_EQ(falha([&] { repository.save(recusado); }), kDescricaoDuplicada);
    EXPECT_FALSE(recusado.codigoProduto.has_value());
    // The creation time is undone together with the code. A record that kept it would look saved
    // to calls that test it, as updateCest does.
    EXPECT_TRUE(recusado.base->dataHoraCriado.isNull());
}

TEST_F(ProdutoRepositoryTest, SaveAndUpdateNeverMoveTheStock) {
    ProdutoDto p = salvar(novoProduto("Arroz"));
    // The stock moves because of this row: the trigger on the adjustment table adds its 7 to the
    // product's 0. It serves as the known value that the update below must leave alone.
    db()->execute("INSERT INTO prod_ajuste_estoque (id_prod_ajuste_estoque, id_produto, qtd_ajuste) VALUES ('a', ?, 7)",
                  {p.base->id});
    // The record carries a stock that differs from the table's, as one does when it was read
    // before a sale and is saved after it. Writing it would undo the movements made in between.
    p.qtdEstoque = 999;
    p.precoVenda = 3;
    repository.update(p, false);
    EXPECT_EQ(estoque(p.base->id), 7);
    ProdutoDto novo = novoProduto("Feijão");
    novo.qtdEstoque = 50;
    // The same holds for an insert: the 50 is dropped and the product starts at 0, so an opening
    // quantity has to arrive as a stock movement.
    EXPECT_EQ(estoque(repository.save(novo)), 0);
}

TEST_F(ProdutoRepositoryTest, DescriptionsAreUniquePerUnitWhileTheBaseIsLocal) {
    struct Case {
        const char* name;
        const char* descricao;
        const char* unidade;
        // The state of the base for the second save: no value means there is no base row, false a
        // local base, true an active centralised one.
        std::optional<bool> base;
        bool recusado;
    };
    // The comparison trims blanks but respects case, so "Café " collides with "Café" while "café"
    // does not. The same text is also accepted with another unit, or while the centralised base is
    // active.
    const Case cases[] = {
        {"trailing blank, same unit", "Café ", "UN", std::nullopt, true},
        {"trailing blank on a local base", "Café ", "UN", false, true},
        {"lower case", "café", "UN", std::nullopt, false},
        {"other unit", "Café", "KG", std::nullopt, false},
        {"active centralised base", "Café", "UN", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tables that hold a product id are emptied before the products, so no child row is
        // left pointing at a product that is gone.
        db()->execute("DELETE FROM prod_cod_barras");
        db()->execute("DELETE FROM prod_preco_plataforma");
        db()->execute("DELETE FROM produto");
        // The first product is saved under the same conditions in each case, with no base row, so
        // the result depends only on the state set before the second save.
        setBaseCentralizada(std::nullopt);
        ProdutoDto primeiro = novoProduto("Café");
        repository.save(primeiro);
        setBaseCentralizada(c.base);
        ProdutoDto segundo = novoProduto(c.descricao);
        segundo.prodUnidade = unidade(c.unidade);
        EXPECT_EQ(falha([&] { repository.save(segundo); }), c.recusado ? kDescricaoDuplicada : QString());
    }
}

// The duplicate check every live product saved on a local base runs (in the triggers, once per
// row, the initial download among them) finds the description and unit through its index, not by
// reading the whole catalogue; a duplicate is still refused.
TEST_F(ProdutoRepositoryTest, TheDescriptionCheckReadsItsIndexInsteadOfTheWholeCatalogue) {
    // The products differ only in the number at the end and share one unit, so an index that
    // narrowed by the unit alone would not help the check.
    for (int i = 0; i < 50; ++i) {
        ProdutoDto p = novoProduto(QString("Produto %1").arg(i));
        repository.save(p);
    }
    // The insert check has no row to leave out. The update check skips the row being changed, as a
    // product would otherwise be a duplicate of itself, and that adds one placeholder.
    for (const char* outro : {"", "AND id_produto <> ? "}) {
        SCOPED_TRACE(*outro ? "update" : "insert");
        QVariantList argumentos = {" Produto 7 ", unidade("UN").base->id};
        // The id's placeholder stands first in the statement, so its argument must go to the
        // front: id, description, unit.
        if (*outro) argumentos.prepend("x");
        QStringList plano;
        // SQLite can seek on TRIM(descricao) only through an index built on that same expression.
        // The condition here therefore has to keep the wording of the check it stands for, or the
        // plan would say nothing about it.
        for (const SqlRow& linha : db()->rawQuery(
                 QString("EXPLAIN QUERY PLAN SELECT 1 FROM produto WHERE data_hora_deletado IS NULL %1"
                         "AND TRIM(descricao) = TRIM(?) AND id_prod_unidade = ?")
                     .arg(outro),
                 argumentos))
            plano << linha.value("detail").toString();
        const std::string texto = plano.join('\n').toStdString();
        EXPECT_TRUE(plano.join('\n').contains("USING INDEX idx_produto_descricao_unidade")) << texto;
        // The index name alone would not be enough: SQLite reports a walk through a whole index as
        // SCAN ... USING INDEX, which passes the line above. Only a SEARCH passes both.
        EXPECT_FALSE(plano.join('\n').contains("SCAN produto")) << texto;
    }
    ProdutoDto duplicado = novoProduto("Produto 7 ");
    EXPECT_EQ(falha([&] { repository.save(duplicado); }), kDescricaoDuplicada);
}

// A deleted product keeps its product code taken, unlike its description, which is compared with
// live rows only. An active centralised base lets the same code in a second time.
TEST_F(ProdutoRepositoryTest, ProductCodeOfADeletedProductIsTaken) {
    ProdutoDto apagado = novoProduto("Velho");
    apagado.codigoProduto = 5;
    apagado.base->dataHoraDeletado = BaseDtoTime::now();
    repository.save(apagado);
    ProdutoDto novo = novoProduto("Novo");
    novo.codigoProduto = 5;
    EXPECT_EQ(falha([&] { repository.save(novo); }), kCodigoDuplicado);
    setBaseCentralizada(true);
    // The very record that was refused is saved again, which also relies on the failed save
    // leaving it as an unsaved one.
    EXPECT_EQ(falha([&] { repository.save(novo); }), QString());
}

TEST_F(ProdutoRepositoryTest, LabelScaleCodesFollowTheirRules) {
    struct Case {
        const char* name;
        QList<qint64> emUso;
        // When true, the products holding the codes in emUso are stored as deleted ones.
        bool emUsoApagados;
        // The code typed by the user. Without one, the save is expected to bring back a generated
        // code.
        std::optional<qint64> digitado;
        // Looked at only when the save is accepted; a refused case leaves it empty.
        std::optional<qint64> esperado;
        QString mensagem;
    };
    // A generated code is the largest plus one, deleted products included: 1, 2 and 5 give 6.
    // After 999999 that sum would need seven digits, so the smallest free code is taken: with 1
    // and 2 in use, 3. A typed code is compared with live products only, which is why 8 is
    // accepted when its holder is deleted and refused otherwise.
    const Case cases[] = {
        {"next after the highest", {1, 2, 5}, false, std::nullopt, 6, {}},
        {"smallest free past 999999", {1, 2, 999999}, false, std::nullopt, 3, {}},
        {"deleted codes count for generation", {1, 2}, true, std::nullopt, 3, {}},
        {"typed code kept", {1}, false, 77, 77, {}},
        {"typed code of a deleted product accepted", {8}, true, 8, 8, {}},
        {"typed code in use refused", {8}, false, 8, std::nullopt, kBalancaDuplicada},
        {"seven characters refused", {}, false, 1234567, std::nullopt, kBalancaLonga},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db()->execute("DELETE FROM produto");
        for (qint64 codigo : c.emUso) {
            ProdutoDto existente = novoProduto(QStringLiteral("Em uso %1").arg(codigo));
            existente.codigoProdutoBalancaEtiquetadoraHabilitado = true;
            existente.codigoProdutoBalancaEtiquetadora = codigo;
            if (c.emUsoApagados) existente.base->dataHoraDeletado = BaseDtoTime::now();
            repository.save(existente);
        }
        ProdutoDto novo = novoProduto("Pesado");
        novo.codigoProdutoBalancaEtiquetadoraHabilitado = true;
        novo.codigoProdutoBalancaEtiquetadora = c.digitado;
        EXPECT_EQ(falha([&] { repository.save(novo); }), c.mensagem);
        if (c.mensagem.isEmpty()) {
            // Checked on the record that was saved and not on a fresh read, so this also covers
            // the read-back of the code after the insert.
            EXPECT_EQ(novo.codigoProdutoBalancaEtiquetadora, c.esperado);
        }
    }
}

// A change of a product generates its label-scale code when it writes the code or its switch,
// as a save always does; a write of other columns only (the stock movement of a sale line) leaves
// the code as it was, also for a product left without one while the centralised base was active.
TEST_F(ProdutoRepositoryTest, AChangeGeneratesTheLabelScaleCodeWhenItWritesTheCodeOrItsSwitch) {
    // Each case changes the same kind of product, one with the switch on and no code, and differs
    // only in the columns the change writes.
    struct Case {
        const char* name;
        const char* sql;  // none: the product's own update through the repository
        // 7 is in use, so a generated code is 8. No value means that the change must leave the
        // product without a code.
        std::optional<qint64> esperado;
    };
    const Case cases[] = {
        {"stock movement", "UPDATE produto SET qtd_estoque = COALESCE(qtd_estoque, 0) - 1 WHERE id_produto = ?", std::nullopt},
        {"price change", "UPDATE produto SET preco_venda = 9 WHERE id_produto = ?", std::nullopt},
        {"switch written", "UPDATE produto SET codigo_produto_balanca_etiquetadora_habilitado = 1 WHERE id_produto = ?", 8},
        {"code written empty", "UPDATE produto SET codigo_produto_balanca_etiquetadora = NULL WHERE id_produto = ?", 8},
        {"product saved", nullptr, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db()->execute("DELETE FROM produto");
        ProdutoDto emUso = novoProduto("Em uso");
        emUso.codigoProdutoBalancaEtiquetadoraHabilitado = true;
        emUso.codigoProdutoBalancaEtiquetadora = 7;
        salvar(emUso);
        // While the centralised base is active no code is generated. That is how a product comes
        // to have its switch on and its code empty, the starting point of each case.
        setBaseCentralizada(true);
        ProdutoDto semCodigo = novoProduto("Pesado");
        semCodigo.codigoProdutoBalancaEtiquetadoraHabilitado = true;
        semCodigo = salvar(semCodigo);
        setBaseCentralizada(false);
        // Stops the test if the setup failed: had the code been generated already, the cases
        // expecting 8 would pass without proving anything.
        ASSERT_EQ(semCodigo.codigoProdutoBalancaEtiquetadora, std::nullopt);

        if (c.sql)
            db()->execute(c.sql, {semCodigo.base->id});
        else
            repository.update(semCodigo, false);
        EXPECT_EQ(repository.getById(semCodigo.base->id, true)->codigoProdutoBalancaEtiquetadora, c.esperado);
    }
}

// Old duplicates written while the centralised base was active must not block a sale's
// stock movement; a change of a guarded column is still checked.
TEST_F(ProdutoRepositoryTest, UpdateChecksFireOnlyWhenTheirColumnsChange) {
    // Two live products with the same description, unit, product code and label-scale code can be
    // planted because the checks are off here. They are back on before the updates run.
    setBaseCentralizada(true);
    ProdutoDto a = novoProduto("Duplicado");
    a.codigoProduto = 3;
    a.codigoProdutoBalancaEtiquetadoraHabilitado = true;
    a.codigoProdutoBalancaEtiquetadora = 10;
    ProdutoDto b = a;
    // Fresh base fields make b a product of its own. With those of a, it would carry the identity
    // of a instead of being a second row.
    b.base = BaseDtoFields();
    a = salvar(a);
    b = salvar(b);
    setBaseCentralizada(false);

    struct Case {
        const char* name;
        const char* sql;
        QString mensagem;
    };
    // The values written are the ones b already has. UPDATE OF goes by the columns named in SET,
    // not by whether a value differs, so rewriting 'Duplicado', 3 or 10 runs the check and meets
    // product a, while a change of stock or price runs none of the three.
    const Case cases[] = {
        {"stock movement", "UPDATE produto SET qtd_estoque = COALESCE(qtd_estoque, 0) - 1 WHERE id_produto = ?", {}},
        {"price change", "UPDATE produto SET preco_venda = 9 WHERE id_produto = ?", {}},
        {"description rewritten", "UPDATE produto SET descricao = 'Duplicado' WHERE id_produto = ?", kDescricaoDuplicada},
        {"code rewritten", "UPDATE produto SET codigo_produto = 3 WHERE id_produto = ?", kCodigoDuplicado},
        {"label-scale code rewritten",
         "UPDATE produto SET codigo_produto_balanca_etiquetadora = 10 WHERE id_produto = ?", kBalancaDuplicada},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(falha([&] {
                      // The statement goes past the repository, so its exception still carries the
                      // database's own text. Passing it through the helper gives the message a
                      // user would see, which is what the case compares.
                      try {
                          db()->execute(c.sql, {b.base->id});
                      } catch (const DatabaseException& e) {
                          SQFLiteHelper::throwable(e, "produto", b.base->id, Operacao::Update);
                      }
                  }),
                  c.mensagem);
    }
    // Reads the triggers' own text as well. A trigger without a column list would run on every
    // update of a product, stock movements of a sale included, and old duplicates would then block
    // the sale.
    for (const char* trigger : {"produto_update_validate", "produto_codigo_duplicado_update_validate",
                                "codigo_produto_balanca_etiquetadora_update_validate"})
        EXPECT_TRUE(db()->rawQuery("SELECT sql FROM sqlite_master WHERE name = ?", {trigger})
                        .first()["sql"]
                        .toString()
                        .contains("UPDATE OF"))
            << trigger;
}

// The steps build on each other: each one starts from the queue and the products the earlier ones
// left, so they cannot be reordered freely.
TEST_F(ProdutoRepositoryTest, MarketplaceQueueTakesEachProductOnce) {
    // Gives the queue as "entity:id" pairs. The statement sets no order, so a comparison of more
    // than one entry has to sort first.
    const auto fila = [&] {
        QStringList pares;
        for (const SqlRow& row : db()->rawQuery("SELECT nome_entidade, id_entidade FROM sincronizacao_ifood"))
            pares << row["nome_entidade"].toString() + ":" + row["id_entidade"].toString();
        return pares;
    };
    // Without a local base row nothing is queued.
    setBaseCentralizada(std::nullopt);
    // Sold on the marketplace but saved with no base row, so it misses the queue. It stays in the
    // table and is picked up only by the reload at the end.
    ProdutoDto semBase = novoProduto("Sem base");
    semBase.vendidoNoIFood = true;
    repository.save(semBase);
    EXPECT_TRUE(fila().isEmpty());

    setBaseCentralizada(false);
    // With a local base the save alone still queues nothing, because the product is not sold on
    // the marketplace yet. The flag set next is what makes the difference.
    ProdutoDto p = salvar(novoProduto("Lanche"));
    EXPECT_TRUE(fila().isEmpty());
    p.vendidoNoIFood = true;
    repository.update(p, false);
    EXPECT_EQ(fila(), QStringList{"produto:" + p.base->id});
    // The product is waiting in the queue already, so one more change adds no second entry.
    repository.update(p, false);
    EXPECT_EQ(fila().size(), 1);

    db()->execute("DELETE FROM sincronizacao_ifood");
    // Neither storing nor clearing the marketplace id may queue the product. The queue was emptied
    // just before, so an entry below could only come from these two writes.
    p.idProdutoIFood = "ifood-1";
    repository.updateIdIFood(p);
    repository.removerTodosIdPizzaIFood();
    EXPECT_TRUE(fila().isEmpty());

    ProdutoDto pizza = novoProduto("Pizza");
    pizza.vendidoNoIFood = true;
    pizza.tipoProdutoComposicao = EnumTipoProdutoComposicao::multissabor;
    pizza.multissabor = ProdMultissaborDto();
    repository.save(pizza);
    // A multi-flavour product is queued through its subgroup, under the subgroup's id, and not as
    // a product.
    EXPECT_EQ(fila(), QStringList{"prod_subgrupo:" + pizza.prodSubgrupo.base->id});

    db()->execute("DELETE FROM sincronizacao_ifood");
    // The second call finds its entries already there, so the queue ends with three entries and
    // not six: the pizza's subgroup, p, and the product saved before there was a base row.
    repository.recarregarProdutosParaSincronizacaoIFood();
    repository.recarregarProdutosParaSincronizacaoIFood();
    QStringList recarregada = fila();
    recarregada.sort();
    QStringList esperada{"prod_subgrupo:" + pizza.prodSubgrupo.base->id, "produto:" + p.base->id,
                         "produto:" + semBase.base->id};
    esperada.sort();
    EXPECT_EQ(recarregada, esperada);
}

TEST_F(ProdutoRepositoryTest, ProductOfTheWeighingAppKeepsItsKindOfUnitAndCannotBeDeleted) {
    // The links inserted below name a configuration 'c' that does not exist, which foreign keys
    // would refuse.
    db()->execute("PRAGMA foreign_keys = OFF");
    // Links a product to the weighing app. The link's own id is derived from the product's, so
    // each product can be linked once.
    const auto vincular = [&](const QString& id) {
        db()->execute("INSERT INTO pesagem_automatica_produto (id_pesagem_automatica_produto, id_produto_vendido, "
                      "id_config_pesagem_automatica) VALUES (?, ?, 'c')",
                      {"v-" + id, id});
    };
    struct Case {
        const char* name;
        const char* de;
        const char* para;
        bool recusado;
    };
    // What matters is whether a unit has decimals at all, not how many. UN to KG goes from 0 to 3
    // and MT to UN from 2 to 0, so both are refused; KG to MT goes from 3 to 2 and UN to PC stays
    // at 0, so both pass.
    const Case cases[] = {
        {"no decimals to three", "UN", "KG", true},
        {"three decimals to two", "KG", "MT", false},
        {"two decimals to none", "MT", "UN", true},
        {"no decimals to none", "UN", "PC", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProdutoDto p = novoProduto(QStringLiteral("Queijo %1").arg(c.name));
        p.prodUnidade = unidade(c.de);
        p = salvar(p);
        // Linked only after the first save, so the update that follows is the first change the
        // rule applies to.
        vincular(p.base->id);
        p.prodUnidade = unidade(c.para);
        EXPECT_EQ(falha([&] { repository.update(p, false); }),
                  c.recusado ? "Não é permitido alterar a unidade de um produto vinculado ao Vavaved Avavadived."
                             : QString());
    }
    ProdutoDto p = salvar(novoProduto("Presunto"));
    vincular(p.base->id);
    EXPECT_EQ(falha([&] { repository.deleteRecord(p); }),
              "Não é permitido excluir um produto que está vinculado ao Vavaved Avavadived.");
    // A link marked as deleted no longer holds its product, so the delete refused just before now
    // goes through. The statement covers the links of the cases above too.
    db()->execute("UPDATE pesagem_automatica_produto SET data_hora_deletado = '2024-01-01T00:00:00'");
    repository.deleteRecord(p);
    db()->execute("UPDATE pesagem_automatica_produto SET data_hora_deletado = NULL");
    // With the link live again, even clearing the deletion time is refused: the rule reacts to a
    // write of that column, whatever the value. The message is searched for and not compared
    // whole, because the statement does not pass through the repository's conversion.
    EXPECT_EQ(falha([&] { db()->execute("UPDATE produto SET data_hora_deletado = NULL WHERE id_produto = ?", {p.base->id}); })
                  .contains("Não é permitido excluir"),
              true);
}

// One product is read while deleted and again once live, to show that the two states treat
// barcodes and platform prices differently.
TEST_F(ProdutoRepositoryTest, DeletedVariantKeepsAllPlatformPricesButOnlyLiveBarcodes) {
    ProdutoDto p = novoProduto("Suco");
    p.vendidoNoCatalogo = true;
    p.codigosBarras = {codigoBarras("1"), codigoBarras("2")};
    p.precosPlataformas = {preco(EnumPlataformaVenda::catalogoOnline, 5)};
    // Two prices for one platform are accepted here because the first is marked as deleted on the
    // next line. Duplicates are judged among live prices.
    p.precosPlataformas.prepend(preco(EnumPlataformaVenda::catalogoOnline, 6));
    p.precosPlataformas[0].base->dataHoraDeletado = BaseDtoTime::now();
    p = salvar(p);
    // Taking a barcode away means marking it and updating the product; the row stays in the table
    // with its deletion time.
    p.codigosBarras[0].base->dataHoraDeletado = BaseDtoTime::now();
    repository.update(p, false);
    // Deleted from elsewhere (the central server's feed): its children stay as they were.
    db()->execute("UPDATE produto SET data_hora_deletado = '2025-01-01T00:00:00.000' WHERE id_produto = ?", {p.base->id});

    EXPECT_FALSE(repository.getById(p.base->id).has_value());
    // The flag lets the read find a deleted product. It then carries both prices, the deleted one
    // included, so what it was sold for is not lost, but still only the one live barcode.
    const ProdutoDto apagado = *repository.getById(p.base->id, true);
    EXPECT_EQ(apagado.codigosBarras.size(), 1);
    EXPECT_EQ(apagado.precosPlataformas.size(), 2);
    ReadOptions<ProdutoDto> vivos;
    vivos.where = "produto.id_produto = ?";
    vivos.whereArgs = {p.base->id};
    // Asks for live products only, so a matching id is not enough to bring the deleted one back.
    vivos.deleted = false;
    EXPECT_TRUE(repository.getFull(vivos).isEmpty());
    db()->execute("UPDATE produto SET data_hora_deletado = NULL WHERE id_produto = ?", {p.base->id});
    // The same product, live again, gives one price where the read of the deleted product gave
    // two: the deleted price is left out.
    EXPECT_EQ(repository.getById(p.base->id)->precosPlataformas.size(), 1);
}

// A refused child has to undo the whole save and give the user the trigger's message, not the
// database's text.
TEST_F(ProdutoRepositoryTest, TriggerMessagesReachTheCallerAndNothingIsWritten) {
    ProdutoDto a = novoProduto("A");
    a.codigosBarras = {codigoBarras("789")};
    repository.save(a);

    struct Case {
        const char* name;
        QStringList codigos;
        QString mensagem;
    };
    // Barcodes are compared as they are stored, neither trimmed nor with case ignored. "789 " is
    // therefore not the "789" of product A, and "abc" and "ABC" can stand side by side on one
    // product.
    const Case cases[] = {
        {"code live on another product", {"789"}, "O código de barras já está cadastrado em outro produto."},
        {"same code twice in one product", {"555", "555"}, "O código de barras já está cadastrado em outro produto."},
        {"differs by case and blank", {"789 ", "abc", "ABC"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProdutoDto b = novoProduto(QStringLiteral("B %1").arg(c.name));
        for (const QString& codigo : c.codigos) b.codigosBarras << codigoBarras(codigo);
        EXPECT_EQ(falha([&] { repository.save(b); }), c.mensagem);
        // The product may be in the table only when its barcodes were accepted. Product and
        // barcodes share one transaction, so a refused code must leave no product without barcodes
        // behind.
        EXPECT_EQ(repository.getById(b.base->id).has_value(), c.mensagem.isEmpty());
    }
    // Freed by a soft delete, the code can be used again.
    ProdutoDto lidoA = *repository.getById(a.base->id);
    lidoA.codigosBarras[0].base->dataHoraDeletado = BaseDtoTime::now();
    repository.update(lidoA, false);
    ProdutoDto c = novoProduto("C");
    c.codigosBarras = {codigoBarras("789")};
    EXPECT_EQ(falha([&] { repository.save(c); }), QString());
    // Product C holds the code live by now; an active centralised base lets D take it as well.
    setBaseCentralizada(true);
    ProdutoDto d = novoProduto("D");
    d.codigosBarras = {codigoBarras("789")};
    EXPECT_EQ(falha([&] { repository.save(d); }), QString());
}

TEST_F(ProdutoRepositoryTest, ValidationRefusesInOrder) {
    struct Case {
        const char* name;
        std::function<void(ProdutoDto&)> change;
        QString mensagem;
    };
    // Some cases break two rules at once to fix the order: the blank description also has a
    // negative cost, the negative cost a negative sale price, and the negative sale price no
    // origin. The message must be that of the earlier rule.
    const Case cases[] = {
        {"blank description", [](ProdutoDto& p) { p.descricao = "  "; p.precoCusto = -1; },
         "Informe uma descrição para o produto."},
        {"negative cost", [](ProdutoDto& p) { p.precoCusto = -0.01; p.precoVenda = -1; },
         "Informe um preço de custo maior ou igual a zero para o produto."},
        {"negative other costs", [](ProdutoDto& p) { p.outrosCustos = -1; },
         "Informe outros custos maior ou igual a zero para o produto."},
        {"negative sale price", [](ProdutoDto& p) { p.precoVenda = -1; p.origemMercadoria.reset(); },
         "Informe um preço de venda maior ou igual a zero para o produto."},
        {"no origin", [](ProdutoDto& p) { p.origemMercadoria.reset(); }, "Informe a origem da mercadoria para o produto."},
        {"multi-flavour without settings", [](ProdutoDto& p) { p.tipoProdutoComposicao = EnumTipoProdutoComposicao::multissabor; },
         "Multissabor não informado."},
        {"one flavour", [](ProdutoDto& p) {
             p.tipoProdutoComposicao = EnumTipoProdutoComposicao::multissabor;
             p.multissabor = ProdMultissaborDto();
             // The highest limit that is refused; the next case uses 2, the lowest accepted.
             p.multissabor->limiteSabores = 1;
         }, "O limite de sabores deve ser maior ou igual a 2."},
        {"two flavours", [](ProdutoDto& p) {
             p.tipoProdutoComposicao = EnumTipoProdutoComposicao::multissabor;
             p.multissabor = ProdMultissaborDto();
             p.multissabor->limiteSabores = 2;
         }, {}},
        {"price not a number", [](ProdutoDto& p) { p.precoVenda = std::nan(""); p.descricao = "NaN"; }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A valid product is the starting point, so a message can come only from the change that
        // follows. validate is called directly and nothing is stored, so the cases need no
        // cleaning up between them.
        ProdutoDto p = novoProduto(QStringLiteral("Produto %1").arg(c.name));
        c.change(p);
        EXPECT_EQ(falha([&] { repository.validate(p, false); }), c.mensagem);
    }
}

TEST_F(ProdutoRepositoryTest, PlatformPricesFollowTheChannelsTheProductIsOfferedOn) {
    ProdutoDto p = novoProduto("Açaí");
    p.vendidoNoCatalogo = p.exibidoNoMenuDigital = p.vendidoNoIFood = true;
    p.precosPlataformas = {preco(EnumPlataformaVenda::catalogoOnline, 1), preco(EnumPlataformaVenda::menuDigital, 2),
                           preco(EnumPlataformaVenda::iFood, 3)};
    p = salvar(p);
    repository.update(p, false);  // unchanged prices do not trip the duplicate check
    // Taking the product off a channel takes its price there away on the next update, though the
    // record still carries that price: platform 2 leaves the live list, 0 and 1 remain.
    p.vendidoNoIFood = false;
    repository.update(p, false);
    const auto vivos = [&] {
        QList<int> plataformas;
        for (const SqlRow& row : db()->rawQuery("SELECT plataforma_venda FROM prod_preco_plataforma "
                                                "WHERE data_hora_deletado IS NULL ORDER BY plataforma_venda"))
            plataformas << row["plataforma_venda"].toInt();
        return plataformas;
    };
    EXPECT_EQ(vivos(), QList<int>({0, 1}));

    ProdutoDto segundo = *repository.getById(p.base->id);
    // A new price record and not a change of the existing one, so the product would have two live
    // prices for the online catalogue. A local base refuses that.
    segundo.precosPlataformas << preco(EnumPlataformaVenda::catalogoOnline, 9);
    EXPECT_EQ(falha([&] { repository.update(segundo, false); }),
              "Esse produto já possui um preço diferente para essa plataforma.");
    setBaseCentralizada(true);
    EXPECT_EQ(falha([&] { repository.update(segundo, false); }), QString());
    // With the centralised base active the second price is stored beside the first, so platform 0
    // appears twice.
    EXPECT_EQ(vivos(), QList<int>({0, 0, 1}));
}

// Whatever an update of a product changes (here only its stock, as each sale line does), it takes
// away a live price of a channel the product is not offered on, such as one the cloud brought,
// and leaves the others and a price already taken away as they were.
TEST_F(ProdutoRepositoryTest, AnyUpdateOfAProductTakesAwayThePricesOfChannelsItIsNotOfferedOn) {
    // Offered in the online catalogue only, so prices for platforms 1 and 2 do not belong to it.
    ProdutoDto p = novoProduto("Tapioca");
    p.vendidoNoCatalogo = true;
    p.precosPlataformas = {preco(EnumPlataformaVenda::catalogoOnline, 1)};
    p = salvar(p);
    // Written straight into the table. The repository's own update would take the price away at
    // once, while inserting it alone leaves it live, as the first comparison below shows.
    db()->execute("INSERT INTO prod_preco_plataforma (id_prod_preco_plataforma, plataforma_venda, preco_venda, id_produto) "
                  "VALUES ('ifood', 2, 3, ?)",
                  {p.base->id});
    // Also for a channel the product is not offered on, but deleted earlier at a known time. A
    // rule that stamped deleted prices again would change that time.
    db()->execute("INSERT INTO prod_preco_plataforma (id_prod_preco_plataforma, plataforma_venda, preco_venda, id_produto, "
                  "data_hora_deletado) VALUES ('antigo', 1, 2, ?, '2026-01-01T10:00:00.000')",
                  {p.base->id});
    // Shows each price as its platform followed by "vivo" or by its deletion time, so one
    // comparison covers both the state and an untouched time.
    const auto precos = [&] {
        QStringList lidos;
        for (const SqlRow& row : db()->rawQuery("SELECT plataforma_venda, data_hora_deletado IS NULL AS vivo, data_hora_deletado "
                                                "FROM prod_preco_plataforma ORDER BY plataforma_venda"))
            lidos << QStringLiteral("%1:%2").arg(row["plataforma_venda"].toString(),
                                                 row["vivo"].toInt() ? QStringLiteral("vivo") : row["data_hora_deletado"].toString());
        return lidos;
    };
    EXPECT_EQ(precos(), (QStringList{"0:vivo", "1:2026-01-01T10:00:00.000", "2:vivo"}));
    // A plain statement on a single unrelated column, so whatever happens to the prices is the
    // work of a trigger and not of the repository.
    db()->execute("UPDATE produto SET qtd_estoque = 4 WHERE id_produto = ?", {p.base->id});
    const QStringList depois = precos();
    ASSERT_EQ(depois.size(), 3);
    EXPECT_EQ(depois.mid(0, 2), (QStringList{"0:vivo", "1:2026-01-01T10:00:00.000"}));
    // The deletion time is that of the test run and cannot be known beforehand, so only the start
    // of the year is compared. A price still live would read "2:vivo" and fail.
    EXPECT_TRUE(depois[2].startsWith("2:20")) << depois[2].toStdString();
}

TEST_F(ProdutoRepositoryTest, QueriesByBarcodeStockAndMarketplaceIds) {
    ProdutoDto a = novoProduto("A");
    a.codigosBarras = {codigoBarras("111"), codigoBarras("222")};
    // The stock filter further down depends on this minimum: with the stock empty, A falls short
    // of 5.
    a.qtdEstoqueMinimo = 5;
    a = salvar(a);
    ProdutoDto b = novoProduto("B");
    b.codigosBarras = {codigoBarras("333")};
    b.idProdutoIFood = "x";
    b = salvar(b);
    // Leaves 333 in the table as a deleted barcode, so the searches below can show that it no
    // longer finds its product.
    b.codigosBarras[0].base->dataHoraDeletado = BaseDtoTime::now();
    repository.update(b, false);
    // An empty stock has to count as 0 in the filter for low stock and in the stock list, instead
    // of dropping out of both.
    db()->execute("UPDATE produto SET qtd_estoque = NULL");

    EXPECT_EQ(repository.getByFilters("111").size(), 1);
    EXPECT_TRUE(repository.getByFilters("333").isEmpty());
    EXPECT_EQ(repository.getByFilters(QString(), true).size(), 1);
    // A barcode must match exactly. A blank after the code finds nothing, even though A meets the
    // stock condition given with it.
    EXPECT_TRUE(repository.getByFilters("111 ", true).isEmpty());
    // Two of the codes are on A and the third is a deleted barcode of B, so the answer is A, once
    // and not twice.
    EXPECT_EQ(repository.getByListCodigoBarras({"222", "333", "111"}).size(), 1);
    EXPECT_TRUE(repository.existsProdutoAtivo(QString(), "111"));
    EXPECT_FALSE(repository.existsProdutoAtivo(QString(), "333"));
    // Subgroup and barcode have to hold together: the code exists, but not on a product of that
    // subgroup.
    EXPECT_FALSE(repository.existsProdutoAtivo("outro-subgrupo", "111"));
    // The fallback of -1 tells a product missing from the list apart from one listed with a stock
    // of 0.
    EXPECT_EQ(repository.getQtdEstoqueProdutos().value(a.base->id, -1), 0);
    EXPECT_EQ(repository.getCountProdutosOrcamentoDorvak(), 2);

    // B still carries its marketplace id after being deleted, so clearing the ids without a list
    // has to reach deleted products too.
    repository.deleteRecord(b);
    // Taken after the delete, so a difference in the later comparison can only come from clearing
    // the ids.
    const QString alteracao = db()->rawQuery("SELECT data_hora_ultima_alteracao FROM produto WHERE id_produto = ?",
                                             {b.base->id}).first()["data_hora_ultima_alteracao"].toString();
    repository.removerTodosIdPizzaIFood();
    EXPECT_EQ(count("SELECT COUNT(*) FROM produto WHERE id_produto_ifood IS NOT NULL"), 0);
    EXPECT_EQ(db()->rawQuery("SELECT data_hora_ultima_alteracao FROM produto WHERE id_produto = ?", {b.base->id})
                  .first()["data_hora_ultima_alteracao"].toString(),
              alteracao);
}

// A list of ids longer than SQLite lets one statement bind still reads: each live product
// once, in the order its id first comes; a deleted product and an unknown id give nothing.
TEST_F(ProdutoRepositoryTest, ProductsByIdsReadAListOfAnyLength) {
    const QString a = salvar(novoProduto("A")).base->id;
    const QString b = salvar(novoProduto("B")).base->id;
    ProdutoDto apagado = salvar(novoProduto("Apagado"));
    repository.deleteRecord(apagado);
    // 62,501 rounds of four ids make 250,004 entries, with B ahead of A in each round. B therefore
    // has to come first in the answer, although A was saved first.
    QStringList ids;
    // Past the 250,000 arguments of the largest bound SQLite is built with.
    for (int i = 0; i < 62501; ++i) ids << b << QStringLiteral("desconhecido") << a << apagado.base->id;
    QStringList lidos;
    for (const ProdutoDto& p : repository.getByIds(ids)) lidos << p.descricao;
    EXPECT_EQ(lidos, (QStringList{"B", "A"}));
    EXPECT_TRUE(repository.getByIds({}).isEmpty());
}

TEST_F(ProdutoRepositoryTest, TargetedFiscalUpdatesNeedASavedProduct) {
    ProdutoDto salvo = salvar(novoProduto("Salvo"));
    // Has an id but no creation time. updateCest takes the missing time for an unsaved product and
    // refuses, while updateNcm asks only for the id and writes.
    ProdutoDto semCriacao = salvo;
    semCriacao.base->dataHoraCriado = QDateTime();
    semCriacao.ncm = "22021000";
    semCriacao.cest = "0300700";
    // Built but not saved, so it still has no id.
    ProdutoDto semId = novoProduto("Sem id");
    struct Case {
        const char* name;
        std::function<void(DatabaseExecutor&)> write;
        QString mensagem;
    };
    const Case cases[] = {
        {"cest without creation time", [&](DatabaseExecutor& t) { repository.updateCest(semCriacao, t); },
         "É necessário salvar o produto primeiro."},
        {"ncm without creation time", [&](DatabaseExecutor& t) { repository.updateNcm(semCriacao, t); }, {}},
        {"ncm without id", [&](DatabaseExecutor& t) { repository.updateNcm(semId, t); },
         "É necessário salvar o produto primeiro."},
        {"unknown row", [&](DatabaseExecutor& t) {
             // Keeps the creation time of a saved product, so it gets past the first check and
             // reaches the table, where no row matches. Updating nothing is reported as an error
             // and not passed over in silence.
             ProdutoDto outro = salvo;
             outro.base->id = "nao-existe";
             repository.updateCest(outro, t);
         }, "Nenhum registro atualizado."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(falha([&] { c.write(*db()); }), c.mensagem);
    }
    // The accepted write reached the row: the record handed to updateNcm had no creation time, but
    // its id was enough to find it.
    EXPECT_EQ(repository.getById(salvo.base->id)->ncm, "22021000");
}

TEST_F(ProdutoRepositoryTest, PrintPointQueriesLeaveProductsWithoutOne) {
    // Cozinha has a paper width of 99, which matches none of the known sizes; the read below gives
    // 80 mm for it instead of failing.
    db()->execute("INSERT INTO config_ponto_impressao (id_config_ponto_impressao, descricao, servidor, porta, "
                  "tamanho_bobina_impressora, aumentar_fonte_impressao, numero_colunas) VALUES "
                  "('p1', 'Cozinha', 's', '1', 99, 0, 40), ('p2', 'Bar', 's', '2', 80, 0, 48)");
    // An empty second value means that the product gets no print point.
    for (const auto& [nome, ponto] : {std::pair{"Prato", "p1"}, std::pair{"Drink", "p2"}, std::pair{"Avulso", ""}}) {
        ProdutoDto p = novoProduto(nome);
        if (*ponto) {
            p.pontoImpressao = PontoImpressaoConfigDto();
            p.pontoImpressao->base.id = ponto;
        }
        repository.save(p);
    }
    const QList<ProdutoDto> cozinha = repository.getProdutosByIdPontoImpressao("p1");
    ASSERT_EQ(cozinha.size(), 1);
    EXPECT_EQ(cozinha[0].pontoImpressao->tamanhoBobinaImpressora, EnumTamanhoBobinaImpressora::bobina80MM);
    const QList<ProdutoDto> outros = repository.produtosConfiguradosEmOutroPontoImpressao("p1");
    // Avulso has no print point and counts neither as a product of p1 nor as one of another point,
    // so Drink is the only answer.
    ASSERT_EQ(outros.size(), 1);
    EXPECT_EQ(outros[0].descricao, "Drink");
}

TEST_F(ProdutoRepositoryTest, InvalidNcmListLeavesOutLiveEntriesOfTheNcmTable) {
    db()->execute("INSERT INTO ncm_config (id_ncm_config, sigla_estado, codigo_ncm, excecao) VALUES ('n1', 'SP', '11111111', '')");
    // A row counts as deleted as soon as its deletion time is not NULL, so any text will do here.
    // The code itself is in the table, which makes Apagado invalid for the deletion alone.
    db()->execute("INSERT INTO ncm_config (id_ncm_config, sigla_estado, codigo_ncm, excecao, data_hora_deletado) "
                  "VALUES ('n2', 'SP', '22222222', '', 'x')");
    for (const auto& [nome, ncm] : {std::pair{"Valido", "11111111"}, std::pair{"Apagado", "22222222"}, std::pair{"Vazio", ""}}) {
        ProdutoDto p = novoProduto(nome);
        if (*ncm) p.ncm = ncm;
        repository.save(p);
    }
    QStringList nomes;
    for (const ProdutoDto& p : repository.getProdutosComNcmInvalido()) nomes << p.descricao;
    nomes.sort();
    EXPECT_EQ(nomes, QStringList({"Apagado", "Vazio"}));
}

TEST_F(ProdutoRepositoryTest, TaxDataListGivesTheFirstRestrictionThatApplies) {
    struct Case {
        const char* descricao;
        std::function<void(ProdutoDto&)> ajustar;
        QString motivo;
    };
    // The first product meets two conditions, label scale and own production, and must give the
    // label scale as its reason. The others meet one each, except Comum, which meets none and has
    // an empty reason.
    const Case cases[] = {
        {"Balança e produção própria", [](ProdutoDto& p) {
             p.codigoProdutoBalancaEtiquetadoraHabilitado = true;
             p.producaoPropria = true;
         }, "Produto de balança."},
        {"Pesado", [this](ProdutoDto& p) { p.prodUnidade = unidade("KG"); }, "Produto pesado no caixa."},
        {"Próprio", [](ProdutoDto& p) { p.producaoPropria = true; }, "Produção própria."},
        {"Pizza", [](ProdutoDto& p) {
             p.tipoProdutoComposicao = EnumTipoProdutoComposicao::multissabor;
             p.multissabor = ProdMultissaborDto();
         }, "Produto do tipo multisabores."},
        {"Comum", [](ProdutoDto& p) { p.codigosBarras = {ProdCodBarrasDto("1", {}), ProdCodBarrasDto("2", {})}; }, {}},
    };
    for (const Case& c : cases) {
        ProdutoDto p = novoProduto(c.descricao);
        c.ajustar(p);
        // The barcodes in the cases are built without base fields, so they get them here, as
        // codigoBarras() would give them.
        for (ProdCodBarrasDto& codigo : p.codigosBarras) codigo.base = BaseDtoFields();
        repository.save(p);
    }
    const QList<ProdutoDorvakDto> produtos = repository.getProdutosDorvak();
    ASSERT_EQ(produtos.size(), 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.descricao);
        // Looked up by name, since the order of the list plays no part in this test.
        const auto it = std::find_if(produtos.begin(), produtos.end(),
                                     [&](const ProdutoDorvakDto& d) { return d.nome == c.descricao; });
        ASSERT_NE(it, produtos.end());
        EXPECT_EQ(it->motivoRestricao, c.motivo);
        EXPECT_EQ(it->grupo, "Geral");
    }
    // The condition names the table, because the statement joins others that have a description of
    // their own.
    const QList<ProdutoDorvakDto> comuns = repository.getProdutosDorvak("produto.descricao = ?", {"Comum"});
    ASSERT_EQ(comuns.size(), 1);
    QStringList codigos = comuns[0].codigosBarras;
    codigos.sort();
    EXPECT_EQ(codigos, QStringList({"1", "2"}));
}

TEST_F(ProdutoRepositoryTest, CostManagementSetsPricesAndKeepsTheLastChangeTime) {
    ProdutoDto p = salvar(novoProduto("Farinha"));
    // The values are cost, sale price and margin, and they agree: 4 plus 50 % is 6. The method
    // needs an executor, so the call runs in a transaction as a stock entry would make it.
    db()->transaction([&](Transaction& txn) {
        repository.salvarGerenciaCusto({ProdutoGerenciaCustoDto{p.base->id, 4, 6, 50}}, txn);
    });
    const ProdutoDto lido = *repository.getById(p.base->id);
    EXPECT_DOUBLE_EQ(lido.precoCusto, 4);
    EXPECT_DOUBLE_EQ(lido.precoVenda, 6);
    EXPECT_DOUBLE_EQ(lido.margem, 50);
    // p came from a read after its save, so both times passed through the table and can be
    // compared exactly.
    EXPECT_EQ(lido.base->dataHoraUltimaAlteracao, p.base->dataHoraUltimaAlteracao);
}


// The counter's light read carries, for every live product, what the full read gives for the
// fields the counter keeps, barcodes stored out of the products' order included.
TEST_F(ProdutoRepositoryTest, TheCountersReadMatchesTheFullReadOnTheFieldsItCarries) {
    db()->execute("INSERT INTO config_ponto_impressao (id_config_ponto_impressao, descricao, servidor, porta, "
                  "tamanho_bobina_impressora, aumentar_fonte_impressao, numero_colunas, impressao_habilitada) "
                  "VALUES ('pi', 'Cozinha', '10.0.0.9', '9100', 58, 1, 32, 1)");
    ProdutoDto pizza = novoProduto("Pizza grande");
    pizza.prodUnidade = unidade("KG");
    pizza.precoCusto = 10;
    pizza.outrosCustos = 5;
    pizza.margem = 40;
    pizza.precoVenda = 12.345;
    pizza.ncm = "21069090";
    pizza.tipoProdutoComposicao = EnumTipoProdutoComposicao::multissabor;
    pizza.multissabor = ProdMultissaborDto();
    pizza.multissabor->limiteSabores = 3;
    pizza.multissabor->formaCalculoMultissabor = EnumFormaCalculoMultissabor::maiorPreco;
    pizza.pontoImpressao = PontoImpressaoConfigDto();
    pizza.pontoImpressao->base.id = "pi";
    pizza.codigosBarras = {codigoBarras("7891"), codigoBarras("7892")};
    const QString idPizza = salvar(pizza).base->id;
    ProdutoDto agua = novoProduto("Água");
    agua.precoVenda = 3.5;
    agua.codigosBarras = {codigoBarras("555")};
    const QString idAgua = salvar(agua).base->id;
    const QString idApagado = salvar(novoProduto("Apagado")).base->id;
    // Deleted with plain SQL, which changes this row alone. The product must be missing from the
    // counter's read.
    db()->execute("UPDATE produto SET data_hora_deletado = '2026-01-01T00:00:00.000' WHERE id_produto = ?", {idApagado});
    db()->execute("UPDATE prod_cod_barras SET data_hora_deletado = '2026-01-01T00:00:00.000' WHERE codigo_barra = '7892'");

    // A barcode given to the first product after the others were stored: its row comes after
    // theirs, and so does its creation time, as the application stamps every barcode it writes.
    ProdutoDto semCodigo = novoProduto("Sem código");
    semCodigo.prodUnidade = unidade("KG");
    const QString idSemCodigo = salvar(semCodigo).base->id;
    db()->execute("INSERT INTO prod_cod_barras (id_prod_cod_barras, codigo_barra, id_produto, data_hora_criado) "
                  "VALUES ('tarde', '556', ?, strftime('%Y-%m-%dT%H:%M:%f', 'now', '+1 second'))",
                  {idPizza});

    // The full read, reduced by ProdutoPdvDto::de to the counter's fields, is the standard. A
    // field added to the light read needs its own comparison in the loop below.
    QHash<QString, ProdutoPdvDto> esperados;
    for (const ProdutoDto& p : repository.getFull()) esperados.insert(p.base->id, ProdutoPdvDto::de(p));
    const std::vector<ProdutoPdvDto> lidos = repository.getProdutosPdv();
    QStringList ids;
    for (const ProdutoPdvDto& r : lidos) {
        ids << r.id;
        SCOPED_TRACE(r.descricao.toStdString());
        // A product the full read does not give yields an empty record here, so one that slipped
        // into the light read fails in the comparisons as well as in the list of ids.
        const ProdutoPdvDto& c = esperados[r.id];
        EXPECT_EQ(r.descricao, c.descricao);
        EXPECT_EQ(r.precoVenda, c.precoVenda);
        EXPECT_EQ(r.precoCusto, c.precoCusto);
        EXPECT_EQ(r.outrosCustos, c.outrosCustos);
        EXPECT_EQ(r.margem, c.margem);
        EXPECT_EQ(r.qtdEstoque, c.qtdEstoque);
        EXPECT_EQ(r.tipoProdutoComposicao, c.tipoProdutoComposicao);
        // Settings must be present on both sides or on neither before either is followed; a
        // mismatch ends the test here.
        ASSERT_EQ(bool(r.multissabor), bool(c.multissabor));
        if (r.multissabor) {
            EXPECT_EQ(r.multissabor->idProduto, c.multissabor->idProduto);
            EXPECT_EQ(r.multissabor->limiteSabores, c.multissabor->limiteSabores);
            EXPECT_EQ(r.multissabor->formaCalculoMultissabor, c.multissabor->formaCalculoMultissabor);
        }
        EXPECT_EQ(r.codigoProdutoBalancaEtiquetadora, c.codigoProdutoBalancaEtiquetadora);
        ASSERT_TRUE(r.unidade && r.grupo);
        EXPECT_EQ(r.unidade->base->id, c.unidade->base->id);
        EXPECT_EQ(r.unidade->base->dataHoraCriado, c.unidade->base->dataHoraCriado);
        EXPECT_EQ(r.unidade->descricao, c.unidade->descricao);
        EXPECT_EQ(r.unidade->numeroCasasDecimais, c.unidade->numeroCasasDecimais);
        EXPECT_EQ(r.unidade->pesadaNoCaixa, c.unidade->pesadaNoCaixa);
        EXPECT_EQ(r.grupo->base->id, c.grupo->base->id);
        EXPECT_EQ(r.grupo->descricao, c.grupo->descricao);
        EXPECT_EQ(r.grupo->idProdGrupoIFood, c.grupo->idProdGrupoIFood);
        EXPECT_EQ(r.idSubgrupo, c.idSubgrupo);
        EXPECT_EQ(r.idPontoImpressao, c.idPontoImpressao);
        // Sorted on both sides, as only the set of barcodes counts here; copies are sorted, so the
        // unsorted check after the loop still sees the original order.
        QStringList codigos = r.codigosBarras;
        QStringList codigosCompletos = c.codigosBarras;
        codigos.sort();
        codigosCompletos.sort();
        EXPECT_EQ(codigos, codigosCompletos);
    }
    EXPECT_EQ(esperados[idPizza].codigosBarras, QStringList({"7891", "556"})) << "the live ones";
    EXPECT_TRUE(esperados[idSemCodigo].codigosBarras.isEmpty());
    ids.sort();
    QStringList todos{idPizza, idAgua, idSemCodigo};
    todos.sort();
    EXPECT_EQ(ids, todos);
    // Compares the pointers, not the contents. The list follows the table, so the first product is
    // the pizza and the last the one without a barcode, both in KG.
    EXPECT_EQ(lidos.front().unidade, lidos.back().unidade) << "products of one unit share its record";
    // The pizza is above 5 and Água, at 3.5, is not. The column is written without its table, as a
    // condition on the product's own columns may be.
    const std::vector<ProdutoPdvDto> caros = repository.getProdutosPdv("preco_venda > ?", {5});
    ASSERT_EQ(caros.size(), 1u);
    EXPECT_EQ(caros.front().id, idPizza);
}


// A catalogue whose rowids span enough to be read in parts at once (these 3,000 products lie
// thirty rowids apart, as after many deletions: four parts, which with the barcodes are more
// reads than there are connections), its barcodes beside them, comes as one read gives it: every
// live product once in the order stored, each with its live barcodes in the order stored, also
// those stored long after it, and a condition holds in every part.
TEST_F(ProdutoRepositoryTest, ALongCatalogueReadInPartsComesAsOneReadInTheOrderStored) {
    const SqlRow ids = db()->rawQuery("SELECT id_prod_grupo, id_prod_subgrupo FROM prod_subgrupo LIMIT 1").first();
    // In the order the inserts below bind them: unit, subgroup, group. They must be rows that
    // exist, since these inserts go past the repository.
    const QVariantList relacionados{unidade("UN").base->id, ids["id_prod_subgrupo"], ids["id_prod_grupo"]};
    // Product i takes rowid i * 30, so the 3,000 rows span 30 to 90,000. Each 97th is deleted, 30
    // in all.
    db()->execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                  "INSERT INTO produto (rowid, id_produto, data_hora_criado, data_hora_deletado, descricao, id_prod_unidade, "
                  "id_prod_subgrupo, id_prod_grupo, preco_venda, qtd_estoque, origem_mercadoria, codigo_produto, cst_icms) "
                  "SELECT i * 30, 'p' || i, '2025-01-01T10:00:00.000', CASE WHEN i % 97 = 0 THEN '2026-01-01T00:00:00.000' END, "
                  "'Produto ' || i, ?, ?, ?, i % 50, 1, 0, i, '102' FROM n",
                  relacionados);
    // The first batch follows the products, with each 101st barcode deleted. The second runs
    // backwards, from every third i to product 3001 - i, so i = 3 belongs to p2998. Barcodes and
    // products are thus not in step, and a read that merely walked both tables side by side would
    // mix them up.
    for (const char* sql : {"INSERT INTO prod_cod_barras (id_prod_cod_barras, data_hora_criado, data_hora_deletado, "
                            "codigo_barra, id_produto) SELECT 'b' || i, '2025-01-01T10:00:00.000', CASE WHEN i % 101 = 0 "
                            "THEN '2026-01-01T00:00:00.000' END, '789' || i, 'p' || i FROM n",
                            // Given long after: these rows come after every product's first barcode.
                            "INSERT INTO prod_cod_barras (id_prod_cod_barras, data_hora_criado, codigo_barra, id_produto) "
                            "SELECT 'c' || i, '2025-01-01T10:00:00.000', '456' || i, 'p' || (3001 - i) FROM n WHERE i % 3 = 0"})
        db()->execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) ") +
                      QString::fromUtf8(sql));
    // Every rowid taken around each place where a split in four falls: the rows on either side of
    // it, live or deleted, with their barcodes, go to exactly one part.
    for (const int divisa : {22522, 45014, 67506})
        db()->execute("WITH RECURSIVE r(i) AS (SELECT ? UNION ALL SELECT i + 1 FROM r WHERE i < ?) "
                      "INSERT INTO produto (rowid, id_produto, data_hora_criado, data_hora_deletado, descricao, "
                      "id_prod_unidade, id_prod_subgrupo, id_prod_grupo, preco_venda, qtd_estoque, origem_mercadoria, "
                      "codigo_produto, cst_icms) "
                      "SELECT i, 'q' || i, '2025-01-01T10:00:00.000', CASE WHEN i % 7 = 0 THEN '2026-01-01T00:00:00.000' "
                      "END, 'Produto ' || i, ?, ?, ?, i % 50, 1, 0, i, '102' FROM r WHERE i % 30 <> 0",
                      QVariantList{divisa - 100, divisa + 100} + relacionados);
    // The rowid here is the product's. Multiples of 11 give deleted barcodes and multiples of 7
    // deleted products, so the combinations of live and deleted all occur near the splits.
    db()->execute("INSERT INTO prod_cod_barras (id_prod_cod_barras, data_hora_criado, data_hora_deletado, codigo_barra, "
                  "id_produto) SELECT 'd' || rowid, '2025-01-01T10:00:00.000', CASE WHEN rowid % 11 = 0 "
                  "THEN '2026-01-01T00:00:00.000' END, '123' || rowid, id_produto FROM produto WHERE id_produto LIKE 'q%'");
    // A quarter of the span from 30 to 90,000 is 22,492, so four parts meet at 22,522, 45,014 and
    // 67,506. The rows filled in around these skip multiples of 30, which the first products hold:
    // some 195 rows at each, about a seventh of them deleted.
    const size_t vivosNoMeio =
        size_t(count("SELECT COUNT(*) FROM produto WHERE id_produto LIKE 'q%' AND data_hora_deletado IS NULL"));
    // Guards the setup: without live rows around the splits, the comparisons below would pass and
    // prove nothing about them.
    ASSERT_GT(vivosNoMeio, 100u);

    // Builds the expected list with plain statements in rowid order, reads the same condition
    // through getProdutosPdv, and compares the two. It returns how many products were read, so the
    // caller can also check that the condition found enough.
    const auto conferir = [&](const QString& condicao, const QVariantList& argumentos) {
        QStringList esperados;
        for (const SqlRow& row : db()->rawQuery("SELECT id_produto FROM produto WHERE data_hora_deletado IS NULL" +
                                                    (condicao.isEmpty() ? QString() : " AND " + condicao) + " ORDER BY rowid",
                                                argumentos))
            esperados << row["id_produto"].toString();
        QHash<QString, QStringList> codigos;
        for (const SqlRow& row : db()->rawQuery("SELECT id_produto, codigo_barra FROM prod_cod_barras "
                                                "WHERE data_hora_deletado IS NULL ORDER BY rowid"))
            codigos[row["id_produto"].toString()] << row["codigo_barra"].toString();
        const std::vector<ProdutoPdvDto> lidos = repository.getProdutosPdv(condicao, argumentos);
        QStringList idsLidos;
        // Products that differ are collected and the first five reported, so one mistake does not
        // produce thousands of failures.
        QStringList diferentes;
        for (const ProdutoPdvDto& p : lidos) {
            idsLidos << p.id;
            // A description is built from the number in the id, so "p12" goes with "Produto 12".
            // Barcodes are compared unsorted, as their order is part of what is tested.
            if (p.codigosBarras != codigos.value(p.id) || p.descricao != "Produto " + p.id.mid(1)) diferentes << p.id;
        }
        EXPECT_TRUE(diferentes.isEmpty()) << diferentes.mid(0, 5).join(", ").toStdString();
        EXPECT_EQ(idsLidos, esperados);
        return lidos.size();
    };
    // The division drops the remainder: 3000 / 97 is 30, which leaves 2,970 live products plus
    // those around the splits.
    EXPECT_EQ(conferir({}, {}), 3000u - 3000 / 97 + vivosNoMeio);
    // Prices run from 0 to 49, so nine in fifty are above 40, about 540 of the first 3,000. More
    // than 400 leaves room for the deleted ones and is more than one part alone would hold.
    EXPECT_GT(conferir("preco_venda > ?", {40}), 400u);
}

TEST_F(ProdutoRepositoryTest, TheFiscalReadMatchesTheFullReadOnTheFieldsItCarriesDeletedProductsIncluded) {
    ProdutoDto refrigerante = novoProduto("Refrigerante");
    refrigerante.ncm = "22021000";
    refrigerante.cest = "0300700";
    refrigerante.cBenef = "SP000001";
    refrigerante.exTipi = "01";
    refrigerante.sitTribIcms = SituacaoTributariaIcmsDto::getByCodigo("500");
    refrigerante.sitTribPisCofins = SituacaoTributariaPisCofinsDto::getByCodigo("04");
    refrigerante.pRedBcEfetIcms = 20;
    refrigerante.pAliqEfetIcms = 18;
    refrigerante.cClassTrib = "000001";
    refrigerante.pIbsUf = 0.1;
    // A reduction of 0 is stored as a value, while pRedAliqCbs is left unset. The comparisons
    // below keep the two apart, as 0 and no value are not equal.
    refrigerante.pRedAliqIbsUf = 0;
    refrigerante.pCbs = 0.9;
    refrigerante.origemMercadoria = OrigemMercadoriaDto::getByCodigo(2);
    refrigerante.producaoPropria = true;
    refrigerante.codigosBarras = {codigoBarras("7894900011517"), codigoBarras("apagado"), codigoBarras("7894900011524")};
    const QString idRefrigerante = salvar(refrigerante).base->id;
    ProdutoDto recarga = novoProduto("Recarga");
    recarga.base->id = QStringLiteral("recarga \"1\" \\ \t");  // an id that must be escaped to be looked up
    recarga.produtoFinanceiro = true;
    const QString idRecarga = salvar(recarga).base->id;
    const QString idFora = salvar(novoProduto("Fora da venda")).base->id;
    db()->execute("UPDATE produto SET data_hora_deletado = '2026-01-01T00:00:00.000' WHERE id_produto = ?", {idRecarga});
    db()->execute("UPDATE prod_cod_barras SET data_hora_deletado = '2026-01-01T00:00:00.000' WHERE codigo_barra = 'apagado'");

    ReadOptions<ProdutoDto> todos;
    // Gives deleted products along with the live ones, so the deleted Recarga has a full record to
    // be compared with.
    todos.deleted = true;
    QHash<QString, ProdutoDto> completos;
    for (const ProdutoDto& p : repository.getFull(todos)) completos.insert(p.base->id, p);
    // The list holds a repeated id and an unknown one, and leaves out idFora, so the ids compared
    // at the end show how each of these is treated.
    const QList<ProdutoDto> lidos = repository.getFiscaisByIds({idRefrigerante, idRecarga, "nao-existe", idRefrigerante});
    QStringList ids;
    for (const ProdutoDto& r : lidos) {
        ids << r.base->id;
        const ProdutoDto& c = completos[r.base->id];
        SCOPED_TRACE(c.descricao.toStdString());
        EXPECT_EQ(r.codigoProduto, c.codigoProduto);
        EXPECT_EQ(r.producaoPropria, c.producaoPropria);
        EXPECT_EQ(r.produtoFinanceiro, c.produtoFinanceiro);
        ASSERT_EQ(bool(r.sitTribIcms), bool(c.sitTribIcms));
        if (r.sitTribIcms) {
            EXPECT_EQ(r.sitTribIcms->codigo, c.sitTribIcms->codigo);
        }
        ASSERT_EQ(bool(r.sitTribPisCofins), bool(c.sitTribPisCofins));
        if (r.sitTribPisCofins) {
            EXPECT_EQ(r.sitTribPisCofins->codigo, c.sitTribPisCofins->codigo);
        }
        EXPECT_EQ(r.pRedBcEfetIcms, c.pRedBcEfetIcms);
        EXPECT_EQ(r.pAliqEfetIcms, c.pAliqEfetIcms);
        EXPECT_EQ(r.ncm, c.ncm);
        EXPECT_EQ(r.exTipi, c.exTipi);
        EXPECT_EQ(r.cest, c.cest);
        EXPECT_EQ(r.cBenef, c.cBenef);
        EXPECT_EQ(r.cClassTrib, c.cClassTrib);
        EXPECT_EQ(r.pIbsUf, c.pIbsUf);
        EXPECT_EQ(r.pRedAliqIbsUf, c.pRedAliqIbsUf);
        EXPECT_EQ(r.pCbs, c.pCbs);
        EXPECT_EQ(r.pRedAliqCbs, c.pRedAliqCbs);
        ASSERT_EQ(bool(r.origemMercadoria), bool(c.origemMercadoria));
        if (r.origemMercadoria) {
            EXPECT_EQ(r.origemMercadoria->codigo, c.origemMercadoria->codigo);
        }
        QStringList codigos, codigosCompletos;
        for (const ProdCodBarrasDto& codigo : r.codigosBarras) codigos << codigo.codigoBarra;
        for (const ProdCodBarrasDto& codigo : c.codigosBarras) codigosCompletos << codigo.codigoBarra;
        // Compared without sorting: here the order of the barcodes must agree as well.
        EXPECT_EQ(codigos, codigosCompletos) << "the live ones, in the full read's order";
    }
    ids.sort();
    QStringList esperados{idRefrigerante, idRecarga};
    esperados.sort();
    EXPECT_EQ(ids, esperados) << "a deleted product is read, one outside the ids or unknown is not, one given twice once";
    EXPECT_FALSE(ids.contains(idFora));
    // Three barcodes were saved and one deleted. This makes sure that the comparison above was not
    // between two empty lists.
    EXPECT_EQ(completos[idRefrigerante].codigosBarras.size(), 2);
    EXPECT_TRUE(repository.getFiscaisByIds({}).isEmpty());
}


// Every read gives a product's live barcodes in the order they were added, whatever their
// creation times say (a barcode synced in from another device may be older than one added here).
TEST_F(ProdutoRepositoryTest, EveryReadGivesTheBarcodesInTheOrderTheyWereAdded) {
    ProdutoDto produto = novoProduto("Refrigerante");
    produto.codigosBarras = {codigoBarras("7894900011517"), codigoBarras("apagado"), codigoBarras("7894900011524"),
                             codigoBarras("7894900011531")};
    const QString id = salvar(produto).base->id;
    // Added last but created first; the first added created in between.
    for (const auto& [codigo, criado] : {std::pair{"7894900011517", "2026-03-01T10:00:00.000"},
                                         std::pair{"apagado", "2024-01-01T10:00:00.000"},
                                         std::pair{"7894900011524", "2026-06-01T10:00:00.000"},
                                         std::pair{"7894900011531", "2025-01-01T10:00:00.000"}})
        db()->execute("UPDATE prod_cod_barras SET data_hora_criado = ? WHERE codigo_barra = ?", {criado, codigo});
    db()->execute("UPDATE prod_cod_barras SET data_hora_deletado = '2026-07-01T00:00:00.000' WHERE codigo_barra = 'apagado'");
    // Gives the query planner statistics, with which it may choose another index for the barcodes.
    // The order must not depend on the plan it picks.
    db()->execute("ANALYZE");
    // The order of the inserts without the deleted code. By creation time it would be
    // 7894900011531, 7894900011517, 7894900011524, so a read sorted that way fails.
    const QStringList esperados{"7894900011517", "7894900011524", "7894900011531"};
    const auto codigosDe = [](const QList<ProdCodBarrasDto>& lista) {
        QStringList codigos;
        for (const ProdCodBarrasDto& c : lista) codigos << c.codigoBarra;
        return codigos;
    };
    struct Leitura {
        const char* nome;
        std::function<QStringList()> ler;
    };
    // Each read is wrapped in a function so that one loop holds them to the same list; a new read
    // that gives barcodes belongs here. The one by barcode asks for the last code only and still
    // has to give all three, since the code chooses the product and not which barcodes come with
    // it.
    const QList<Leitura> leituras{
        {"by id", [&] { return codigosDe(repository.getById(id)->codigosBarras); }},
        {"by barcode", [&] { return codigosDe(repository.getByListCodigoBarras({"7894900011531"}).value(0).codigosBarras); }},
        {"fiscal", [&] { return codigosDe(repository.getFiscaisByIds({id}).value(0).codigosBarras); }},
        {"counter", [&] { return repository.getProdutosPdv().at(0).codigosBarras; }},
        {"tax data", [&] { return repository.getProdutosDorvak().value(0).codigosBarras; }},
    };
    for (const Leitura& leitura : leituras) {
        SCOPED_TRACE(leitura.nome);
        EXPECT_EQ(leitura.ler().join(u' ').toStdString(), esperados.join(u' ').toStdString());
    }
}

// The stock read of a count's finish gives each product the stock and the stock decimals the
// full record gives it: the quantity's own decimals or the unit's, whichever is larger, at most
// four, a NULL stock as 0; it finds the live products the full read finds, and no others.
TEST_F(ProdutoRepositoryTest, TheStockReadMatchesTheFullReadOnStockAndItsDecimals) {
    struct Caso {
        const char* descricao;
        // A variant, so that one case can bind NULL.
        QVariant estoque;
        int casasDaUnidade;
        int casasEsperadas;
    };
    // 1.25 has two decimals against its unit's none, so 2; 2.5 has one against three, so 3. The
    // five decimals of 1.23456 and the unit with six both stop at 4. An empty stock counts as 0
    // and takes the unit's 2, and -0.125 gives 3, the sign making no difference.
    const Caso casos[] = {
        {"cut to the unit's none", 1.25, 0, 2},   {"the unit's more", 2.5, 3, 3}, {"whole", 10.0, 0, 0},
        {"at most four", 1.23456, 0, 4},         {"a unit of six", 0.5, 6, 4},    {"no stock", QVariant(), 2, 2},
        {"below zero", -0.125, 2, 3},
    };
    QStringList ids;
    QHash<QString, const Caso*> porId;
    int n = 0;
    for (const Caso& c : casos) {
        const QString unidade = QStringLiteral("u%1").arg(++n);
        db()->execute("INSERT INTO prod_unidade (id_prod_unidade, descricao, numero_casas_decimais) VALUES (?, ?, ?)",
                      {unidade, unidade, c.casasDaUnidade});
        ProdutoDto p = novoProduto(QString::fromLatin1(c.descricao));
        // Only the unit's id is replaced. The decimals still in the record are those of the
        // default unit and must not matter, because the reads take them from the unit's own row.
        p.prodUnidade.base->id = unidade;
        const QString id = salvar(p).base->id;
        // Set with plain SQL because a save does not write the stock.
        db()->execute("UPDATE produto SET qtd_estoque = ? WHERE id_produto = ?", {c.estoque, id});
        ids << id;
        porId.insert(id, &c);
    }
    ProdutoDto apagado = salvar(novoProduto("Apagado"));
    repository.deleteRecord(apagado);
    // The subgroup exists just long enough for the product to be saved with it. Once it is removed
    // below, the product is live but points at no subgroup, and the full read no longer finds it.
    db()->execute("INSERT INTO prod_subgrupo (id_prod_subgrupo, descricao, id_prod_grupo) "
                  "SELECT 'sem-grupo', 'Órfão', id_prod_grupo FROM prod_grupo LIMIT 1");
    ProdutoDto orfao = novoProduto("Sem subgrupo");
    orfao.prodSubgrupo.base->id = QStringLiteral("sem-grupo");
    const QString idOrfao = salvar(orfao).base->id;
    // Lets the subgroup be removed while a product still refers to it. SQLite ignores this setting
    // inside a transaction, so the three statements have to run outside one.
    db()->execute("PRAGMA foreign_keys = OFF");
    db()->execute("DELETE FROM prod_subgrupo WHERE id_prod_subgrupo = 'sem-grupo'");
    db()->execute("PRAGMA foreign_keys = ON");

    QHash<QString, ProdutoDto> completos;
    for (const ProdutoDto& p : repository.getAll()) completos.insert(p.base->id, p);
    const QHash<QString, ProdutoEstoqueDto> lidos = db()->transaction([&](Transaction& txn) {
        // The deleted product, the one without a subgroup and an unknown id are asked for along
        // with the rest, so their absence from the answer means something.
        return repository.getEstoquesByIds(ids + QStringList{apagado.base->id, idOrfao, "nao-existe"}, txn);
    });
    for (const QString& id : std::as_const(ids)) {
        const Caso& c = *porId.value(id);
        SCOPED_TRACE(c.descricao);
        // The map is const, so looking up a missing id would quietly give a default record.
        // Checking first keeps that from passing for a stock of 0.
        ASSERT_TRUE(lidos.contains(id));
        ASSERT_TRUE(completos.contains(id));
        const ProdutoEstoqueDto& lido = lidos[id];
        EXPECT_EQ(lido.qtdEstoque, completos[id].qtdEstoque);
        EXPECT_EQ(lido.numeroCasasDecimaisEstoque(), completos[id].numeroCasasDecimaisEstoque());
        EXPECT_EQ(lido.numeroCasasDecimaisEstoque(), c.casasEsperadas);
    }
    // Each expected id was found above, so equal sizes mean that nothing else came with them.
    EXPECT_EQ(lidos.size(), ids.size()) << "neither the deleted product nor the one the full read cannot find";
    EXPECT_FALSE(completos.contains(idOrfao));
}

}  // namespace produto_repository_test
