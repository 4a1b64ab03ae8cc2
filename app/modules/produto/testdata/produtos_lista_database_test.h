#pragma once

#include "app/modules/produto/services/produto_service.h"
#include "app/modules/produto/testdata/produto_database_test.h"

// A small catalogue on a real database file: accents and capitals in the descriptions, one
// barcode on one product, one shared by two, and a multi-flavour product.
class ProdutosListaDatabaseTest : public ProdutoDatabaseTest {
protected:
    void SetUp() override {
        ProdutoDatabaseTest::SetUp();
        const auto novo = [this](const QString& descricao, QStringList codigos, double preco, double estoque,
                                 EnumTipoProdutoComposicao tipo = EnumTipoProdutoComposicao::normal) {
            ProdutoDto p = novoProduto(descricao, codigos);
            p.precoVenda = preco;
            p.tipoProdutoComposicao = tipo;
            if (tipo == EnumTipoProdutoComposicao::multissabor) p.multissabor = ProdMultissaborDto();
            ProdutoDto salvo = salvar(p);
            if (estoque != 0) {
                db()->execute("UPDATE produto SET qtd_estoque = ? WHERE id_produto = ?", {estoque, salvo.base->id});
                salvo = *repository.getById(salvo.base->id, true);
            }
            return salvo;
        };
        agua = novo("Água Mineral 500ml", {"7891000100103"}, 2.5, 10);
        novo("abacaxi Pérola", {"555"}, 7.99, 3);
        acucar = novo("Açúcar Refinado", {}, 4.35, 0);
        // Two products with one code: the checks of a save refuse it, a catalogue shared through
        // the centralised base may still hold it.
        setBaseCentralizada(true);
        db()->execute("INSERT INTO prod_cod_barras (id_prod_cod_barras, data_hora_criado, codigo_barra, id_produto) "
                      "VALUES ('cb-555', '2025-01-01T10:00:00.000', '555', ?)",
                      {acucar.base->id});
        setBaseCentralizada(std::nullopt);
        novo("banana prata", {}, 6, 12);
        cafe = novo("Café Torrado SÃO João", {"7890000000001"}, 18.9, 4);
        pizza = novo("PIZZA Calabresa", {}, 45, 0, EnumTipoProdutoComposicao::multissabor);
    }

    static QStringList descricoes(const QList<ProdutoDto>& produtos) {
        QStringList found;
        for (const ProdutoDto& p : produtos) found << p.descricao;
        return found;
    }

    std::shared_ptr<ProdutoService> service =
        std::make_shared<ProdutoService>(std::make_shared<ProdutoRepositoryLocal>(), nullptr, nullptr, nullptr, nullptr);
    ProdutoDto agua, acucar, cafe, pizza;
};
