#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/cidade/contracts/cidade_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/cliente/contracts/cliente_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/dados_empresa/contracts/dados_empresa_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/dispositivo_cliente/contracts/dispositivo_cliente_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/entregador/contracts/entregador_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/log_autenticacao/contracts/log_autenticacao_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/operador/contracts/operador_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/permissoes/contracts/permissoes_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/contrato_tabela.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/utils/encrypt.h"
#include "testing/test_deployment_settings.h"

namespace pessoas_contracts_test {

using Json = nlohmann::ordered_json;
using contrato_tabela::Tabela;

const QString kDispositivo = QStringLiteral("disp-a");

BaseDtoFields base(const QString& id) {
    return BaseDtoFields{id, QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)), {}, QDateTime(QDate(2026, 3, 5), QTime(8, 0))};
}

CidadeDto cidadeDeId(const QString& id) {
    CidadeDto cidade;
    cidade.base = BaseDtoFields{id, {}, {}, {}};
    return cidade;
}

ClienteEnderecoDto endereco(const QString& id, bool principal) {
    ClienteEnderecoDto e;
    e.base = base(id);
    e.idCliente = QStringLiteral("cli-1");
    e.endereco.logradouro = QStringLiteral("Rua das Flores");
    e.endereco.numero = QStringLiteral("12");
    e.endereco.cep = QStringLiteral("89010-000");
    e.endereco.bairro = QStringLiteral("Centro");
    e.endereco.cidade = cidadeDeId(QStringLiteral("cid-9"));
    e.endereco.pontoReferencia = QStringLiteral("Ao lado da padaria");
    e.principal = principal;
    e.nome = principal ? QStringLiteral("Casa") : QStringLiteral("Trabalho");
    return e;
}

ClienteDto cliente() {
    ClienteDto c;
    c.base = base(QStringLiteral("cli-1"));
    c.nome = QStringLiteral("Maria da Silva");
    c.cpf = QStringLiteral("123.456.789-09");
    c.fone = QStringLiteral("(47) 99999-0000");
    c.clienteEnderecos = {endereco(QStringLiteral("end-1"), true), endereco(QStringLiteral("end-2"), false)};
    return c;
}

class PessoasContractsTest : public ::testing::Test {
protected:
    void SetUp() override { TestDeploymentSettings::install(); }
};

TEST_F(PessoasContractsTest, EveryContractWritesItsKeysInOrderAndReadsThemBack) {
    contrato_tabela::verificar<CidadeContract>(
        CidadeContract(
            [] {
                CidadeDto c = cidadeDeId(QStringLiteral("cid-9"));
                c.codigoCidade = 4209102;
                c.descricao = QStringLiteral("Joinville");
                c.siglaEstado = QStringLiteral("SC");
                return c;
            }(),
            kDispositivo)
            .toJson(),
        Tabela{.chaves = {"id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "codigoCidade", "descricao", "siglaEstado"},
               .obrigatorias = {"idDispositivo"}});

    const Json clienteJson = ClienteContract(cliente(), kDispositivo).toJson();
    contrato_tabela::verificar<ClienteContract>(
        clienteJson, Tabela{.chaves = {"id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "nome", "email", "cpf", "cnpj",
                                       "inscricaoEstadual", "rg", "fone", "clienteEnderecos"},
                            .padroes = {{"clienteEnderecos", clienteJson.at("clienteEnderecos")}}});
    // The addresses are read with the device id they carry; written again they carry the
    // customer's, which is the same here.
    contrato_tabela::verificar<ClienteEnderecoContract>(
        clienteJson.at("clienteEnderecos").at(0),
        Tabela{.chaves = {"id", "dataHoraCriado", "dataHoraDeletado", "dataHoraUltimaAlteracao", "idCliente", "logradouro", "numero",
                          "cep", "complemento", "bairro", "idCidade", "pontoReferencia", "principal", "nome", "idDispositivo"},
               .obrigatorias = {"idCliente", "principal", "nome"}});

    EntregadorConfigDto entregador;
    entregador.base = base(QStringLiteral("ent-1"));
    entregador.nome = QStringLiteral("João Entregas");
    entregador.cpfCnpj = QStringLiteral("98765432100");
    entregador.appEntregadorIdVinculacao = QStringLiteral("vinc-7");
    entregador.rovixHabilitado = true;
    contrato_tabela::verificar<EntregadorContract>(
        EntregadorContract(entregador, kDispositivo).toJson(),
        Tabela{.chaves = {"id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "nome", "cpfCnpj", "fone", "idVinculacao",
                          "rovixHabilitado"},
               .obrigatorias = {"nome"}});

    OperadorDto operador;
    operador.base = base(QStringLiteral("op-1"));
    operador.nome = QStringLiteral("Ana");
    operador.login = QStringLiteral("ana");
    operador.senha = Encrypt::encrypt(QStringLiteral("1234"));
    operador.funcao = EnumFuncaoOperador::caixa;
    operador.comissaoPercentual = 2.5;
    contrato_tabela::verificar<OperadorContract>(
        OperadorContract(operador, kDispositivo).toJson(),
        Tabela{.chaves = {"id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "nome", "login", "senha", "funcao",
                          "comissaoPercentual"},
               .obrigatorias = {"nome", "login", "senha", "funcao"},
               .flutuantes = {"comissaoPercentual"}});

    PermissoesDto permissoes;
    permissoes.base = base(QStringLiteral("perm-1"));
    permissoes.validarCancelamentos = true;
    permissoes.valorMaximoDesconto = 10.0;
    permissoes.validarExclusaoProduto = true;
    contrato_tabela::verificar<PermissoesContract>(
        PermissoesContract(permissoes, kDispositivo).toJson(),
        Tabela{.chaves = {"id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "validarCancelamentos", "validarDesconto",
                          "valorMaximoDesconto", "validarReimpressaoTicket", "validarTransferenciaItensAtendimento",
                          "validarCadastroItemComplemento", "validarCancelamentoItensNaoSalvos", "validarVisualizacaoTotaisCaixa",
                          "validarAlteracaoEstoquePrecoVendaProduto", "validarExclusaoProduto"},
               .obrigatorias = {"validarCancelamentos", "validarDesconto", "valorMaximoDesconto"},
               .flutuantes = {"valorMaximoDesconto"}});

    LogAutenticacaoDto log;
    log.base = base(QStringLiteral("log-1"));
    log.idDispositivo = QStringLiteral("disp-b");
    log.idOperadorLogado = QStringLiteral("op-1");
    log.tipoAutenticacao = EnumTipoAutenticacao::descontoItem;
    log.autorizada = true;
    log.detalhes = QStringLiteral("Desconto de 5%");
    log.idOperadorAutorizador = QStringLiteral("op-2");
    contrato_tabela::verificar<LogAutenticacaoContract>(
        LogAutenticacaoContract(log, kDispositivo).toJson(),
        Tabela{.chaves = {"id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "idOperadorLogado", "tipoAutenticacao",
                          "autorizada", "detalhes", "idOperadorAutorizador"},
               .obrigatorias = {"idOperadorLogado", "tipoAutenticacao", "autorizada"},
               .padroes = {}});

    DadosEmpresaDto empresa;
    empresa.base = base(QStringLiteral("emp-1"));
    empresa.razaoSocial = QStringLiteral("Mercado Bom Preço Ltda");
    empresa.cpfCnpj = QStringLiteral("11222333000181");
    empresa.endereco.logradouro = QStringLiteral("Av. Brasil");
    empresa.endereco.cidade = cidadeDeId(QStringLiteral("cid-9"));
    empresa.logoEmpresa = QByteArray("\x89PNG\x00\xff", 6);
    const Json empresaJson = DadosEmpresaContract(empresa, kDispositivo).toJson();
    Json empresaComoServidor = empresaJson;
    empresaComoServidor["logoEmpresa"] = empresa.logoEmpresa.toBase64().toStdString();
    contrato_tabela::verificar<DadosEmpresaContract>(
        empresaComoServidor,
        Tabela{.chaves = {"id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "razaoSocial", "nome", "cpfCnpj",
                          "inscricaoEstadual", "contato", "fone", "logradouro", "numero", "complemento", "bairro", "cep", "email",
                          "idCidade", "logoEmpresa"},
               .obrigatorias = {"idDispositivo"},
               .padroes = {{"logoEmpresa", empresaJson.at("logoEmpresa")}}});

    DispositivoClienteDto dispositivo(QStringLiteral("disp-c"), QStringLiteral("Caixa 2"));
    dispositivo.base = base(QStringLiteral("dc-1"));
    dispositivo.codigoDispositivo = 2;
    dispositivo.numeroSerieNfce = 3;
    contrato_tabela::verificar<DispositivoClienteContract>(
        DispositivoClienteContract(dispositivo, kDispositivo).toJson(),
        Tabela{.chaves = {"id", "dataHoraCriado", "dataHoraDeletado", "codigo", "nome", "idDispositivo", "numeroSerieNfce"},
               .obrigatorias = {"idDispositivo"}});
}

TEST_F(PessoasContractsTest, ACustomersAddressesCarryItsDeviceAndTheirCityAsAnIdOnly) {
    const Json json = ClienteContract(cliente(), kDispositivo).toJson();
    const Json& primeiro = json.at("clienteEnderecos").at(0);
    EXPECT_EQ(primeiro.at("idCidade"), "cid-9");
    EXPECT_EQ(primeiro.at("idDispositivo"), kDispositivo.toStdString());
    EXPECT_EQ(primeiro.at("dataHoraUltimaAlteracao"), "2026-03-05T08:00:00.000");

    ClienteDto semEnderecos = cliente();
    semEnderecos.clienteEnderecos.clear();
    EXPECT_EQ(ClienteContract(semEnderecos, kDispositivo).toJson().at("clienteEnderecos"), Json::array());

    struct Caso {
        const char* nome;
        Json idCidade;
        QString esperado;
    };
    for (const Caso& caso : {Caso{"a number", 123, QStringLiteral("123")}, Caso{"a text", "cid-1", QStringLiteral("cid-1")},
                             Caso{"null", nullptr, QString()}}) {
        Json lido = json;
        lido["clienteEnderecos"][0]["idCidade"] = caso.idCidade;
        const ClienteDto c = *ClienteContract().fromJson(lido).record();
        ASSERT_EQ(c.clienteEnderecos.size(), 2) << caso.nome;
        const std::optional<CidadeDto>& cidade = c.clienteEnderecos.first().endereco.cidade;
        EXPECT_EQ(cidade.has_value(), !caso.esperado.isNull()) << caso.nome;
        if (cidade) EXPECT_EQ(cidade->base->id, caso.esperado) << caso.nome;
    }
    Json semLista = json;
    semLista.erase("clienteEnderecos");
    EXPECT_TRUE(ClienteContract().fromJson(semLista).record()->clienteEnderecos.isEmpty());
    // One address without its name refuses the whole customer.
    Json semNome = json;
    semNome["clienteEnderecos"][1].erase("nome");
    EXPECT_THROW(ClienteContract().fromJson(semNome), ContractTypeException);
}

// The password travels in the operator table's own form and is never decrypted on its way: a
// Base64 text that is no valid encryption still reads, unchanged; a text that is not Base64
// does not.
TEST_F(PessoasContractsTest, AnOperatorsPasswordTravelsAsStoredAndOnlyBase64Reads) {
    OperadorDto operador;
    operador.base = base(QStringLiteral("op-1"));
    operador.nome = QStringLiteral("Ana");
    operador.login = QStringLiteral("ana");
    EXPECT_EQ(OperadorContract(operador, kDispositivo).toJson().at("senha"), "") << "no password sends the empty text";

    operador.senha = QStringLiteral("QUJDRA==");
    const Json json = OperadorContract(operador, kDispositivo).toJson();
    EXPECT_EQ(json.at("senha"), "QUJDRA==");
    EXPECT_EQ(OperadorContract().fromJson(json).record()->senha, QStringLiteral("QUJDRA=="));
    for (const char* invalida : {"não é base64", "QUJ"}) {
        Json outra = json;
        outra["senha"] = invalida;
        EXPECT_THROW(OperadorContract().fromJson(outra), ContractTypeException) << invalida;
    }
    Json funcaoDesconhecida = json;
    funcaoDesconhecida["funcao"] = 9;
    EXPECT_THROW(OperadorContract().fromJson(funcaoDesconhecida), ContractTypeException);
}

TEST_F(PessoasContractsTest, MissingKeysTakeTheirDefaults) {
    const Json soBase{{"id", "perm-1"}, {"dataHoraCriado", nullptr}, {"dataHoraDeletado", nullptr}};
    Json permissoes = soBase;
    permissoes["validarCancelamentos"] = false;
    permissoes["validarDesconto"] = false;
    permissoes["valorMaximoDesconto"] = 0.0;
    const PermissoesDto p = *PermissoesContract().fromJson(permissoes).record();
    EXPECT_TRUE(p.validarReimpressaoTicket);
    EXPECT_TRUE(p.validarCadastroItemComplemento);
    EXPECT_FALSE(p.validarTransferenciaItensAtendimento || p.validarCancelamentoItensNaoSalvos ||
                 p.validarVisualizacaoTotaisCaixa || p.validarAlteracaoEstoquePrecoVendaProduto || p.validarExclusaoProduto);

    // An authorisation read without a device takes this one's; one without its own is written
    // with the contract's.
    Json log = soBase;
    log["idOperadorLogado"] = "op-1";
    log["tipoAutenticacao"] = 0;
    log["autorizada"] = true;
    EXPECT_EQ(LogAutenticacaoContract().fromJson(log).record()->idDispositivo, BaseCentralizadaState::idDispositivo());
    LogAutenticacaoDto semDispositivo = *LogAutenticacaoContract().fromJson(log).record();
    semDispositivo.idDispositivo.clear();
    EXPECT_EQ(LogAutenticacaoContract(semDispositivo, kDispositivo).toJson().at("idDispositivo"), kDispositivo.toStdString());
    log["tipoAutenticacao"] = 999;
    EXPECT_ANY_THROW(LogAutenticacaoContract().fromJson(log));

    // A company read without a city, or with the empty one, names none; without a logo, none.
    Json empresa = soBase;
    empresa["idDispositivo"] = "disp-a";
    const DadosEmpresaDto e = *DadosEmpresaContract().fromJson(empresa).record();
    EXPECT_FALSE(e.endereco.cidade);
    EXPECT_TRUE(e.logoEmpresa.isEmpty());
    empresa["idCidade"] = "";
    EXPECT_FALSE(DadosEmpresaContract().fromJson(empresa).record()->endereco.cidade);
    empresa.erase("idCidade");
    empresa["logoEmpresa"] = "%%%";
    EXPECT_THROW(DadosEmpresaContract().fromJson(empresa), ContractTypeException);
    empresa["logoEmpresa"] = Json::array({1, 2});
    EXPECT_THROW(DadosEmpresaContract().fromJson(empresa), ContractTypeException) << "the server answers Base64 text";
}

// A company is written with its address at the top level and its logo as byte values; a device
// with the described device's own id, whoever sends it.
TEST_F(PessoasContractsTest, TheCompanysLogoGoesAsBytesAndADeviceAsItself) {
    DadosEmpresaDto empresa;
    empresa.base = base(QStringLiteral("emp-1"));
    empresa.endereco.bairro = QStringLiteral("Centro");
    empresa.endereco.pontoReferencia = QStringLiteral("não viaja");
    empresa.cpfCnpjAntigo = QStringLiteral("00000000000191");
    empresa.logoEmpresa = QByteArray("\x00\x7f\x80\xff", 4);
    const Json json = DadosEmpresaContract(empresa, kDispositivo).toJson();
    EXPECT_EQ(json.at("logoEmpresa"), Json::array({0, 127, 128, 255}));
    EXPECT_EQ(json.at("bairro"), "Centro");
    EXPECT_FALSE(json.contains("pontoReferencia") || json.contains("cpfCnpjAntigo") || json.contains("endereco"));

    DispositivoClienteDto outro(QStringLiteral("disp-outro"), QStringLiteral("Caixa 3"));
    EXPECT_EQ(DispositivoClienteContract(outro, kDispositivo).toJson().at("idDispositivo"), "disp-outro");
}

}  // namespace pessoas_contracts_test
