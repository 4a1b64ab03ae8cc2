#include "app/modules/pdv/submodules/venda/services/venda_ordem_pagamento_service.h"

#include <gtest/gtest.h>

#include "app/app_schema.h"
#include "app/modules/ordem_pagamento/services/ordem_pagamento_api_service.h"
#include "app/modules/ordem_pagamento/testdata/ordem_pagamento_stand_in.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/testdata/app_database_test.h"

namespace {

// The sale's payment orders on a real file, and the payment-order service's stand-in.
class VendaOrdemPagamentoServiceTest : public AppDatabaseTest {
protected:
    // Inserts one payment order for a sale; leaving deletado out stores a null deletion time,
    // which makes the row a live one.
    void ordem(const QString& idVenda, int idOrdem, int status, const QVariant& deletado = {}) {
        // The sale row is inserted only once, so a test can give one sale several orders, as
        // "paga" gets orders 3 and 4.
        if (db()->rawQuery(QStringLiteral("SELECT 1 FROM venda WHERE id_venda = ?"), {idVenda}).isEmpty())
            VendaBancoFixture::inserir(*db(), QStringLiteral("venda"), {{QStringLiteral("id_venda"), idVenda}});
        // The row id joins sale and order, for example "aberta-1", so it stays unique while a sale
        // does not repeat an order number.
        VendaBancoFixture::inserir(*db(), QStringLiteral("venda_ordem_pagamento"),
                                   {{QStringLiteral("id_venda_ordem_pagamento"), QStringLiteral("%1-%2").arg(idVenda).arg(idOrdem)},
                                    {QStringLiteral("id_venda"), idVenda},
                                    {QStringLiteral("id_ordem_pagamento"), idOrdem},
                                    {QStringLiteral("nome_pos"), QStringLiteral("Caixa 1")},
                                    {QStringLiteral("status"), status},
                                    {QStringLiteral("data_hora_deletado"), deletado}});
    }

    // The company data comes from a lambda, and its last value, "991", is what the second test
    // expects to see in the authentication request.
    VendaOrdemPagamentoService service{
        std::make_shared<VendaOrdemPagamentoRepositoryLocal>(),
        std::make_shared<OrdemPagamentoApiService>(OrdemPagamentoApi([] {
            return OrdemPagamentoEmpresa{QStringLiteral("Mercado Exemplo Ltda"), QStringLiteral("11222333000181"),
                                         QStringLiteral("991")};
        }))};
};

// Four cases: a live order with status 0 is pending, a deleted one with status 0 still is,
// statuses 1 and 2 are not, and a sale without rows gives false.
TEST_F(VendaOrdemPagamentoServiceTest, APendingOrderIsFoundLocallyDeletedRowsIncluded) {
    ordem(QStringLiteral("aberta"), 1, 0);
    ordem(QStringLiteral("excluida"), 2, 0, QStringLiteral("2026-03-10T12:00:00.000"));
    ordem(QStringLiteral("paga"), 3, 1);
    ordem(QStringLiteral("paga"), 4, 2);
    // No payment-order service is configured: the answer comes from the file alone.
    for (const auto& [venda, pendente] : {std::pair{"aberta", true}, std::pair{"excluida", true}, std::pair{"paga", false},
                                          std::pair{"sem-ordens", false}}) {
        SCOPED_TRACE(venda);
        EXPECT_EQ(service.ordemPagamentoPendenteByIdVenda(QString::fromLatin1(venda)), pendente);
    }
}

TEST_F(VendaOrdemPagamentoServiceTest, FetchesAndCancelsTheOrderAtTheService) {
    OrdemPagamentoStandIn servico;
    servico.servePaymentOrder(42, OrdemPagamentoStandIn::ordemPaga(42));
    const OrdemPagamentoDto lida = service.buscarOrdensPagamentoApi(42);
    EXPECT_EQ(lida.id, 42);
    EXPECT_FALSE(lida.dataHoraFinalizada.isNull());
    // The comparison is with a JSON string, so an idCliente sent as the number 991 would fail.
    EXPECT_EQ(nlohmann::json::parse(servico.paymentOrderRequestsTo(QStringLiteral("empresa/authenticate")).first().body.toStdString())
                  .at("idCliente"),
              "991");

    service.removerOrdemPagamentoApi(42);
    EXPECT_EQ(servico.paymentOrderRequestsTo(QStringLiteral("ordemPagamento/42")).last().method, "DELETE");
    // The first cancel used the order up, so cancelling 42 again must raise NotFoundException.
    EXPECT_THROW(service.removerOrdemPagamentoApi(42), NotFoundException) << "the service's not-found reaches the caller";
}

}  // namespace
