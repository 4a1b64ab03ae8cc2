#include "app/modules/relatorios/controllers/relatorios_controller.h"

#include <gtest/gtest.h>

namespace relatorios_controller_test {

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
    QStringList abertos;
    RelatoriosController controller{[this](const QString& caminho) { abertos << caminho; }};
};

// Only the reports whose screens exist are offered, each group's entries sorted by title.
TEST_F(RelatoriosControllerTest, TheMenuListsTheBuiltReportsByGroupWithEntriesSortedByTitle) {
    EXPECT_FALSE(controller.search().has_value());
    EXPECT_EQ(desenhado(controller.menuGruposDisplay()),
              "Comercial: Comissões sobre vendas, Deliveries finalizados, Evolução de vendas, Extrato de devoluções de vendas, Extrato de vendas, Margem bruta de vendas, Taxas de serviço, Vendas por produto | Controle de Crediário: Contas a receber | Operações de Caixa: Totais em caixa, "
              "Totais por forma de pagamento | Estoque: Balanço de estoque, Devolução para fornecedor, Estoque de produtos, Estoque mínimo");
    for (const MenuItem& item : controller.menuGrupos().first().items)
        EXPECT_EQ(item.key, item.title == QStringLiteral("Extrato de vendas") ? QStringLiteral("MenuItemExtratoVendas") : QString());
}

// A company with a CPF, or none loaded, sees no fiscal report at all.
TEST_F(RelatoriosControllerTest, TheFiscalReportsShowForALegalEntityOnly) {
    EXPECT_EQ(desenhado(controller.menuGruposDisplay()).find("Fiscal"), std::string::npos);
    RelatoriosController juridica{[this](const QString& caminho) { abertos << caminho; }, true};
    const std::string menu = desenhado(juridica.menuGruposDisplay());
    EXPECT_NE(menu.find("| Fiscal: Exportar XML das notas fiscais, Notas fiscais"), std::string::npos) << menu;
    for (const MenuItem& item : juridica.menuGrupos().last().items) item.onTap(nullptr);
    EXPECT_EQ(abertos, (QStringList{"./exportar_xml", "./notas_fiscais"}));
}

TEST_F(RelatoriosControllerTest, EachEntryOpensItsReport) {
    for (const MenuGrupo& grupo : controller.menuGrupos()) {
        for (const MenuItem& item : grupo.items) item.onTap(nullptr);
    }
    EXPECT_EQ(abertos, (QStringList{"./comissoes", "./deliverys_finalizados", "./evolucao_vendas", "./devolucao_vendas", "./vendas",
                                    "./margem_bruta_sobre_vendas", "./taxas_servico", "./vendas_por_produto", "./contas_receber",
                                    "/pdv/fechamento_caixa", "./totais_por_forma_pagamento", "./estoque_balanco",
                                    "./devolucao_fornecedor", "./rel_estoque", "./estoque_minimo"}));
}

TEST_F(RelatoriosControllerTest, TheSearchKeepsEntriesMatchingEveryWordOrAGroupByItsTitle) {
    struct Caso {
        const char* busca;
        const char* desenhado;
    };
    const Caso casos[] = {
        {"", "Comercial: Comissões sobre vendas, Deliveries finalizados, Evolução de vendas, Extrato de devoluções de vendas, Extrato de vendas, Margem bruta de vendas, Taxas de serviço, Vendas por produto | Controle de Crediário: Contas a receber | Operações de Caixa: Totais em caixa, "
         "Totais por forma de pagamento | Estoque: Balanço de estoque, Devolução para fornecedor, Estoque de produtos, Estoque mínimo"},
        {"   ", "Comercial: Comissões sobre vendas, Deliveries finalizados, Evolução de vendas, Extrato de devoluções de vendas, Extrato de vendas, Margem bruta de vendas, Taxas de serviço, Vendas por produto | Controle de Crediário: Contas a receber | Operações de Caixa: Totais em caixa, "
         "Totais por forma de pagamento | Estoque: Balanço de estoque, Devolução para fornecedor, Estoque de produtos, Estoque mínimo"},
        // One entry matched, so the group's own title is not tried.
        {"caixa", "Operações de Caixa: Totais em caixa"},
        // No entry holds the word: the group's title brings the whole group.
        {"comercial", "Comercial: Comissões sobre vendas, Deliveries finalizados, Evolução de vendas, Extrato de devoluções de vendas, Extrato de vendas, Margem bruta de vendas, Taxas de serviço, Vendas por produto"},
        // Every word on the same entry, by its title or any subtitle line.
        {"totais sangria", "Operações de Caixa: Totais em caixa, Totais por forma de pagamento"},
        {"forma pagamento", "Operações de Caixa: Totais por forma de pagamento"},
        // Accents and capitals count on neither side.
        {"OPERACOES", "Operações de Caixa: Totais em caixa, Totais por forma de pagamento"},
        {"negociação FECHAMENTOS", "Operações de Caixa: Totais em caixa"},
        // Repeated spaces give empty words, which are skipped.
        {"extrato  vendas", "Comercial: Extrato de devoluções de vendas, Extrato de vendas"},
        {" suprimento", "Operações de Caixa: Totais em caixa, Totais por forma de pagamento"},
        // A subtitle line alone finds its entry; the group's title without its accent finds the group.
        {"liquidadas", "Controle de Crediário: Contas a receber"},
        {"crediario", "Controle de Crediário: Contas a receber"},
        // The title finds the entry; a subtitle line alone finds it too.
        // The supplier returns hold no "estoque" but in their group's title, which a matching entry leaves untried.
        {"estoque", "Estoque: Balanço de estoque, Estoque de produtos, Estoque mínimo"},
        {"inventario", "Estoque: Estoque de produtos"},
        {"ticket", "Comercial: Comissões sobre vendas"},
        {"por clientes", "Comercial: Deliveries finalizados"},
        {"comandas", "Comercial: Taxas de serviço"},
        {"fornecedor", "Estoque: Devolução para fornecedor"},
        {"xyzzy", ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.busca);
        EXPECT_EQ(controller.setSearch(QString::fromUtf8(caso.busca)), QString::fromUtf8(caso.busca));
        EXPECT_EQ(desenhado(controller.menuGruposDisplay()), caso.desenhado);
    }
    controller.setSearch(QStringLiteral("extrato  vendas"));
    EXPECT_EQ(controller.matches(), (QStringList{"extrato", "", "vendas"}));
}

}  // namespace relatorios_controller_test
