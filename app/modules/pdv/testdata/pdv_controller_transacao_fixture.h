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
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "testing/flow_testing.h"
#include "pkg_utils/extensions/double_extension.h"
#include "testing/pagamento_hub_fake.h"

// What the counter asks while it charges and cancels, as a test scripts it: each question
// takes its next scripted answer and is recorded.
class PdvTransacaoDialogosRoteirizados : public IPdvTransacaoDialogos {
public:
    std::deque<std::optional<EnumStatusQrCodePixContaDigitalDialog>> pix;
    std::deque<bool> confirmacoes;
    std::deque<bool> exclusoes;
    QStringList perguntas;

    QCoro::Task<std::optional<EnumStatusQrCodePixContaDigitalDialog>> qrCodePixContaDigital(
        QWidget*, std::shared_ptr<VendaStore>, QString token, PdvController*, bool possuiPos) override {
        perguntas << QStringLiteral("pix %1 %2").arg(token).arg(possuiPos);
        co_return proxima(pix, std::optional<EnumStatusQrCodePixContaDigitalDialog>());
    }
    PdvPagamentoIntegradoTransacao::Escolhas escolhasCobranca() override {
        PdvPagamentoIntegradoTransacao::Escolhas e;
        e.aplicativoPos = [this](QWidget*, QList<PagamentoIntegradoPOSDto> lista, QString, VendaFormaPagamentoDto,
                                 QString identificacao) -> QCoro::Task<std::optional<PagamentoIntegradoPOSDto>> {
            perguntas << identificacao;
            co_return lista.last();
        };
        e.parcelamento = [this](QWidget*, int, int) -> QCoro::Task<std::optional<PdvPagamentoIntegradoTransacao::Parcelamento>> {
            perguntas << QStringLiteral("parcelamento");
            co_return PdvPagamentoIntegradoTransacao::Parcelamento{EnumTipoParcelamentoPos::aVista, 1};
        };
        return e;
    }
    QCoro::Task<> aviso(QWidget*, QString mensagem, QString titulo) override {
        perguntas << titulo + QStringLiteral(": ") + mensagem;
        co_return;
    }
    QCoro::Task<bool> confirmar(QWidget*, QString titulo, QString texto, QString) override {
        perguntas << titulo + QStringLiteral(": ") + texto;
        co_return proxima(confirmacoes, false);
    }
    QCoro::Task<bool> confirmarExclusaoNegociacao(QWidget*, VendaDto) override {
        perguntas << QStringLiteral("excluir negociação");
        co_return proxima(exclusoes, false);
    }

private:
    template <typename T>
    static T proxima(std::deque<T>& fila, T seVazia) {
        if (fila.empty()) return seVazia;
        T r = fila.front();
        fila.pop_front();
        return r;
    }
};

// The counter's controller over a real database file with the payment hub's fake, the POS
// apps linked in the file, a receipt printer on a loopback capture and a window for the
// progress dialogs. The manual clock moves on by itself while a flow runs, so the dialogs'
// own pauses pass.
class PdvControllerTransacaoTest : public PdvControllerBancoTest {
protected:
    void SetUp() override {
        PdvControllerBancoTest::SetUp();
        AppTheme().apply(*qApp);
        janela = std::make_unique<MainWindow>();
        auto* pagina = new QWidget;
        pagina->setObjectName(QStringLiteral("PaginaPagamento"));
        janela->replaceAll(pagina, QStringLiteral("/pdv/"));
        ScreenTest::showAt(janela.get());
        impressao.empresa->dados = comprovante_fixture::empresaPadrao();
        impressao.impressora->dados = comprovante_fixture::impressoraDeRede(impressora.endereco());
        impressao.comprovantes->dados = ConfigComprovantesDto();
        relogioAndando.callOnTimeout([this] { relogio.advance(100); });
        relogioAndando.start(10);
    }

    void TearDown() override {
        relogioAndando.stop();
        ScreenTest::stopWatching();
        while (DialogRoute* aberto = Navigator::instance().topDialog()) aberto->closeRoute();
        controller.reset();
        janela.reset();
        PdvControllerBancoTest::TearDown();
    }

    void vincularPos(const QString& id, const QString& nome) {
        VendaBancoFixture::inserir(*db(), "config_pagamento_integrado_pos",
                                   {{"id_config_pagamento_integrado_pos", id},
                                    {"data_hora_criado", "2026-01-01T09:00:00.000"},
                                    {"nome", nome},
                                    {"serial", "SER-" + id},
                                    {"possui_pix", 1}});
    }

    // The counter with these collaborators; `comImpressora` false leaves the printer off.
    void criarController(bool comImpressora = true) {
        impressao.impressora->dados->impressoraHabilitada = comImpressora;
        PdvController::ServicosAdicionais a = adicionais();
        a.vendaService = vendas;
        a.configComprovantesService = impressao.comprovantes;
        a.contaDigitalConfigService = std::make_shared<ContaDigitalConfigService>();
        PdvController::ServicosTransacao t;
        t.novoHub = [hub = hub] { return hub; };
        t.pagamentoIntegradoPOSService = std::make_shared<PagamentoIntegradoPOSService>();
        t.comprovanteService = std::shared_ptr<IComprovanteService>(std::shared_ptr<void>(), &impressao.servico);
        t.dialogos = dialogos;
        t.contaDigitalService = std::make_shared<ContaDigitalService>();
        controller = std::make_unique<PdvController>(servicos(nullptr), std::move(a), std::move(t));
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
        VendaItemStore::Campos c;
        c.base = BaseStoreFields(QStringLiteral("i1"));
        c.idProduto = QStringLiteral("p1");
        if (db()->rawQuery("SELECT 1 FROM produto WHERE id_produto = 'p1'").isEmpty())
            VendaBancoFixture::inserir(*db(), "produto", {{"id_produto", "p1"}, {"descricao", "Item"}, {"codigo_produto", 1}});
        c.descricao = QStringLiteral("Item");
        c.descricaoUnidade = QStringLiteral("UN");
        c.valorUnitario = total;
        c.qtd = 1;
        controller->venda()->setItens({std::make_shared<VendaItemStore>(c)});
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

    QWidget* contexto() const { return janela->currentPage(); }

    // The action button of the charges' dialog once it reads `texto` and can be pressed.
    static QAbstractButton* botaoCobranca(const QString& texto) {
        return ScreenTest::shownWhen<QAbstractButton>(QStringLiteral("btn acao cobranca pos"), [&](QAbstractButton* b) {
            return b->isEnabled() && b->text() == texto;
        });
    }

    std::shared_ptr<VendaService> vendas = [] {
        VendaService::Dependencias d;
        d.repository = std::make_shared<VendaRepositoryLocal>();
        d.notaFiscalRepository = std::make_shared<NotaFiscalRepositoryLocal>();
        d.contaPagarReceberService =
            std::make_shared<ContaPagarReceberService>(std::make_shared<ContaPagarReceberRepositoryLocal>());
        return std::make_shared<VendaService>(d);
    }();
    std::shared_ptr<PagamentoHubFake> hub = std::make_shared<PagamentoHubFake>();
    std::shared_ptr<PdvTransacaoDialogosRoteirizados> dialogos = std::make_shared<PdvTransacaoDialogosRoteirizados>();
    NetworkPrinterCapture impressora;
    comprovante_fixture::Servico impressao;
    std::unique_ptr<MainWindow> janela;
    QTimer relogioAndando;

private:
    bool caixaAberto_ = false;
};
