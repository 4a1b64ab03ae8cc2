#include "app/modules/estoque/submodules/entrada/submodules/produto_fornecedor/services/produto_fornecedor_service.h"

#include <gtest/gtest.h>

#include "app/modules/estoque/submodules/entrada/submodules/produto_fornecedor/testdata/vinculo_caixa_de_12.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/shared/dtos/testdata/base_centralizada_de_teste.h"

namespace produto_fornecedor_service_test {

class ProdutoFornecedorServiceTest : public ProdutoDatabaseTest {
protected:
    void SetUp() override {
        ProdutoDatabaseTest::SetUp();
        produto = salvar(novoProduto(QStringLiteral("Refrigerante lata")));
    }

    // A link of the stored product, created at that hour of the day.
    ProdutoFornecedorDto vinculo(const QString& id, int hora, const QString& unidade = QStringLiteral("CX")) {
        ProdutoFornecedorDto link = vinculoCaixaDe12(id);
        link.base->dataHoraCriado = QDateTime(QDate(2026, 4, 1), QTime(hora, 0));
        link.idProduto = produto.base->id;
        link.unidadeNota = unidade;
        links->save(link, false);
        return link;
    }

    ProdutoDto produto;
    std::shared_ptr<ProdutoFornecedorRepositoryLocal> links = std::make_shared<ProdutoFornecedorRepositoryLocal>();
    ProdutoFornecedorService service{links};
    const QString cnpj = QStringLiteral("11444777000161");
};

// The newest live link of the triple wins; the unit is compared as written; a deleted link is
// never found, and a supplier's list holds only its live links.
TEST_F(ProdutoFornecedorServiceTest, TheNewestLiveLinkOfSupplierProductAndUnitIsFound) {
    vinculo(QStringLiteral("antigo"), 8);
    vinculo(QStringLiteral("novo"), 10);
    vinculo(QStringLiteral("meio"), 9);
    vinculo(QStringLiteral("unidade"), 11, QStringLiteral("UN"));
    ProdutoFornecedorDto apagado = vinculo(QStringLiteral("apagado"), 12);
    links->deleteRecord(apagado);

    const std::optional<ProdutoFornecedorDto> achado = service.getProdutoFornecedor(cnpj, produto.base->id, QStringLiteral("CX"));
    ASSERT_TRUE(achado);
    EXPECT_EQ(achado->base->id, QStringLiteral("novo"));
    EXPECT_DOUBLE_EQ(achado->quantidadeProduto, 12);
    EXPECT_EQ(achado->codigoProdutoFornecedor, QStringLiteral("SUL-778"));
    EXPECT_FALSE(service.getProdutoFornecedor(cnpj, produto.base->id, QStringLiteral("cx")));
    EXPECT_FALSE(service.getProdutoFornecedor(QStringLiteral("11.444.777/0001-61"), produto.base->id, QStringLiteral("CX")));

    QStringList ids;
    for (const ProdutoFornecedorDto& link : links->getByCnpjFornecedor(cnpj)) ids << link.base->id;
    ids.sort();
    EXPECT_EQ(ids, (QStringList{"antigo", "meio", "novo", "unidade"}));
    EXPECT_TRUE(links->getByCnpjFornecedor(QStringLiteral("99999999000199")).isEmpty());
}

// Deleting the product deletes its live links and leaves a link deleted before as it was.
TEST_F(ProdutoFornecedorServiceTest, DeletingTheProductDeletesItsLiveLinksOnly) {
    vinculo(QStringLiteral("vivo"), 8);
    ProdutoFornecedorDto antes = vinculo(QStringLiteral("antes"), 9);
    links->deleteRecord(antes);
    const QString apagadoEm =
        db()->rawQuery("SELECT data_hora_deletado FROM produto_fornecedor WHERE id_produto_fornecedor = 'antes'")
            .first()
            .first()
            .toString();

    db()->execute(QStringLiteral("UPDATE produto SET data_hora_deletado = '2026-04-02T10:00:00.000' WHERE id_produto = ?"),
                  {produto.base->id});
    EXPECT_TRUE(links->getByCnpjFornecedor(cnpj).isEmpty());
    EXPECT_EQ(db()->rawQuery("SELECT data_hora_deletado FROM produto_fornecedor WHERE id_produto_fornecedor = 'antes'")
                  .first()
                  .first()
                  .toString(),
              apagadoEm);
}

// The centralised base active changes nothing here: a link the card saves is written on this
// device and sent nowhere, since the stock entry's own calls carried it there before.
TEST_F(ProdutoFornecedorServiceTest, WithTheCentralisedBaseActiveALinkIsWrittenHereAndSentNowhere) {
    BaseCentralizadaDeTeste central;
    central.setAtivada(true);
    ProdutoFornecedorDto link = vinculoCaixaDe12(QStringLiteral("novo"));
    link.idProduto = produto.base->id;

    const ProdutoFornecedorDto salvo = service.saveOrUpdate(link);
    ProdutoFornecedorDto alterado = salvo;
    alterado.quantidadeProduto = 6;
    service.saveOrUpdate(alterado);
    service.deleteRecord(alterado);

    const std::optional<ProdutoFornecedorDto> lido = links->getById(QStringLiteral("novo"), true);
    ASSERT_TRUE(lido);
    EXPECT_DOUBLE_EQ(lido->quantidadeProduto, 6);
    EXPECT_TRUE(lido->base->isDeleted());
}

}  // namespace produto_fornecedor_service_test
