/*
 * Saves supplier returns through the repository and checks what the database then holds, from
 * product stock to the fields, lines and list rows read back. The fixture first inserts the units,
 * operator, supplier and entry that later rows name by literal id, and small helpers build a valid
 * return in memory for a test to alter. Stock is moved by database triggers and not by the test
 * code, so it is read back with plain SQL and some writes bypass the repository on purpose. The
 * cases of one test share one database, so a row left by an earlier case is still there for the
 * next.
 */
#include "app/modules/estoque/submodules/devolucao_fornecedor/repositories/devolucao_fornecedor_repository_local.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/modules/produto/testdata/produto_database_test.h"
#include "testing/app_exception_message.h"

namespace devolucao_fornecedor_repository_local_test {

class DevolucaoFornecedorRepositoryLocalTest : public ProdutoDatabaseTest {
protected:
    // The base SetUp runs first because the inserts below go through db(). googletest calls this
    // before each test, so a test can count on these rows without inserting them.
    void SetUp() override {
        ProdutoDatabaseTest::SetUp();
        // The number of decimals is what the stock cases turn on: a line of 2.5 in u3 takes 2.5
        // from stock, while 1.4 in u0 takes 1.
        db()->execute(QStringLiteral("INSERT INTO prod_unidade (id_prod_unidade, descricao, numero_casas_decimais) VALUES "
                                     "('u3', 'KG3', 3), ('u0', 'CX0', 0)"));
        db()->execute(QStringLiteral("INSERT INTO operador (id_operador, nome, login, senha, funcao) VALUES ('o1', 'Maria', 'maria', 'x', 0)"));
        db()->execute(QStringLiteral("INSERT INTO fornecedor (id_fornecedor, razao_social, nome_fantasia, cpf_cnpj) VALUES "
                                     "('f1', 'Distribuidora Sul Ltda', 'Distribuidora Sul', '11222333000181')"));
        // Parent of the entrada_item rows that the box cases insert with id_entrada 'e1'.
        db()->execute(QStringLiteral("INSERT INTO entrada (id_entrada, tipo_entrada, data_hora) VALUES ('e1', 2, '2026-03-01T10:00:00.000')"));
    }

    // The stock is written straight into the row after the save, so the returned DTO is no source
    // for it; read it with estoque(). Passing nullopt stores NULL and not zero, which lets a case
    // start from a product that has no stock value.
    ProdutoDto produto(const QString& descricao, const QString& idUnidade, std::optional<double> estoque) {
        ProdutoDto p = novoProduto(descricao);
        p.prodUnidade.base = BaseDtoFields{idUnidade, {}, {}, {}};
        produtos.save(p);
        db()->execute(QStringLiteral("UPDATE produto SET qtd_estoque = ? WHERE id_produto = ?"),
                      {estoque ? QVariant(*estoque) : QVariant(), p.base->id});
        return p;
    }
    // The product must already be saved, since first() needs a row. A NULL stock would read as 0
    // here, because a null QVariant converts to 0; the case that starts from NULL expects -2, so
    // it still tells a moved stock from an untouched one.
    double estoque(const ProdutoDto& p) {
        return db()->rawQuery(QStringLiteral("SELECT qtd_estoque FROM produto WHERE id_produto = ?"), {p.base->id})
            .first()
            .value(QStringLiteral("qtd_estoque"))
            .toDouble();
    }
    // A line that passes the checks as it stands and is tied to no entry: idEntradaItem and
    // qTribOriginal are left for the box cases to fill. The base is created here because tests
    // later set the deletion date through it. The fixed price of 2.5 gives the totals in the list
    // test.
    static DevolucaoFornecedorItemDto item(const ProdutoDto& p, double quantidade) {
        DevolucaoFornecedorItemDto i;
        i.base = BaseDtoFields();
        i.produto = p;
        i.quantidade = quantidade;
        i.unidade = QStringLiteral("UN");
        i.precoUnitario = 2.5;
        i.origemMercadoria = OrigemMercadoriaDto::getByCodigo(0);
        return i;
    }
    // Only the supplier's id is filled in, so any supplier name found after a read has come from
    // the fornecedor table and not from this DTO.
    static DevolucaoFornecedorDto devolucao(QList<DevolucaoFornecedorItemDto> itens) {
        DevolucaoFornecedorDto d;
        d.base = BaseDtoFields();
        d.fornecedor.emplace();
        d.fornecedor->base = BaseDtoFields{QStringLiteral("f1"), {}, {}, {}};
        d.operador = OperadorSimple{QStringLiteral("o1"), QStringLiteral("Maria")};
        d.itens = std::move(itens);
        return d;
    }
    // The series comes before the number: ("nf2", 2, 16) is series 2, number 16. With apagada the
    // row is still inserted but carries a deletion date, which is a different situation from a
    // document that has no row at all.
    void notaFiscal(const char* id, int serie, int numero, bool apagada = false) {
        db()->execute(QStringLiteral("INSERT INTO nota_fiscal (id_nota_fiscal, data_hora_criado, data_hora_deletado, modelo, chave_acesso, "
                                     "serie, numero, data_hora_emissao, cnf, valor_total, situacao, id_dispositivo) VALUES "
                                     "(?, '2026-03-02T10:00:00.000', ?, '55', 'k', ?, ?, '2026-03-02T10:00:00.000', '1', 1, 1, 'd')"),
                      {id, apagada ? QVariant(QStringLiteral("2026-03-03T10:00:00.000")) : QVariant(), serie, numero});
    }

    ProdutoRepositoryLocal produtos;
    DevolucaoFornecedorRepositoryLocal devolucoes;
};

// The three stock triggers on one product each: what a save, a change, a removal and the
// writes that must not move stock leave in stock. A line imported from an entry moves the
// units that entry put in per unit of the invoice's taxable quantity: a box entered as twelve
// units gives twelve back to the supplier.
TEST_F(DevolucaoFornecedorRepositoryLocalTest, TheStockTriggersOfTheReturnedLines) {
    // One row of the table: fazer acts on a new product that starts with estoqueInicial, and
    // esperado is that product's stock afterwards. The descricao also becomes the product's
    // description.
    struct Caso {
        const char* descricao;
        const char* unidade;
        std::optional<double> estoqueInicial;
        std::function<void(ProdutoDto&)> fazer;
        double esperado;
    };
    // Hands back the saved DTO so that a case can change it and call update on the same return and
    // lines.
    const auto salvar = [this](const ProdutoDto& p, double quantidade) {
        DevolucaoFornecedorDto d = devolucao({item(p, quantidade)});
        devolucoes.save(d, false);
        return d;
    };
    // The actions capture by reference, salvar included, so they may run only while this test
    // function is active, as the loop at its end does.
    const QList<Caso> casos{
        {"2.5 of a 3-decimal unit out of 10", "u3", 10, [&](ProdutoDto& p) { salvar(p, 2.5); }, 7.5},
        {"the same line removed gives it back", "u3", 10,
         [&](ProdutoDto& p) {
             // 10 - 2.5 - 1 leaves 6.5, and removing the first line brings it to 9. The second
             // line is there because a live return must keep a live line; with one line only, the
             // update would be refused.
             DevolucaoFornecedorDto d = devolucao({item(p, 2.5), item(p, 1)});
             devolucoes.save(d, false);
             d.itens[0].base->dataHoraDeletado = BaseDtoTime::now();
             devolucoes.update(d, false);
         },
         9},
        {"a component of a 0-decimal unit keeps 2 decimals", "u0", 10,
         [&](ProdutoDto& p) {
             // The line returns p itself and not the basket. Being listed as an item of a
             // composition is what changes the rounding: 1.234 becomes 1.23 and 10 - 1.23 is 8.77,
             // whereas the next case, with the same unit and no composition, rounds to whole
             // units.
             const ProdutoDto composto = produto(QStringLiteral("Cesta"), QStringLiteral("u0"), 0);
             db()->execute(QStringLiteral("INSERT INTO prod_composicao_item (id_prod_composicao_item, id_produto_composto, id_produto_item, "
                                          "qtd) VALUES ('c1', ?, ?, 1)"),
                           {composto.base->id, p.base->id});
             salvar(p, 1.234);
         },
         8.77},
        {"a 0-decimal unit rounds to whole units", "u0", 10, [&](ProdutoDto& p) { salvar(p, 1.4); }, 9},
        {"2 changed to 5 takes 3 more", "u3", 10,
         [&](ProdutoDto& p) {
             // The save leaves 8 and the update takes the difference of 3, leaving 5. Taking the
             // whole new quantity again would leave 3.
             DevolucaoFornecedorDto d = salvar(p, 2);
             d.itens[0].quantidade = 5;
             devolucoes.update(d, false);
         },
         5},
        {"5 changed to 2 gives 3 back", "u3", 10,
         [&](ProdutoDto& p) {
             // The same difference with the sign turned: 10 - 5 is 5, and the 3 units no longer
             // returned bring it to 8.
             DevolucaoFornecedorDto d = salvar(p, 5);
             d.itens[0].quantidade = 2;
             devolucoes.update(d, false);
         },
         8},
        {"a line written under a deleted return moves nothing", "u3", 10,
         [&](ProdutoDto& p) {
             // The save takes 1 and the deletion gives it back, so stock is at 10 again before the
             // raw insert. Plain SQL leaves the trigger alone to notice that the parent return is
             // deleted; if it did not, the result would be 6.
             DevolucaoFornecedorDto d = salvar(p, 1);
             devolucoes.deleteRecord(d);
             db()->execute(QStringLiteral("INSERT INTO devolucao_fornecedor_item (id_devolucao_fornecedor_item, quantidade, unidade, "
                                          "preco_unitario, origem_mercadoria, id_produto, id_devolucao_fornecedor) VALUES ('x1', 4, 'UN', 1, "
                                          "0, ?, ?)"),
                           {p.base->id, d.base->id});
         },
         10},
        {"a line written deleted moves nothing, nor when changed", "u3", 10,
         [&](ProdutoDto& p) {
             // This first line accounts for the whole movement, 10 to 9. The three statements on
             // line 'x' must each leave the stock alone.
             DevolucaoFornecedorDto d = salvar(p, 1);
             db()->execute(QStringLiteral("INSERT INTO devolucao_fornecedor_item (id_devolucao_fornecedor_item, data_hora_deletado, quantidade, "
                                          "unidade, preco_unitario, origem_mercadoria, id_produto, id_devolucao_fornecedor) VALUES ('x', "
                                          "'2026-03-01T10:00:00.000', 4, 'UN', 1, 0, ?, ?)"),
                           {p.base->id, d.base->id});
             db()->execute(QStringLiteral("UPDATE devolucao_fornecedor_item SET quantidade = 6 WHERE id_devolucao_fornecedor_item = 'x'"));
             // Clearing the deletion date is covered too: bringing a line back this way does not
             // take its 6 units from stock.
             db()->execute(QStringLiteral("UPDATE devolucao_fornecedor_item SET data_hora_deletado = NULL WHERE id_devolucao_fornecedor_item = 'x'"));
         },
         9},
        {"no stock at all ends below zero", "u3", std::nullopt, [&](ProdutoDto& p) { salvar(p, 2); }, -2},
        {"one of two boxes entered as 24 units takes 12", "u0", 30,
         [&](ProdutoDto& p) {
             // This insert does not itself add to stock, which stays at 30. The entry line
             // supplies the 24 units that are divided by the 2 boxes set below: 12 per box, so
             // returning one box leaves 18.
             db()->execute(QStringLiteral("INSERT INTO entrada_item (id_entrada_item, quantidade, preco_custo, preco_custo_total, "
                                          "numero_item_nota_fiscal, id_produto, id_entrada) VALUES ('ei1', 24, 1, 24, '1', ?, 'e1')"),
                           {p.base->id});
             DevolucaoFornecedorItemDto caixa = item(p, 1);
             caixa.idEntradaItem = QStringLiteral("ei1");
             // The divisor for the units per box, and also the ceiling for the returned quantity:
             // a save refuses a line whose quantity is greater.
             caixa.qTribOriginal = 2;
             caixa.unidade = QStringLiteral("CX");
             DevolucaoFornecedorDto d = devolucao({caixa});
             devolucoes.save(d, false);
         },
         18},
        {"the box count changed and the line removed move by the entry's units", "u0", 30,
         [&](ProdutoDto& p) {
             // A different id from the previous case's 'ei1', because both rows live in the same
             // database.
             db()->execute(QStringLiteral("INSERT INTO entrada_item (id_entrada_item, quantidade, preco_custo, preco_custo_total, "
                                          "numero_item_nota_fiscal, id_produto, id_entrada) VALUES ('ei2', 24, 1, 24, '1', ?, 'e1')"),
                           {p.base->id});
             DevolucaoFornecedorItemDto caixa = item(p, 1);
             caixa.idEntradaItem = QStringLiteral("ei2");
             caixa.qTribOriginal = 2;
             // The second line has no entry behind it and moves its single unit. It also keeps the
             // return valid once the box line is removed. Stock goes 30, 17, 5 and finally 29.
             DevolucaoFornecedorDto d = devolucao({caixa, item(p, 1)});
             devolucoes.save(d, false);  // 30 - 12 - 1
             // Equal to qTribOriginal, the highest quantity still accepted.
             d.itens[0].quantidade = 2;  // 12 more
             devolucoes.update(d, false);
             d.itens[0].base->dataHoraDeletado = BaseDtoTime::now();  // 24 back
             devolucoes.update(d, false);
         },
         29},
    };
    // A new product per case keeps the movements apart, although the returns and entry lines of
    // earlier cases remain in the database.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        ProdutoDto p = produto(QString::fromUtf8(caso.descricao), QString::fromLatin1(caso.unidade), caso.estoqueInicial);
        caso.fazer(p);
        EXPECT_DOUBLE_EQ(estoque(p), caso.esperado);
    }
}

// What a save refuses, with the operator's message, and that it writes nothing then.
TEST_F(DevolucaoFornecedorRepositoryLocalTest, TheChecksOfAReturnsSave) {
    // The name matters because refusals quote it, and the stock of 10 shows at the end whether a
    // refused save moved anything.
    const ProdutoDto p = produto(QStringLiteral("Leite"), QStringLiteral("u3"), 10);
    struct Caso {
        const char* descricao;
        std::function<void(DevolucaoFornecedorDto&)> mudar;
        QString recusa;
    };
    // Each change spoils one thing in an otherwise valid return, so the message belongs to that
    // check alone. In the last case the helper's quantity of 1 exceeds 0.75, which the message
    // writes with a decimal comma.
    const QList<Caso> casos{
        {"no supplier", [](DevolucaoFornecedorDto& d) { d.fornecedor.reset(); }, QStringLiteral("Informe um fornecedor para a devolução.")},
        {"no line", [](DevolucaoFornecedorDto& d) { d.itens.clear(); }, QStringLiteral("Informe pelo menos um item na devolução.")},
        {"only removed lines",
         [](DevolucaoFornecedorDto& d) { d.itens[0].base->dataHoraDeletado = BaseDtoTime::now(); },
         QStringLiteral("Informe pelo menos um item na devolução.")},
        {"a line without product", [](DevolucaoFornecedorDto& d) { d.itens[0].produto.base.reset(); },
         QStringLiteral("Produto do item de devolução não pode ser nulo.")},
        {"a line of quantity 0", [](DevolucaoFornecedorDto& d) { d.itens[0].quantidade = 0; },
         QStringLiteral("A quantidade do produto \"Leite\" deve ser maior que zero.")},
        {"a line without origin", [](DevolucaoFornecedorDto& d) { d.itens[0].origemMercadoria.reset(); },
         QStringLiteral("Informe a origem da mercadoria do produto \"Leite\".")},
        // A line added by hand and tied afterwards to an invoice's line keeps what was typed.
        {"a line above its invoice's quantity", [](DevolucaoFornecedorDto& d) { d.itens[0].qTribOriginal = 0.75; },
         QStringLiteral("A quantidade devolvida não pode ser maior que a da nota fiscal de origem (0,75).")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        DevolucaoFornecedorDto d = devolucao({item(p, 1)});
        caso.mudar(d);
        EXPECT_EQ(appExceptionMessage([&] { devolucoes.save(d, false); }), caso.recusa);
    }
    // The count has no condition on the deletion date, so even a row stored as deleted would show.
    // It has to come before the save below, the first in this test that succeeds.
    EXPECT_EQ(db()->rawQuery(QStringLiteral("SELECT COUNT(*) AS n FROM devolucao_fornecedor")).first().value(QStringLiteral("n")).toInt(), 0);
    EXPECT_DOUBLE_EQ(estoque(p), 10);

    // A deleted return is not checked: the last line removed and the return with it.
    DevolucaoFornecedorDto d = devolucao({item(p, 1)});
    devolucoes.save(d, false);
    // Marks the return together with its lines; the update then writes the marks and the unit
    // taken by the save goes back, 9 to 10. With the lines alone marked, the return would still be
    // live and the update refused for having no live line.
    devolucoes.setDataHoraDeletadoInParentAndChildDtos(d);
    devolucoes.update(d, false);
    EXPECT_DOUBLE_EQ(estoque(p), 10);
}

// The whole read of a return: its lines oldest first with their products, its full supplier
// and operator; a return whose lines were all removed reopens with none, one whose NF-e row
// was deleted reopens without that NF-e, and the caller's arguments follow the id's.
TEST_F(DevolucaoFornecedorRepositoryLocalTest, TheWholeReadOfAReturn) {
    const ProdutoDto leite = produto(QStringLiteral("Leite"), QStringLiteral("u3"), 10);
    const ProdutoDto cafe = produto(QStringLiteral("Café"), QStringLiteral("u3"), 10);
    notaFiscal("nf1", 1, 15);
    // The row exists, so the link to it can be saved with foreign keys enforced, yet its deletion
    // must make the read drop the reimbursement document.
    notaFiscal("nf2", 1, 16, true);
    DevolucaoFornecedorItemDto comTributos = item(leite, 2);
    comTributos.vIcmsSt = 10;
    comTributos.chaveAcesso = QString(44, u'3');
    comTributos.numeroItemNfe = 7;
    comTributos.sitTribIcms = SituacaoTributariaIcmsDto::getByCodigo(QStringLiteral("900"));
    comTributos.cfop = ConfiguracaoFiscalCfopDto::getByCodigo(5202);
    // The order in this list is what the read is checked against: Leite first, Café second.
    DevolucaoFornecedorDto comNotas = devolucao({comTributos, item(cafe, 1)});
    comNotas.idNotaFiscal = QStringLiteral("nf1");
    comNotas.serieNfe = 1;
    comNotas.numeroNfe = 15;
    comNotas.idNotaFiscalRessarcimento = QStringLiteral("nf2");
    comNotas.serieNfeRessarcimento = 1;
    comNotas.numeroNfeRessarcimento = 16;
    devolucoes.save(comNotas, false);

    const std::optional<DevolucaoFornecedorDto> lida = devolucoes.getById(comNotas.base->id);
    // The ASSERT forms end the test here on failure, before the optional is dereferenced or the
    // lines are indexed.
    ASSERT_TRUE(lida);
    ASSERT_EQ(lida->itens.size(), 2);
    EXPECT_EQ(lida->itens[0].produto.descricao, QStringLiteral("Leite"));
    EXPECT_EQ(lida->itens[1].produto.descricao, QStringLiteral("Café"));
    EXPECT_EQ(lida->itens[0].vIcmsSt, 10);
    EXPECT_EQ(lida->itens[0].chaveAcesso, QString(44, u'3'));
    EXPECT_EQ(lida->itens[0].numeroItemNfe, 7);
    EXPECT_EQ(lida->itens[0].sitTribIcms->codigo, QStringLiteral("900"));
    EXPECT_EQ(lida->itens[0].cfop->codigo, QStringLiteral("5202"));
    EXPECT_EQ(lida->itens[0].idDevolucaoFornecedor, comNotas.base->id);
    ASSERT_TRUE(lida->fornecedor);
    EXPECT_EQ(lida->fornecedor->nomeFantasia, QStringLiteral("Distribuidora Sul"));
    EXPECT_EQ(lida->operador->nome, QStringLiteral("Maria"));
    // The helper does not set this flag: a return saved without touching it reads back as true.
    EXPECT_EQ(lida->gerarInfCplAuto, true);
    EXPECT_EQ(lida->idNotaFiscal, QStringLiteral("nf1"));
    EXPECT_EQ(lida->numeroNfe, 15);
    EXPECT_TRUE(lida->idNotaFiscalRessarcimento.isEmpty());
    EXPECT_FALSE(lida->numeroNfeRessarcimento);

    // Every line removed by hand, the return itself left: it reopens with no lines.
    DevolucaoFornecedorDto semLinhas = devolucao({item(leite, 1)});
    devolucoes.save(semLinhas, false);
    // Done in SQL because the repository refuses to save a live return that has no live line.
    db()->execute(QStringLiteral("UPDATE devolucao_fornecedor_item SET data_hora_deletado = '2026-03-04T10:00:00.000' "
                                 "WHERE id_devolucao_fornecedor = ?"),
                  {semLinhas.base->id});
    const std::optional<DevolucaoFornecedorDto> vazia = devolucoes.getById(semLinhas.base->id);
    ASSERT_TRUE(vazia);
    EXPECT_TRUE(vazia->itens.isEmpty());
    // With the second argument true the removed line is read as well, which shows that it was
    // marked and not erased.
    EXPECT_EQ(devolucoes.getById(semLinhas.base->id, true)->itens.size(), 1);

    ReadOptions<DevolucaoFornecedorDto> options;
    options.id = comNotas.base->id;
    // The condition applies to the joined rows, so it also trims the lines: the return comes back
    // with its Café line and without the Leite one. A DTO read this way may be only part of the
    // return.
    options.where = QStringLiteral("devolucao_fornecedor_item.id_produto = ?");
    options.whereArgs = {cafe.base->id};
    const QList<DevolucaoFornecedorDto> soCafe = devolucoes.getFull(options);
    ASSERT_EQ(soCafe.size(), 1);
    ASSERT_EQ(soCafe[0].itens.size(), 1);
    EXPECT_EQ(soCafe[0].itens[0].produto.descricao, QStringLiteral("Café"));
    // The return without live lines counts here too, next to the one with documents.
    EXPECT_EQ(devolucoes.getAll().size(), 2);

    // The return NF-e's row deleted: the return reopens without that NF-e. A document whose row
    // has not reached this device yet (the sync writes such links) stays linked.
    notaFiscal("nf3", 1, 17, true);
    DevolucaoFornecedorDto notaApagada = devolucao({item(leite, 1)});
    notaApagada.idNotaFiscal = QStringLiteral("nf3");
    notaApagada.serieNfe = 1;
    notaApagada.numeroNfe = 17;
    notaApagada.dataHoraEmissao = QDateTime(QDate(2026, 3, 2), QTime(10, 0));
    // No nota_fiscal row has this id, unlike 'nf3', whose row exists and is deleted. The read must
    // tell the two apart.
    notaApagada.idNotaFiscalRessarcimento = QStringLiteral("nf-a-caminho");
    notaApagada.serieNfeRessarcimento = 1;
    notaApagada.numeroNfeRessarcimento = 18;
    db()->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
    devolucoes.save(notaApagada, false);
    db()->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    const std::optional<DevolucaoFornecedorDto> semNota = devolucoes.getById(notaApagada.base->id);
    ASSERT_TRUE(semNota);
    // Dropping the document clears its number, series and issue date along with the id, so no
    // leftover number suggests an NF-e that is gone.
    EXPECT_TRUE(semNota->idNotaFiscal.isEmpty());
    EXPECT_FALSE(semNota->numeroNfe);
    EXPECT_FALSE(semNota->serieNfe);
    EXPECT_FALSE(semNota->dataHoraEmissao.isValid());
    EXPECT_EQ(semNota->idNotaFiscalRessarcimento, QStringLiteral("nf-a-caminho"));
    EXPECT_EQ(semNota->numeroNfeRessarcimento, 18);
    EXPECT_EQ(semNota->itens.size(), 1);
}

// The list: its filters, the live lines' count and worth, and the texts of a row.
TEST_F(DevolucaoFornecedorRepositoryLocalTest, TheListOfReturns) {
    const ProdutoDto leite = produto(QStringLiteral("Leite"), QStringLiteral("u3"), 10);
    notaFiscal("nf1", 1, 15);
    notaFiscal("nf2", 2, 16);
    // Two lines of 2 and 1 units at 2.5 each: the list must show 2 items, counting lines and not
    // the 3 units, and a total of 7.5.
    DevolucaoFornecedorDto primeira = devolucao({item(leite, 2), item(leite, 1)});
    primeira.idNotaFiscal = QStringLiteral("nf1");
    primeira.numeroNfe = 15;
    primeira.serieNfe = 1;
    devolucoes.save(primeira, false);
    DevolucaoFornecedorDto segunda = devolucao({item(leite, 4)});
    // Linked as the reimbursement document only, which is how the series filter below has to find
    // this return.
    segunda.idNotaFiscalRessarcimento = QStringLiteral("nf2");
    segunda.numeroNfe = 16;
    devolucoes.save(segunda, false);
    // Fixed creation dates replace those of the saves, so that the newest-first order and the date
    // filters have known results.
    db()->execute(QStringLiteral("UPDATE devolucao_fornecedor SET data_hora_criado = ? WHERE id_devolucao_fornecedor = ?"),
                  {QStringLiteral("2026-03-09T10:00:00.000"), primeira.base->id});
    db()->execute(QStringLiteral("UPDATE devolucao_fornecedor SET data_hora_criado = ? WHERE id_devolucao_fornecedor = ?"),
                  {QStringLiteral("2026-03-10T10:00:00.000"), segunda.base->id});
    db()->execute(QStringLiteral("UPDATE devolucao_fornecedor_item SET data_hora_deletado = '2026-03-10T11:00:00.000' "
                                 "WHERE id_devolucao_fornecedor = ?"),
                  {segunda.base->id});

    // Flattens each row to one string of id, item count, total, NF-e text and, after the bar, the
    // reimbursement text, so that one comparison covers both content and order.
    const auto ids = [this](const FiltroDevolucoesFornecedor& filtro) {
        QStringList lista;
        for (const DevolucaoFornecedorSimpleDto& d : devolucoes.getDevolucoesSimple(filtro))
            lista << d.base->id + u' ' + d.quantidadeItensDisplay() + u' ' + QString::number(d.valorTotal) + u' ' + d.notaFiscalDisplay() + u'|' +
                         d.notaFiscalRessarcimentoDisplay();
        return lista;
    };
    const QString a = primeira.base->id, b = segunda.base->id;
    // The later return comes first and stays in the list with 0 items and a worth of 0, since its
    // only line is deleted.
    EXPECT_EQ(ids({}), QStringList({b + QStringLiteral(" 0 item 0 Sem NF-e|"), a + QStringLiteral(" 2 itens 7.5 NF-e Núm/Série 15/1|")}));
    // The last millisecond of the 9th lies between the two creation dates, so as either date bound
    // it leaves one return.
    const QDateTime dia9 = QDateTime(QDate(2026, 3, 9), QTime(23, 59, 59, 999));
    EXPECT_EQ(ids({{}, dia9, {}, {}, {}}).size(), 1);
    EXPECT_EQ(ids({dia9, {}, {}, {}, {}}).size(), 1);
    // Series 2 belongs to nf2 alone, so the match comes through the reimbursement link; number 15
    // further down matches through the return NF-e.
    EXPECT_EQ(ids({{}, {}, {}, {}, 2}), QStringList({b + QStringLiteral(" 0 item 0 Sem NF-e|")}));
    EXPECT_EQ(ids({{}, {}, {}, 15, {}}).size(), 1);
    EXPECT_TRUE(ids({{}, {}, {}, 99, {}}).isEmpty());
    EXPECT_TRUE(ids({{}, {}, QStringLiteral("outro"), {}, {}}).isEmpty());
    EXPECT_EQ(ids({{}, {}, QStringLiteral("f1"), {}, {}}).size(), 2);
}

}  // namespace devolucao_fornecedor_repository_local_test
