#include <gtest/gtest.h>

#include "app/modules/cliente/services/cliente_service.h"
#include "app/modules/integracoes/delivery/testdata/delivery_controller_fixture.h"
#include "app/modules/integracoes/delivery/testdata/delivery_dialogos_gravados.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_nota_fiscal_fixture.h"
#include "testing/app_exception_message.h"
#include "testing/flow_testing.h"

namespace delivery_controller_nota_fiscal_emissao_test {

// The recipient's dialogs as a test answers them: each opening is a line of `abertos`; the
// customer panel answers what `painel` makes of the recipient it was given (left without it).
class DialogosDoDestinatario : public IDeliveryNotaFiscalDialogos {
public:
    QCoro::Task<bool> dadosIncompletos() override {
        abertos << QStringLiteral("Dados incompletos");
        const bool editar = !respostas.isEmpty() && respostas.takeFirst();
        co_return editar;
    }
    QCoro::Task<std::optional<VendaClienteDto>> editarCliente(VendaClienteDto cliente) override {
        abertos << QStringLiteral("cliente ") + cliente.nomeCliente;
        if (!painel) co_return std::nullopt;
        co_return painel(std::move(cliente));
    }
    // The step's work run as the stepper would, its failure left to the flow; with `recuperar`, a
    // failure is repaired once through that entry of the step's menu and the step run again.
    QCoro::Task<> emitir(std::shared_ptr<StepNotaFiscal> passo) override {
        abertos << passo->label();
        try {
            passo->action()(*passo, false);
            co_return;
        } catch (...) {
            if (recuperar.isEmpty()) throw;
            passo->setException(std::current_exception());
            passo->setStatus(EnumStepStatus::error);
        }
        abertos << recuperar;
        co_await passo->executarOpcao(recuperar, nullptr);
        passo->action()(*passo, false);
    }

    QStringList abertos;
    QString recuperar;
    // The answers of "Dados incompletos" in turn ("EDITAR" when true); dismissed once used up.
    QList<bool> respostas;
    std::function<std::optional<VendaClienteDto>(VendaClienteDto)> painel;
};

// A finished delivery order of a company customer issued through the SEFAZ stand-in, the NF-e
// chosen for companies by the settings; the company is registered with an address that lacks
// its number.
class DeliveryNotaFiscalEmissaoTest : public VendaNotaFiscalTest {
protected:
    void SetUp() override {
        VendaNotaFiscalTest::SetUp();
        db()->execute("UPDATE config_nfe SET emitir_nfe_automaticamente_para_pessoa_juridica = 1");
        ClienteDto oficina = *clientes->getById(QStringLiteral("cli2"));
        oficina.cnpj = kCnpj;
        ClienteEnderecoDto endereco;
        endereco.base = BaseDtoFields();
        endereco.nome = QStringLiteral("Principal");
        endereco.principal = true;
        endereco.endereco = *clienteComEndereco(QStringLiteral("cli2"), QString(), kCnpj).endereco;
        endereco.endereco.numero.clear();
        oficina.clienteEnderecos << endereco;
        clientes->saveOrUpdate(oficina);

        DeliveryController::Servicos s = DeliveryControllerFixture::servicos(vendas);
        s.dialogos = std::make_shared<DeliveryDialogosGravados>();
        s.dialogosNotaFiscal = dialogos;
        s.clienteService = clientes;
        s.nfeConfigAtual = [repositorio = nfeConfig] { return repositorio->get(); };
        controller = std::make_shared<DeliveryController>(std::move(s));
        ScreenTest::await(controller->load());
    }

    // The order as the board holds it: finished, paid, its customer named only by `cliente`.
    std::shared_ptr<VendaStore> pedido(const VendaClienteDto& cliente) {
        VendaDto v = venda({item(QStringLiteral("p1"), QStringLiteral("Arroz"), 2, 10)}, {}, 0,
                           {pagamento(EnumFormaPagamento::dinheiro, 20)}, EnumTipoVenda::delivery);
        v.delivery = VendaDelivery();
        v.delivery->status = EnumDeliveryPedidoStatus::finalizado;
        v.delivery->tipoEntrega = EnumDeliveryTipoEntrega::retiradaNoLocal;
        v.delivery->pagamento = VendaDeliveryPagamento();
        v.delivery->pagamento->momentoCobranca = EnumDeliveryMomentoCobranca::cobrancaAntecipada;
        v.cliente = cliente;
        return VendaStoreFactory::fromDto(vendas->saveOrUpdate(v));
    }
    static VendaClienteDto oficinaSemEndereco(const QString& idCliente = QStringLiteral("cli2")) {
        VendaClienteDto c;
        c.idCliente = idCliente;
        c.nomeCliente = QStringLiteral("Oficina Ltda");
        c.cnpjCliente = kCnpj;
        return c;
    }
    QList<QByteArray> autorizacoes() const { return sefaz.mensagens(SefazServico::Autorizacao); }

    static inline const QString kCnpj = QStringLiteral("11.222.333/0001-81");
    std::shared_ptr<ClienteService> clientes = std::make_shared<ClienteService>();
    std::shared_ptr<VendaService> vendas = std::make_shared<VendaService>(vendaService());
    std::shared_ptr<DialogosDoDestinatario> dialogos = std::make_shared<DialogosDoDestinatario>();
    std::shared_ptr<DeliveryController> controller;
};

// The registered company is found by its CNPJ with its address; its missing number is asked
// for in the customer panel, and the NF-e goes out to the completed address.
TEST_F(DeliveryNotaFiscalEmissaoTest, AnIncompleteRecipientIsEditedAndTheNfeGoesOut) {
    const std::shared_ptr<VendaStore> p = pedido(oficinaSemEndereco(QString()));
    dialogos->respostas = {true};
    dialogos->painel = [](VendaClienteDto c) -> std::optional<VendaClienteDto> {
        EXPECT_EQ(c.idCliente, "cli2");
        EXPECT_EQ(c.endereco ? c.endereco->logradouro : QString(), "Rua B");
        c.endereco->numero = QStringLiteral("20");
        return c;
    };
    const std::shared_ptr<VendaStore> emitida = ScreenTest::await(controller->transmitirNotaFiscal(p));
    EXPECT_EQ(dialogos->abertos, (QStringList{"Dados incompletos", "cliente Oficina Ltda", "Emitir NF-e"}));
    ASSERT_TRUE(emitida);
    EXPECT_FALSE(emitida->idNotaFiscal().isEmpty());
    ASSERT_EQ(autorizacoes().size(), 1);
    EXPECT_TRUE(autorizacoes().first().contains("<mod>55</mod>"));
    EXPECT_TRUE(autorizacoes().first().contains("<CNPJ>11222333000181</CNPJ>"));
    EXPECT_TRUE(autorizacoes().first().contains("<nro>20</nro>"));
    EXPECT_FALSE(vendas->getById(p->base().id)->idNotaFiscal.isEmpty());
}

// SEFAZ refusing the recipient's address: "EDITAR CLIENTE" in the step's menu opens the panel at
// once over the recipient, and the next attempt sends the address as edited there.
TEST_F(DeliveryNotaFiscalEmissaoTest, TheStepsEditarClienteSendsTheRecipientAsEditedThere) {
    VendaClienteDto oficina = clienteComEndereco(QStringLiteral("cli2"), QString(), kCnpj);
    oficina.nomeCliente = QStringLiteral("Oficina Ltda");
    db()->execute("UPDATE cliente_endereco SET numero = '20' WHERE id_cliente = 'cli2'");
    const std::shared_ptr<VendaStore> p = pedido(oficina);
    sefaz.roteirizar(SefazServico::Autorizacao, QStringLiteral("726"));
    dialogos->recuperar = QStringLiteral("EDITAR CLIENTE");
    dialogos->painel = [](VendaClienteDto c) -> std::optional<VendaClienteDto> {
        c.endereco->numero = QStringLiteral("99");
        return c;
    };
    const std::shared_ptr<VendaStore> emitida = ScreenTest::await(controller->transmitirNotaFiscal(p));
    EXPECT_EQ(dialogos->abertos, (QStringList{"Emitir NF-e", "EDITAR CLIENTE", "cliente Oficina Ltda"}));
    ASSERT_TRUE(emitida);
    ASSERT_EQ(autorizacoes().size(), 2);
    EXPECT_TRUE(autorizacoes()[0].contains("<nro>20</nro>"));
    EXPECT_TRUE(autorizacoes()[1].contains("<nro>99</nro>"));
}

// What ends the recipient's edit without a document: backing out of "Dados incompletos" (also
// after the panel was left and the registry's record is still incomplete), another CNPJ typed
// in the panel, and a customer the registry does not hold left in the panel.
TEST_F(DeliveryNotaFiscalEmissaoTest, TheRecipientsEditEndsWithoutADocumentWhenItCannotGoOn) {
    struct Caso {
        const char* nome;
        VendaClienteDto cliente;
        QList<bool> editar;
        std::function<std::optional<VendaClienteDto>(VendaClienteDto)> painel;
        QString mensagem;
        QStringList abertos;
    };
    const Caso casos[] = {
        {"dismissed", oficinaSemEndereco(), {}, {}, "Operação cancelada.", {"Dados incompletos"}},
        {"panel left, asked again and dismissed", oficinaSemEndereco(), {true}, {}, "Operação cancelada.",
         {"Dados incompletos", "cliente Oficina Ltda", "Dados incompletos"}},
        {"another CNPJ",
         oficinaSemEndereco(),
         {true},
         [](VendaClienteDto c) -> std::optional<VendaClienteDto> {
             c.cnpjCliente = QStringLiteral("45.723.174/0001-10");
             c.endereco->numero = QStringLiteral("20");
             return c;
         },
         "Não é possível alterar o CPF/CNPJ do cliente para emissão de NF-e.",
         {"Dados incompletos", "cliente Oficina Ltda"}},
        {"not registered, panel left",
         [] {
             VendaClienteDto c;
             c.nomeCliente = QStringLiteral("Bar do Zé");
             c.cnpjCliente = QStringLiteral("45.723.174/0001-10");
             return c;
         }(),
         {true},
         {},
         "Cliente não cadastrado.",
         {"Dados incompletos", "cliente Bar do Zé"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        dialogos->abertos.clear();
        dialogos->respostas = caso.editar;
        dialogos->painel = caso.painel;
        const std::shared_ptr<VendaStore> p = pedido(caso.cliente);
        EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(controller->transmitirNotaFiscal(p)); }), caso.mensagem);
        EXPECT_EQ(dialogos->abertos, caso.abertos);
        EXPECT_TRUE(vendas->getById(p->base().id)->idNotaFiscal.isEmpty());
    }
    EXPECT_TRUE(autorizacoes().isEmpty());
}

}  // namespace delivery_controller_nota_fiscal_emissao_test
