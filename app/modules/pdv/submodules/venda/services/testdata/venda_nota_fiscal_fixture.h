/*
 * Gives fiscal document tests a seeded database, a wired sale service and ready-made sale data.
 * SetUp writes the company's address, the products, the customers and an open cash session;
 * vendaService then joins local repositories with a VendaNFeBuilder that takes its configuration,
 * certificate and web services from the base fixture. The static helpers build DTOs in memory and
 * write nothing to the database, so the ids they are given should be those SetUp inserted. The
 * sale service and the builder share one notaFiscalService, so numbers are looked up through the
 * same object that handles the notes.
 */
#pragma once

#include "app/testdata/app_database_test.h"
#include "app/modules/administrativo/fiscal/repositories/configuracao_fiscal_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/repositories/configuracao_ifood_repository_local.h"
#include "app/modules/nota_fiscal/testdata/sefaz_emissao_fixture.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_service_fixture.h"
#include "app/modules/pdv/submodules/venda/services/venda_service.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_dtos_fixture.h"
#include "app/shared/dtos/uuid.h"
#include "pkg_nota_fiscal_eletronica/testdata/responsavel_tecnico_de_teste.h"
#include "pkg_utils/extensions/double_extension.h"

// A company in São Paulo issuing through the SEFAZ stand-in, on the application's whole schema,
// with three products: a plain one with a GTIN (CSOSN 102, CST 99), one under substitution
// (CSOSN 500 with CEST and effective rates) and one under the tax reform's classification.
class VendaNotaFiscalTest : public AppSchemaDatabaseTest<SefazEmissaoTest> {
protected:
    // The base SetUp comes first because the statements below need its database and schema. Rows
    // go in before any service is built, so a test can call vendaService straight away.
    void SetUp() override {
        AppSchemaDatabaseTest<SefazEmissaoTest>::SetUp();
        // There is no WHERE, so this fills in the company row that already exists; with an empty
        // table it would change nothing. The city id is the one clienteComEndereco uses, which
        // puts issuer and customer in the same city.
        db()->execute("UPDATE dados_empresa SET logradouro = 'Rua A', numero = '10', bairro = 'Centro', cep = '01001-000', "
                      "id_cidade = 'cid-sp'");
        // Gives a deletion date to every config_fiscal row present at this point; rows a test
        // inserts later are not touched.
        db()->execute("UPDATE config_fiscal SET data_hora_deletado = '2020-01-01T00:00:00.000'");
        produto("p1", 1, "Arroz", "21069090", "", "102", "99", "7891000100103");
        produto("p2", 2, "Refrigerante", "22021000", "0300700", "500", "04", "");
        // The produto helper has no parameter for these rates, so they are added afterwards. The
        // order matters: before the insert, the UPDATE would match no row and pass silently.
        db()->execute("UPDATE produto SET p_red_bc_efet_icms = 20, p_aliq_efet_icms = 18 WHERE id_produto = 'p2'");
        produto("p3", 3, "Serviço de montagem", "94036000", "", "102", "01", "");
        db()->execute("UPDATE produto SET c_class_trib = '000001', p_ibs_uf = 0.1, p_cbs = 0.9 WHERE id_produto = 'p3'");
        VendaBancoFixture::inserir(*db(), "cliente", {{"id_cliente", "cli1"}, {"nome", "Ana"}});
        VendaBancoFixture::inserir(*db(), "cliente", {{"id_cliente", "cli2"}, {"nome", "Oficina Ltda"}});
        // The device's cash session is open, as a sale needs.
        db()->execute("INSERT INTO fechamento_caixa (id_fechamento_caixa, data_abertura, id_dispositivo) VALUES ('f0', ?, ?)",
                      {QStringLiteral("2020-01-01T00:00:00.000"), BaseCentralizadaState::idDispositivo()});
    }

    // The trailing parameters are all strings, so swapped arguments still compile. csosn is stored
    // in cst_icms and cst in cst_pis_cofins. Every product starts with 100 in stock.
    void produto(const QString& id, int codigo, const QString& descricao, const QString& ncm, const QString& cest,
                 const QString& csosn, const QString& cst, const QString& gtin) {
        VendaBancoFixture::inserir(*db(), "produto",
                                   {{"id_produto", id}, {"codigo_produto", codigo}, {"descricao", descricao},
                                    {"ncm", ncm}, {"cest", cest}, {"cst_icms", csosn}, {"cst_pis_cofins", cst},
                                    {"origem_mercadoria", 0}, {"qtd_estoque", 100}});
        // An empty GTIN leaves the product without a barcode row, as for p2 and p3; p1 gets one
        // with the id "p1-gtin".
        if (!gtin.isEmpty())
            VendaBancoFixture::inserir(*db(), "prod_cod_barras",
                                       {{"id_prod_cod_barras", id + "-gtin"}, {"id_produto", id}, {"codigo_barra", gtin}});
    }

    // Each call creates new local repositories, but nfeConfig, webServices and notaFiscalService
    // are the fixture's own, so a change made to those objects is seen by builders created earlier
    // too.
    VendaNFeBuilder::Dependencias builderDependencias() {
        VendaNFeBuilder::Dependencias d;
        d.nfeConfigRepository = nfeConfig;
        d.dadosEmpresaRepository = std::make_shared<DadosEmpresaRepositoryLocal>();
        d.produtoRepository = std::make_shared<ProdutoRepositoryLocal>();
        d.configuracaoFiscalRepository = std::make_shared<ConfiguracaoFiscalRepositoryLocal>();
        d.webServices = webServices;
        d.ncmConfigRepository = std::make_shared<NcmConfigRepositoryLocal>();
        d.autorizacaoObterXmlRepository = std::make_shared<AutorizacaoObterXmlRepositoryLocal>();
        d.configuracaoIFoodRepository = std::make_shared<ConfiguracaoIFoodRepositoryLocal>();
        // A copy of the shared pointer, so the lambda keeps the service alive by itself. Within
        // this method the name hides the inherited notas, which vendaService uses as the
        // repository.
        auto notas = notaFiscalService;
        d.ultimoNumero = [notas](qint64 serie, EnumModelo modelo) { return notas->getUltimoNumeroBySerieModelo(serie, modelo); };
        // The repository takes the model before the series, while this callback receives the
        // series first.
        d.primeiroNumeroLivre = [](qint64 serie, EnumModelo modelo, qint64 numero) {
            return NotaFiscalInutilizacaoRepositoryLocal().primeiroNumeroNaoInutilizado(modelo, serie, numero);
        };
        // Reads the certificate from the fixture at each call, so the builder must not be used
        // after the test object is gone.
        d.contexto.certificado = [this]() -> std::optional<Certificate> { return certificado(); };
        d.contexto.versaoApp = [] { return QStringLiteral("1.0.0"); };
        // The test installation is deployed with a technical responsible and no CSRT.
        d.contexto.responsavelTecnico = ResponsavelTecnico{responsavelTecnicoDeTeste(), QString(), QString()};
        return d;
    }

    // `ajuste` adds the collaborators a test needs besides the fiscal ones.
    VendaService vendaService(const std::function<void(VendaService::Dependencias&)>& ajuste = {}) {
        VendaService::Dependencias d;
        d.repository = std::make_shared<VendaRepositoryLocal>();
        d.notaFiscalRepository = notas;
        d.notaFiscalService = notaFiscalService;
        d.transferenciaRepository = std::make_shared<VendaItemTransferenciaRepositoryLocal>();
        d.atendimentoRepository = std::make_shared<VendaAtendimentoRepository>();
        // The fixture keeps no handle to this recorder. A test that wants to script answers or
        // inspect calls supplies its own through ajuste.
        d.sinc = std::make_shared<VendaSincGravada>();
        d.contaPagarReceberService =
            std::make_shared<ContaPagarReceberService>(std::make_shared<ContaPagarReceberRepositoryLocal>());
        d.nfeBuilder = std::make_shared<VendaNFeBuilder>(builderDependencias());
        // Runs after the defaults are set and before the service is built, so it can replace a
        // default as well as add to them. An empty function is skipped.
        if (ajuste) ajuste(d);
        return VendaService(d);
    }

    static BaseDtoFields novo() { return VendaDtosFixture::novo(); }

    static VendaItemDto item(const QString& idProduto, const QString& descricao, double qtd, double valor) {
        return VendaDtosFixture::item(idProduto, descricao, qtd, valor);
    }

    static VendaFormaPagamentoDto pagamento(EnumFormaPagamento forma, double valor) {
        return VendaDtosFixture::pagamento(forma, valor, BaseCentralizadaState::idDispositivo());
    }

    // valor and valorTotal are taken as given, with no calculation between them; venda adds up
    // valorTotal alone.
    static VendaTaxaServicoDto taxa(const QString& nome, double valor, double valorTotal) {
        VendaTaxaServicoDto t;
        t.base = novo();
        t.nome = nome;
        t.valor = valor;
        t.valorTotal = valorTotal;
        t.selecionada = true;
        return t;
    }

    // A finished counter sale of the given lines, fees and payments, with the totals the sale
    // model gives them (a removed payment pays nothing).
    static VendaDto venda(QList<VendaItemDto> itens, QList<VendaTaxaServicoDto> taxas, double descontoReais,
                          QList<VendaFormaPagamentoDto> pagamentos, EnumTipoVenda tipo = EnumTipoVenda::negociacao) {
        // For example, a line of 20 gross with 3 in add-ons and 1 off nets 22. With 2 off the
        // sale, 5 in fees and 4 for delivery the total is 22 - 2 + 5 + 4 = 29. Paying 30 gives 1
        // in change.
        VendaDto v;
        v.base = BaseDtoFields();
        v.tipoVenda = tipo;
        v.codigoVenda = 12;
        v.codigoDispositivo = 1;
        v.idDispositivo = BaseCentralizadaState::idDispositivo();
        v.dataHoraFinalizada = BaseDtoTime::now();
        double liquidoItens = 0;
        for (const VendaItemDto& i : itens) {
            v.valorTotalBrutoItens += i.valorTotalBruto;
            // The net sum takes in the add-ons and the line's discount, while the gross total
            // above leaves both out. A line without add-ons counts as 0.
            liquidoItens += i.valorTotalBruto + i.valorTotalComplementos.value_or(0) - i.descontoReais;
        }
        double taxasTotal = 0;
        for (const VendaTaxaServicoDto& t : taxas) taxasTotal += t.valorTotal;
        double taxaEntrega = 0;
        // Delivery charges sit on the lines but enter just the sale's final total, not the net of
        // the items or the sum of the fees.
        for (const VendaItemDto& i : itens) taxaEntrega += i.taxaEntregaReaisOperacao.value_or(0);
        v.itens = itens;
        v.taxasServico = taxas;
        v.descontoReais = descontoReais;
        v.valorTotalLiquidoItens = liquidoItens;
        v.valorTotalTaxasServico = taxasTotal;
        v.valorTotalComplementosItens = v.valorTotalDescontoReaisItens = 0.0;
        v.informadoDescontoPercentualOuReais = descontoReais > 0;
        v.vendaCancelada = false;
        // Rounded once at the end, after the unrounded parts are summed, so that cents are not
        // lost line by line.
        v.valorTotalLiquido = v.valorTotal = DoubleExtension::toRound(liquidoItens - descontoReais + taxasTotal + taxaEntrega, 2);
        v.pagamento = VendaPagamento(pagamentos);
        v.valorPago = DoubleExtension::toRound(v.pagamento.valorTotalPago(), 2);
        // The difference is rounded again because subtracting doubles leaves a residue: 30 - 29.9
        // comes out slightly above 0.1. An underpaid sale gets 0 instead of negative change.
        v.valorTroco = std::max(0.0, DoubleExtension::toRound(v.valorPago - v.valorTotal, 2));
        return v;
    }

    // The caller picks the kind of customer by which of cpf and cnpj it fills in. The address
    // exists in the DTO alone: the customer rows SetUp inserts have just an id and a name.
    static VendaClienteDto clienteComEndereco(const QString& id, const QString& cpf, const QString& cnpj) {
        VendaClienteDto c;
        c.idCliente = id;
        c.nomeCliente = QStringLiteral("Cliente de teste");
        c.cpfCliente = cpf;
        c.cnpjCliente = cnpj;
        EnderecoDto e;
        e.logradouro = QStringLiteral("Rua B");
        e.numero = QStringLiteral("20");
        e.bairro = QStringLiteral("Vila");
        e.cep = QStringLiteral("01002-000");
        CidadeDto cidade;
        cidade.base = BaseDtoFields{"cid-sp", {}, {}, {}};
        cidade.codigoCidade = 3550308;
        cidade.descricao = QStringLiteral("São Paulo");
        cidade.siglaEstado = QStringLiteral("SP");
        e.cidade = cidade;
        c.endereco = e;
        return c;
    }

    // The NF-e's XML text of the built document, signed.
    static QByteArray xmlDe(const NotaFiscalDto& nota) { return nota.autorizacao.xmlEnviado; }

    // Initialised while the fixture is being constructed, so servico() runs before SetUp has
    // written any row.
    std::shared_ptr<NotaFiscalService> notaFiscalService = std::make_shared<NotaFiscalService>(servico());
};
