/*
 * Checks the fee line without a sale or a database: splitting, paying, the trip through its
 * record, and creation from a configured fee. Most store tests start from taxaFixa and go through
 * the public methods, so they also pin down what ParcelasPagamento does with the shares. Records
 * are filled by hand here, because toDto would need a PrecoVenda.
 */
#include "app/modules/pdv/submodules/venda/submodules/taxa/stores/venda_taxa_servico_store.h"

#include <gtest/gtest.h>

#include "app/modules/pdv/submodules/venda/submodules/pagamento_item/exceptions/pagamento_item_exception.h"
#include "app/modules/pdv/submodules/venda/submodules/taxa/exceptions/pagamento_taxa_exception.h"
#include "app/modules/pdv/submodules/venda/submodules/taxa/stores/venda_taxa_servico_store_factory.h"
#include "pkg_utils/extensions/double_extension.h"

namespace venda_taxa_servico_store_test {

// A fixed fee already selected, without shares or sale id; tests add what they need.
std::shared_ptr<VendaTaxaServicoStore> taxaFixa(double valor) {
    VendaTaxaServicoStore::Campos campos;
    campos.tipo = EnumTipoTaxaServico::valor;
    campos.valor = valor;
    campos.selecionada = true;
    campos.idTaxaServico = QStringLiteral("config");
    campos.nome = QStringLiteral("Couvert");
    return std::make_shared<VendaTaxaServicoStore>(std::move(campos));
}

TEST(EnumTipoTaxaServicoTest, ByStoredValue) {
    EXPECT_EQ(EnumTipoTaxaServicoHelper::getByValue(1), EnumTipoTaxaServico::percentual);
    EXPECT_EQ(EnumTipoTaxaServicoHelper::getByValue(2), EnumTipoTaxaServico::valor);
    // Values next to the valid range and a missing value give nullopt rather than a default kind.
    for (std::optional<int> outro : {std::optional<int>(0), std::optional<int>(3), std::optional<int>()})
        EXPECT_EQ(EnumTipoTaxaServicoHelper::getByValue(outro), std::nullopt);
}

TEST(VendaTaxaServicoStoreTest, DivisionOfAFee) {
    struct Case {
        double valor;
        int n;
        QList<double> quantidades, valores;
    };
    // In each row the quantities add up to 1 and the values to the fee, the last share taking what
    // rounding left: 0.05 in 2 is 0.025 each, so 0.03 and then 0.02.
    const Case cases[] = {
        {10, 3, {0.33, 0.33, 0.34}, {3.33, 3.33, 3.34}},
        {10, 1, {1}, {10}},
        {0.05, 2, {0.5, 0.5}, {0.03, 0.02}},  // half away from zero on the first
    };
    for (const Case& c : cases) {
        // Names the fee value in a failure, as the rows share the same assertions.
        SCOPED_TRACE(c.valor);
        const auto taxa = taxaFixa(c.valor);
        taxa->dividirEmParcelas(c.n);
        // ASSERT stops the test here, since the loop below would index past the end of a shorter
        // list.
        ASSERT_EQ(taxa->parcelas().size(), c.n);
        for (int i = 0; i < c.n; ++i) {
            EXPECT_DOUBLE_EQ(taxa->parcelas()[i]->quantidade(), c.quantidades[i]);
            EXPECT_DOUBLE_EQ(taxa->parcelas()[i]->valor(), c.valores[i]);
            EXPECT_EQ(taxa->parcelas()[i]->idTaxaServico(), taxa->base.id);
            // A share of a fee points to the fee line and to no sale item.
            EXPECT_TRUE(taxa->parcelas()[i]->idVendaItem().isNull());
        }
        // A single share is not a division, so the row with n = 1 expects false.
        EXPECT_EQ(taxa->dividido(), c.n > 1);
    }
}

TEST(VendaTaxaServicoStoreTest, RedivisionSelectionAndPayment) {
    const auto taxa = taxaFixa(10);
    taxa->dividirEmParcelas(2);
    // A creation date makes the first two shares count as recorded, so the next split has to keep
    // them as soft-deleted.
    for (const auto& parcela : taxa->parcelas()) parcela->base.dataHoraCriado = QDateTime(QDate(2026, 1, 1), QTime());
    taxa->dividirEmParcelas(3);
    // 2 old shares plus 3 new ones; the live view below sees just the new ones.
    ASSERT_EQ(taxa->parcelas().size(), 5);
    EXPECT_EQ(taxa->parcelasNaoDeletadas().size(), 3);
    // Zero shares are refused, and the count after it shows that the failed call changed nothing.
    EXPECT_THROW(taxa->dividirEmParcelas(0), AppException);
    EXPECT_EQ(taxa->parcelas().size(), 5);

    // The filtered list is a temporary, but its pointers lead to the store's own shares, so the
    // toggle reaches them.
    taxa->toggleSelecionadoParcela(*taxa->parcelasNaoDeletadas()[0]);
    EXPECT_TRUE(taxa->temParcelasSelecionadas());
    taxa->marcarParcelasSelecionadasComoPagas(QStringLiteral("pag"));
    EXPECT_TRUE(taxa->temPagamento());
    EXPECT_TRUE(taxa->possuiEssaFormaDePagamento(QStringLiteral("pag")));
    // A paid share still flagged selected counts for one view and not the other.
    taxa->parcelasPagas()[0]->setPago(false);
    // The first live share is put into the paid and selected state by hand, so the outcome does
    // not depend on what marking it as paid did to the selection.
    taxa->parcelasNaoDeletadas()[0]->setSelecionado(true);
    taxa->parcelasNaoDeletadas()[0]->setPago(true);
    EXPECT_TRUE(taxa->temParcelasSelecionadas());
    EXPECT_TRUE(taxa->parcelasSelecionadas().isEmpty());
    // A try block instead of EXPECT_THROW, because the operator's message is compared too;
    // ADD_FAILURE reports a call that did not throw.
    try {
        taxa->dividirEmParcelas(2);
        ADD_FAILURE();
    } catch (const PagamentoItemException& e) {
        EXPECT_EQ(e.message(), "Já existem pagamentos para esta taxa de serviço. Remova os pagamentos para poder "
                               "alterar a divisão da taxa de serviço.");
    }
    EXPECT_EQ(PagamentoTaxaException::removerTaxaComPagamento().message(),
              "Já existem pagamentos para esta taxa. Remova os pagamentos para poder cancelar a taxa");
}

TEST(VendaTaxaServicoStoreTest, RecordRoundTrip) {
    const auto taxa = taxaFixa(5);
    taxa->gorjeta = true;
    taxa->idVenda = QStringLiteral("venda");
    taxa->dividirEmParcelas(3);
    // One paid share among three shows that the state of each share survives, not just their
    // number.
    taxa->parcelas()[1]->setPago(true);
    VendaTaxaServicoDto dto;
    dto.base = taxa->base.toBaseDtoFields();
    dto.idVenda = taxa->idVenda;
    dto.idTaxaServico = taxa->idTaxaServico;
    dto.nome = taxa->nome;
    dto.tipo = taxa->tipo;
    dto.valor = taxa->valor;
    // Deliberately unlike the fee of 5: the store has no field for the total, so the figure is not
    // carried over.
    dto.valorTotal = 99;
    dto.gorjeta = true;
    dto.selecionada = true;
    for (const auto& parcela : taxa->parcelas()) dto.parcelas.append(parcela->toDto());

    const auto lida = VendaTaxaServicoStoreFactory::fromDto(dto);
    EXPECT_EQ(lida->base.id, taxa->base.id);
    EXPECT_EQ(lida->nome, "Couvert");
    EXPECT_TRUE(lida->gorjeta && lida->selecionada());
    ASSERT_EQ(lida->parcelas().size(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lida->parcelas()[i]->base.id, taxa->parcelas()[i]->base.id);
    // The test set nothing but pago on this share, yet it is read back as selected as well.
    EXPECT_TRUE(lida->parcelas()[1]->pago() && lida->parcelas()[1]->selecionado());
    // setParentId returns the id it was given and, as the next check shows, writes it to idVenda.
    EXPECT_EQ(dto.setParentId(QStringLiteral("nova")), "nova");
    EXPECT_EQ(dto.idVenda, "nova");

    const auto copia = lida->clone();
    EXPECT_EQ(copia->base.id, lida->base.id);
    // Compares pointers: the clone has other share objects, though their ids are equal.
    EXPECT_NE(copia->parcelas()[0], lida->parcelas()[0]);
    EXPECT_EQ(copia->parcelas()[0]->base.id, lida->parcelas()[0]->base.id);
}

TEST(VendaTaxaServicoStoreFactoryTest, ASelectedLineFromAConfiguredFee) {
    TaxaServicoDto configurada;
    configurada.nome = QStringLiteral("Gorjeta");
    configurada.tipo = EnumTipoTaxaServico::percentual;
    configurada.valor = 10;
    configurada.gorjeta = true;
    // base is still unset at this point, which is the refused case; the lines below fill it in and
    // try again.
    EXPECT_THROW(VendaTaxaServicoStoreFactory::fromTaxaServicoDto(QStringLiteral("venda"), configurada), AppException);
    configurada.base = BaseDtoFields();
    configurada.base->id = QStringLiteral("config");
    const auto taxa = VendaTaxaServicoStoreFactory::fromTaxaServicoDto(QStringLiteral("venda"), configurada);
    EXPECT_EQ(taxa->idTaxaServico, "config");
    // The line has its own identity, and the missing creation date marks it as not yet recorded.
    EXPECT_NE(taxa->base.id, "config");
    EXPECT_TRUE(taxa->base.dataHoraCriado.isNull());
    EXPECT_EQ(taxa->idVenda, "venda");
    EXPECT_TRUE(taxa->selecionada() && taxa->gorjeta && taxa->isPercentual());
    EXPECT_TRUE(taxa->parcelas().isEmpty());
}

TEST(VendaTaxaServicoDtoTest, ShowsTheConfiguredValue) {
    VendaTaxaServicoDto percentual;
    percentual.tipo = EnumTipoTaxaServico::percentual;
    percentual.valor = 10;
    // A total that differs from the percentage, so the check would fail if valorDisplay showed the
    // total instead of valor.
    percentual.valorTotal = 8.73;
    EXPECT_EQ(percentual.valorDisplay(), DoubleExtension::percent(10));
    VendaTaxaServicoDto fixa;
    fixa.tipo = EnumTipoTaxaServico::valor;
    fixa.valor = 5;
    EXPECT_EQ(fixa.valorDisplay(), DoubleExtension::money(5));
}

}  // namespace venda_taxa_servico_store_test
