#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_service_fixture.h"
#include "app/shared/api/api_exception.h"

namespace venda_service_catalogo_online_test {

// The online-catalogue platform as a test plays it: every PUT is kept, and it fails when
// the test says so.
class CatalogoOnlineGravado : public ICatalogoOnlineApi {
public:
    nlohmann::ordered_json put(const QString& caminho, const nlohmann::ordered_json& corpo) override {
        caminhos << caminho;
        corpos << corpo;
        if (falha) throw *falha;
        return nlohmann::ordered_json::object();
    }
    QStringList caminhos;
    QList<nlohmann::ordered_json> corpos;
    std::optional<ApiException> falha;
};

class VendaCatalogoOnlineTest : public VendaServiceTest {
protected:
    VendaService servico() {
        VendaService::Dependencias d = dependencias();
        d.catalogoOnlineApi = api;
        d.configuracaoCatalogo =
            std::make_shared<ConfiguracaoCatalogoService>(std::make_shared<ConfiguracaoCatalogoRepositoryLocal>());
        return VendaService(d);
    }

    // A delivery that came from the online catalogue as its order "1200".
    static VendaDto pedidoDoCatalogo() {
        VendaDto v = venda(EnumTipoVenda::delivery);
        v.delivery->idCatalogoOnline = QStringLiteral("1200");
        v.delivery->codigoCatalogoOnline = QStringLiteral("A7");
        return v;
    }

    std::shared_ptr<CatalogoOnlineGravado> api = std::make_shared<CatalogoOnlineGravado>();
};

TEST_F(VendaCatalogoOnlineTest, AnOrdersStatusGoesToThePlatformAndARefusalOfAnOrderOlderThanTheMigrationIsQuiet) {
    VendaService s = servico();
    s.atualizarStatusPedidoCatalogoOnline(venda(EnumTipoVenda::negociacao));
    s.atualizarStatusPedidoCatalogoOnline(venda(EnumTipoVenda::delivery));
    EXPECT_TRUE(api->caminhos.isEmpty()) << "only an order of the catalogue goes";

    const VendaDto pedido = pedidoDoCatalogo();
    s.atualizarStatusPedidoCatalogoOnline(pedido);
    ASSERT_EQ(api->caminhos, QStringList{"Pedidos/atualizarStatus/1200"});
    EXPECT_EQ(api->corpos.first(),
              nlohmann::ordered_json({{"status", EnumDeliveryPedidoStatusHelper::statusCatalogoOnline(*pedido.delivery->status)}}));

    VendaBancoFixture::inserir(*db(), "config_catalogo", {{"id_config_catalogo", "cat"}});
    struct Caso {
        int status;
        const char* migracao;
        const char* erro;  // null: ends quietly
    } casos[] = {
        {422, "1500", nullptr},
        {422, "1100", "Pedido não encontrado."},
        {422, "", "Pedido não encontrado."},
        {500, "1500", "Pedido não encontrado."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.status) + " " + caso.migracao);
        db()->execute("UPDATE config_catalogo SET ultimo_id_pedido_migracao = ?", {QString::fromLatin1(caso.migracao)});
        api->falha = ApiException(QStringLiteral("Pedido não encontrado."), caso.status);
        try {
            s.atualizarStatusPedidoCatalogoOnline(pedido);
            EXPECT_TRUE(caso.erro == nullptr) << "ended quietly";
        } catch (const AppException& e) {
            ASSERT_TRUE(caso.erro != nullptr) << e.message().toStdString();
            EXPECT_EQ(e.message(), QString::fromUtf8(caso.erro));
        }
    }
}

}  // namespace venda_service_catalogo_online_test
