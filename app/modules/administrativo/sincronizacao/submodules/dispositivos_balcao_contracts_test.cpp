/*
 * Pins the JSON of the contracts for print points, label scales, price lookup and automatic
 * weighing. Contracts are built from DTOs, written with toJson and handed to
 * contrato_tabela::verificar with a table of the expected keys and the required ones. The other
 * tests alter that JSON, or look inside it, and read it back to check fallbacks, refusals and the
 * encrypted passwords.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/busca_preco/contracts/busca_preco_contracts.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_balanca_etiquetadora/contracts/config_balanca_etiquetadora_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/pesagem_automatica/contracts/pesagem_automatica_contracts.h"
#include "app/modules/administrativo/sincronizacao/submodules/ponto_impressao_config/contracts/ponto_impressao_config_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/contrato_tabela.h"
#include "app/shared/utils/aplicativo_vinculado_encrypter_aes.h"
#include "testing/test_deployment_settings.h"

namespace dispositivos_balcao_contracts_test {

using Json = nlohmann::ordered_json;
using contrato_tabela::Tabela;

const QString kDispositivo = QStringLiteral("disp-a");
// The text holds a letter outside ASCII, so the round trip through the cipher covers UTF-8 as
// well.
const QString kSenha = QStringLiteral("segredo-do-balcão");

// The third field is left empty, so the contracts are also run with a base that is not complete.
BaseDtoFields base(const QString& id) {
    return BaseDtoFields{id, QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)), {}, QDateTime(QDate(2026, 3, 5), QTime(8, 0))};
}

PontoImpressaoConfigDto ponto() {
    PontoImpressaoConfigDto p;
    p.base = base(QStringLiteral("pi-1"));
    p.descricao = QStringLiteral("Cozinha");
    p.servidor = QStringLiteral("192.168.0.50");
    p.porta = QStringLiteral("9100");
    // This width differs from the 80 mm fallback, so one lost in the round trip would show.
    p.tamanhoBobinaImpressora = EnumTamanhoBobinaImpressora::bobina58MM;
    p.numeroColunas = 32;
    p.impressaoHabilitada = true;
    p.monitorKdsHabilitado = true;
    p.monitorKdsIdVinculacao = QStringLiteral("kds-3");
    return p;
}

PesagemAutomaticaConfigDto pesagem() {
    PesagemAutomaticaConfigDto c;
    c.base = base(QStringLiteral("pa-1"));
    c.senha = kSenha;
    c.produtoBuffetLivreHabilitado = true;
    PesagemAutomaticaProdutoDto produto;
    produto.base = base(QStringLiteral("pap-1"));
    produto.idProdutoVendido = QStringLiteral("prod-1");
    // The description is filled here and comes back empty after a round trip; the password test
    // relies on both.
    produto.descricaoProduto = QStringLiteral("Buffet por quilo");
    produto.produtoPrincipal = true;
    // Repeats the id of the configuration above, the link that the product's contract requires.
    produto.idPesagemAutomaticaConfig = QStringLiteral("pa-1");
    c.produtos = {produto};
    return c;
}

class DispositivosBalcaoContractsTest : public ::testing::Test {
protected:
    // Runs before each test body, so the contracts find the test deployment settings in place.
    void SetUp() override { TestDeploymentSettings::install(); }
};

// The order in chaves counts, because ordered_json keeps the order of insertion. obrigatorias
// names the smaller set that reading insists on: a print point may lack tamanhoBobinaImpressora,
// for instance, as the width has a fallback.
TEST_F(DispositivosBalcaoContractsTest, EveryContractWritesItsKeysInOrderAndReadsThemBack) {
    contrato_tabela::verificar<PontoImpressaoConfigContract>(
        PontoImpressaoConfigContract(ponto(), kDispositivo).toJson(),
        Tabela{.chaves = {"id", "dataHoraCriado", "dataHoraDeletado", "idDispositivo", "descricao", "servidor", "porta",
                          "tamanhoBobinaImpressora", "numeroColunas", "aumentarFonteImpressao", "impressaoHabilitada",
                          "monitorKdsHabilitado", "monitorKdsIdVinculacao"},
               .obrigatorias = {"descricao", "servidor", "porta", "numeroColunas", "aumentarFonteImpressao", "impressaoHabilitada",
                                "monitorKdsHabilitado"}});

    // The scale writes dataHoraUltimaAlteracao before dataHoraDeletado, the reverse of the tables
    // further down, so its key list cannot be swapped for theirs.
    ConfigBalancaEtiquetadoraDto balanca;
    balanca.base = base(QStringLiteral("be-1"));
    balanca.habilitadoBalancaEtiquetadora = true;
    balanca.casasDecimais = 3;
    balanca.modoUtilizacao = EnumModoUtilizacaoBalancaEtiquetadora::Peso;
    balanca.modeloBalancaEtiquetadora = EnumModeloBalancaEtiquetadora::toledo;
    contrato_tabela::verificar<ConfigBalancaEtiquetadoraContract>(
        ConfigBalancaEtiquetadoraContract(balanca, kDispositivo).toJson(),
        Tabela{.chaves = {"id", "dataHoraCriado", "dataHoraUltimaAlteracao", "dataHoraDeletado", "idDispositivo",
                          "habilitadoBalancaEtiquetadora", "casasDecimais", "modoUtilizacao", "modeloBalancaEtiquetadora"},
               .obrigatorias = {"habilitadoBalancaEtiquetadora", "casasDecimais", "modoUtilizacao", "modeloBalancaEtiquetadora"}});

    // Both link contracts share this list: buscaPrecoIdVinculacao and
    // pesagemAutomaticaIdVinculacao are each written under the key idVinculacao. The device id
    // comes last here, not after the dates.
    const std::vector<std::string> vinculacao{"id", "dataHoraCriado", "dataHoraDeletado", "dataHoraUltimaAlteracao",
                                              "idVinculacao", "nomeDispositivo", "idDispositivo"};
    BuscaPrecoVinculacaoDto buscaVinculo = BuscaPrecoVinculacaoDto::novo();
    buscaVinculo.buscaPrecoIdVinculacao = QStringLiteral("bp-v");
    buscaVinculo.nomeDispositivo = QStringLiteral("Terminal do corredor 3");
    contrato_tabela::verificar<BuscaPrecoVinculacaoContract>(
        BuscaPrecoVinculacaoContract(buscaVinculo, kDispositivo).toJson(),
        Tabela{.chaves = vinculacao, .obrigatorias = {"idVinculacao", "nomeDispositivo"}});
    PesagemAutomaticaVinculacaoDto pesagemVinculo = PesagemAutomaticaVinculacaoDto::novo();
    pesagemVinculo.pesagemAutomaticaIdVinculacao = QStringLiteral("pa-v");
    pesagemVinculo.nomeDispositivo = QStringLiteral("Balança do buffet");
    contrato_tabela::verificar<PesagemAutomaticaVinculacaoContract>(
        PesagemAutomaticaVinculacaoContract(pesagemVinculo, kDispositivo).toJson(),
        Tabela{.chaves = vinculacao, .obrigatorias = {"idVinculacao", "nomeDispositivo"}});

    BuscaPrecoConfigDto busca;
    busca.base = base(QStringLiteral("bp-1"));
    busca.senha = kSenha;
    contrato_tabela::verificar<BuscaPrecoConfigContract>(
        BuscaPrecoConfigContract(busca, kDispositivo).toJson(),
        Tabela{.chaves = {"id", "dataHoraCriado", "dataHoraDeletado", "dataHoraUltimaAlteracao", "idDispositivo", "senha"},
               .obrigatorias = {"senha"}});

    // The JSON is kept because the product nested in it is checked on its own below.
    const Json pesagemJson = PesagemAutomaticaConfigContract(pesagem(), kDispositivo).toJson();
    contrato_tabela::verificar<PesagemAutomaticaConfigContract>(
        pesagemJson, Tabela{.chaves = {"id", "dataHoraCriado", "dataHoraDeletado", "dataHoraUltimaAlteracao", "idDispositivo",
                                       "senha", "produtoBuffetLivreHabilitado", "produtos"},
                            .obrigatorias = {"senha", "produtoBuffetLivreHabilitado"}});
    // The product is taken out of its configuration's JSON, so the check covers what is sent with
    // it. Its key list has no description.
    contrato_tabela::verificar<PesagemAutomaticaProdutoContract>(
        pesagemJson.at("produtos").at(0),
        Tabela{.chaves = {"id", "dataHoraCriado", "dataHoraDeletado", "dataHoraUltimaAlteracao", "idDispositivo",
                          "idProdutoVendido", "produtoPrincipal", "idPesagemAutomaticaConfig"},
               .obrigatorias = {"idProdutoVendido", "produtoPrincipal", "idPesagemAutomaticaConfig"}});
}

// An absent width and the unknown 76 both read as 80 mm, while 58 stays 58. A label scale has no
// such fallback for its model.
TEST_F(DispositivosBalcaoContractsTest, ARollWidthMissingOrUnknownReadsAsEightyMillimetres) {
    const Json json = PontoImpressaoConfigContract(ponto(), kDispositivo).toJson();
    for (const Json& largura : {Json(), Json(76), Json(58)}) {
        Json lido = json;
        // A null in the list stands for the missing key: the key is erased, not set to null.
        if (largura.is_null())
            lido.erase("tamanhoBobinaImpressora");
        else
            lido["tamanhoBobinaImpressora"] = largura;
        const auto esperado =
            largura == Json(58) ? EnumTamanhoBobinaImpressora::bobina58MM : EnumTamanhoBobinaImpressora::bobina80MM;
        // The temporary contract lives until the end of the full expression, so the field can be
        // read through it here.
        EXPECT_EQ(PontoImpressaoConfigContract().fromJson(lido).record()->tamanhoBobinaImpressora, esperado) << largura.dump();
    }
    ConfigBalancaEtiquetadoraDto balanca;
    Json semModelo = ConfigBalancaEtiquetadoraContract(balanca, kDispositivo).toJson();
    // The number 7 matches no scale model, and reading throws instead of choosing one.
    semModelo["modeloBalancaEtiquetadora"] = 7;
    EXPECT_THROW(ConfigBalancaEtiquetadoraContract().fromJson(semModelo), ContractTypeException);
}

// The companion apps' passwords reach the JSON only in their cipher and come back in clear.
TEST_F(DispositivosBalcaoContractsTest, ACompanionAppsPasswordTravelsOnlyEncrypted) {
    BuscaPrecoConfigDto busca;
    busca.senha = kSenha;
    const Json buscaJson = BuscaPrecoConfigContract(busca, kDispositivo).toJson();
    const Json pesagemJson = PesagemAutomaticaConfigContract(pesagem(), kDispositivo).toJson();
    for (const Json* json : {&buscaJson, &pesagemJson}) {
        // dump leaves text as UTF-8, the same bytes toStdString gives, so the search would find
        // the password under whatever key it stood.
        EXPECT_EQ(json->dump().find(kSenha.toStdString()), std::string::npos);
        EXPECT_EQ(AplicativoVinculadoEncrypterAes::decrypt(QString::fromStdString(json->at("senha").get<std::string>())), kSenha);
    }
    EXPECT_EQ(BuscaPrecoConfigContract().fromJson(buscaJson).record()->senha, kSenha);
    // The record is copied because the contract holding it is gone after this statement; a
    // reference would dangle.
    const PesagemAutomaticaConfigDto lida = *PesagemAutomaticaConfigContract().fromJson(pesagemJson).record();
    EXPECT_EQ(lida.senha, kSenha);
    ASSERT_EQ(lida.produtos.size(), 1);
    EXPECT_EQ(lida.produtos.first().descricaoProduto, QStringLiteral("")) << "the description never travels";
    // The nested product gets the device id that was given to the outer contract.
    EXPECT_EQ(pesagemJson.at("produtos").at(0).at("idDispositivo"), kDispositivo.toStdString());

    Json semProdutos = pesagemJson;
    // The product list is not a required key, so without it the configuration still reads, with an
    // empty list.
    semProdutos.erase("produtos");
    EXPECT_TRUE(PesagemAutomaticaConfigContract().fromJson(semProdutos).record()->produtos.isEmpty());
    Json emClaro = buscaJson;
    emClaro["senha"] = kSenha.toStdString();
    EXPECT_ANY_THROW(BuscaPrecoConfigContract().fromJson(emClaro)) << "a password in clear is no cipher text";
}

}  // namespace dispositivos_balcao_contracts_test
