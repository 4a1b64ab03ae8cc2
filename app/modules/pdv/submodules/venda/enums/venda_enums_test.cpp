/*
 * Checks the value lookups, labels and names of the sale enums, and the badge colours of the
 * delivery status. Table rows are run in a loop with a trace per row, so a failure shows which row
 * it came from.
 */
#include <gtest/gtest.h>

#include "app/modules/pdv/submodules/venda/enums/enum_status_entrega_rovix.h"
#include "app/modules/pdv/submodules/venda/enums/enum_tipo_venda.h"
#include "app/modules/pdv/submodules/venda/enums/enum_venda_situacao.h"

namespace {

// Covers both ends of each range and the integers just outside it, 0 and 5, where a wrong bound
// would show.
TEST(VendaEnumsTest, SaleKindsAndSituationsAreFoundByTheirStoredValuesOnly) {
    using T = EnumTipoVenda;
    struct Case {
        std::optional<int> value;
        std::optional<T> tipo;
        const char* descricao;
    };
    const Case tipos[] = {
        {1, T::negociacao, "Negociação"}, {2, T::delivery, "Delivery"},
        {3, T::atendimento, "Atendimento"}, {4, T::autoatendimento, "Autoatendimento"},
        {0, std::nullopt, ""}, {5, std::nullopt, ""}, {std::nullopt, std::nullopt, ""},
    };
    // The lookup is checked for each row, but the way back to the number and the label only where
    // a kind is expected; the empty text in the last three rows is never compared.
    for (const Case& c : tipos) {
        // -1 only labels the row whose value is empty.
        SCOPED_TRACE(c.value.value_or(-1));
        EXPECT_EQ(EnumTipoVendaHelper::getByValue(c.value), c.tipo);
        if (c.tipo) {
            EXPECT_EQ(EnumTipoVendaHelper::value(*c.tipo), *c.value);
            EXPECT_EQ(EnumTipoVendaHelper::descricao(*c.tipo), QString::fromUtf8(c.descricao));
        }
    }
    EXPECT_EQ(EnumTipoVendaHelper::toString(T::delivery), QStringLiteral("EnumTipoVenda.delivery"));

    using S = EnumVendaSituacao;
    EXPECT_EQ(EnumVendaSituacaoHelper::getByValue(1), S::qualquer);
    EXPECT_EQ(EnumVendaSituacaoHelper::getByValue(4), S::desvinculada);
    EXPECT_EQ(EnumVendaSituacaoHelper::descricao(S::desvinculada), QStringLiteral("Nota não vinculada"));
    EXPECT_FALSE(EnumVendaSituacaoHelper::getByValue(0));
    EXPECT_FALSE(EnumVendaSituacaoHelper::getByValue(5));
}

// Goes through every status, so a colour or label swapped between two of them fails the test.
TEST(VendaEnumsTest, DriverAppStatusesCarryTheirBadgeColours) {
    using R = EnumStatusEntregaRovix;
    struct Case {
        int value;
        R status;
        const char* descricao;
        const char* fg;
        const char* bg;
        int bgAlpha;  // of 255
        bool naoFinalizado;
    };
    const Case cases[] = {
        {0, R::pendente, "Aguardando entregador", "#f9a825", "#ffb300", 26, true},
        {1, R::aceito, "Aceito pelo entregador", "#2e7d32", "#43a047", 26, true},
        {2, R::finalizado, "Finalizado", "#ffffff", "#3f51b5", 255, false},
        {3, R::recusado, "Recusado pelo entregador", "#c62828", "#e53935", 26, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.descricao);
        EXPECT_EQ(EnumStatusEntregaRovixHelper::getByValue(c.value), c.status);
        EXPECT_EQ(EnumStatusEntregaRovixHelper::descricao(c.status), QString::fromUtf8(c.descricao));
        EXPECT_EQ(EnumStatusEntregaRovixHelper::foregroundColor(c.status).name(), QString::fromLatin1(c.fg));
        // QColor::name() returns lowercase "#rrggbb" without the alpha, which is why the table
        // spells its colours in lowercase and the alpha is compared separately.
        const QColor bg = EnumStatusEntregaRovixHelper::backgroundColor(c.status);
        EXPECT_EQ(bg.name(), QString::fromLatin1(c.bg));
        // 0.1 of 255 is 25.5, which QColor gives back as 26; finalizado has no opacity applied and
        // keeps 255.
        EXPECT_EQ(bg.alpha(), c.bgAlpha);
        EXPECT_EQ(EnumStatusEntregaRovixHelper::naoFinalizado(c.status), c.naoFinalizado);
    }
    // 4 is the first integer past recusado.
    EXPECT_FALSE(EnumStatusEntregaRovixHelper::getByValue(4));
    EXPECT_FALSE(EnumStatusEntregaRovixHelper::getByValue(std::nullopt));
}

}  // namespace
