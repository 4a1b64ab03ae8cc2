#include <gtest/gtest.h>

#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/modules/produto/testdata/produto_service_completo.h"
#include "app/modules/produto/testdata/produto_sinc_fake.h"
#include "testing/app_exception_message.h"

namespace configuracao_catalogo_service_produtos_test {

// The channels' product choices on a real file with the product table's triggers, with and
// without the centralised base.
class ConfiguracaoCatalogoProdutosTest : public ProdutoDatabaseTest {
protected:
    // A stored product with every channel flag on.
    QString produto(const QString& descricao) {
        ProdutoDto p = novoProduto(descricao);
        p.vendidoNoCatalogo = true;
        p.exibidoNoMenuDigital = true;
        p.controleEstoqueProdutoCatalogoOnlineHabilitado = true;
        p.avisoEscassezProdutoCatalogoOnlineHabilitado = true;
        p.controleEstoqueProdutoMenuDigitalHabilitado = true;
        return produtos->saveOrUpdate(p).base->id;
    }
    // "vendido,exibido,estoqueCatalogo,aviso,estoqueMenu" as 0 and 1, with the stock and the name.
    QString flags(const QString& id) {
        const SqlRow r = db()->rawQuery(
                                 "SELECT vendido_no_catalogo || exibido_no_menu_digital || "
                                 "estoque_produto_catalogo_online_habilitado || "
                                 "aviso_escassez_produto_catalogo_online_habilitado || "
                                 "estoque_produto_menu_digital_habilitado || ' ' || COALESCE(qtd_estoque, 0.0) || ' ' || descricao AS f "
                                 "FROM produto WHERE id_produto = ?",
                                 {id})
                             .first();
        return r.value(QStringLiteral("f")).toString();
    }
    // As gtest prints it.
    static std::string texto(const QString& s) { return s.toStdString();
    }

    std::shared_ptr<ProdutoSincFake> produtosSinc = std::make_shared<ProdutoSincFake>();
    std::shared_ptr<ProdutoService> produtos = produtoServiceCompleto(produtosSinc);
    ConfiguracaoCatalogoService service{std::make_shared<ConfiguracaoCatalogoRepositoryLocal>(), nullptr,
                                        ConfiguracaoCatalogoService::Colaboradores{.produtos = produtos}};
};

using Salvar = void (ConfiguracaoCatalogoService::*)(const QList<ProdutoDto>&);

// Each choice writes its flag of each product and nothing else of it: a record read before a
// sale moved the stock and someone renamed the product leaves both as they are now. A product
// taken out of the catalogue also loses its catalogue stock control and low-stock notice; one
// taken out of the menu, its menu stock control.
TEST_F(ConfiguracaoCatalogoProdutosTest, EachChoiceWritesItsFlagsAloneInOneTransaction) {
    const struct {
        const char* nome;
        Salvar salvar;
        std::function<void(ProdutoDto&)> desligar;
        QString depois;
    } casos[] = {
        {"out of the catalogue", &ConfiguracaoCatalogoService::salvarProdutosCatalogoOnline,
         [](ProdutoDto& p) { p.vendidoNoCatalogo = false; }, "01001"},
        {"out of the menu", &ConfiguracaoCatalogoService::salvarProdutosMenuDigital,
         [](ProdutoDto& p) { p.exibidoNoMenuDigital = false; }, "10110"},
        {"catalogue stock off", &ConfiguracaoCatalogoService::salvarProdutosEstoqueCatalogoOnline,
         [](ProdutoDto& p) { p.controleEstoqueProdutoCatalogoOnlineHabilitado = false; }, "11011"},
        {"menu stock off", &ConfiguracaoCatalogoService::salvarProdutosEstoqueMenuDigital,
         [](ProdutoDto& p) { p.controleEstoqueProdutoMenuDigitalHabilitado = false; }, "11110"},
        {"low-stock notice off", &ConfiguracaoCatalogoService::salvarProdutosAvisoEscassezCatalogoOnline,
         [](ProdutoDto& p) { p.avisoEscassezProdutoCatalogoOnlineHabilitado = false; }, "11101"},
    };
    setBaseCentralizada(false);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        db()->execute("DELETE FROM produto");
        const QString cafe = produto(QStringLiteral("Café"));
        const QString suco = produto(QStringLiteral("Suco"));
        ProdutoDto desligado = *produtos->getById(cafe);
        caso.desligar(desligado);
        ProdutoDto ligado = *produtos->getById(suco);
        const QString alteradoAntes = QStringLiteral("2020-01-01T00:00:00.000");
        db()->execute("UPDATE produto SET qtd_estoque = 7, descricao = 'Café coado', data_hora_ultima_alteracao = ? "
                      "WHERE id_produto = ?",
                      {alteradoAntes, cafe});

        (service.*caso.salvar)({desligado, ligado});
        EXPECT_EQ(texto(flags(cafe)), texto(caso.depois + QStringLiteral(" 7.0 Café coado")));
        EXPECT_EQ(texto(flags(suco)), "11111 0.0 Suco");
        EXPECT_NE(db()->rawQuery("SELECT data_hora_ultima_alteracao FROM produto WHERE id_produto = ?", {cafe})
                      .first()
                      .first()
                      .toString(),
                  alteradoAntes)
            << "the change time moves, so the change travels";

        // All or none: an unknown product undoes the others.
        ProdutoDto desconhecido = novoProduto(QStringLiteral("Nunca salvo"));
        desconhecido.base = BaseDtoFields{QStringLiteral("nao-existe"), {}, {}, {}};
        ProdutoDto sucoDesligado = ligado;
        caso.desligar(sucoDesligado);
        EXPECT_FALSE(appExceptionMessage([&] { (service.*caso.salvar)({sucoDesligado, desconhecido}); }).isEmpty());
        EXPECT_EQ(texto(flags(suco)), "11111 0.0 Suco");
    }
    EXPECT_TRUE(produtosSinc->patches.isEmpty());
}

// With the centralised base the flags travel as one partial update, each product's together, and
// the products it answers are stored; a product taken out of the catalogue sends the two flags it
// loses with it.
TEST_F(ConfiguracaoCatalogoProdutosTest, WithTheCentralisedBaseTheFlagsTravelAsOnePartialUpdate) {
    const QString cafe = produto(QStringLiteral("Café"));
    const QString suco = produto(QStringLiteral("Suco"));
    setBaseCentralizada(true);
    ProdutoDto cafeFora = *produtos->getById(cafe);
    cafeFora.vendidoNoCatalogo = false;
    cafeFora.controleEstoqueProdutoCatalogoOnlineHabilitado = false;
    cafeFora.avisoEscassezProdutoCatalogoOnlineHabilitado = false;
    const ProdutoDto sucoDentro = *produtos->getById(suco);
    produtosSinc->respostaPatch = [&](const JsonPatchDocument&) { return QList<ProdutoDto>{cafeFora, sucoDentro}; };
    service.salvarProdutosCatalogoOnline({cafeFora, sucoDentro});

    ASSERT_EQ(produtosSinc->patches.size(), 1);
    QStringList enviadas;
    for (const Operations& o : produtosSinc->patches.first().operations())
        enviadas << o.fieldName() + u'=' + QString::fromStdString(o.value().dump()) + u'@' + o.id();
    QStringList doCafe{QStringLiteral("VendidoNoCatalogo=false@") + cafe,
                       QStringLiteral("ControleEstoqueProdutoCatalogoOnlineHabilitado=false@") + cafe,
                       QStringLiteral("AvisoEscassezProdutoCatalogoOnlineHabilitado=false@") + cafe};
    const QStringList doSuco{QStringLiteral("VendidoNoCatalogo=true@") + suco};
    EXPECT_EQ(enviadas, cafe < suco ? doCafe + doSuco : doSuco + doCafe) << "each product's operations together";
    EXPECT_EQ(texto(flags(cafe).left(5)), "01001") << "the answered products are stored";
    EXPECT_EQ(service.getProdutosVendidoCatalogo().size(), 1);
    EXPECT_EQ(service.getProdutosNaoVendidoCatalogo().size(), 1);

    service.salvarProdutosCatalogoOnline({});
    EXPECT_EQ(produtosSinc->patches.size(), 1) << "nothing to send, nothing sent";
}

}  // namespace configuracao_catalogo_service_produtos_test
