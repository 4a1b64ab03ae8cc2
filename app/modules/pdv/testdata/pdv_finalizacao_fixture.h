#pragma once

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "app/app_controller.h"
#include "app/modules/administrativo/config_conta_digital/services/conta_digital_config_service.h"
#include "app/modules/administrativo/config_mesas_comandas/services/config_mesas_comandas_service.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/repositories/permissoes_repository_local.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/services/permissoes_service.h"
#include "app/modules/app_config/repositories/app_config_default_uf_repository_local.h"
#include "app/modules/app_config/repositories/app_config_repository_local.h"
#include "app/modules/app_config/services/app_config_service.h"
#include "app/modules/cidade/services/cidade_service.h"
#include "app/modules/cliente/services/cliente_service.h"
#include "app/modules/nota_fiscal/enums/enum_situacao_nota_fiscal.h"
#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"
#include "app/modules/comprovante/testdata/comprovante_fixture.h"
#include "app/modules/integracoes/conta_digital/services/conta_digital_service.h"
#include "app/modules/pdv/components/stepper_finalizar_negociacao/step_nota_fiscal.h"
#include "app/modules/pagamento_integrado/services/pagamento_integrado_pos_service.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/testdata/pdv_dialogos_sem_respostas.h"
#include "app/modules/pdv/testdata/pdv_transacao_dialogos_roteirizados.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/fechamento_caixa_service.h"
#include "app/modules/pdv/submodules/venda/exceptions/cliente_venda_nota_fiscal_exception.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_nota_fiscal_fixture.h"
#include "app/shared/dtos/testdata/base_centralizada_de_teste.h"
#include "app/shared/time/clock.h"
#include "testing/escpos_decoder.h"
#include "testing/flow_testing.h"
#include "testing/network_printer_capture.h"
#include "testing/pagamento_hub_fake.h"
#include "testing/venda_de_teste.h"


// The finishing of a counter sale end to end: the counter's controller over the application's
// schema, the real sale service, the SEFAZ stand-in and a network receipt printer captured on
// loopback, with scripted screens.
namespace pdv_finalizacao_fixture {


// The screens of finishing as a test scripts them: confirmations answer their next scripted
// value (false when the script ran out), the stepper runs its steps without a window and then
// does what the test says at a failed fiscal step.
class FinalizacaoRoteirizada : public IPdvPagamentoDialogos {
public:
    QStringList pedidos;
    QList<bool> respostas;
    std::optional<DocumentoClienteResponse> documentoCliente;
    // At a failed fiscal step: "pular" goes on without the document; "tentar" presses
    // "TENTAR NOVAMENTE" once and then goes on without it.
    QString naFalhaFiscal;
    QStringList passos;
    std::shared_ptr<StepNotaFiscal> passoFiscal;

    QCoro::Task<bool> informarDadosPos(QList<std::shared_ptr<InstituicaoFinanceiraStore>>, std::optional<NfeConfigDto>,
                                       std::shared_ptr<VendaFormaPagamentoStore>) override {
        co_return false;
    }
    QCoro::Task<std::optional<double>> informarValor(double, double, bool) override { co_return std::nullopt; }
    QCoro::Task<std::optional<double>> calcularTroco(double) override { co_return std::nullopt; }
    QCoro::Task<std::optional<EnumFormaPagamento>> tipoCartao(QList<EnumFormaPagamento>) override { co_return std::nullopt; }
    QCoro::Task<bool> cancelarPagamentos(std::optional<QString>, bool) override { co_return false; }
    QCoro::Task<bool> confirmar(QString, QString, QString) override { co_return false; }
    QCoro::Task<bool> autorizarRemocaoPagamento(QString, QString) override { co_return false; }

    QCoro::Task<bool> confirmarFinalizacao(QString titulo, QString texto, QString botaoConfirmar, QString botaoCancelar) override {
        pedidos << titulo + ": " + texto + " [" + botaoCancelar + "/" + botaoConfirmar + "]";
        co_return proxima();
    }
    QCoro::Task<bool> confirmarTroco(QString texto) override {
        pedidos << texto;
        co_return proxima();
    }
    QCoro::Task<std::optional<DocumentoClienteResponse>> informarCpfCnpjClienteNota() override {
        pedidos << QStringLiteral("Cliente sem CPF/CNPJ");
        co_return std::optional<DocumentoClienteResponse>(documentoCliente);
    }
    QCoro::Task<bool> informarCpfCnpjNota(PdvController*, QString botaoConfirmar, QString botaoCancelar) override {
        pedidos << QStringLiteral("CPF/CNPJ na nota [") + botaoCancelar + "/" + botaoConfirmar + "]";
        co_return proxima();
    }
    QCoro::Task<bool> confirmarModoHomologacao(EnumModelo modelo) override {
        pedidos << QStringLiteral("homologação ") + EnumModeloHelper::descricao(modelo);
        co_return proxima();
    }
    QCoro::Task<bool> confirmarModoProducao(EnumModelo modelo) override {
        pedidos << QStringLiteral("produção ") + EnumModeloHelper::descricao(modelo);
        co_return proxima();
    }
    QCoro::Task<> finalizarNegociacao(QList<std::shared_ptr<StepStore>> steps, bool, std::shared_ptr<TeclasRetidas>) override {
        executarSemJanela(steps);
        for (const auto& step : steps) {
            if (auto fiscal = std::dynamic_pointer_cast<StepNotaFiscal>(step); fiscal && fiscal->statusError()) {
                passoFiscal = fiscal;
                if (naFalhaFiscal == QStringLiteral("tentar")) executarSemJanela(steps, true);
                if (!naFalhaFiscal.isEmpty() && fiscal->statusError() && fiscal->podeHabilitarPularPasso()) {
                    fiscal->setException(nullptr);
                    fiscal->setStatus(EnumStepStatus::success);
                    executarSemJanela(steps);
                }
            }
        }
        for (const auto& step : steps)
            passos << step->label() + (step->statusSuccess() ? " ok" : step->statusError() ? " falhou" : " pendente");
        co_return;
    }

private:
    bool proxima() { return !respostas.isEmpty() && respostas.takeFirst(); }
};

// The counter's pages the finishing reaches, as a test answers them: "Cliente não cadastrado"
// (CADASTRAR unless told otherwise), the customer search and the waiting dialog, run at once.
class PaginasDaFinalizacao : public PdvDialogosSemRespostas {
public:
    QStringList pedidos;
    QStringList rotas;
    bool buscarNaoCadastrado = false;
    std::optional<ClienteDto> clienteBuscado;
    // Who authorises a restricted step; none refuses it.
    std::optional<OperadorDto> autorizador;

    QCoro::Task<bool> clienteNaoCadastrado(std::shared_ptr<VendaClienteStore> cliente) override {
        pedidos << QStringLiteral("não cadastrado ") + (cliente ? cliente->nome() : QString());
        co_return buscarNaoCadastrado;
    }
    QCoro::Task<std::optional<ClienteDto>> buscarCliente() override {
        pedidos << QStringLiteral("buscar cliente");
        co_return std::optional<ClienteDto>(clienteBuscado);
    }
    // What happens elsewhere once the waiting overlay shows, before its work runs.
    std::function<void()> aoCarregar;
    QCoro::Task<> carregando(QString mensagem, std::function<void()> trabalho) override {
        pedidos << mensagem;
        if (aoCarregar) aoCarregar();
        trabalho();
        co_return;
    }
    void voltarPara(QString rota) override { rotas << QStringLiteral("voltar ") + rota; }
    // What the page opened at a route does before it closes (a sale deleted on the listing's
    // summary); it answers nothing.
    std::function<QCoro::Task<>(QString rota)> naRota;
    QCoro::Task<std::optional<QVariant>> abrirRota(QString rota, QVariantMap) override {
        if (naRota) co_await naRota(rota);
        co_return std::nullopt;
    }
    // What reached the receipt-printing dialog.
    QList<ComprovantesDaVenda> impressoes;
    QCoro::Task<> imprimirComprovantes(ComprovantesDaVenda comprovantes) override {
        impressoes << comprovantes;
        co_return;
    }
    QCoro::Task<std::optional<OperadorDto>> solicitarPermissao(const QString& mensagem, const QString& texto,
                                                               EnumTipoAutenticacao tipo) override {
        pedidos << EnumTipoAutenticacaoExtension::toString(tipo) + ": " + mensagem + " | " + texto;
        // A copy: the task's return moves what it is given, and the next step asks again.
        std::optional<OperadorDto> quem = autorizador;
        co_return quem;
    }
};

// The counter's controller over the application's schema, finishing through the real sale
// service, the SEFAZ stand-in, a network receipt printer captured on loopback and the payment
// hub's fake (charging only once a POS app is linked), with the register of this device open
// since 8:00.
class PdvControllerFinalizacaoTest : public VendaNotaFiscalTest {
protected:
    void SetUp() override {
        VendaNotaFiscalTest::SetUp();
        // The application controller registers a base of its own when it is made.
        BaseCentralizadaState::setStore(&base);
        base.setIdDispositivo(QStringLiteral("d1"));
        db()->execute("UPDATE app_config SET serial_hardware = 'este-computador', serial_aplicativo = 'APP-1', "
                      "solicitar_cpf = 0");
        impressao.impressora->dados = comprovante_fixture::impressoraDeRede(impressora.endereco());
        impressao.impressora->dados->gavetaDinheiroHabilitado = true;
        impressao.impressora->dados->gavetaModeloImpressora = EnumGavetaDinheiroImpressora::epson;
        impressao.comprovantes->dados.habilitadoVenda = false;
        impressao.comprovantes->dados.habilitadoNFCe = true;
        impressao.empresa->dados = dadosEmpresa->get();
        // The shell holds the fiscal settings the emission and the environment notices read.
        app.setNfeConfigDto(NfeConfigService(nfeConfig).get());
        controller = std::make_unique<PdvController>(servicos(), adicionais(), transacao());
        controller->abrirCaixa(QStringLiteral("d1"), Clock::current().now().addSecs(-3600), 0);
    }
    void TearDown() override {
        controller.reset();
        VendaNotaFiscalTest::TearDown();
    }

    PdvController::Servicos servicos() {
        PdvController::Servicos s;
        s.dadosEmpresaService = dadosEmpresa;
        s.produtoService = std::make_shared<ProdutoService>(std::make_shared<ProdutoRepositoryLocal>(), nullptr, nullptr,
                                                            nullptr, nullptr);
        auto suprimentos = std::make_shared<SuprimentoRepositoryLocal>();
        auto sangrias = std::make_shared<SangriaRepositoryLocal>();
        s.suprimentoService = std::make_shared<SuprimentoService>(suprimentos);
        s.sangriaService = std::make_shared<SangriaService>(sangrias);
        s.fechamentoCaixaService = std::make_shared<FechamentoCaixaService>(
            std::make_shared<FechamentoCaixaRepositoryLocal>(),
            FechamentoCaixaService::Fontes{suprimentos, sangrias, std::make_shared<VendaRepositoryLocal>()});
        s.appController = &app;
        s.nfeConfigService = std::make_shared<NfeConfigService>(nfeConfig);
        s.balancaCheckoutConfigService =
            std::make_shared<BalancaCheckoutConfigService>(std::make_shared<BalancaCheckoutConfigRepositoryLocal>());
        s.appConfigService = std::make_shared<AppConfigService>(std::make_shared<AppConfigRepositoryLocal>(),
                                                                std::make_shared<DadosEmpresaRepositoryLocal>(),
                                                                std::make_shared<AppConfigDefaultUfRepositoryLocal>());
        s.configBalancaEtiquetadoraService =
            std::make_shared<ConfigBalancaEtiquetadoraService>(std::make_shared<ConfigBalancaEtiquetadoraRepositoryLocal>());
        s.permissoesService = std::make_shared<PermissoesService>(std::make_shared<PermissoesRepositoryLocal>());
        s.dialogos = paginas;
        s.pagamentoDialogos = dialogos;
        return s;
    }

    PdvController::ServicosAdicionais adicionais() {
        PdvController::ServicosAdicionais a;
        a.vendaService = vendas;
        a.configComprovantesService = impressao.comprovantes;
        a.configMesasComandasService = std::make_shared<ConfigMesasComandasService>();
        const std::shared_ptr<IComprovanteService> comprovantes(std::shared_ptr<void>(), &impressao.servico);
        a.comprovantesCaixaService =
            std::make_shared<ComprovantesCaixaService>(comprovantes, impressao.impressora, impressao.comprovantes);
        a.comprovanteService = comprovantes;
        a.notaFiscalService = notaFiscalService;
        a.clienteService = std::make_shared<ClienteService>();
        a.cidadeService = std::make_shared<CidadeService>(std::make_shared<CidadeRepositoryLocal>());
        a.contaDigitalConfigService = std::make_shared<ContaDigitalConfigService>();
        return a;
    }

    PdvController::ServicosTransacao transacao() {
        PdvController::ServicosTransacao t;
        t.novoHub = novoHub ? novoHub : [hub = hub] { return std::shared_ptr<IPagamentoHub>(hub); };
        t.pagamentoIntegradoPOSService = std::make_shared<PagamentoIntegradoPOSService>();
        t.comprovanteService = std::shared_ptr<IComprovanteService>(std::shared_ptr<void>(), &impressao.servico);
        t.dialogos = dialogosDaTela ? dialogosDaTela : std::shared_ptr<IPdvTransacaoDialogos>(dialogosTransacao);
        t.contaDigitalService = std::make_shared<ContaDigitalService>();
        return t;
    }

    // A counter sale of Arroz (2 × 10.00) and Refrigerante (30.00), `vezes` lines of each, paid
    // with these payments.
    void venda(const QList<std::pair<EnumFormaPagamento, double>>& pagamentos, int vezes = 1) {
        controller->load(EnumTipoVenda::negociacao);
        VendaItemStores itens;
        QList<std::tuple<QString, QString, double, double>> linhas;
        for (int i = 0; i < vezes; ++i) linhas << std::tuple<QString, QString, double, double>{"p1", "Arroz", 2, 10}
                                               << std::tuple<QString, QString, double, double>{"p2", "Refrigerante", 1, 30};
        for (const auto& [id, descricao, qtd, preco] : linhas) {
            itens << linhaDeVenda(Uuid::v1(), id, descricao, qtd, preco);
        }
        controller->venda()->setItens(itens);
        for (const auto& [forma, valor] : pagamentos)
            ScreenTest::await(controller->adicionarFormaPagamento(forma, true, valor));
    }

    bool finalizar(bool finalizarVenda = true) {
        return ScreenTest::await(controller->finalizarVenda(finalizarVenda, contexto));
    }
    std::string erro() {
        try {
            finalizar();
        } catch (const AppException& e) {
            return e.message().toStdString();
        }
        return "(nenhum erro)";
    }
    int vendasSalvas() { return db()->rawQuery("SELECT id_venda FROM venda").size(); }
    // The access key of the sale's NFC-e, checked to be the one SEFAZ authorised with the
    // protocol it answered stored in the document's row; empty, the test failed, otherwise.
    QString notaAutorizada(const QString& idVenda) {
        const QList<SqlRow> nota = db()->rawQuery(
            "SELECT n.chave_acesso, n.situacao, n.protocolo_autorizacao FROM venda v JOIN nota_fiscal n "
            "ON n.id_nota_fiscal = v.id_nota_fiscal WHERE v.id_venda = ?",
            {idVenda});
        if (nota.size() != 1) {
            ADD_FAILURE() << "the sale " << idVenda.toStdString() << " has no NFC-e";
            return {};
        }
        const QString chave = nota.first().value("chave_acesso").toString();
        const std::optional<SefazNota> naSefaz = sefaz.nota(chave);
        if (!naSefaz) {
            ADD_FAILURE() << "SEFAZ never received " << chave.toStdString();
            return {};
        }
        EXPECT_EQ(naSefaz->situacao, SefazNota::Situacao::Autorizada);
        EXPECT_EQ(naSefaz->cStat, QStringLiteral("100"));
        EXPECT_FALSE(naSefaz->nProt.isEmpty());
        EXPECT_EQ(nota.first().value("protocolo_autorizacao").toString(), naSefaz->nProt);
        EXPECT_EQ(nota.first().value("situacao").toInt(), static_cast<int>(EnumSituacaoNotaFiscal::autorizada));
        return chave;
    }
    // What each payment group (detPag) held, in order, in the NFC-e SEFAZ received under `chave`.
    QStringList gruposDePagamento(const QString& chave) {
        QString enviada;
        for (const QByteArray& mensagem : sefaz.mensagens(SefazServico::Autorizacao))
            if (mensagem.contains(chave.toLatin1())) enviada = QString::fromUtf8(mensagem);
        QStringList grupos;
        for (const QRegularExpressionMatch& m :
             QRegularExpression(QStringLiteral("<detPag>(.*?)</detPag>")).globalMatch(enviada))
            grupos << m.captured(1);
        return grupos;
    }
    // The bytes every job the printer got, in order.
    QByteArray tudoImpresso() {
        QByteArray tudo;
        for (const QByteArray& job : impressora.jobs()) tudo += job;
        return tudo;
    }

    BaseCentralizadaDeTeste base;
    AppController app;
    NetworkPrinterCapture impressora;
    comprovante_fixture::Servico impressao;
    std::shared_ptr<VendaService> vendas = std::make_shared<VendaService>(vendaService());
    std::shared_ptr<FinalizacaoRoteirizada> dialogos = std::make_shared<FinalizacaoRoteirizada>();
    std::shared_ptr<PaginasDaFinalizacao> paginas = std::make_shared<PaginasDaFinalizacao>();
    std::shared_ptr<PagamentoHubFake> hub = std::make_shared<PagamentoHubFake>();
    // Set before a controller is made: another hub than the fake.
    std::function<std::shared_ptr<IPagamentoHub>()> novoHub;
    std::shared_ptr<PdvTransacaoDialogosRoteirizados> dialogosTransacao = std::make_shared<PdvTransacaoDialogosRoteirizados>();
    // Set before a controller is made again: the counter's own charge dialogs instead.
    std::shared_ptr<IPdvTransacaoDialogos> dialogosDaTela;
    // Where the charges' dialogs open; none puts them over the main window.
    QWidget* contexto = nullptr;
    std::unique_ptr<PdvController> controller;
};

}  // namespace pdv_finalizacao_fixture
