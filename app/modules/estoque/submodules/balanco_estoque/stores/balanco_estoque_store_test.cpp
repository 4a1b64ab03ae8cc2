/*
 * Checks the count store through records built by hand and loaded with the factory. The cases
 * cover the merged summary and its order, the deletion time of lines through repeated deletion,
 * copying and conversion, and the groups' text together with reloading from a saved record. Two
 * helpers keep the data short: one builds a line, the other turns a summary into comparable text.
 */
#include "app/modules/estoque/submodules/balanco_estoque/stores/balanco_estoque_store.h"

#include <gtest/gtest.h>

#include "app/modules/estoque/submodules/balanco_estoque/factories/balanco_estoque_store_factory.h"

namespace balanco_estoque_store_test {

// The id joins product and quantity, so linha("a", 3, 10) is line "a3" of product "a". Passing
// `apagada` makes the line a deleted one.
BalancoEstoqueItemDto linha(const char* produto, double contado, double anterior, QDateTime apagada = {}) {
    BalancoEstoqueItemDto item;
    item.base = BaseDtoFields{QString::fromLatin1(produto) + QString::number(contado), QDateTime(QDate(2026, 5, 9), QTime(10, 0)),
                              apagada, {}};
    item.produto = ProdutoDto::novo();
    item.produto.base = BaseDtoFields{QString::fromLatin1(produto), {}, {}, {}};
    item.qtdEstoque = contado;
    item.estoqueAnterior = anterior;
    return item;
}

// Writes each merged line as id=difference, so one list comparison checks order and values
// together: 7 counted against 10 reads "a=-3". Each line needs a product.
QStringList quebras(const BalancoEstoqueItensAgrupados& itens) {
    QStringList lista;
    for (const BalancoEstoqueItemAgrupado& item : itens)
        lista << item.produto->base().id + u'=' + QString::number(item.quebraEstoque());
    return lista;
}

// A product's live lines merge into one (the first line's previous stock kept), shortages
// first, then surpluses, then lines without difference; the merged lines are copies.
TEST(BalancoEstoqueStoreTest, TheLinesMergePerProductOrderedByTheirDifference) {
    BalancoEstoqueDto b;
    b.base = BaseDtoFields{QStringLiteral("b1"), {}, {}, {}};
    // Product "a" has three lines: 3 + 4 = 7 against the first line's 10 gives -3. The third, of
    // 100, is deleted; if it were counted, the result would be 97.
    b.itens = {linha("a", 3, 10), linha("b", 4, 2), linha("a", 4, 12), linha("c", 5, 5), linha("d", 0, 1),
               linha("e", 13, 5), linha("f", 0, 5), linha("a", 100, 0, QDateTime(QDate(2026, 5, 9), QTime(11, 0)))};
    const std::unique_ptr<BalancoEstoqueStore> store = BalancoEstoqueStoreFactory::fromDto(b);
    BalancoEstoqueItensAgrupados agrupados = store->itensAgrupados();
    EXPECT_EQ(quebras(agrupados), (QStringList{QStringLiteral("f=-5"), QStringLiteral("a=-3"), QStringLiteral("d=-1"),
                                               QStringLiteral("e=8"), QStringLiteral("b=2"), QStringLiteral("c=0")}));
    EXPECT_EQ(agrupados[1].qtdEstoque, 7);
    EXPECT_EQ(agrupados[1].estoqueAnterior, 10);
    // Compares pointers, not contents: the summary shares the product object instead of copying
    // it.
    EXPECT_EQ(agrupados[1].produto, store->itens()[0]->produto()) << "the product's model is the first line's";
    agrupados[1].qtdEstoque = 50;
    EXPECT_EQ(store->itens()[0]->qtdEstoque(), 3) << "the count's own line is left as it was";
    // All eight lines remain, the deleted one included; merging only reads them.
    EXPECT_EQ(store->itens().size(), 8);
}

// A deleted line stays in the count and its record with its deletion time; its first deletion
// time is kept; a copy of it is deleted too.
TEST(BalancoEstoqueStoreTest, ADeletedLineStaysInTheRecordWithItsFirstDeletionTime) {
    const QDateTime antes(QDate(2026, 5, 9), QTime(11, 0));
    BalancoEstoqueDto b;
    b.itens = {linha("a", 3, 10, antes), linha("b", 1, 1)};
    std::unique_ptr<BalancoEstoqueStore> store = BalancoEstoqueStoreFactory::fromDto(b);
    EXPECT_TRUE(store->itens()[0]->isDeleted());
    EXPECT_TRUE(store->itens()[0]->clone()->isDeleted());
    // This line was loaded as deleted at 11:00, so deleting it again must not move that time.
    store->itens()[0]->deletar();
    EXPECT_EQ(store->itens()[0]->base().dataHoraDeletado, antes);
    store->itens()[1]->deletar();
    // Taken as a value, since base() returns a reference and the next deletar would otherwise be
    // compared with itself.
    const QDateTime primeira = store->itens()[1]->base().dataHoraDeletado;
    EXPECT_FALSE(primeira.isNull());
    store->itens()[1]->deletar();
    EXPECT_EQ(store->itens()[1]->base().dataHoraDeletado, primeira);
    // Both lines are deleted by now, so nothing is left to merge, though toDto below still returns
    // two.
    EXPECT_TRUE(store->itensAgrupados().isEmpty());
    const BalancoEstoqueDto dto = store->toDto();
    ASSERT_EQ(dto.itens.size(), 2);
    EXPECT_EQ(dto.itens[0].base->dataHoraDeletado, antes);
    EXPECT_EQ(dto.itens[1].base->dataHoraDeletado, primeira);
    EXPECT_TRUE(store->clone()->itens()[1]->isDeleted());
}

// The groups' text; the record keeps every group, ticked or not; a new count has an id, no
// creation time, and is dated now.
TEST(BalancoEstoqueStoreTest, GroupsTextRecordAndANewCount) {
    std::unique_ptr<BalancoEstoqueStore> novo = BalancoEstoqueStoreFactory::novo();
    EXPECT_FALSE(novo->base().id.isEmpty());
    EXPECT_TRUE(novo->base().dataHoraCriado.isNull());
    // The clock is read twice, so a few seconds of difference are allowed.
    EXPECT_LE(qAbs(novo->dataCriacao().secsTo(QDateTime::currentDateTime())), 5);
    EXPECT_EQ(novo->status(), EnumStatusBalancoEstoque::pendente);
    EXPECT_EQ(novo->gruposDisplay(), QStringLiteral("Todos os grupos selecionados"));

    BalancoEstoqueDto b;
    b.grupos = {{QStringLiteral("g1"), QStringLiteral("Mercearia")}, {QStringLiteral("g2"), QStringLiteral("Bebidas")}};
    std::unique_ptr<BalancoEstoqueStore> store = BalancoEstoqueStoreFactory::fromDto(b);
    EXPECT_EQ(store->gruposDisplay(), QStringLiteral("Mercearia, Bebidas"));
    for (const auto& grupo : store->grupos()) grupo->setSelecionado(false);
    EXPECT_EQ(store->gruposDisplay(), QString());
    EXPECT_EQ(store->toDto().grupos, b.grupos);
    EXPECT_EQ(store->grupos()[1]->toProdGrupoDto().base->id, QStringLiteral("g2"));

    // Starts from the store's own record, so the id and both groups carry over and only the date,
    // status and lines differ.
    BalancoEstoqueDto salvo = store->toDto();
    salvo.base->dataHoraCriado = QDateTime(QDate(2026, 5, 9), QTime(10, 0));
    salvo.status = EnumStatusBalancoEstoque::finalizado;
    salvo.itens = {linha("a", 3, 10)};
    store->atualizarInstanciaByDto(salvo);
    EXPECT_EQ(store->base().dataHoraCriado, salvo.base->dataHoraCriado);
    EXPECT_EQ(store->status(), EnumStatusBalancoEstoque::finalizado);
    EXPECT_EQ(store->itens().size(), 1);
    // Both groups were unticked above; reloading builds them anew from the record, and they come
    // back ticked.
    EXPECT_TRUE(store->grupos()[0]->selecionado());
}

}  // namespace balanco_estoque_store_test
