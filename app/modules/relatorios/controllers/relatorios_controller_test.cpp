#include "app/modules/relatorios/controllers/relatorios_controller.h"

#include <gtest/gtest.h>

#include "app/app_controller.h"

namespace relatorios_controller_test {

DadosEmpresaDto empresa(const QString& cpfCnpj) {
    DadosEmpresaDto dados;
    dados.nome = QStringLiteral("Mercadinho Bom Preço");
    dados.cpfCnpj = cpfCnpj;
    return dados;
}

// What the menu draws: each non-empty group as "Title: entry, entry", groups joined by " | ".
std::string desenhado(const QList<MenuGrupo>& grupos) {
    QStringList partes;
    for (const MenuGrupo& grupo : grupos) {
        if (grupo.isEmpty()) continue;
        QStringList titulos;
        for (const MenuItem& item : grupo.items) {
            if (item.visible) titulos << item.title;
        }
        partes << grupo.title.value_or(QString()) + QStringLiteral(": ") + titulos.join(QStringLiteral(", "));
    }
    return partes.join(QStringLiteral(" | ")).toStdString();
}

class RelatoriosControllerTest : public ::testing::Test {
protected:
    RelatoriosControllerTest() {
        app.setDadosEmpresa(empresa(QStringLiteral("12.345.678/0001-95")));
    }

    AppController app;
    QStringList abertos;
    RelatoriosController controller{app, [this](const QString& caminho) { abertos << caminho; }};
};

TEST_F(RelatoriosControllerTest, TheMenuListsItsFiveGroupsInOrderWithEntriesSortedByTitle) {
    EXPECT_FALSE(controller.search().has_value());
    EXPECT_EQ(desenhado(controller.menuGruposDisplay()),
              "Comercial: Comissões sobre vendas, Deliveries finalizados, Evolução de vendas, "
              "Extrato de devoluções de vendas, Extrato de vendas, Margem bruta de vendas, Taxas de serviço, "
              "Vendas por produto | Controle de Crediário: Contas a receber | Operações de Caixa: Totais em caixa, "
              "Totais por forma de pagamento | Estoque: Balanço de estoque, Devolução para fornecedor, "
              "Estoque de produtos, Estoque mínimo | Fiscal: Exportar XML das notas fiscais, Notas fiscais");
    EXPECT_EQ(controller.menuGrupos().first().items.at(4).key, QStringLiteral("MenuItemExtratoVendas"));
}

TEST_F(RelatoriosControllerTest, EachEntryOpensItsReportUnderTheReportsModule) {
    for (const MenuGrupo& grupo : controller.menuGrupos()) {
        for (const MenuItem& item : grupo.items) item.onTap(nullptr);
    }
    EXPECT_EQ(abertos, (QStringList{"./comissoes", "./deliverys_finalizados", "./evolucao_vendas", "./devolucao_vendas",
                                    "./vendas", "./margem_bruta_sobre_vendas", "./taxas_servico",
                                    "./vendas_por_produto", "./contas_receber", "/pdv/fechamento_caixa",
                                    "./totais_por_forma_pagamento", "./estoque_balanco", "./devolucao_fornecedor",
                                    "./rel_estoque", "./estoque_minimo", "./exportar_xml", "./notas_fiscais"}));
}

// The fiscal entries are a legal entity's: a person's company, or none loaded, hides them and
// the empty group draws nothing, whatever is searched.
TEST_F(RelatoriosControllerTest, WithoutALegalEntityTheFiscalGroupIsEmptyAndNeverFound) {
    for (const std::optional<DadosEmpresaDto>& dados :
         {std::optional<DadosEmpresaDto>(empresa(QStringLiteral("123.456.789-09"))), std::optional<DadosEmpresaDto>()}) {
        app.setDadosEmpresa(dados);
        controller.setSearch(std::nullopt);
        ASSERT_EQ(controller.menuGruposDisplay().size(), 5);
        EXPECT_EQ(controller.menuGruposDisplay().last().title, QStringLiteral("Fiscal"));
        EXPECT_TRUE(controller.menuGruposDisplay().last().isEmpty());
        controller.setSearch(QStringLiteral("fiscal"));
        EXPECT_EQ(desenhado(controller.menuGruposDisplay()), "");
    }
}

TEST_F(RelatoriosControllerTest, TheSearchKeepsEntriesMatchingEveryWordOrAGroupByItsTitle) {
    struct Caso {
        const char* busca;
        const char* desenhado;
    };
    const Caso casos[] = {
        {"", "Comercial: Comissões sobre vendas, Deliveries finalizados, Evolução de vendas, "
             "Extrato de devoluções de vendas, Extrato de vendas, Margem bruta de vendas, Taxas de serviço, "
             "Vendas por produto | Controle de Crediário: Contas a receber | Operações de Caixa: Totais em caixa, "
             "Totais por forma de pagamento | Estoque: Balanço de estoque, Devolução para fornecedor, "
             "Estoque de produtos, Estoque mínimo | Fiscal: Exportar XML das notas fiscais, Notas fiscais"},
        {"   ", "Comercial: Comissões sobre vendas, Deliveries finalizados, Evolução de vendas, "
                "Extrato de devoluções de vendas, Extrato de vendas, Margem bruta de vendas, Taxas de serviço, "
                "Vendas por produto | Controle de Crediário: Contas a receber | Operações de Caixa: Totais em caixa, "
                "Totais por forma de pagamento | Estoque: Balanço de estoque, Devolução para fornecedor, "
                "Estoque de produtos, Estoque mínimo | Fiscal: Exportar XML das notas fiscais, Notas fiscais"},
        // By title; the fourth stock entry says "fornecedor", not the word.
        {"estoque", "Estoque: Balanço de estoque, Estoque de produtos, Estoque mínimo"},
        // One entry matched, so the group's own title is not tried.
        {"caixa", "Operações de Caixa: Totais em caixa"},
        // "fiscais" does not hold the word: the group's title brings the whole group.
        {"fiscal", "Fiscal: Exportar XML das notas fiscais, Notas fiscais"},
        {"crediario", "Controle de Crediário: Contas a receber"},
        // Every word on the same entry, by its title or any subtitle line.
        {"vendas produto", "Comercial: Margem bruta de vendas, Vendas por produto"},
        // Accents and capitals count on neither side ("Devolução" holds the word too).
        {"EVOLUCAO", "Comercial: Evolução de vendas | Estoque: Devolução para fornecedor"},
        {"evolução VENDAS", "Comercial: Evolução de vendas"},
        // Repeated spaces give empty words, which are skipped.
        {"vendas  produto", "Comercial: Margem bruta de vendas, Vendas por produto"},
        {" sangria", "Operações de Caixa: Totais em caixa, Totais por forma de pagamento"},
        {"xyzzy", ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.busca);
        EXPECT_EQ(controller.setSearch(QString::fromUtf8(caso.busca)), QString::fromUtf8(caso.busca));
        EXPECT_EQ(desenhado(controller.menuGruposDisplay()), caso.desenhado);
    }
    controller.setSearch(QStringLiteral("vendas  produto"));
    EXPECT_EQ(controller.matches(), (QStringList{"vendas", "", "produto"}));
}

}  // namespace relatorios_controller_test
