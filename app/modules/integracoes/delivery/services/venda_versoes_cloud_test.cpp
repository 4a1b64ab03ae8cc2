#include "app/modules/integracoes/delivery/services/venda_versoes_cloud.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/venda/services/venda_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/mesas_comandas_nuvem_test.h"
#include "app/modules/integracoes/delivery/services/delivery_service.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_dtos_fixture.h"
#include "testing/app_exception_message.h"

namespace venda_versoes_cloud_test {

// A delivery order of this device, version 2, before anybody touches it: stored here and in the
// centralised base's double; the board's version check through the real client.
class VendaVersoesCloudTest : public MesasComandasNuvemTest {
public:
    void SetUp() override {
        MesasComandasNuvemTest::SetUp();
        base.setRecordRequests(true);
        VendaBancoFixture::inserir(*db(), "produto", {{"id_produto", "p0"}, {"descricao", "Arroz"}, {"qtd_estoque", 10},
                                                       {"codigo_produto", 1}});
        // This device's cash session is open: its own sales are written in it.
        db()->execute("INSERT INTO fechamento_caixa (id_fechamento_caixa, data_abertura, id_dispositivo) VALUES ('f0', ?, ?)",
                      {QStringLiteral("2020-01-01T00:00:00.000"), kEste});
        VendaDto local = pedido();
        vendas->save(local);
        naNuvem(pedido());
    }

    static VendaDto pedido() {
        VendaDto v;
        v.base = BaseDtoFields{QStringLiteral("d1"), QDateTime(QDate(2026, 12, 1), QTime(9, 0)), {}, {}};
        v.tipoVenda = EnumTipoVenda::delivery;
        v.idDispositivo = kEste;
        v.codigoVenda = 7;
        v.codigoDispositivo = 1;
        v.versao = 2;
        v.itens << VendaDtosFixture::item(QStringLiteral("p0"), QStringLiteral("Arroz"), 1, 10);
        v.valorTotalBrutoItens = v.valorTotalLiquidoItens = v.valorTotalLiquido = v.valorTotal = 10;
        v.valorTotalComplementosItens = v.valorTotalDescontoReaisItens = v.valorTotalTaxasServico = 0.0;
        v.informadoDescontoPercentualOuReais = false;
        v.vendaCancelada = false;
        v.delivery = VendaDelivery();
        v.delivery->status = EnumDeliveryPedidoStatus::emPreparo;
        return v;
    }
    void naNuvem(const VendaDto& v) { MesasComandasNuvemTest::naNuvem(QStringLiteral("vendas"), VendaContract(v, v.idDispositivo).toJson()); }

    std::shared_ptr<VendaRepositoryLocal> vendas = std::make_shared<VendaRepositoryLocal>();
    int avisosDeEstoque = 0;
    DeliveryService servico{[] { return true; }, std::make_shared<VendaVersoesCloud>(VendaVersoesCloud::Dependencias{
                                                     .postBase = [](const QString& caminho, const Json& corpo) {
                                                         return BaseCentralizadaApi::post(caminho, corpo);
                                                     },
                                                     .vendaSinc = std::make_shared<VendaSincService>(VendaSincService::Dependencias{
                                                         .repository = std::make_shared<VendaRepositoryLocal>(),
                                                         .buscar = [](const QString&, const QString&, const QString&) {},
                                                     }),
                                                     .vendas = vendas,
                                                     .notificarAlteracaoEstoque = [this] { ++avisosDeEstoque; },
                                                 })};
};

// What another device did to the order, and what this device then reads of it.
TEST_F(VendaVersoesCloudTest, ACopyChangedElsewhereIsTakenAndRefusedWhenFinishedPaidOrDeleted) {
    struct Caso {
        const char* nome;
        std::function<void(VendaVersoesCloudTest&)> outroDispositivo;
        std::optional<std::string> mensagemDaRecusa;
        std::optional<QString> recusa;
        const char* observacaoLocal;
    };
    const auto alterada = [](std::optional<EnumDeliveryPedidoStatus> status, bool finalizada) {
        return [status, finalizada](VendaVersoesCloudTest& t) {
            VendaDto v = pedido();
            v.versao = 3;
            v.observacao = QStringLiteral("sem cebola");
            v.delivery->status = status;
            if (finalizada) {
                v.dataHoraFinalizada = QDateTime(QDate(2026, 12, 1), QTime(10, 0));
                v.valorPago = 10;
                v.pagamento = VendaPagamento({VendaDtosFixture::pagamento(EnumFormaPagamento::dinheiro, 10, kOutro)});
            }
            t.naNuvem(v);
        };
    };
    const Caso casos[] = {
        {"nobody touched it", [](VendaVersoesCloudTest&) {}, "Versões diferentes.", std::nullopt, ""},
        {"changed only", alterada(EnumDeliveryPedidoStatus::prontoParaEntregar, false), "Versões diferentes.", std::nullopt,
         "sem cebola"},
        {"finished and delivered", alterada(EnumDeliveryPedidoStatus::finalizado, true), "Versões diferentes.",
         QStringLiteral("A venda foi finalizada por outro dispositivo."), "sem cebola"},
        {"paid while out for delivery, refused without a message",
         alterada(EnumDeliveryPedidoStatus::saiuParaEntrega, true), std::nullopt,
         QStringLiteral("A venda já foi paga por outro dispositivo."), "sem cebola"},
        {"deleted",
         [](VendaVersoesCloudTest& t) {
             t.base.withStore([](FakeCentralizedBaseStore& s) { s.deleteSale(QStringLiteral("d1"), kOutro); });
         },
         "Versões diferentes.", QStringLiteral("A venda foi excluída por outro dispositivo."), ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        naNuvem(pedido());
        VendaDto local = pedido();
        vendas->update(local, true);
        c.outroDispositivo(*this);
        base.withStore([&c](FakeCentralizedBaseStore& s) { s.setVersionRefusal(c.mensagemDaRecusa); });
        const qsizetype antes = chamadas().size();
        const int avisosAntes = avisosDeEstoque;

        const std::optional<VendaDto> nuvem = servico.validarVendasComCloud(pedido());
        const bool intocada = std::string(c.nome) == "nobody touched it";
        EXPECT_EQ(chamadas().mid(antes), intocada ? QStringList{"POST helpers/validar/versoes/mesa-venda-atendimento"}
                                       : QStringList({"POST helpers/validar/versoes/mesa-venda-atendimento", "GET vendas/d1"}));
        ASSERT_EQ(nuvem.has_value(), !intocada);
        if (intocada) continue;
        EXPECT_EQ(DeliveryService::recusa(*nuvem), c.recusa);
        // The screen shows the cloud's copy, and this device now holds it too.
        const std::optional<VendaDto> guardada = vendas->getById(QStringLiteral("d1"), true);
        ASSERT_TRUE(guardada);
        EXPECT_EQ(guardada->versao, nuvem->versao);
        EXPECT_GT(guardada->versao, 2);
        EXPECT_EQ(guardada->observacao, QString::fromUtf8(c.observacaoLocal));
        EXPECT_EQ(guardada->dataHoraFinalizada.isValid(), nuvem->dataHoraFinalizada.isValid());
        EXPECT_EQ(avisosDeEstoque, avisosAntes + 1) << "stock may have moved with the copy";
    }
}

TEST_F(VendaVersoesCloudTest, AnOrderNeverStoredPassesAndAFailingBaseStopsTheChange) {
    VendaDto v = pedido();
    v.versao = 1;
    VendaDto novo = v;
    novo.base->dataHoraCriado = QDateTime();
    EXPECT_FALSE(servico.validarVendasComCloud(novo)) << "refused, but there is no other version to take";

    base.script(QStringLiteral("POST"), QStringLiteral("helpers/validar/versoes/mesa-venda-atendimento"),
                {FakeCentralizedBaseStore::jsonAnswer(500, {{"errors", {{"messages", {"Falha no servidor."}}}}})});
    EXPECT_FALSE(appExceptionMessage([&] { servico.validarVendasComCloud(pedido()); }).isEmpty())
        << "only the base's refusal means another version; any other failure reaches the caller";
}

}  // namespace venda_versoes_cloud_test
