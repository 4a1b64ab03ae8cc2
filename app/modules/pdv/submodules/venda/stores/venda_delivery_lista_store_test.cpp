/*
 * Follows a query row through its whole life on the delivery board: fromMap reads it into a
 * record, the factory builds a card from that record, and toDto turns the card back. The tests
 * share one complete row and remove or replace columns to reach the variant they need. The first
 * two stop at the record, covering a full row and then rows with gaps or odd values. The last one
 * goes on to the card and checks the answers it derives from its fields, changing one input at a
 * time.
 */
#include <gtest/gtest.h>

#include "app/modules/pdv/submodules/venda/stores/venda_delivery_lista_store.h"
#include "app/shared/dtos/base_centralizada_state.h"

namespace {

// Describes an iFood order in preparation that the marketplace cancelled and the driver refused.
// It has no columns for amounts, driver, payment or delivery fee, so tests can expect those to be
// absent. Each call returns a new row, so a test can change its own without touching another's.
SqlRow linhaCompleta() {
    return SqlRow{
        {QStringLiteral("id_venda"), QStringLiteral("v1")},
        {QStringLiteral("data_hora_criado"), QStringLiteral("2026-01-02T09:00:00.000")},
        {QStringLiteral("data_hora_deletado"), QVariant()},
        {QStringLiteral("id_cliente_endereco_selecionado"), QStringLiteral("end-1")},
        {QStringLiteral("nome_cliente"), QStringLiteral("Ana")},
        {QStringLiteral("id_cidade_cliente"), QStringLiteral("cid-1")},
        {QStringLiteral("logradouro_cliente"), QStringLiteral("Rua B")},
        {QStringLiteral("codigo_cidade_cliente"), 4106902},
        {QStringLiteral("descricao_cidade_cliente"), QStringLiteral("Curitiba")},
        {QStringLiteral("sigla_estado_cidade_cliente"), QStringLiteral("PR")},
        {QStringLiteral("delivery_status"), 2},
        {QStringLiteral("delivery_ifood_id"), QStringLiteral("if-1")},
        {QStringLiteral("delivery_ifood_codigo"), QStringLiteral("K9")},
        {QStringLiteral("delivery_ifood_cancelado_pelo_ifood"), 1},
        {QStringLiteral("delivery_ifood_consumidor_solicitou_cancelamento"), 0},
        {QStringLiteral("delivery_ifood_agendado"), 1},
        {QStringLiteral("id_nota_fiscal"), QStringLiteral("nf-1")},
        {QStringLiteral("id_dispositivo"), QStringLiteral("disp-1")},
        {QStringLiteral("delivery_status_entrega_rovix"), 3},
        {QStringLiteral("delivery_tipo_entrega"), 2},
        {QStringLiteral("delivery_status_data_hora"), QStringLiteral("2026-01-02T09:30:00.000")},
    };
}

// Pins the mapping from column to field, including the stored numbers of the three enumerations:
// status 2 is emPreparo, Rovix status 3 is recusado and delivery type 2 is entregaNoEndereco.
TEST(VendaDeliveryListaStoreTest, BoardRowReadsOnlyItsColumns) {
    const VendaDeliveryListaDto r = VendaDeliveryListaDto::fromMap(linhaCompleta());
    EXPECT_EQ(r.base.id, QStringLiteral("v1"));
    // The stored text has no offset and is read as local time, since this QDateTime constructor
    // builds a local time.
    EXPECT_EQ(r.base.dataHoraCriado, QDateTime(QDate(2026, 1, 2), QTime(9, 0)));
    EXPECT_EQ(r.cliente.nomeCliente, QStringLiteral("Ana"));
    EXPECT_EQ(r.cliente.idClienteEndereco, QStringLiteral("end-1"));
    // An assertion rather than an expectation, because the following lines dereference both
    // pointers.
    ASSERT_TRUE(r.cliente.endereco && r.cliente.endereco->cidade);
    EXPECT_EQ(r.cliente.endereco->logradouro, QStringLiteral("Rua B"));
    EXPECT_EQ(r.cliente.endereco->cidade->codigoCidade, 4106902);
    ASSERT_TRUE(r.cliente.endereco->cidade->base);  // the city as the sale's own read has it
    EXPECT_EQ(r.cliente.endereco->cidade->base->id, QStringLiteral("cid-1"));
    EXPECT_EQ(r.delivery.status, EnumDeliveryPedidoStatus::emPreparo);
    ASSERT_TRUE(r.delivery.iFood);
    EXPECT_EQ(r.delivery.iFood->codigo, QStringLiteral("K9"));
    EXPECT_TRUE(r.delivery.iFood->canceladoPeloIFood);
    EXPECT_TRUE(r.delivery.iFood->agendado);
    // The single cancellation column fills two places, the iFood part checked above and this flag
    // on the record itself, which the card's cancelada() uses.
    EXPECT_TRUE(r.canceladoPeloIFood);
    EXPECT_FALSE(r.consumidorSolicitouCancelamento);
    EXPECT_EQ(r.delivery.statusRovix, EnumStatusEntregaRovix::recusado);
    EXPECT_EQ(r.delivery.tipoEntrega, EnumDeliveryTipoEntrega::entregaNoEndereco);
    // The chain is false only when every operand is absent, so one expectation covers them all.
    // For the amounts it tests presence: a missing column stays absent here and becomes 0 only in
    // the card.
    EXPECT_FALSE(r.delivery.pagamento || r.delivery.taxaEntrega || r.entregador || r.valorTotal || r.valorPago);
}

// Every case starts from the full row and damages a few columns. The checks in the loop are picked
// by looking at the resulting row, not at the case, so a new case that touches the same columns
// gets the same checks.
TEST(VendaDeliveryListaStoreTest, MissingOrOddColumnsGiveEmptyValuesInsteadOfFailing) {
    struct Case {
        const char* nome;
        // Columns taken out of the row, which is different from a column that is there with a null
        // value.
        QStringList remover;
        // Columns whose value is replaced; applied after the removals.
        SqlRow trocar;
    };
    const Case cases[] = {
        {"sem nome nem cidade", {QStringLiteral("nome_cliente"), QStringLiteral("id_cidade_cliente")}, {}},
        {"marketplace sem codigo", {QStringLiteral("delivery_ifood_codigo")}, {}},
        {"flags ausentes",
         {QStringLiteral("delivery_ifood_cancelado_pelo_ifood"), QStringLiteral("delivery_ifood_agendado")},
         {{QStringLiteral("delivery_ifood_consumidor_solicitou_cancelamento"), 2}}},
        {"datas invalidas", {}, {{QStringLiteral("data_hora_criado"), QStringLiteral("ontem")},
                                 {QStringLiteral("delivery_status_data_hora"), QStringLiteral("??")}}},
        {"enumeracoes desconhecidas", {}, {{QStringLiteral("delivery_status"), 99},
                                           {QStringLiteral("delivery_status_entrega_rovix"), 9},
                                           {QStringLiteral("delivery_tipo_entrega"), 0}}},
    };
    // fromMap runs outside any EXPECT_THROW here, so an exception from a damaged row fails the
    // test.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        SqlRow linha = linhaCompleta();
        for (const QString& coluna : c.remover) linha.remove(coluna);
        for (auto it = c.trocar.cbegin(); it != c.trocar.cend(); ++it) linha.insert(it.key(), it.value());
        const VendaDeliveryListaDto r = VendaDeliveryListaDto::fromMap(linha);
        if (!linha.contains(QStringLiteral("nome_cliente"))) {
            EXPECT_EQ(r.cliente.nomeCliente, QStringLiteral(""));
            // Qt's == treats a null QString and an empty one as equal, so the comparison above
            // cannot tell them apart and this check is needed.
            EXPECT_FALSE(r.cliente.nomeCliente.isNull());
            EXPECT_FALSE(r.cliente.endereco);  // without a name the sale keeps no customer
        }
        // Losing the code does not lose the iFood part: the order id is still in the row, and the
        // part can be dereferenced.
        if (!linha.contains(QStringLiteral("delivery_ifood_codigo"))) {
            EXPECT_EQ(r.delivery.iFood->codigo, QStringLiteral(""));
            EXPECT_FALSE(r.delivery.iFood->codigo.isNull());
        }
        // Only the case that drops two flags and stores 2 in the third gets here, so it shows both
        // that an absent flag is false and that a number other than 1 is false.
        if (!linha.contains(QStringLiteral("delivery_ifood_agendado"))) {
            EXPECT_FALSE(r.delivery.iFood->agendado);
            EXPECT_FALSE(r.canceladoPeloIFood);
            EXPECT_FALSE(r.consumidorSolicitouCancelamento);  // only a stored 1 is true
        }
        // The word "ontem" marks the case in which both dates are unreadable. They become invalid
        // QDateTime values, which callers can detect with isValid().
        if (linha.value(QStringLiteral("data_hora_criado")) == QStringLiteral("ontem")) {
            EXPECT_FALSE(r.base.dataHoraCriado.isValid());
            EXPECT_FALSE(r.delivery.statusDataHora.isValid());
        }
        // This case also stores 9 and 0 in the other two enumerations. Numbers without a matching
        // enumerator give an absent value, not a default one.
        if (linha.value(QStringLiteral("delivery_status")) == 99) {
            EXPECT_FALSE(r.delivery.status || r.delivery.statusRovix || r.delivery.tipoEntrega);
        }
    }
    // The sale's id is the exception to the tolerance above: without it the row is rejected.
    SqlRow semId = linhaCompleta();
    semId.remove(QStringLiteral("id_venda"));
    EXPECT_THROW(VendaDeliveryListaDto::fromMap(semId), std::invalid_argument);
}

// Walks one catalogue order through the card's questions, then a marketplace order without a
// customer. The steps build on each other, because the setters change the same card.
TEST(VendaDeliveryListaStoreTest, CatalogueRowAndTheCardsTests) {
    SqlRow linha = linhaCompleta();
    // The iFood code and scheduling flag stay in the row, so the card's isIFood() must be false
    // without help from them.
    linha.remove(QStringLiteral("delivery_ifood_id"));
    // Left at 1, this flag would make cancelada() true from the start and hide the effect of the
    // deletion time set later.
    linha.insert(QStringLiteral("delivery_ifood_cancelado_pelo_ifood"), 0);
    linha.insert(QStringLiteral("delivery_catalogo_online_id"), QStringLiteral("cat-7"));
    linha.insert(QStringLiteral("delivery_catalogo_online_codigo"), QStringLiteral("77"));
    // Uses the running device's own id, so the test does not depend on which id that is.
    linha.insert(QStringLiteral("id_dispositivo"), BaseCentralizadaState::idDispositivo());
    const auto card = VendaDeliveryListaStoreFactory::fromDto(VendaDeliveryListaDto::fromMap(linha));
    EXPECT_FALSE(card->isIFood());
    EXPECT_TRUE(card->isCatalogoOnline());
    EXPECT_EQ(card->delivery()->codigoCatalogoOnline, QStringLiteral("77"));
    EXPECT_TRUE(card->criadoPeloProprioDispositivo());
    EXPECT_EQ(card->valorTotal(), 0.0);
    EXPECT_EQ(card->valorPago(), 0.0);
    EXPECT_EQ(card->pagoDescricaoDisplay(), QStringLiteral(""));
    // The row has no version column; a new card starts at 1 until setVersao is called.
    EXPECT_EQ(card->versao(), 1);
    EXPECT_EQ(card->clienteNome(), QStringLiteral("Ana"));
    EXPECT_FALSE(card->cancelada());
    // With the marketplace flag at 0, the deletion time alone turns the card into a cancelled one.
    card->setDataHoraDeletado(QDateTime(QDate(2026, 1, 2), QTime(11, 0)));
    EXPECT_TRUE(card->cancelada());
    // The row's refusal (3) and unfinished status (2) still count after the deletion: cancelling
    // does not hide a refused delivery.
    EXPECT_TRUE(card->isEntregaRecusada());
    // The Rovix status is still recusado, so only the finished order status can turn the answer to
    // false.
    card->delivery()->setStatus(EnumDeliveryPedidoStatus::finalizado);
    EXPECT_FALSE(card->isEntregaRecusada());
    for (const auto status : {EnumStatusEntregaRovix::pendente, EnumStatusEntregaRovix::aceito}) {
        // Reopening the order removes the reason for the previous false, leaving the Rovix status
        // as the only one.
        card->delivery()->setStatus(EnumDeliveryPedidoStatus::aberto);
        card->delivery()->setStatusRovix(status);
        EXPECT_FALSE(card->isEntregaRecusada());
    }
    card->delivery()->setStatusRovix(std::nullopt);
    EXPECT_FALSE(card->isEntregaRecusada());

    const VendaDeliveryListaDto volta = card->toDto();
    EXPECT_EQ(volta.base.id, QStringLiteral("v1"));
    EXPECT_EQ(volta.delivery.idCatalogoOnline, QStringLiteral("cat-7"));
    // The round trip is not exact: the amount was absent in the source record and comes back as a
    // present 0.
    EXPECT_EQ(volta.valorTotal, 0.0);

    SqlRow marketplace = linhaCompleta();
    marketplace.remove(QStringLiteral("nome_cliente"));
    const auto cardMarketplace = VendaDeliveryListaStoreFactory::fromDto(VendaDeliveryListaDto::fromMap(marketplace));
    EXPECT_TRUE(cardMarketplace->isIFood());
    EXPECT_TRUE(cardMarketplace->cancelada());  // the marketplace cancelled it
    EXPECT_EQ(cardMarketplace->clienteNome(), QStringLiteral("Sem cliente"));
}

}  // namespace
