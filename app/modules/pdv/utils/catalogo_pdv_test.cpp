#include "app/modules/pdv/utils/catalogo_pdv.h"

#include <gtest/gtest.h>

#include <random>

namespace catalogo_pdv_test {

// The rule the per-group lists stand in for: the catalogue's products whose group has that id,
// in catalogue order.
QList<ProdutoPdv> doGrupoPelaRegra(const QList<ProdutoPdv>& produtos, const QString& id) {
    QList<ProdutoPdv> doGrupo;
    for (const ProdutoPdv& produto : produtos)
        if (produto->prodGrupo().base && produto->prodGrupo().base->id == id) doGrupo << produto;
    return doGrupo;
}

std::shared_ptr<const ProdGrupoDto> grupo(const QString& id, const QString& descricao) {
    auto g = std::make_shared<ProdGrupoDto>();
    g->base = BaseDtoFields{id, {}, {}, {}};
    g->descricao = descricao;
    return g;
}

// Products of a few groups in mixed order, some groups read as two records of one id (as a
// record patched in place sits beside one read again), some products with no group: each
// group's list is what a scan of the catalogue finds for its id.
TEST(CatalogoPdvTest, EachGroupsListIsWhatAScanOfTheCatalogueFinds) {
    const QList<std::shared_ptr<const ProdGrupoDto>> registros{
        grupo("g1", "Bebidas"), grupo("g2", "Carnes"), grupo("g1", "Bebidas"), grupo("g3", "Padaria"), nullptr};
    std::mt19937 aleatorio(76);
    std::vector<ProdutoPdvDto> lidos;
    for (int i = 0; i < 500; ++i) {
        ProdutoPdvDto produto;
        produto.id = QStringLiteral("p%1").arg(i);
        produto.descricao = QStringLiteral("Produto %1").arg(int(aleatorio() % 1000));
        produto.grupo = registros[int(aleatorio() % registros.size())];
        lidos.push_back(produto);
    }
    const CatalogoPdv catalogo = CatalogoPdv::ler(std::move(lidos));

    QStringList ids;
    for (const ProdGrupoDto& g : catalogo.grupos)
        if (g.base) ids << g.base->id;
    EXPECT_EQ(ids, (QStringList{"g1", "g2", "g3"}));
    for (const QString& id : ids) {
        SCOPED_TRACE(id.toStdString());
        const QList<ProdutoPdv> esperados = doGrupoPelaRegra(catalogo.produtos, id);
        EXPECT_FALSE(esperados.isEmpty());
        EXPECT_EQ(catalogo.porGrupo.value(id), esperados);
    }
    EXPECT_TRUE(catalogo.porGrupo.value(QStringLiteral("g9")).isEmpty()) << "a group no product has";
}

}  // namespace catalogo_pdv_test
