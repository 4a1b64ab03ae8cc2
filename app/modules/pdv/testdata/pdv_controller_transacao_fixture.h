#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <deque>

#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/modules/administrativo/config_conta_digital/services/conta_digital_config_service.h"
#include "app/modules/comprovante/testdata/comprovante_fixture.h"
#include "app/modules/conta_pagar_receber/services/conta_pagar_receber_service.h"
#include "app/modules/integracoes/conta_digital/services/conta_digital_service.h"
#include "app/modules/integracoes/conta_digital/testdata/conta_digital_stand_in.h"
#include "app/modules/pagamento_integrado/services/pagamento_integrado_pos_service.h"
#include "app/modules/pdv/testdata/pdv_controller_banco_fixture.h"
#include "testing/flow_testing.h"
#include "pkg_utils/extensions/double_extension.h"
#include "app/modules/pdv/testdata/janela_pagamento_de_teste.h"
#include "app/modules/pdv/testdata/pdv_transacao_dialogos_roteirizados.h"
#include "testing/pagamento_hub_fake.h"
#include "testing/venda_de_teste.h"

// The counter's controller over a real database file with the payment hub's fake, the POS
// apps linked in the file, a receipt printer on a loopback capture and a window for the
// progress dialogs. The manual clock moves on by itself while a flow runs, so the dialogs'
// own pauses pass.
class PdvControllerTransacaoTest : public PdvControllerBancoTest {
protected:
    void SetUp() override {
        PdvControllerBancoTest::SetUp();
        janela = std::make_unique<JanelaPagamentoDeTeste>();
        impressao.empresa->dados = comprovante_fixture::empresaPadrao();
        impressao.impressora->dados = comprovante_fixture::impressoraDeRede(impressora.endereco());
        impressao.comprovantes->dados = ConfigComprovantesDto();
        relogioAndando.callOnTimeout([this] { relogio.advance(100); });
        relogioAndando.start(10);
    }

    void TearDown() override {
        relogioAndando.stop();
        janela->fecharDialogos();
        controller.reset();
        janela.reset();
        PdvControllerBancoTest::TearDown();
    }

    void vincularPos(const QString& id, const QString& nome) { vincularPosDeTeste(*db(), id, nome); }

    // The counter with these collaborators; `comImpressora` false leaves the printer off.
    void criarController(bool comImpressora = true) {
        impressao.impressora->dados->impressoraHabilitada = comImpressora;
        PdvController::ServicosAdicionais a = adicionais();
        a.vendaService = vendas;
        a.configComprovantesService = impressao.comprovantes;
        a.contaDigitalConfigService = std::make_shared<ContaDigitalConfigService>();
        a.ordemPagamentoConfigPosService = terminaisOrdens;
        PdvController::ServicosTransacao t;
        t.ordemPagamentoApiService = ordensApi;
        t.novoHub = novoHub ? novoHub : [hub = hub] { return std::shared_ptr<IPagamentoHub>(hub); };
        t.pagamentoIntegradoPOSService = std::make_shared<PagamentoIntegradoPOSService>();
        t.comprovanteService = std::shared_ptr<IComprovanteService>(std::shared_ptr<void>(), &impressao.servico);
        t.dialogos = dialogosDaTela ? dialogosDaTela : std::shared_ptr<IPdvTransacaoDialogos>(dialogos);
        t.contaDigitalService = std::make_shared<ContaDigitalService>();
        PdvController::Servicos s = servicos(nullptr);
        s.pagamentoDialogos = pagamentoDialogos;
        controller = std::make_unique<PdvController>(std::move(s), std::move(a), std::move(t));
        // The register opened by an earlier controller of the same test stays open.
        if (!caixaAberto_) controller->abrirCaixa(QStringLiteral("d1"), QDateTime(QDate(2026, 1, 2), QTime(8, 0)), 0);
        caixaAberto_ = true;
    }

    // The current sale saved as it stands (its payments saved with it), as a record.
    VendaDto salvar() {
        VendaDto dto = controller->venda()->toDto();
        if (dto.tipoVenda == EnumTipoVenda::negociacao && dto.dataHoraFinalizada.isNull())
            dto.dataHoraFinalizada = QDateTime(QDate(2026, 1, 2), QTime(9, 0));
        return vendas->saveOrUpdate(dto);
    }

    // A counter sale of one line of `total` and these payments, none of them saved.
    FormasPagamentoStores venda(double total, const QList<std::pair<EnumFormaPagamento, double>>& formas,
                                EnumTipoVenda tipo = EnumTipoVenda::negociacao) {
        controller->load(tipo);
        // The device the sale is made on, as the counter's start gives it.
        if (controller->venda()->idDispositivo().isEmpty()) {
            controller->venda()->setIdDispositivo(QStringLiteral("d1"));
            controller->venda()->setCodigoDispositivo(1);
        }
        if (db()->rawQuery("SELECT 1 FROM produto WHERE id_produto = 'p1'").isEmpty())
            VendaBancoFixture::inserir(*db(), "produto", {{"id_produto", "p1"}, {"descricao", "Item"}, {"codigo_produto", 1}});
        controller->venda()->setItens({linhaDeVenda(QStringLiteral("i1"), QStringLiteral("p1"), QStringLiteral("Item"), 1, total)});
        FormasPagamentoStores pagamentos;
        int n = 0;
        for (const auto& [forma, valor] : formas) {
            VendaFormaPagamentoStore::Campos f;
            f.base = BaseStoreFields(QStringLiteral("pag-%1").arg(++n));
            f.idVenda = controller->venda()->base().id;
            f.idDispositivo = QStringLiteral("d1");
            f.formaPagamento = forma;
            f.valor = valor;
            pagamentos << std::make_shared<VendaFormaPagamentoStore>(f);
        }
        controller->venda()->setPagamento(std::make_shared<VendaPagamentoStore>(pagamentos));
        return pagamentos;
    }

    QWidget* contexto() const { return janela->pagina(); }

    std::shared_ptr<VendaService> vendas = [] {
        VendaService::Dependencias d;
        d.repository = std::make_shared<VendaRepositoryLocal>();
        d.notaFiscalRepository = std::make_shared<NotaFiscalRepositoryLocal>();
        d.contaPagarReceberService =
            std::make_shared<ContaPagarReceberService>(std::make_shared<ContaPagarReceberRepositoryLocal>());
        return std::make_shared<VendaService>(d);
    }();
    std::shared_ptr<PagamentoHubFake> hub = std::make_shared<PagamentoHubFake>();
    // Set before `criarController`: the payment-order service and its linked POS terminals.
    std::shared_ptr<IOrdemPagamentoApiService> ordensApi;
    std::shared_ptr<IOrdemPagamentoConfigPosService> terminaisOrdens;
    // Set before `criarController`: another hub than the fake.
    std::function<std::shared_ptr<IPagamentoHub>()> novoHub;
    std::shared_ptr<PdvTransacaoDialogosRoteirizados> dialogos = std::make_shared<PdvTransacaoDialogosRoteirizados>();
    // Set before `criarController`: the counter's own dialogs instead of the scripted ones.
    std::shared_ptr<IPdvTransacaoDialogos> dialogosDaTela;
    // The payment page's dialogs; none unless the test gives them.
    std::shared_ptr<IPdvPagamentoDialogos> pagamentoDialogos;
    NetworkPrinterCapture impressora;
    comprovante_fixture::Servico impressao;
    std::unique_ptr<JanelaPagamentoDeTeste> janela;
    QTimer relogioAndando;

private:
    bool caixaAberto_ = false;
};
