/*
 * Pins the labels and the yes-or-no rules of a sale record using records built in memory, with no
 * database or store. Each test starts from a nearly empty sale and changes one field at a time, so
 * a failed expectation points at the field set just before it. Because the steps build on each
 * other, reordering them changes what is being tested.
 */
#include <gtest/gtest.h>

#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

namespace {

// Pass a null QString for an id the session lacks: the labels test the ids with isNull, so an
// empty but non-null text would count as present.
VendaAtendimentoDto sessao(QString idMesa, QString idComanda, QString identificador) {
    VendaAtendimentoDto atendimento;
    atendimento.idMesa = std::move(idMesa);
    atendimento.idComanda = std::move(idComanda);
    atendimento.identificador = std::move(identificador);
    return atendimento;
}

TEST(VendaDtoTest, CodeAndTitleLabels) {
    VendaDto venda;
    venda.codigoDispositivo = 12;
    venda.codigoVenda = 5;
    EXPECT_EQ(venda.codigoVendaDisplay(), QStringLiteral("012.5"));
    venda.codigoDispositivo = 1234;
    EXPECT_EQ(venda.codigoVendaDisplay(), QStringLiteral("1234.5"));
    venda.codigoDispositivo.reset();
    EXPECT_EQ(venda.codigoVendaDisplay(), QStringLiteral("null.5"));

    // One row per kind of sale and session, with the ordinary title, the fiscal title and the
    // short label expected for it.
    struct Case {
        std::optional<EnumTipoVenda> tipo;
        std::optional<VendaAtendimentoDto> atendimento;
        const char* titulo;
        const char* paf;
        const char* tipoDisplay;
    };
    // The two titles differ only in the tab row. The session-less table-service row expects "( )",
    // and the last row expects an empty label for its special identifier while the title still
    // shows it.
    const Case cases[] = {
        {std::nullopt, std::nullopt, "Negociação", "Negociação", ""},
        {EnumTipoVenda::delivery, std::nullopt, "Delivery", "Delivery", "(delivery)"},
        {EnumTipoVenda::atendimento, std::nullopt, "Atendimento", "Atendimento", "( )"},
        {EnumTipoVenda::atendimento, sessao(QStringLiteral("m"), QString(), QStringLiteral("12")), "Mesa 12", "Mesa 12",
         "(mesa 12)"},
        {EnumTipoVenda::atendimento, sessao(QString(), QStringLiteral("c"), QStringLiteral("7")), "Comanda 7",
         "Conta de Cliente 7", "(comanda 7)"},
        {EnumTipoVenda::atendimento, sessao(QString(), QString(), QStringLiteral("Ana")), "Atendimento Ana",
         "Atendimento Ana", "(avulso Ana)"},
        {EnumTipoVenda::atendimento, sessao(QString(), QString(), QStringLiteral("Finalização de atendimentos")),
         "Atendimento Finalização de atendimentos", "Atendimento Finalização de atendimentos", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.titulo);
        // Both inputs of the labels are overwritten on each pass, so no row depends on the one
        // before.
        venda.tipoVenda = c.tipo;
        venda.atendimento = c.atendimento;
        EXPECT_EQ(venda.tituloVendaDisplay(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(venda.tituloVendaPAFDisplay(), QString::fromUtf8(c.paf));
        EXPECT_EQ(venda.tipoVendaDisplay(), QString::fromUtf8(c.tipoDisplay));
    }
}

TEST(VendaDtoTest, WhatASaleHasToFinishAndToPrint) {
    VendaItemDto cancelado;
    cancelado.cancelado = true;
    VendaDto venda;
    // The sale has a line, but a cancelled one, so neither check may pass on the list merely being
    // non-empty.
    venda.itens = {cancelado};
    EXPECT_FALSE(venda.podeSerFinalizada());
    EXPECT_FALSE(venda.possuiConteudoParaComprovante());

    VendaTaxaServicoDto percentual;
    percentual.selecionada = true;
    percentual.tipo = EnumTipoTaxaServico::percentual;
    venda.taxasServico = {percentual};
    EXPECT_TRUE(venda.podeSerFinalizada());
    EXPECT_FALSE(venda.possuiConteudoParaComprovante());  // a percentage fee alone prints nothing
    VendaTaxaServicoDto fixa = percentual;
    fixa.tipo = EnumTipoTaxaServico::valor;
    venda.taxasServico = {fixa};
    EXPECT_TRUE(venda.possuiConteudoParaComprovante());

    VendaDto comRecebimento;
    // A default receipt is enough, as the check looks at the list's presence of entries and not at
    // amounts.
    comRecebimento.recebimentosPagamentos = {RecebimentoPagamentoDto()};
    EXPECT_TRUE(comRecebimento.podeSerFinalizada());

    VendaDto novos;
    VendaItemDto salvo;
    salvo.base.dataHoraCriado = QDateTime(QDate(2026, 1, 1), QTime(8, 0));
    // The two counts of 2 cover different pairs: the new lines are the default one and the
    // cancelled one, which has no creation time, while the live lines are the saved one and the
    // default one.
    novos.itens = {salvo, VendaItemDto(), cancelado};
    EXPECT_EQ(novos.itensNovos().size(), 2);
    EXPECT_EQ(novos.itensNaoCancelados().size(), 2);
}

TEST(VendaDtoTest, DeliveryToTheAddressNeedsACpf) {
    VendaDto venda;
    venda.tipoVenda = EnumTipoVenda::delivery;
    venda.delivery = VendaDelivery();
    venda.delivery->tipoEntrega = EnumDeliveryTipoEntrega::entregaNoEndereco;
    VendaClienteDto cliente;
    cliente.cnpjCliente = QStringLiteral("11222333000181");
    venda.cliente = cliente;
    EXPECT_FALSE(venda.isEntregaEndereco());
    // Blanks are trimmed before the emptiness check, so this must still fail.
    venda.cliente->cpfCliente = QStringLiteral("  ");
    EXPECT_FALSE(venda.isEntregaEndereco());
    venda.cliente->cpfCliente = QStringLiteral("12345678909");
    EXPECT_TRUE(venda.isEntregaEndereco());
    // The valid CPF stays in place, so the delivery type alone turns the answer to false.
    venda.delivery->tipoEntrega = EnumDeliveryTipoEntrega::retiradaNoLocal;
    EXPECT_FALSE(venda.isEntregaEndereco());
    EXPECT_FALSE(venda.isIFood());
    VendaDeliveryIFood iFood;
    iFood.id = QStringLiteral("if");
    iFood.codigo = QStringLiteral("c");
    venda.delivery->iFood = iFood;
    // The sale is still a pick-up here: being a marketplace order depends on the marketplace id,
    // not on the delivery type.
    EXPECT_TRUE(venda.isIFood());
    EXPECT_EQ(venda.tipoVendaDisplay(), QStringLiteral("(iFood)"));
}

}  // namespace
