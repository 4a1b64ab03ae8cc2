/*
 * Drives one debit sale of 30 from the controller through the hub client to a loopback server,
 * then checks both ends: the request the server recorded and the transaction data written back to
 * the payment. The fixture swaps in the hub before the test creates its controller.
 */
#include <gtest/gtest.h>

#include "app/modules/pdv/testdata/hub_do_servidor_de_teste.h"
#include "app/modules/pdv/testdata/pdv_controller_transacao_fixture.h"

namespace pdv_controller_hub_test {

// The counter's charge through the real hub client against the hub's loopback double, whose
// POS approves every charge.
class PdvControllerHubTest : public PdvControllerTransacaoTest {
protected:
    void SetUp() override {
        // The lambda builds the client when called, against the server member that lives as long
        // as the fixture.
        PdvControllerTransacaoTest::SetUp();
        servidor.setPos(PagamentoHubServer::posAprovando(30));
        novoHub = [this] { return hubDoServidorDeTeste(servidor); };
    }

    PagamentoHubServer servidor;
};

TEST_F(PdvControllerHubTest, ACardPaymentIsConfirmedByThePosThroughTheHub) {
    vincularPos("pos1", "Maquininha 1");
    criarController();
    FormasPagamentoStores p = venda(30, {{EnumFormaPagamento::cartaoDebito, 30}});

    EXPECT_TRUE(ScreenTest::await(controller->ProcessarTransacao(contexto(), p)));

    // Fatal on purpose, since the next lines index the first invocation.
    ASSERT_EQ(servidor.invocacoes().size(), 1);
    const nlohmann::ordered_json pedido = servidor.invocacoes()[0].mensagem;
    EXPECT_EQ(servidor.invocacoes()[0].metodo, QStringLiteral("SolicitarPagamento"));
    EXPECT_EQ(pedido["codigoExterno"], "pag-1");
    EXPECT_EQ(pedido["tipo"], 4);
    EXPECT_TRUE(pedido["tipoParcelamento"].is_null());
    // Comparing the serialized text pins the decimal form; a numeric comparison would also accept
    // an integer 30.
    EXPECT_EQ(pedido["valor"].dump(), "30.0");
    ASSERT_TRUE(p[0]->transacaoAtiva());
    EXPECT_EQ(p[0]->transacao()->modeloPos, EnumModeloPOS::stone);
    EXPECT_EQ(p[0]->transacao()->idPagamentoIntegradoAplicativo, QStringLiteral("pos1"));
    EXPECT_EQ(p[0]->transacao()->idVendaFormaPagamento, QStringLiteral("pag-1"));
    EXPECT_EQ(p[0]->bandeiraCartao(), EnumBandeiraCartao::mastercard);
    EXPECT_EQ(p[0]->cnpjInstituicaoFinanceira(), QStringLiteral("16501555000157"));
    // The server may notice the close after the charge has returned, hence the wait.
    EXPECT_TRUE(ScreenTest::waitFor([&] { return servidor.conexoesAbertas() == 0; }, 5000)) << "the charge closed its connection";
}

}  // namespace pdv_controller_hub_test
