#include "app/modules/administrativo/sincronizacao/submodules/vincular_nota_fiscal/services/vinculo_sinc_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/cupom_troca/contracts/cupom_troca_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/cupom_troca/services/cupom_troca_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/linha_minima.h"
#include "app/modules/administrativo/sincronizacao/testdata/mesas_comandas_nuvem_test.h"
#include "app/modules/administrativo/sincronizacao/testdata/contrato_casos.h"

namespace vinculo_sinc_service_test {

class VinculoSincServiceTest : public MesasComandasNuvemTest {
public:
    static SincronizacaoDto linha(const QString& nomeEntidade, const QString& id) {
        SincronizacaoDto row;
        row.nomeEntidade = nomeEntidade;
        row.idEntidade = id;
        row.operacao = SincronizacaoDto::kInsert;
        return row;
    }
    void venda(const QString& id, bool deletada) {
        db()->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        inserirLinhaMinima(*db(), QStringLiteral("venda"),
                           {{QStringLiteral("id_venda"), id},
                            {QStringLiteral("id_nota_fiscal"), QStringLiteral("nf-") + id},
                            {QStringLiteral("versao"), 3},
                            {QStringLiteral("tipo_venda"), 1},
                            {QStringLiteral("data_hora_deletado"),
                             deletada ? QVariant(QStringLiteral("2026-12-01T10:00:00.000")) : QVariant()}});
        db()->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    }
    std::vector<Json> naBase(const char* endPoint) { return MesasComandasNuvemTest::naNuvem(QString::fromLatin1(endPoint)); }

    VincularVendaNotaFiscalSincService vendas;
    VincularDevolucaoCupomTrocaSincService cupons;
};

// A sale's link travels with its device id first and, without a customer, every customer key
// null; a soft-deleted sale is still linked; a sale gone for good sends nothing; a repeated link
// (409) leaves the row done.
TEST_F(VinculoSincServiceTest, ASaleLinkIsPostedOnceAndARepeatOrAMissingSaleEndsTheRow) {
    venda(QStringLiteral("v1"), false);
    venda(QStringLiteral("v2"), true);
    vendas.sincToCloud(linha(QStringLiteral("vincular_venda_nota_fiscal"), QStringLiteral("v1")));
    vendas.sincToCloud(linha(QStringLiteral("vincular_venda_nota_fiscal"), QStringLiteral("v2")));
    EXPECT_NO_THROW(vendas.sincToCloud(linha(QStringLiteral("vincular_venda_nota_fiscal"), QStringLiteral("v1"))));
    vendas.sincToCloud(linha(QStringLiteral("vincular_venda_nota_fiscal"), QStringLiteral("sumiu")));

    EXPECT_EQ(chamadas(), (QStringList{"POST vincularVendaNotaFiscal", "POST vincularVendaNotaFiscal",
                                       "POST vincularVendaNotaFiscal"}));
    const std::vector<Json> links = naBase("vincularVendaNotaFiscal");
    ASSERT_EQ(links.size(), 2u);
    Json enviado = links[0];
    enviado.erase("id");
    EXPECT_EQ(contrato_casos::chaves(enviado),
              (std::vector<std::string>{"idDispositivo", "idNotaFiscal", "idVenda", "versao", "cpfCliente", "cnpjCliente",
                                        "logradouroCliente", "numeroCliente", "cepCliente", "bairroCliente",
                                        "idCidadeCliente", "codigoCidadeCliente", "descricaoCidadeCliente",
                                        "siglaEstadoCidadeCliente"}));
    EXPECT_EQ(enviado.at("idDispositivo"), kEste.toStdString());
    EXPECT_EQ(enviado.at("idNotaFiscal"), "nf-v1");
    EXPECT_EQ(enviado.at("versao"), 3);
    for (const char* chave : {"cpfCliente", "cnpjCliente", "logradouroCliente", "idCidadeCliente", "codigoCidadeCliente"})
        EXPECT_TRUE(enviado.at(chave).is_null()) << chave;
}

// A voucher link names the returned line and its voucher; a repeat is done and logged.
TEST_F(VinculoSincServiceTest, AVoucherLinkIsPostedAndARepeatIsDone) {
    venda(QStringLiteral("v1"), false);
    db()->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
    inserirLinhaMinima(*db(), QStringLiteral("venda_item_devolvido"),
                       {{QStringLiteral("id_venda_item_devolvido"), QStringLiteral("d1")},
                        {QStringLiteral("id_venda"), QStringLiteral("v1")},
                        {QStringLiteral("id_produto"), QStringLiteral("p1")},
                        {QStringLiteral("descricao"), QStringLiteral("Camisa")},
                        {QStringLiteral("unidade"), QStringLiteral("UN")},
                        {QStringLiteral("id_cupom_troca"), QStringLiteral("ct1")}});
    db()->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    cupons.sincToCloud(linha(QStringLiteral("vincular_devolucao_cupom_troca"), QStringLiteral("d1")));
    EXPECT_NO_THROW(cupons.sincToCloud(linha(QStringLiteral("vincular_devolucao_cupom_troca"), QStringLiteral("d1"))));
    const std::vector<Json> links = naBase("vincularDevolucaoCupomTroca");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].dump(),
              R"({"idDispositivo":")" + kEste.toStdString() + R"(","idVendaItemDevolvido":"d1","idCupomTroca":"ct1","id":"d1"})");
    EXPECT_EQ(chamadas().size(), 2);
}

// Links never come down: a feed row naming one does nothing, nor do the initial loads.
TEST_F(VinculoSincServiceTest, LinksNeverComeDown) {
    EXPECT_NO_THROW(vendas.sincFromCloud(entrada(QStringLiteral("vincular_venda_nota_fiscal"), QStringLiteral("v1"),
                                                 SincronizacaoDto::kInsert)));
    vendas.buscarCargaInicial(loading);
    vendas.enviarCargaInicial(loading);
    cupons.limparTabela();
    EXPECT_EQ(chamadas(), QStringList());
}

// A voucher's keys, its device id last; its own initial upload sends nothing (the engine queues
// each voucher instead).
TEST_F(VinculoSincServiceTest, AVoucherTravelsWithItsDeviceLastAndItsInitialUploadSendsNothing) {
    CupomTrocaDto cupom;
    cupom.base = BaseDtoFields{QStringLiteral("ct1"), QDateTime(QDate(2026, 12, 1), QTime(9, 0)), {}, {}};
    cupom.idVendaItem = QStringLiteral("vi1");
    cupom.codigoBarras = QStringLiteral("0001");
    cupom.quantidade = 2;
    const Json json = CupomTrocaContract(cupom, QStringLiteral("d")).toJson();
    EXPECT_EQ(contrato_casos::chaves(json), (std::vector<std::string>{"id", "dataHoraCriado", "dataHoraDeletado", "idVendaItem",
                                                                      "codigoBarras", "codigoCupom", "quantidade",
                                                                      "idDispositivo"}));
    contrato_casos::esperarIdaEVolta<CupomTrocaContract>(json);
    contrato_casos::esperarInteiroRecusado<CupomTrocaContract>(json, {"quantidade"});
    for (const char* chave : {"idVendaItem", "codigoBarras", "quantidade"}) {
        Json sem = json;
        sem.erase(chave);
        EXPECT_THROW(CupomTrocaContract().fromJson(sem), ContractTypeException) << chave;
    }
    CupomTrocaSincService(std::make_shared<CupomDeTrocaRepository>()).enviarCargaInicial(loading);
    EXPECT_EQ(chamadas(), QStringList());
}

}  // namespace vinculo_sinc_service_test
