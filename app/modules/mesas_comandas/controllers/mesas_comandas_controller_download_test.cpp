/*
 * Drives two tables-and-tabs screens over one shared sale sync and checks what their table cards
 * show as another device's sale arrives. The fixture stores two tables and a product, builds
 * screens that are already loaded, and plays the remote device by placing a sale on the
 * centralised base's double and handing the sync an entry for it. The saved sale then travels from
 * the sync's stream to each subscribed screen, which refreshes its card. The same sale is
 * downloaded twice, first open and then finished, so the second download depends on the first.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/repositories/mesa_config_repository_local.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/services/venda_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/mesas_comandas_nuvem_test.h"
#include "app/modules/integracoes/delivery/services/integracoes_pedido_error_service.h"
#include "app/modules/mesas_comandas/controllers/mesas_comandas_controller.h"
#include "app/modules/mesas_comandas/services/mesa_comanda_service.h"
#include "app/modules/mesas_comandas/testdata/rotulos_cards.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_dtos_fixture.h"
#include "testing/screen_testing.h"

namespace mesas_comandas_controller_download_test {

// Open tables-and-tabs screens while the sale sync downloads what another device saved: the
// real sale sync over a real file, the centralised base's double serving the sales.
class MesasComandasControllerDownloadTest : public MesasComandasNuvemTest {
public:
    // The base setup runs first because the product is inserted through `db()`. The tables and
    // `config` must be ready before `tela()` runs, since it loads the cards at once.
    void SetUp() override {
        MesasComandasNuvemTest::SetUp();
        VendaBancoFixture::inserir(*db(), "produto", {{"id_produto", "p0"}, {"descricao", "Arroz"}, {"qtd_estoque", 10},
                                                       {"codigo_produto", 1}});
        for (const auto& [id, numero] : {std::pair{"m1", 1}, std::pair{"m2", 2}}) {
            MesaConfigDto m;
            m.base->id = QString::fromLatin1(id);
            m.numero = numero;
            MesaConfigRepositoryLocal().save(m, false);
        }
        config.habilitado = true;
        config.tipoAtendimento = EnumTipoAtendimentoConfig::mesas;
    }

    std::unique_ptr<MesasComandasController> tela() {
        MesaComandaService::Dependencias s;
        s.repository = std::make_shared<MesaComandaRepository>();
        s.vendas = std::make_shared<VendaRepositoryLocal>();
        s.vendaSinc = sinc;
        // Captures the fixture rather than a copy of `config`, so each call reads its current
        // value; the fixture has to outlive the screens, which are locals of the test body.
        s.config = [this] { return std::optional<ConfigMesasComandasDto>(config); };
        MesasComandasController::Dependencias d;
        // Copied before `s` is moved into the service on the next line; afterwards `s.config`
        // could be empty.
        d.config = s.config;
        d.mesaComandaService = std::make_shared<MesaComandaService>(std::move(s));
        d.pedidoErrorService = std::make_shared<IntegracoesPedidoErrorService>();
        // The table and session streams stay null, so a sale saved by this sync is the only
        // download that can change a card here.
        d.vendaSinc = sinc;
        auto c = std::make_unique<MesasComandasController>(std::move(d));
        c->load();
        return c;
    }

    // Table 2's service as another device saved it on the centralised base, then downloaded.
    void baixarServicoDaMesa2(bool finalizada) {
        VendaDto v;
        v.base = BaseDtoFields{QStringLiteral("v2"), QDateTime(QDate(2026, 12, 1), QTime(9, 0)), {}, {}};
        v.tipoVenda = EnumTipoVenda::atendimento;
        v.idDispositivo = kOutro;
        v.codigoVenda = 7;
        v.codigoDispositivo = 2;
        // Both calls use the ids v2 and a2. The finished form differs only in its version (5 after
        // 4), its finishing time and the update entry, so it replaces the open sale instead of
        // adding another.
        v.versao = finalizada ? 5 : 4;
        v.itens << VendaDtosFixture::item(QStringLiteral("p0"), QStringLiteral("Arroz"), 1, 10);
        v.valorTotalBrutoItens = v.valorTotalLiquidoItens = v.valorTotalLiquido = v.valorTotal = 10;
        v.valorTotalComplementosItens = v.valorTotalDescontoReaisItens = v.valorTotalTaxasServico = 0.0;
        v.informadoDescontoPercentualOuReais = v.vendaCancelada = false;
        v.atendimento = VendaAtendimentoDto();
        v.atendimento->base = BaseDtoFields{QStringLiteral("a2"), QDateTime(QDate(2026, 12, 1), QTime(9, 0)), {}, {}};
        v.atendimento->idVenda = QStringLiteral("v2");
        v.atendimento->idMesa = QStringLiteral("m2");
        v.atendimento->identificador = QStringLiteral("2");
        if (finalizada) v.dataHoraFinalizada = QDateTime(QDate(2026, 12, 1), QTime(10, 0));
        // The sale has to be on the double before the entry is processed, because the entry
        // carries just the kind, the id and the operation.
        naNuvem(QStringLiteral("vendas"), VendaContract(v, kOutro).toJson());
        sinc->sincFromCloud(
            entrada(QStringLiteral("venda"), QStringLiteral("v2"), finalizada ? SincronizacaoDto::kUpdate : SincronizacaoDto::kInsert));
    }

    ConfigMesasComandasDto config;
    std::shared_ptr<VendaSincService> sinc = std::make_shared<VendaSincService>(VendaSincService::Dependencias{
        .repository = std::make_shared<VendaRepositoryLocal>(),
        .buscar = [](const QString&, const QString&, const QString&) {},
    });
};

// A service another device opened reaches every open screen's table card once downloaded,
// and its finishing frees the card again; a screen closed meanwhile hears of neither, and its
// cards' clocks are stopped.
TEST_F(MesasComandasControllerDownloadTest, ADownloadedSaleUpdatesTheCardsOfEveryOpenScreen) {
    const std::unique_ptr<MesasComandasController> a = tela();
    const std::unique_ptr<MesasComandasController> b = tela();
    // One subscription per screen; the count falls to 1 once `b` is disposed.
    ASSERT_EQ(sinc->salvas().listeners(), 2);
    ASSERT_EQ(rotulosDosCards(*a), (QStringList{"1:Livre", "2:Livre"}));

    baixarServicoDaMesa2(false);
    const QStringList ocupada{"1:Livre", "2:Ocupada"};
    // Waits instead of comparing at once, as the cards may be refreshed after the download call
    // returns. Both screens must match in the same check.
    EXPECT_TRUE(ScreenTest::waitFor([&] { return rotulosDosCards(*a) == ocupada && rotulosDosCards(*b) == ocupada; }))
        << rotulosDosCards(*a).join(' ').toStdString() << " / " << rotulosDosCards(*b).join(' ').toStdString();

    // `dispose` empties the controller's list, so this copy keeps the cards alive to ask about
    // their clocks.
    const QList<std::shared_ptr<MesaComandaStore>> cardsDeB = b->mesasComandas();
    b->dispose();
    EXPECT_EQ(sinc->salvas().listeners(), 1) << "a closed screen ends its subscription";
    for (const auto& card : cardsDeB) EXPECT_FALSE(card->timerAtivo());

    baixarServicoDaMesa2(true);
    EXPECT_TRUE(ScreenTest::waitFor([&] { return rotulosDosCards(*a) == QStringList{"1:Livre", "2:Livre"}; }))
        << rotulosDosCards(*a).join(' ').toStdString();
    // Checked after `a` has shown the finished sale, so the download has already been delivered
    // and would have had its chance to put a card back on `b`.
    EXPECT_TRUE(b->mesasComandas().isEmpty());
    EXPECT_EQ(a->mesasComandas()[1]->display(), QStringLiteral("LIVRE"));
}

}  // namespace mesas_comandas_controller_download_test
