/*
 * Runs the closing of a table's bill from the service down to the local session row and the base's
 * double. Each test first opens the table through the sale service, since that save is what puts
 * the sale and its session in the double. One test then follows the closing flag into both copies
 * and the feed; the other empties the double's sales and checks that the local row stays put. No
 * POS is linked, so the closing goes straight to the session's flag.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/venda/services/venda_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda_atendimento/services/venda_atendimento_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/mesas_comandas_nuvem_test.h"
#include "app/modules/mesas_comandas/services/mesa_comanda_service.h"
#include "app/modules/pdv/submodules/venda/services/venda_service.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_dtos_fixture.h"

namespace mesa_comanda_service_nuvem_test {

// A table's bill asked for on a device whose centralised base is active: the real sale and
// session services over a real file, the table sale uploaded by the counter's own save to the
// centralised base's double, which keeps the session inside its sale.
class MesaComandaServiceNuvemTest : public MesasComandasNuvemTest {
public:
    void SetUp() override {
        MesasComandasNuvemTest::SetUp();
        // The sale line in `abrirMesa1` names this product, so it is in place before any sale is
        // saved.
        VendaBancoFixture::inserir(*db(), "produto", {{"id_produto", "p0"}, {"descricao", "Arroz"}, {"qtd_estoque", 10},
                                                       {"codigo_produto", 1}});
        MesaConfigDto m;
        // The session in `abrirMesa1` points at this id, and carries the table's number as its
        // `identificador`.
        m.base->id = QStringLiteral("m1");
        m.numero = 1;
        MesaConfigRepositoryLocal().save(m, false);
        config.habilitado = true;
        config.tipoAtendimento = EnumTipoAtendimentoConfig::mesas;

        VendaService::Dependencias v;
        v.repository = std::make_shared<VendaRepositoryLocal>();
        v.notaFiscalRepository = std::make_shared<NotaFiscalRepositoryLocal>();
        v.transferenciaRepository = std::make_shared<VendaItemTransferenciaRepositoryLocal>();
        v.atendimentoRepository = std::make_shared<VendaAtendimentoRepository>();
        // The same object serves the sale service and the table service, so both talk to one
        // double.
        v.sinc = vendaSinc;
        v.contaPagarReceberService = std::make_shared<ContaPagarReceberService>(std::make_shared<ContaPagarReceberRepositoryLocal>());
        v.online = [] { return true; };
        vendaService = std::make_shared<VendaService>(std::move(v));

        // `posLinks` and `ordensPagamento` stay null. Closing copes, because without links the
        // list of terminals is empty and no order is sent; a test that reopens a bill with a
        // pending order, or links a POS, must supply the payment-order service.
        MesaComandaService::Dependencias s;
        s.repository = std::make_shared<MesaComandaRepository>();
        s.vendas = std::make_shared<VendaRepositoryLocal>();
        s.atendimentos = std::make_shared<VendaAtendimentoService>(
            std::make_shared<VendaAtendimentoRepository>(),
            std::make_shared<VendaAtendimentoSincService>(std::make_shared<VendaAtendimentoRepository>()),
            std::make_shared<TaxaServicoRepositoryLocal>());
        s.vendaService = vendaService;
        s.vendaSinc = vendaSinc;
        // Reads the fixture's member on each call, so a test may change the settings after the
        // set-up.
        s.config = [this] { return std::optional<ConfigMesasComandasDto>(config); };
        s.baseAtiva = [] { return true; };
        servico = std::make_shared<MesaComandaService>(std::move(s));
    }

    // Table 1's open service with one line, saved as the counter saves it.
    VendaDto abrirMesa1() {
        VendaDto v;
        v.base = VendaDtosFixture::novo();
        v.tipoVenda = EnumTipoVenda::atendimento;
        v.codigoDispositivo = 1;
        v.idDispositivo = kEste;
        v.itens << VendaDtosFixture::item(QStringLiteral("p0"), QStringLiteral("Arroz"), 1, 10);
        // One line worth 10 with nothing added or taken off: the four totals are 10 and the three
        // adjustments 0.
        v.valorTotalBrutoItens = v.valorTotalLiquidoItens = v.valorTotalLiquido = v.valorTotal = 10;
        v.valorTotalComplementosItens = v.valorTotalDescontoReaisItens = v.valorTotalTaxasServico = 0.0;
        v.informadoDescontoPercentualOuReais = v.vendaCancelada = false;
        VendaAtendimentoDto atendimento;
        atendimento.base = VendaDtosFixture::novo();
        // The closing finds the sale through this id, so it must match the sale's own.
        atendimento.idVenda = v.base->id;
        atendimento.idMesa = QStringLiteral("m1");
        atendimento.identificador = QStringLiteral("1");
        v.atendimento = atendimento;
        // The tests take ids and versions from this returned record, not from the one built above,
        // as saving may change them.
        return vendaService->saveOrUpdate(v);
    }

    std::optional<VendaAtendimentoDto> pedirConta(VendaAtendimentoDto atendimento) {
        // Set on a copy, so the caller's session keeps the flag and version it was saved with, to
        // compare against afterwards.
        atendimento.emFechamento = true;
        IMesaComandaService::Perguntas perguntas;
        // Needed for the closing to go on: without an answer the service returns none and saves
        // nothing.
        perguntas.fechar = [] { return true; };
        return servico->updateEmFechamento(atendimento, perguntas);
    }
    // Reads one column of the stored row, past the services. The column name is joined into the
    // text because a placeholder cannot stand for one, while the id is bound. The row must exist,
    // as the first one is taken unchecked, and the value comes back as text, so a set flag reads
    // "1".
    QString local(const QString& coluna, const QString& id) {
        return db()->rawQuery(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM venda_atendimento WHERE id_venda_atendimento = ?"),
                              {id})
            .first()
            .first()
            .toString();
    }

    ConfigMesasComandasDto config;
    // Built with the fixture, before `SetUp` hands it to both services. Its `buscar` is an empty
    // function.
    std::shared_ptr<VendaSincService> vendaSinc = std::make_shared<VendaSincService>(VendaSincService::Dependencias{
        .repository = std::make_shared<VendaRepositoryLocal>(),
        .buscar = [](const QString&, const QString&, const QString&) {},
    });
    std::shared_ptr<VendaService> vendaService;
    std::shared_ptr<MesaComandaService> servico;
};

// The closing flag, the raised version and this device reach the session the base keeps in the
// sale as a patch; the record answered is what this device stores, and the change reaches the
// other devices through the feed under the session's own id.
TEST_F(MesaComandaServiceNuvemTest, TheBillOfATableIsAskedForThroughTheSessionKeptInItsSale) {
    const VendaDto venda = abrirMesa1();
    const QString id = venda.atendimento->base->id;
    // One closing raises the version by one: a session saved at 1 is expected at 2 here and in the
    // base.
    const int versao = venda.atendimento->versao + 1;
    // Stops the test here if the upload did not happen, since the later checks read the first sale
    // of the base.
    ASSERT_EQ(naNuvem(QStringLiteral("vendas")).size(), 1u) << "the counter's save uploads the table sale";
    // The feed's position is taken after the table is opened and before the bill is asked for, so
    // that the entries read from it on belong to the closing alone.
    const qint64 feedAntes = [&] {
        qint64 ultimo = 0;
        base.withStore([&](FakeCentralizedBaseStore& s) { ultimo = s.lastFeedId(); });
        return ultimo;
    }();

    const std::optional<VendaAtendimentoDto> salvo = pedirConta(*venda.atendimento);

    ASSERT_TRUE(salvo);
    EXPECT_TRUE(salvo->emFechamento);
    EXPECT_EQ(salvo->versao, versao);
    EXPECT_EQ(local(QStringLiteral("em_fechamento"), id), QStringLiteral("1"));
    EXPECT_EQ(local(QStringLiteral("versao"), id), QString::number(versao));
    // Collected before the read by id further down, which goes to the same resource, so the count
    // covers just what the closing sent.
    const QList<LoopbackRequest> patches = base.requestsTo(QStringLiteral("vendaAtendimento"));
    ASSERT_EQ(patches.size(), 1);
    EXPECT_EQ(patches[0].method, QStringLiteral("PATCH"));
    const Json naBase = naNuvem(QStringLiteral("vendas")).at(0).at("vendaAtendimento");
    EXPECT_EQ(naBase.at("emFechamento"), true);
    EXPECT_EQ(naBase.at("versao"), versao);
    EXPECT_EQ(naBase.at("idDispositivo"), kEste.toStdString());
    // The session answers under its own id too, although the base keeps it inside the sale.
    EXPECT_EQ(BaseCentralizadaApi::get(QStringLiteral("vendaAtendimento/") + id).at("emFechamento"), true);
    const Json feed = BaseCentralizadaApi::getAll(QStringLiteral("sincronizacoes/") + QString::number(feedAntes) + QStringLiteral("/filtrar"));
    // A single entry, so the closing is announced once and as a session, with no second entry for
    // the sale that holds it.
    ASSERT_EQ(feed.size(), 1u);
    EXPECT_EQ(feed[0].at("nomeEntidade"), "venda_atendimento");
    EXPECT_EQ(feed[0].at("idEntidade"), id.toStdString());
    EXPECT_EQ(feed[0].at("operacao"), 1);
}

// A session the base does not hold fails the request before anything is written here.
TEST_F(MesaComandaServiceNuvemTest, ASessionTheBaseLacksLeavesThisDevicesRecordAsItWas) {
    const VendaDto venda = abrirMesa1();
    // Emptied after the opening, so this device has the session while the base has lost it along
    // with its sale.
    base.withStore([](FakeCentralizedBaseStore& s) { s.clearRecords(QStringLiteral("vendas")); });

    // The service does not catch this failure, so it reaches whoever asked for the bill.
    EXPECT_THROW(pedirConta(*venda.atendimento), std::exception);

    // Read from the database because the failed call returned no record. The flag is still down
    // and the version is the one the opening saved.
    EXPECT_EQ(local(QStringLiteral("em_fechamento"), venda.atendimento->base->id), QStringLiteral("0"));
    EXPECT_EQ(local(QStringLiteral("versao"), venda.atendimento->base->id), QString::number(venda.atendimento->versao));
}

}  // namespace mesa_comanda_service_nuvem_test
