/*
 * One table-driven test puts a delivery order through `transmitirNotaFiscal` and expects the exact
 * message of the refusal. Each case sets up the settings, reloads the controller and builds its
 * own sale, so the cases share the fixture but no settings row.
 */
#include <gtest/gtest.h>

#include "app/modules/integracoes/delivery/testdata/delivery_acoes_fixture.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/shared/utils/encrypt.h"
#include "testing/app_exception_message.h"
#include "testing/flow_testing.h"

namespace delivery_controller_nota_fiscal_test {

// What refuses an order's fiscal document before SEFAZ is asked; the board is read again after
// each refusal.
TEST_F(DeliveryAcoesTest, TheFiscalDocumentIsRefusedWithoutSettingsItemsOrWhenAlreadyIssued) {
    // `configurada` decides whether a settings row exists, and `preparar` edits the sale before
    // its store is built.
    struct Caso {
        const char* nome;
        bool configurada;
        std::function<void(VendaDto&)> preparar;
        QString mensagem;
    };
    const Caso casos[] = {
        {"no certificate in the settings", false, [](VendaDto&) {}, "As configurações da nota fiscal não foram realizadas."},
        {"every item cancelled", true, [](VendaDto& v) { v.itens.first().cancelado = true; },
         "Não é possível emitir a nota fiscal sem itens na negociação."},
        {"issued by another device meanwhile", true, [](VendaDto& v) { v.idNotaFiscal = QStringLiteral("nf-outro"); },
         "NFC-e já emitida por outro dispositivo."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Emptied each round: the first case needs no row at all, and the third would otherwise
        // insert "nfe1" beside the row the second left.
        db()->execute("DELETE FROM config_nfe");
        if (caso.configurada)
            VendaBancoFixture::inserir(*db(), "config_nfe",
                                       {{"id_config_nfe", "nfe1"}, {"senha", Encrypt::encrypt(QStringLiteral("x"))}, {"certificado_digital_arquivo", "cGZ4"},
                                        {"id_csc", 1}, {"csc", "c"}, {"motivo_cancelamento_nfce", "m"}, {"tipo_emissao_nfce", 1},
                                        {"justificativa_contingencia_nfce", ""}, {"serie_nfce", 1}, {"ultimo_numero_nfce", 0},
                                        {"serie_nfe", 1}, {"ultimo_numero_nfe", 0}, {"nfc_habilitada", 1}});
        // Loaded only once this case's settings are in place, so nothing read here comes from the
        // case before.
        ScreenTest::await(controller->load());
        VendaDto v = venda(EnumTipoVenda::delivery, 37.5, {pagamento(EnumFormaPagamento::dinheiro, 37.5)});
        v.cliente->cpfCliente = QStringLiteral("529.982.247-25");
        v.dataHoraFinalizada = BaseDtoTime::now();
        // The last edit before the store is made from `v`; a change after `fromDto` would not be
        // part of what is issued.
        caso.preparar(v);
        const std::shared_ptr<VendaStore> p = VendaStoreFactory::fromDto(v);
        EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(controller->transmitirNotaFiscal(p)); }), caso.mensagem);
    }
}

}  // namespace delivery_controller_nota_fiscal_test
