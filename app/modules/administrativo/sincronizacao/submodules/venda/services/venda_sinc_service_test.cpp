#include "app/modules/administrativo/sincronizacao/submodules/venda/services/venda_sinc_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/services/feed_em_grupo.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda_atendimento/services/venda_atendimento_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/linha_minima.h"
#include "app/modules/administrativo/sincronizacao/testdata/mesas_comandas_nuvem_test.h"
#include "app/modules/dashboard/controllers/total_vendas_hoje_card_controller.h"
#include "app/modules/dashboard/testdata/dashboard_service_local.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_dtos_fixture.h"
#include "testing/app_exception_message.h"
#include "testing/screen_testing.h"

namespace venda_sinc_service_test {

// The sale's sync on an active device against the centralised base's double. The records a
// sale refers to are fetched through a recording fetcher that stores the least row of each, as
// the referenced entity's own service would store the record.
class VendaSincServiceTest : public MesasComandasNuvemTest {
public:
    void SetUp() override {
        MesasComandasNuvemTest::SetUp();
        VendaBancoFixture::inserir(*db(), "produto", {{"id_produto", "p0"}, {"descricao", "Arroz"}, {"qtd_estoque", 10},
                                                       {"codigo_produto", 1}});
        // This device's cash session is open: its own sales are written in it.
        db()->execute("INSERT INTO fechamento_caixa (id_fechamento_caixa, data_abertura, id_dispositivo) VALUES ('f0', ?, ?)",
                      {QStringLiteral("2020-01-01T00:00:00.000"), kEste});
    }

    // A sale of one line of 10.00 of a product this device holds, paid and finished where its
    // kind must be.
    static VendaDto venda(const QString& id, EnumTipoVenda tipo, const QString& dispositivo = kOutro) {
        VendaDto v;
        v.base = BaseDtoFields{id, QDateTime(QDate(2026, 12, 1), QTime(9, 0)), {}, {}};
        v.tipoVenda = tipo;
        v.idDispositivo = dispositivo;
        v.codigoVenda = 7;
        v.codigoDispositivo = 2;
        v.versao = 4;
        v.itens << VendaDtosFixture::item(QStringLiteral("p0"), QStringLiteral("Arroz"), 1, 10);
        v.valorTotalBrutoItens = v.valorTotalLiquidoItens = v.valorTotalLiquido = v.valorTotal = 10;
        v.valorTotalComplementosItens = v.valorTotalDescontoReaisItens = v.valorTotalTaxasServico = 0.0;
        v.informadoDescontoPercentualOuReais = false;
        v.vendaCancelada = false;
        if (tipo == EnumTipoVenda::negociacao || tipo == EnumTipoVenda::autoatendimento) {
            v.dataHoraFinalizada = QDateTime(QDate(2026, 12, 1), QTime(9, 5));
            v.valorPago = 10;
            v.pagamento = VendaPagamento({VendaDtosFixture::pagamento(EnumFormaPagamento::dinheiro, 10, dispositivo)});
        }
        if (tipo == EnumTipoVenda::autoatendimento) v.delivery = VendaDelivery();
        return v;
    }
    static VendaItemDto item(const QString& idProduto, const QString& idPonto, const QString& idOperador) {
        VendaItemDto i = VendaDtosFixture::item(idProduto, QStringLiteral("Item"), 1, 10);
        i.idPontoImpressaoConfig = idPonto;
        if (!idOperador.isEmpty()) i.operador = OperadorSimple{idOperador, QString()};
        return i;
    }
    // The sale as the centralised base holds it, naming its fiscal document when given.
    void naNuvem(const VendaDto& v, const QString& idNotaFiscal = QString()) {
        Json json = VendaContract(v, v.idDispositivo).toJson();
        if (!idNotaFiscal.isEmpty()) json["idNotaFiscal"] = idNotaFiscal.toStdString();
        MesasComandasNuvemTest::naNuvem(QStringLiteral("vendas"), json);
    }
    // A delivery order "d1" awaiting confirmation and a counter sale "b1", held by the
    // centralised base; answers the order.
    VendaDto pedidoEBalcaoNaNuvem() {
        VendaDto pedido = venda(QStringLiteral("d1"), EnumTipoVenda::delivery);
        pedido.delivery = VendaDelivery();
        pedido.delivery->status = EnumDeliveryPedidoStatus::aguardandoConfirmacao;
        naNuvem(pedido);
        VendaDto balcao = venda(QStringLiteral("b1"), EnumTipoVenda::negociacao);
        balcao.codigoVenda = 8;
        naNuvem(balcao);
        return pedido;
    }
    void baixar(const QString& id, const QString& operacao = SincronizacaoDto::kInsert) {
        sinc->sincFromCloud(entrada(QStringLiteral("venda"), id, operacao));
    }
    static const QMap<QString, std::pair<QString, QString>>& tabelas() {
        static const QMap<QString, std::pair<QString, QString>> t{
            {"cliente", {"cliente", "id_cliente"}},
            {"prod_complemento", {"prod_complemento", "id_prod_complemento"}},
            {"config_ponto_impressao", {"config_ponto_impressao", "id_config_ponto_impressao"}},
            {"produto", {"produto", "id_produto"}},
            {"nota_fiscal", {"nota_fiscal", "id_nota_fiscal"}},
            {"operador", {"operador", "id_operador"}},
        };
        return t;
    }
    void local(const QString& entidade, const QString& id) {
        const auto& [tabela, coluna] = tabelas()[entidade];
        QVariantMap valores{{coluna, id}};
        if (entidade == QLatin1String("operador")) {
            valores.insert(QStringLiteral("nome"), QStringLiteral("Nome de ") + id);
            valores.insert(QStringLiteral("login"), id);
        }
        if (entidade == QLatin1String("nota_fiscal")) valores.insert(QStringLiteral("modelo"), 65);
        if (entidade == QLatin1String("config_ponto_impressao")) valores.insert(QStringLiteral("descricao"), id);
        if (entidade == QLatin1String("produto")) valores.insert(QStringLiteral("codigo_produto"), ++codigos);
        // Only the row the sale names: what it refers to in turn is not the sale's concern.
        db()->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        inserirLinhaMinima(*db(), tabela, valores);
        db()->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    }
    void naFila(const QString& idEntidade) {
        db()->execute(QStringLiteral("INSERT INTO sincronizacao (nome_entidade, id_entidade, operacao) VALUES ('venda', ?, 'update')"),
                      {idEntidade});
    }

    QStringList buscas;
    std::shared_ptr<VendaSincService> sinc = std::make_shared<VendaSincService>(VendaSincService::Dependencias{
        .repository = std::make_shared<VendaRepositoryLocal>(),
        .buscar =
            [this](const QString& entidade, const QString& id, const QString& dispositivo) {
                buscas << entidade + QLatin1Char(' ') + id + QLatin1Char(' ') + dispositivo;
                // As an insert of a record already here, it stores nothing new.
                const auto& [tabela, coluna] = tabelas()[entidade];
                if (!existeLocalmente(tabela, coluna, id)) local(entidade, id);
            },
        .recontarDeliveriesAguardando = [this] { ++recontagens; },
        .pollerDeliveryAtivo = [this] { return pollerAtivo; },
        .silenciarAvisosSonoros = [this] { ++silenciados; },
    });
    int recontagens = 0;
    bool pollerAtivo = false;
    int silenciados = 0;
    int codigos = 1;
};

// Every record the sale refers to and this device lacks is fetched once, before the sale is
// stored, in the order the sale names them: customer; per line its print point, product,
// add-ons and operator; the compositions; the fiscal document; the sale's operator. Lines of one
// operator fetch it once and both take its name.
TEST_F(VendaSincServiceTest, MissingReferencesAreFetchedOnceEachInTheSalesOrderBeforeItIsStored) {
    VendaDto v = venda(QStringLiteral("v1"), EnumTipoVenda::negociacao);
    v.cliente = VendaClienteDto();
    v.cliente->idCliente = QStringLiteral("c1");
    v.cliente->nomeCliente = QStringLiteral("Ana");
    v.itens << item(QStringLiteral("p1"), QStringLiteral("pp1"), QStringLiteral("op1"))
            << item(QStringLiteral("p2"), QStringLiteral("pp2"), QStringLiteral("op1"));
    VendaItemComplementoItemDto adicional;
    adicional.base = VendaDtosFixture::novo();
    adicional.idComplemento = QStringLiteral("pc1");
    adicional.descricao = QStringLiteral("Bacon");
    v.itens[1].vendaItemComplementoItems << adicional;
    VendaItemComposicaoDto composicao;
    composicao.base = VendaDtosFixture::novo();
    composicao.idProduto = QStringLiteral("p3");
    composicao.idPontoImpressaoConfig = QStringLiteral("pp3");
    composicao.descricao = QStringLiteral("Molho");
    composicao.unidade = QStringLiteral("UN");
    composicao.qtd = 1;
    composicao.valorUnitario = composicao.valorTotalBruto = composicao.valorTotalLiquido = 5;
    v.composicoes << composicao;
    v.idOperador = QStringLiteral("op2");
    naNuvem(v, QStringLiteral("nf1"));

    baixar(QStringLiteral("v1"));

    const QString outro = kOutro;
    EXPECT_EQ(buscas.join(u'\n').toStdString(), (QStringList{"cliente c1 " + outro, "config_ponto_impressao pp1 " + outro, "produto p1 " + outro,
                                   "prod_complemento pc1 " + outro, "operador op1 " + kEste,
                                   "config_ponto_impressao pp2 " + outro, "produto p2 " + outro,
                                   "config_ponto_impressao pp3 " + outro, "produto p3 " + outro, "nota_fiscal nf1 ",
                                   "operador op2 " + kEste})
                                       .join(u'\n')
                                       .toStdString());
    const std::optional<VendaDto> guardada = VendaRepositoryLocal().getById(QStringLiteral("v1"));
    ASSERT_TRUE(guardada);
    EXPECT_EQ(guardada->idNotaFiscal, QStringLiteral("nf1"));
    ASSERT_EQ(guardada->itens.size(), 3);
    for (const VendaItemDto& linha : guardada->itens)
        if (linha.idProduto != QLatin1String("p0")) EXPECT_EQ(linha.operador->nome, QStringLiteral("Nome de op1"));
    EXPECT_EQ(integrityCheck(), QStringLiteral("ok"));

    // Everything present (a soft-deleted operator included): nothing is fetched again.
    buscas.clear();
    db()->execute(QStringLiteral("UPDATE operador SET data_hora_deletado = '2026-12-02T00:00:00.000' WHERE id_operador = 'op2'"));
    baixar(QStringLiteral("v1"), SincronizacaoDto::kUpdate);
    EXPECT_EQ(buscas.join(u'\n').toStdString(), ("operador op2 " + kEste).toStdString()) << "a deleted operator is fetched, then read deleted";
}

// An operator that its fetch did not bring fails the sale, which is not stored.
TEST_F(VendaSincServiceTest, AnOperatorStillMissingAfterItsFetchFailsTheSale) {
    VendaDto v = venda(QStringLiteral("v1"), EnumTipoVenda::negociacao);
    v.idOperador = QStringLiteral("op9");
    naNuvem(v);
    auto semOperador = std::make_shared<VendaSincService>(VendaSincService::Dependencias{
        .repository = std::make_shared<VendaRepositoryLocal>(),
        .buscar = [](const QString&, const QString&, const QString&) {},
    });
    EXPECT_EQ(appExceptionMessage([&] {
                  semOperador->sincFromCloud(entrada(QStringLiteral("venda"), QStringLiteral("v1"), SincronizacaoDto::kInsert));
              }),
              QStringLiteral("Erro ao buscar dado na sincronização."));
    EXPECT_EQ(linhas(QStringLiteral("venda")), 0);
}

// An entity whose feed entries bring their row with the run they belong to, without asking the
// centralised base; its write fails when told.
class LinhaDoFeed : public ISincService {
public:
    LinhaDoFeed(QString tabela, QVariantMap valores) : tabela_(std::move(tabela)), valores_(std::move(valores)) {}

    QString endPoint() const override { return tabela_; }
    QString getNomeEntidade() const override { return tabela_; }
    QString getDescricaoEntidade() const override { return tabela_; }
    void sincToCloud(const SincronizacaoDto&) override {}
    void sincFromCloud(const SincronizacaoContract&) override {}
    std::optional<GravacaoDoFeed> prepararDoFeed(const SincronizacaoContract&) override {
        return GravacaoDoFeed{[this](DatabaseExecutor& txn) {
                                  if (falha) throw AppException(QStringLiteral("Linha recusada."));
                                  inserirLinhaMinima(txn, tabela_, valores_);
                              },
                              {}};
    }
    void enviarCargaInicial(LoadingDialogController&) override {}
    void buscarCargaInicial(LoadingDialogController&) override {}
    void limparTabela() override {}

    bool falha = false;

private:
    QString tabela_;
    QVariantMap valores_;
};

// A customer and an operator that arrive in the same feed run as a sale naming them are taken
// from the run, which is written first, instead of being fetched again: the line keeps the
// run's operator's name, and the early write saves the position of the last entry before the sale.
// Should that earlier write fail, the sale is held back with it and the position stays.
TEST_F(VendaSincServiceTest, ReferencesAnEarlierEntryOfTheRunBringsAreNotFetchedAgain) {
    LinhaDoFeed cliente(QStringLiteral("cliente"), {{"id_cliente", "c9"}, {"nome", "Bia"}});
    LinhaDoFeed operador(QStringLiteral("operador"), {{"id_operador", "op9"}, {"login", "op9"}, {"nome", "Caio"}});
    VendaDto v = venda(QStringLiteral("v1"), EnumTipoVenda::negociacao);
    v.cliente = VendaClienteDto();
    v.cliente->idCliente = QStringLiteral("c9");
    v.cliente->nomeCliente = QStringLiteral("Bia");
    v.itens.first().operador = OperadorSimple{QStringLiteral("op9"), QString()};
    naNuvem(v);

    for (const bool falha : {false, true}) {
        SCOPED_TRACE(falha ? "the customer's write fails" : "both written");
        cliente.falha = falha;
        for (const char* tabela : {"venda_forma_pagamento", "venda_item", "venda", "cliente", "operador"})
            db()->execute(QStringLiteral("DELETE FROM ") + QLatin1String(tabela));
        buscas.clear();
        QList<qint64> posicoes;
        FeedEmGrupo feed(0, QDateTime(), [](DatabaseExecutor&, qint64, const QDateTime&) {},
                         [&posicoes](qint64 posicao, const QDateTime&) { posicoes.append(posicao); });
        feed.aplicar(&cliente, entrada(QStringLiteral("cliente"), QStringLiteral("c9"), SincronizacaoDto::kInsert), 1, QDateTime());
        feed.aplicar(&operador, entrada(QStringLiteral("operador"), QStringLiteral("op9"), SincronizacaoDto::kUpdate), 2, QDateTime());
        const auto aplicarVenda = [&] {
            feed.aplicar(sinc.get(), entrada(QStringLiteral("venda"), QStringLiteral("v1"), SincronizacaoDto::kInsert), 3, QDateTime());
            feed.gravar();
        };
        if (falha) {
            EXPECT_EQ(appExceptionMessage(aplicarVenda), QStringLiteral("Linha recusada."));
            EXPECT_EQ(linhas(QStringLiteral("venda")), 0);
            EXPECT_EQ(linhas(QStringLiteral("operador")), 0) << "what follows the failed write is dropped";
            EXPECT_EQ(posicoes, QList<qint64>{0}) << "the position stays before the failed entry";
        } else {
            aplicarVenda();
            const std::optional<VendaDto> guardada = VendaRepositoryLocal().getById(QStringLiteral("v1"));
            ASSERT_TRUE(guardada);
            EXPECT_EQ(guardada->idCliente(), QStringLiteral("c9"));
            EXPECT_EQ(guardada->itens.first().operador->nome, QStringLiteral("Caio"));
            EXPECT_EQ(posicoes, (QList<qint64>{2, 3})) << "the run before the sale is saved with its position";
        }
        EXPECT_TRUE(buscas.isEmpty()) << buscas.join(u',').toStdString();
        EXPECT_EQ(integrityCheck(), QStringLiteral("ok"));
    }
}

// The operator's name one sale of a feed run read serves the run's next sales only until
// something is written on the run's behalf: a sale made ready after the run was written, or
// after a reference fetched for it was written, takes the operator's name as it is then.
TEST_F(VendaSincServiceTest, AnOperatorsNameReadInAFeedRunIsReadAgainOnceAnythingIsWritten) {
    local(QStringLiteral("operador"), QStringLiteral("op1"));
    const auto renomear = [this](const char* nome) {
        db()->execute(QStringLiteral("UPDATE operador SET nome = ? WHERE id_operador = 'op1'"), {QString::fromLatin1(nome)});
    };
    auto sincComBusca = std::make_shared<VendaSincService>(VendaSincService::Dependencias{
        .repository = std::make_shared<VendaRepositoryLocal>(),
        // A fetched customer that brings the operator's new name with it, in its own transaction.
        .buscar =
            [&](const QString& entidade, const QString& id, const QString&) {
                const FeedEmGrupo::GravacaoAvulsa avulsa;
                renomear("Caio");
                local(entidade, id);
            },
    });
    for (int n = 1; n <= 4; ++n) {
        VendaDto v = venda(QStringLiteral("v%1").arg(n), EnumTipoVenda::negociacao);
        v.codigoVenda = 10 + n;
        v.itens = {item(QStringLiteral("p0"), QString(), QStringLiteral("op1"))};
        if (n == 4) {
            v.cliente = VendaClienteDto();
            v.cliente->idCliente = QStringLiteral("c7");
            v.cliente->nomeCliente = QStringLiteral("Ana");
        }
        naNuvem(v);
    }
    // The name the line carries to the screens (a stored line reads its operator's current one).
    QMap<QString, QString> nomes;
    auto ouvinte = sincComBusca->salvas().listenSaved(
        [&](const VendaDto& v) { nomes.insert(v.base->id, v.itens.value(0).operador.value_or(OperadorSimple{}).nome); });
    const auto nome = [&](const char* id) { return nomes.value(QString::fromLatin1(id), QStringLiteral("(não salva)")); };
    FeedEmGrupo feed;
    const auto aplicar = [&](const char* id) {
        feed.aplicar(sincComBusca.get(), entrada(QStringLiteral("venda"), QString::fromLatin1(id), SincronizacaoDto::kInsert), 0,
                     QDateTime());
    };
    aplicar("v1");
    feed.gravar();
    renomear("Bia");
    aplicar("v2");
    aplicar("v3");
    aplicar("v4");
    feed.gravar();
    EXPECT_EQ(nome("v1"), QStringLiteral("Nome de op1"));
    EXPECT_EQ(nome("v2"), QStringLiteral("Bia")) << "the run v1 was written in is past";
    EXPECT_EQ(nome("v3"), QStringLiteral("Bia"));
    EXPECT_EQ(nome("v4"), QStringLiteral("Caio")) << "its customer's fetch wrote before it was made ready";
}

// A product one sale of the feed found here is not looked up again for the next sale. Should it
// be removed meanwhile, that sale's write fails and is held back with its position, and the next
// cycle's feed fetches the product and stores the sale.
TEST_F(VendaSincServiceTest, AReferenceFoundEarlierInTheFeedAndRemovedSinceIsFetchedByTheNextCycle) {
    local(QStringLiteral("produto"), QStringLiteral("p5"));
    for (const QString& id : {QStringLiteral("v1"), QStringLiteral("v2")}) {
        VendaDto v = venda(id, EnumTipoVenda::negociacao);
        v.codigoVenda = id == QLatin1String("v1") ? 7 : 8;
        v.itens = {item(QStringLiteral("p5"), QString(), QString())};
        naNuvem(v);
    }
    QList<qint64> posicoes;
    FeedEmGrupo feed(0, QDateTime(), [](DatabaseExecutor&, qint64, const QDateTime&) {},
                     [&posicoes](qint64 posicao, const QDateTime&) { posicoes.append(posicao); });
    feed.aplicar(sinc.get(), entrada(QStringLiteral("venda"), QStringLiteral("v1"), SincronizacaoDto::kInsert), 1, QDateTime());
    feed.gravar();
    db()->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
    db()->execute(QStringLiteral("DELETE FROM produto WHERE id_produto = 'p5'"));
    db()->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    EXPECT_ANY_THROW({
        feed.aplicar(sinc.get(), entrada(QStringLiteral("venda"), QStringLiteral("v2"), SincronizacaoDto::kInsert), 2, QDateTime());
        feed.gravar();
    });
    EXPECT_TRUE(buscas.isEmpty()) << buscas.join(u',').toStdString();
    EXPECT_EQ(posicoes.last(), 1) << "the position stays before the failed sale";
    EXPECT_FALSE(VendaRepositoryLocal().getById(QStringLiteral("v2")));

    FeedEmGrupo proximoCiclo;
    proximoCiclo.aplicar(sinc.get(), entrada(QStringLiteral("venda"), QStringLiteral("v2"), SincronizacaoDto::kInsert), 2,
                         QDateTime());
    proximoCiclo.gravar();
    EXPECT_EQ(buscas, QStringList{QStringLiteral("produto p5 ") + kOutro});
    EXPECT_TRUE(VendaRepositoryLocal().getById(QStringLiteral("v2")));
    EXPECT_EQ(integrityCheck(), QStringLiteral("ok"));
}

// A delivery order or a finished table sale that this device still queues a change of is
// refused until the change is sent; other kinds are stored whatever the queue holds.
TEST_F(VendaSincServiceTest, TheQueueGuardRefusesOnlyDeliveryAndFinishedTableSales) {
    struct Caso {
        EnumTipoVenda tipo;
        bool finalizada;
        bool recusada;
    };
    const Caso casos[] = {{EnumTipoVenda::delivery, false, true},
                          {EnumTipoVenda::atendimento, true, true},
                          {EnumTipoVenda::atendimento, false, false},
                          {EnumTipoVenda::negociacao, true, false},
                          {EnumTipoVenda::autoatendimento, true, false}};
    int n = 0;
    for (const Caso& caso : casos) {
        const QString id = QStringLiteral("v%1").arg(++n);
        VendaDto v = venda(id, caso.tipo);
        v.codigoVenda = n;
        if (caso.finalizada) v.dataHoraFinalizada = QDateTime(QDate(2026, 12, 1), QTime(10, 0));
        if (caso.tipo == EnumTipoVenda::delivery) {
            v.delivery = VendaDelivery();
            v.delivery->status = EnumDeliveryPedidoStatus::emPreparo;
        }
        naNuvem(v);
        naFila(id);
        SCOPED_TRACE(n);
        if (caso.recusada) {
            EXPECT_EQ(appExceptionMessage([&] { baixar(id); }),
                      QStringLiteral("Venda ainda está na fila de sincronização para ser enviada para o Cloud."));
            EXPECT_FALSE(VendaRepositoryLocal().dataExists(id));
        } else {
            baixar(id);
            EXPECT_TRUE(VendaRepositoryLocal().dataExists(id));
        }
    }
}

// The centralised base's copy of a sale names neither the fiscal document nor the vouchers this
// device linked to it; a later update of the sale keeps them. A voucher or document the device
// does not hold is never stored as a link.
TEST_F(VendaSincServiceTest, ADownloadedSaleNeverTakesAwayTheLinksThisDeviceMade) {
    VendaDto v = venda(QStringLiteral("v1"), EnumTipoVenda::negociacao, kEste);
    VendaItemDevolvidoDto devolvido;
    devolvido.base = VendaDtosFixture::novo();
    devolvido.idProduto = QStringLiteral("p0");
    devolvido.descricao = QStringLiteral("Item");
    devolvido.unidade = QStringLiteral("UN");
    devolvido.quantidade = 1;
    devolvido.precoVenda = 10;
    v.itensDevolvidos << devolvido;
    VendaDto guardada = v;
    VendaRepositoryLocal().save(guardada, true);
    local(QStringLiteral("nota_fiscal"), QStringLiteral("nf-local"));
    db()->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
    inserirLinhaMinima(*db(), QStringLiteral("cupom_troca"),
                       {{QStringLiteral("id_cupom_troca"), QStringLiteral("ct1")},
                        {QStringLiteral("codigo_barras"), QStringLiteral("123")},
                        {QStringLiteral("id_venda_item"), v.itens[0].base.id}});
    db()->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    db()->execute(QStringLiteral("UPDATE venda SET id_nota_fiscal = 'nf-local' WHERE id_venda = 'v1'"));
    db()->execute(QStringLiteral("UPDATE venda_item_devolvido SET id_cupom_troca = 'ct1'"));

    v.observacao = QStringLiteral("alterada na nuvem");
    naNuvem(v);
    baixar(QStringLiteral("v1"), SincronizacaoDto::kUpdate);
    std::optional<VendaDto> lida = VendaRepositoryLocal().getById(QStringLiteral("v1"));
    EXPECT_EQ(lida->observacao, QStringLiteral("alterada na nuvem"));
    EXPECT_EQ(lida->idNotaFiscal, QStringLiteral("nf-local"));
    ASSERT_EQ(lida->itensDevolvidos.size(), 1);
    EXPECT_EQ(lida->itensDevolvidos[0].idCupomTroca, QStringLiteral("ct1"));

    Json comCupomAusente = VendaContract(v, kEste).toJson();
    comCupomAusente["itensDevolvidos"][0]["idCupomTroca"] = "ct-de-outro";
    MesasComandasNuvemTest::naNuvem(QStringLiteral("vendas"), comCupomAusente);
    baixar(QStringLiteral("v1"), SincronizacaoDto::kUpdate);
    EXPECT_EQ(VendaRepositoryLocal().getById(QStringLiteral("v1"))->itensDevolvidos[0].idCupomTroca, QStringLiteral("ct1"));

    // A returned line new to this device, naming a voucher it lacks, is stored without one.
    VendaItemDevolvidoDto outroDevolvido = devolvido;
    outroDevolvido.base = VendaDtosFixture::novo();
    v.itensDevolvidos << outroDevolvido;
    Json comLinhaNova = VendaContract(v, kEste).toJson();
    comLinhaNova["itensDevolvidos"][1]["idCupomTroca"] = "ct-de-outro";
    MesasComandasNuvemTest::naNuvem(QStringLiteral("vendas"), comLinhaNova);
    baixar(QStringLiteral("v1"), SincronizacaoDto::kUpdate);
    lida = VendaRepositoryLocal().getById(QStringLiteral("v1"));
    ASSERT_EQ(lida->itensDevolvidos.size(), 2);
    for (const VendaItemDevolvidoDto& linha : lida->itensDevolvidos)
        EXPECT_EQ(linha.idCupomTroca, linha.base.id == devolvido.base.id ? QStringLiteral("ct1") : QString());
}

// A fiscal document this device links to its sale while the feed's run that brings the sale
// back is still being fetched stays linked once the run is written.
TEST_F(VendaSincServiceTest, ALinkMadeHereWhileItsRunIsFetchedIsKeptWhenTheRunIsWritten) {
    VendaDto v = venda(QStringLiteral("v1"), EnumTipoVenda::negociacao, kEste);
    VendaDto guardada = v;
    VendaRepositoryLocal().save(guardada, true);
    local(QStringLiteral("nota_fiscal"), QStringLiteral("nf-local"));
    v.observacao = QStringLiteral("alterada na nuvem");
    naNuvem(v);

    FeedEmGrupo feed;
    feed.aplicar(sinc.get(), entrada(QStringLiteral("venda"), QStringLiteral("v1"), SincronizacaoDto::kUpdate), 1, QDateTime());
    db()->execute(QStringLiteral("UPDATE venda SET id_nota_fiscal = 'nf-local' WHERE id_venda = 'v1'"));
    feed.gravar();

    const std::optional<VendaDto> lida = VendaRepositoryLocal().getById(QStringLiteral("v1"));
    EXPECT_EQ(lida->observacao, QStringLiteral("alterada na nuvem"));
    EXPECT_EQ(lida->idNotaFiscal, QStringLiteral("nf-local"));
}

// A sale from the feed is written as the sale's own save writes it: its receivables with it,
// and, once deleted, its lines deleted with it, so their stock comes back once.
TEST_F(VendaSincServiceTest, AFeedSaleKeepsItsReceivablesAndADeletedOneReturnsItsStockOnce) {
    const auto estoque = [this] {
        return db()->rawQuery(QStringLiteral("SELECT qtd_estoque FROM produto WHERE id_produto = 'p0'")).first().first().toDouble();
    };
    const auto vivas = [this](const QString& tabela) {
        return db()->rawQuery(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE id_venda = 'v1' AND data_hora_deletado IS NULL").arg(tabela))
            .first().first().toInt();
    };
    VendaDto v = venda(QStringLiteral("v1"), EnumTipoVenda::negociacao);
    ContaPagarReceberDto conta;
    conta.base = VendaDtosFixture::novo();
    conta.tipoConta = EnumTipoConta::crediario;
    conta.idVenda = QStringLiteral("v1");
    conta.idVendaFormaPagamento = v.pagamento.todas().first().base->id;
    conta.valor = 10;
    conta.documento = QStringLiteral("7-1/1");
    v.contasPagarReceber << conta;
    naNuvem(v);

    baixar(QStringLiteral("v1"));
    EXPECT_EQ(vivas(QStringLiteral("conta_pagar_receber")), 1);
    EXPECT_EQ(estoque(), 9);

    v.base->dataHoraDeletado = QDateTime(QDate(2026, 12, 1), QTime(11, 0));
    naNuvem(v);
    baixar(QStringLiteral("v1"), SincronizacaoDto::kUpdate);
    EXPECT_EQ(vivas(QStringLiteral("venda_item")), 0);
    EXPECT_EQ(estoque(), 10);
    EXPECT_EQ(integrityCheck(), QStringLiteral("ok"));
}

// A queued sale goes one version up. A kiosk sale keeps the new version locally; a counter
// sale's row keeps its own, so the centralised base's copy is the one that moves on.
TEST_F(VendaSincServiceTest, AQueuedSaleIsSentOneVersionUpAndOnlyACounterSaleKeepsItsOwn) {
    for (const auto& [tipo, guardada] : {std::pair{EnumTipoVenda::negociacao, 4}, std::pair{EnumTipoVenda::autoatendimento, 5}}) {
        const QString id = QStringLiteral("v%1").arg(EnumTipoVendaHelper::value(tipo));
        VendaDto v = venda(id, tipo, kEste);
        v.codigoVenda = EnumTipoVendaHelper::value(tipo);
        VendaRepositoryLocal().save(v, true);
        SincronizacaoDto linha;
        linha.nomeEntidade = QStringLiteral("venda");
        linha.idEntidade = id;
        linha.operacao = SincronizacaoDto::kInsert;
        sinc->sincToCloud(linha);
        SCOPED_TRACE(id.toStdString());
        Json enviada;
        for (const Json& naBase : MesasComandasNuvemTest::naNuvem(QStringLiteral("vendas")))
            if (naBase.at("id") == id.toStdString()) enviada = naBase;
        EXPECT_EQ(enviada.at("versao"), 5);
        EXPECT_EQ(VendaRepositoryLocal().getById(id)->versao, guardada);
    }
}

// Every sale a download handled reaches each listener; a delivery order waiting for the store
// recounts the waiting orders, another sale does not.
TEST_F(VendaSincServiceTest, StoredSalesReachEveryListenerAndWaitingOrdersAreRecounted) {
    QStringList grade;
    QStringList painel;
    auto daGrade = sinc->salvas().listenSaved([&](const VendaDto& v) { grade << v.base->id; });
    auto doPainel = sinc->salvas().listenSaved([&](const VendaDto& v) { painel << v.base->id; });
    pedidoEBalcaoNaNuvem();

    baixar(QStringLiteral("d1"));
    daGrade.reset();
    baixar(QStringLiteral("b1"));

    EXPECT_EQ(grade, QStringList{"d1"});
    EXPECT_EQ(painel, (QStringList{"d1", "b1"}));
    EXPECT_EQ(recontagens, 1);
}

// The home screen's figures, counting how often today's sales are read.
class VendasHojeContadas : public DashboardService {
public:
    VendasHojeContadas() : DashboardService(Dependencias{std::make_shared<VendaRepositoryLocal>(), std::make_shared<ProdutoRepositoryLocal>(),
                                                         std::make_shared<NotaFiscalRepositoryLocal>(),
                                                         std::make_shared<ContasReceberRepositoryLocal>(),
                                                         std::make_shared<FinanceiroConfigRepositoryLocal>()}) {}
    TotalVendasHoje getTotalVendasHoje() const override {
        ++leituras;
        return DashboardService::getTotalVendasHoje();
    }
    mutable std::atomic<int> leituras{0};
};

// A burst of 1,000 sales in the feed, stored one after another: the home screen's sales card,
// listening, reads its figures once after they arrive, not 1,000 times, and ends on the figures
// of all of them.
TEST_F(VendaSincServiceTest, AThousandFeedSalesRefreshTheSalesCardOnceAfterThey) {
    auto figuras = std::make_shared<VendasHojeContadas>();
    TotalVendasHojeCardController card(figuras, sinc);
    const auto deHoje = [](int n) {
        VendaDto v = venda(QStringLiteral("rajada-%1").arg(n), EnumTipoVenda::negociacao);
        v.codigoVenda = n + 1;
        v.base->dataHoraCriado = v.dataHoraFinalizada = Clock::current().now();
        return VendaContract(v, kOutro).toJson();
    };
    QStringList ids;
    base.withStore([&](FakeCentralizedBaseStore& s) { ids = s.appendSalesBurst(deHoje, 1000, kOutro); });
    ASSERT_EQ(ids.size(), 1000);
    for (const QString& id : ids) baixar(id);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !card.atualizando(); }, 20000));
    EXPECT_EQ(figuras->leituras, 1);
    EXPECT_EQ(card.quantidade(), 1000);
    EXPECT_EQ(card.valorTotal(), 10000.0);
}

// While a delivery poller runs, a stored sale that leaves no delivery order awaiting
// confirmation silences the new-order alerts; while one still awaits, or no poller runs, they
// go on.
TEST_F(VendaSincServiceTest, TheAlertsAreSilencedOnceNoDeliveryOrderAwaitsConfirmation) {
    VendaDto pedido = pedidoEBalcaoNaNuvem();

    pollerAtivo = true;
    baixar(QStringLiteral("d1"));
    EXPECT_EQ(silenciados, 0) << "an order awaits confirmation";

    pedido.delivery->status = EnumDeliveryPedidoStatus::aberto;
    naNuvem(pedido);
    pollerAtivo = false;
    baixar(QStringLiteral("d1"), SincronizacaoDto::kUpdate);
    EXPECT_EQ(silenciados, 0) << "no poller runs";

    pollerAtivo = true;
    baixar(QStringLiteral("b1"));
    EXPECT_EQ(silenciados, 1);
}

// That question, asked after every downloaded sale, looks the awaiting orders up by their
// status instead of reading through every sale the device ever made.
TEST_F(VendaSincServiceTest, TheAwaitingOrderQuestionReadsTheDeliveryStatusIndex) {
    QStringList plano;
    for (const SqlRow& linha :
         db()->rawQuery("EXPLAIN QUERY PLAN SELECT EXISTS(SELECT 1 FROM venda WHERE (delivery_status = ?) AND "
                        "data_hora_deletado IS NULL) AS existe;",
                        {static_cast<int>(EnumDeliveryPedidoStatus::aguardandoConfirmacao)}))
        plano << linha.value("detail").toString();
    const std::string texto = plano.join('\n').toStdString();
    EXPECT_TRUE(plano.join('\n').contains("USING COVERING INDEX idx_venda_delivery_status")) << texto;
    EXPECT_FALSE(plano.join('\n').contains("SCAN venda")) << texto;
}

// Only open table sales and unfinished delivery orders travel in the initial upload, oldest
// first, 20 to a request, after the centralised base's sales are cleared; with none, nothing.
TEST_F(VendaSincServiceTest, TheInitialUploadSendsOpenServicesTwentyAtATime) {
    sinc->enviarCargaInicial(loading);
    EXPECT_EQ(chamadas(), QStringList());

    for (int n = 1; n <= 25; ++n) {
        VendaDto v = venda(QStringLiteral("a%1").arg(n, 2, 10, QLatin1Char('0')), EnumTipoVenda::atendimento, kEste);
        v.codigoVenda = n;
        v.base->dataHoraCriado = QDateTime(QDate(2026, 12, 1), QTime(9, 0)).addSecs(-n);
        VendaRepositoryLocal().save(v, true);
    }
    VendaDto finalizada = venda(QStringLiteral("f1"), EnumTipoVenda::atendimento, kEste);
    finalizada.codigoVenda = 90;
    finalizada.dataHoraFinalizada = QDateTime(QDate(2026, 12, 1), QTime(11, 0));
    VendaRepositoryLocal().save(finalizada, true);
    VendaDto balcao = venda(QStringLiteral("b1"), EnumTipoVenda::negociacao, kEste);
    balcao.codigoVenda = 91;
    VendaRepositoryLocal().save(balcao, true);

    QStringList mensagens;
    QObject::connect(&loading, &LoadingDialogController::messageChanged, [&](const QString& m) { mensagens << m; });
    sinc->enviarCargaInicial(loading);

    EXPECT_EQ(chamadas(), (QStringList{"DELETE vendas/remover/todos", "POST vendas/carga-inicial", "POST vendas/carga-inicial"}));
    EXPECT_EQ(mensagens, (QStringList{"Enviando atendimentos\n0 de 25 já enviados.", "Enviando atendimentos\n20 de 25 já enviados."}));
    const QList<LoopbackRequest> cargas = base.requestsTo(QStringLiteral("vendas/carga-inicial"));
    ASSERT_EQ(cargas.size(), 2);
    const Json primeira = Json::parse(cargas[0].body.toStdString());
    ASSERT_EQ(primeira.size(), 20u);
    EXPECT_EQ(primeira[0].at("id"), "a25") << "oldest first";
    EXPECT_EQ(Json::parse(cargas[1].body.toStdString()).size(), 5u);
}

// A page of the initial download is written in sale-code order.
TEST_F(VendaSincServiceTest, TheInitialDownloadWritesEachPageInSaleCodeOrder) {
    for (const int codigo : {9, 2, 5}) {
        VendaDto v = venda(QStringLiteral("v%1").arg(codigo), EnumTipoVenda::negociacao);
        v.codigoVenda = codigo;
        naNuvem(v);
    }
    sinc->buscarCargaInicial(loading);
    QStringList ordem;
    for (const SqlRow& row : db()->rawQuery(QStringLiteral("SELECT codigo_venda FROM venda ORDER BY rowid")))
        ordem << row.value(QStringLiteral("codigo_venda")).toString();
    EXPECT_EQ(ordem, (QStringList{"2", "5", "9"}));
}

// A page's sales are written each with its lines and returned lines in turn: where they move the
// stock of one product sold in units of other decimals, it ends as those sales moved it one after
// another, each movement rounded to its own row's unit.
TEST_F(VendaSincServiceTest, TheStockAPageOfSalesMovesEndsAsTheSalesMovedItOneAfterAnother) {
    VendaDto comTroca = venda(QStringLiteral("v1"), EnumTipoVenda::negociacao);
    comTroca.codigoVenda = 1;
    comTroca.itens[0].qtd = 0.5;
    comTroca.itens[0].casasDecimaisUnidade = 1;
    VendaItemDevolvidoDto devolvido;
    devolvido.base = VendaDtosFixture::novo();
    devolvido.idProduto = QStringLiteral("p0");
    devolvido.descricao = QStringLiteral("Arroz");
    devolvido.unidade = QStringLiteral("KG");
    devolvido.quantidade = 0.5;
    devolvido.casasDecimaisUnidade = 1;
    devolvido.precoVenda = 10;
    comTroca.itensDevolvidos << devolvido;
    naNuvem(comTroca);
    VendaDto porUnidade = venda(QStringLiteral("v2"), EnumTipoVenda::negociacao);
    porUnidade.codigoVenda = 2;
    porUnidade.itens[0].casasDecimaisUnidade = 0;
    naNuvem(porUnidade);

    sinc->buscarCargaInicial(loading);

    EXPECT_EQ(db()->rawQuery(QStringLiteral("SELECT COUNT(*) AS n FROM venda")).first().value(QStringLiteral("n")).toInt(), 2);
    // 10 - 0.5 = 9.5, then + 0.5 = 10, then - 1 = 9; the lines of both sales first would round
    // 9.5 - 1 to the unit's none and leave 9.5.
    EXPECT_EQ(db()->rawQuery(QStringLiteral("SELECT qtd_estoque FROM produto WHERE id_produto = 'p0'"))
                  .first()
                  .value(QStringLiteral("qtd_estoque"))
                  .toDouble(),
              9.0);
}

// The open sale of a table or tab, or none when the centralised base answers without content.
TEST_F(VendaSincServiceTest, TheOpenSaleOfATableIsReadOrNone) {
    VendaDto v = venda(QStringLiteral("v1"), EnumTipoVenda::atendimento);
    v.atendimento = VendaAtendimentoDto();
    v.atendimento->base = BaseDtoFields{QStringLiteral("a1"), QDateTime(QDate(2026, 12, 1), QTime(9, 0)), {}, {}};
    v.atendimento->idVenda = QStringLiteral("v1");
    v.atendimento->idMesa = QStringLiteral("mesa 3");
    v.atendimento->identificador = QStringLiteral("3");
    naNuvem(v);
    const std::optional<VendaDto> aberta = sinc->getByIdMesa(QStringLiteral("mesa 3"));
    ASSERT_TRUE(aberta);
    EXPECT_EQ(aberta->base->id, QStringLiteral("v1"));
    EXPECT_FALSE(sinc->getByIdComanda(QStringLiteral("c1")));
    base.script(QStringLiteral("GET"), QStringLiteral("vendas/atendimento-da-mesa/m9"), {LoopbackResponse::of(500, R"({"message":"falhou"})")});
    EXPECT_THROW(sinc->getByIdMesa(QStringLiteral("m9")), std::exception);
}

// A session downloaded before its sale brings the sale first, whose copy holds the session, so
// no foreign key fails and the feed moves on.
TEST_F(VendaSincServiceTest, ASessionWhoseSaleIsMissingBringsTheSaleFirst) {
    VendaDto v = venda(QStringLiteral("v1"), EnumTipoVenda::atendimento);
    v.atendimento = VendaAtendimentoDto();
    v.atendimento->base = BaseDtoFields{QStringLiteral("a1"), QDateTime(QDate(2026, 12, 1), QTime(9, 0)), {}, {}};
    v.atendimento->idVenda = QStringLiteral("v1");
    v.atendimento->identificador = QStringLiteral("Balcão");
    naNuvem(v);
    MesasComandasNuvemTest::naNuvem(QStringLiteral("vendaAtendimento"), VendaAtendimentoContract(*v.atendimento, kOutro).toJson());
    VendaAtendimentoSincService atendimentos(std::make_shared<VendaAtendimentoRepository>(),
                                             [this](const QString& entidade, const QString& id, const QString& dispositivo) {
                                                 EXPECT_EQ(entidade, QStringLiteral("venda"));
                                                 sinc->sincFromCloud(entrada(entidade, id, SincronizacaoDto::kInsert, dispositivo));
                                             });
    atendimentos.sincFromCloud(entrada(QStringLiteral("venda_atendimento"), QStringLiteral("a1"), SincronizacaoDto::kInsert));
    EXPECT_TRUE(VendaRepositoryLocal().dataExists(QStringLiteral("v1")));
    EXPECT_EQ(linhas(QStringLiteral("venda_atendimento")), 1);
}

}  // namespace venda_sinc_service_test
