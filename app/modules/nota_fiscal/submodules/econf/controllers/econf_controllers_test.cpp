/*
 * Tests the ECONF stores, the list controller and the editor controller over a real repository and
 * service. The fixture registers one invoice key, adds the event tables, and supplies a fake
 * editor that logs the routes and stores it gets. A test queues answers in `respostas` before it
 * opens the editor; with none queued the editor gives a default answer. The first test works on
 * stores alone, the second on the list, and the third sends and cancels an event.
 */
#include <gtest/gtest.h>

#include "app/modules/nota_fiscal/submodules/econf/controllers/econf_controller.h"
#include "app/modules/nota_fiscal/submodules/econf/controllers/econf_lista_controller.h"
#include "app/modules/nota_fiscal/submodules/econf/stores/econf_pagamento_store_factory.h"
#include "app/modules/nota_fiscal/submodules/econf/stores/econf_store_factory.h"
#include "app/modules/nota_fiscal/submodules/econf/repositories/econf_repository_local.h"
#include "app/modules/nota_fiscal/submodules/econf/services/econf_service.h"
#include "app/modules/nota_fiscal/testdata/sefaz_emissao_fixture.h"
#include "pkg_utils/exceptions/connection_exception.h"
#include "testing/flow_testing.h"

namespace econf_controllers_test {

// The ECONF stores and the list's and editor's controllers over a real database and the SEFAZ
// stand-in, with the editor routes played by the test: it records which route opened on what
// and answers what the test queued.
class EconfControllersTest : public SefazEmissaoTest {
protected:
    void SetUp() override {
        SefazEmissaoTest::SetUp();
        chave = novaNota(1).chaveAcesso;
        sefaz.autorizarSemResposta(chave);
    }

    // Adds the ECONF event and payment tables to the base schema, without which `armazenar` and
    // the service would have no tables to save to.
    SqfliteSchema schema() const override {
        SqfliteSchema s = SefazEmissaoTest::schema();
        s.tableCreators.push_back([](Batch& b) {
            EconfRepositoryLocal().create(b);
            EconfPagamentoRepositoryLocal().create(b);
        });
        return s;
    }

    // An event stored as SEFAZ left it: number, state and emission time.
    void armazenar(qint64 numero, EnumSituacaoEconf situacao, const QDateTime& emissao) {
        EconfDto e;
        e.base = BaseDtoFields();
        e.idDispositivo = QStringLiteral("dev");
        e.dataHoraEmissao = emissao;
        e.chaveAcesso = chave;
        e.numeroSequencialEvento = numero;
        e.situacao = situacao;
        e.autorizacao.protocolo = 135000000000000 + numero;
        EconfPagamentoDto p;
        p.base = BaseDtoFields();
        p.valor = 10.0 * double(numero);
        p.dataPagamento = emissao;
        e.pagamentos << p;
        repository->save(e, false);
    }

    EconfListaController::AbrirEditor editorDeTeste() {
        return [this](const QString& rota, std::shared_ptr<EconfStore> econf) {
            rotas << rota;
            abertos << econf;
            return RouteResult::given(respostas.isEmpty() ? RouteAnswer() : respostas.takeFirst());
        };
    }

    std::shared_ptr<EconfRepositoryLocal> repository = std::make_shared<EconfRepositoryLocal>();
    // Declared after `repository` because members initialise in declaration order and this one is
    // built from that pointer.
    std::shared_ptr<EconfService> service = std::make_shared<EconfService>(repository, nfeConfig, webServices, dadosEmpresa);
    QString chave;
    QStringList rotas;
    QList<std::shared_ptr<EconfStore>> abertos;
    QList<RouteAnswer> respostas;
};

TEST_F(EconfControllersTest, AStoreCopiesItsLinesAndKeepsTheirIdsAndTheMaskFreeCnpj) {
    auto econf = EconfStoreFactory::novo();
    EXPECT_EQ(econf->situacao(), EnumSituacaoEconf::naoEnviado);
    EXPECT_EQ(econf->chaveAcesso(), QStringLiteral(""));
    EXPECT_FALSE(econf->dataHoraEmissao().isValid());
    EXPECT_TRUE(econf->podeTransmitir() && econf->podeEditar() && !econf->podeCancelar());
    auto linha = EconfPagamentoStoreFactory::novo();
    EXPECT_EQ(linha->formaPagamento(), EnumFormaPagamento::dinheiro);
    EXPECT_TRUE(linha->dataPagamento().isValid());
    linha->setValor(12.5);
    linha->setCnpjInstituicaoFinanceira(QStringLiteral("60.701.190/0001-04"));
    // The mask is dropped on the way in: 18 characters come back as 14 digits.
    EXPECT_EQ(linha->cnpjInstituicaoFinanceira(), QStringLiteral("60701190000104"));
    econf->adicionarPagamento(linha);

    const auto copia = econf->clone();
    EXPECT_EQ(copia->base().id, econf->base().id);
    ASSERT_EQ(copia->pagamentos().size(), 1);
    EXPECT_EQ(copia->pagamentos().first()->base().id, linha->base().id);
    // Writing to the copy's line must leave the original at 12.5, which proves that the lines are
    // cloned and not shared.
    copia->pagamentos().first()->setValor(99);
    copia->pagamentos().first()->setCnpjInstituicaoFinanceira(QStringLiteral(""));
    EXPECT_FALSE(copia->pagamentos().first()->cnpjInstituicaoFinanceira());
    EXPECT_DOUBLE_EQ(econf->valorTotal(), 12.5);
    EXPECT_DOUBLE_EQ(copia->valorTotal(), 99);

    // A changed copy of a line takes its original's place by id; an unknown id changes nothing.
    auto editada = linha->clone();
    // The edited clone has the id of `linha`, so it is found; the new line below has an id of its
    // own and gets false, and the count stays at 1.
    editada->setBandeira(EnumBandeiraCartao::elo);
    EXPECT_TRUE(econf->substituirPagamento(editada));
    EXPECT_EQ(econf->pagamentos().first()->bandeira(), EnumBandeiraCartao::elo);
    EXPECT_FALSE(econf->substituirPagamento(EconfPagamentoStoreFactory::novo()));
    EXPECT_EQ(econf->toDto().pagamentos.size(), 1);
}

TEST_F(EconfControllersTest, TheListReadsNewestFirstAndProposesTheNextNumber) {
    EconfListaController lista(service, editorDeTeste());
    ScreenTest::await(lista.load(chave));
    EXPECT_TRUE(lista.econfs().isEmpty());
    EXPECT_EQ(lista.proximoNumeroSequencial(), 1);

    armazenar(1, EnumSituacaoEconf::cancelado, QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
    armazenar(2, EnumSituacaoEconf::autorizado, QDateTime(QDate(2026, 12, 2), QTime(9, 0)));
    ScreenTest::await(lista.load(chave));
    ASSERT_EQ(lista.econfs().size(), 2);
    EXPECT_EQ(lista.econfs().first()->numeroSequencialEvento(), 2);
    EXPECT_FALSE(lista.loading());
    EXPECT_EQ(lista.proximoNumeroSequencial(), 3);

    // Leaving the editor without transmitting leaves the list as it was.
    ScreenTest::await(lista.adicionar());
    ASSERT_EQ(rotas, QStringList{"adicionar"});
    EXPECT_EQ(abertos.first()->numeroSequencialEvento(), 3);
    EXPECT_EQ(abertos.first()->chaveAcesso(), chave);
    EXPECT_TRUE(abertos.first()->dataHoraEmissao().isValid());
    EXPECT_EQ(lista.econfs().size(), 2);

    // An event the editor returns goes to the top; an edited one takes its row's place.
    auto transmitido = abertos.first()->clone();
    // Cloned from the store of the first opening, so it has number 3. The comparison below is of
    // pointers and proves that the list takes the returned object itself.
    transmitido->setSituacao(EnumSituacaoEconf::autorizado);
    respostas << RouteAnswer(QVariant::fromValue(transmitido));
    ScreenTest::await(lista.adicionar());
    ASSERT_EQ(lista.econfs().size(), 3);
    EXPECT_EQ(lista.econfs().first(), transmitido);

    // Number 3 now sits at index 0, which puts the authorised number 2 at index 1. Its cancelled
    // clone must land at that same index, with the count still 3.
    const std::shared_ptr<EconfStore> autorizado = lista.econfs()[1];
    auto cancelado = autorizado->clone();
    cancelado->setSituacao(EnumSituacaoEconf::cancelado);
    respostas << RouteAnswer(QVariant::fromValue(cancelado));
    ScreenTest::await(lista.abrir(autorizado));
    EXPECT_EQ(rotas.last(), QStringLiteral("visualizar"));
    EXPECT_EQ(lista.econfs()[1], cancelado);
    EXPECT_EQ(lista.econfs().size(), 3);

    // An event not yet sent opens another route, `atualizar`, and with no answer queued it isn't
    // added to the list.
    ScreenTest::await(lista.abrir(EconfStoreFactory::novo()));
    EXPECT_EQ(rotas.last(), QStringLiteral("atualizar"));
    EXPECT_EQ(lista.econfs().size(), 3);
}

TEST_F(EconfControllersTest, TheEditorSendsOnlyWithAnEventOnlineAndTakesTheStoredOne) {
    // Captured by reference, so setting it to true later changes what the controller sees.
    bool online = false;
    EconfController controller(service, [&online] { return online; });
    try {
        // Still offline here, yet the error is the one about the event, which fixes the order of
        // the two checks.
        controller.transmitir();
        ADD_FAILURE() << "sent without an event";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Nenhum ECONF selecionado."));
    }
    auto econf = EconfStoreFactory::novo();
    econf->setChaveAcesso(chave);
    econf->setNumeroSequencialEvento(1);
    econf->setDataHoraEmissao(QDateTime::currentDateTime());
    auto linha = EconfPagamentoStoreFactory::novo();
    linha->setValor(25);
    controller.setEconf(econf);
    controller.adicionarPagamento(linha);
    EXPECT_THROW(controller.transmitir(), ConnectionException);
    EXPECT_TRUE(sefaz.mensagens(SefazServico::Evento).isEmpty());

    online = true;
    controller.transmitir();
    // A different pointer shows that the store was rebuilt from what the service returned and not
    // updated in place.
    ASSERT_NE(controller.econf(), econf);
    EXPECT_EQ(controller.econf()->situacao(), EnumSituacaoEconf::autorizado);
    EXPECT_FALSE(controller.econf()->base().dataHoraCriado.isNull());
    EXPECT_TRUE(controller.econf()->podeCancelar());
    // Cancels the stored event that the transmission left in the controller, so it depends on the
    // call above.
    controller.cancelar();
    EXPECT_TRUE(controller.econf()->cancelado());
    // Reads through the service so that the state is checked as stored, not only in the
    // controller.
    EXPECT_EQ(service->getAllByChaveAcesso(chave).first().situacao, EnumSituacaoEconf::cancelado);
}

}  // namespace econf_controllers_test
