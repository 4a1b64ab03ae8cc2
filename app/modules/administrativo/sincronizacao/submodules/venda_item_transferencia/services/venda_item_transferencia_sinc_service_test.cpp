#include "app/modules/administrativo/sincronizacao/submodules/venda_item_transferencia/services/venda_item_transferencia_sinc_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/testdata/linha_minima.h"
#include "app/modules/administrativo/sincronizacao/testdata/mesas_comandas_nuvem_test.h"

namespace venda_item_transferencia_sinc_service_test {

class VendaItemTransferenciaSincServiceTest : public MesasComandasNuvemTest {
public:
    static VendaItemTransferenciaDto transferencia(const QString& id) {
        VendaItemTransferenciaDto t;
        t.base = BaseDtoFields{id, QDateTime(QDate(2026, 12, 1), QTime(20, 0)), {}, {}};
        t.idVendaOriginal = QStringLiteral("v0");
        t.idVendaItem = QStringLiteral("i1");
        t.dataHoraAberturaVendaOriginal = QDateTime(QDate(2026, 12, 1), QTime(19, 0));
        t.qtd = 1.5;
        t.operacao = EnumOperacaoTransferencia::transferenciaItens;
        return t;
    }

    VendaItemTransferenciaSincService sinc{std::make_shared<VendaItemTransferenciaRepositoryLocal>()};
};

// The moves reach the centralised base inside their sales' lines: the initial upload leaves the
// cloud's table as it is, while a move another device made is stored when the feed names it.
TEST_F(VendaItemTransferenciaSincServiceTest, TheInitialUploadSendsNoneAndTheFeedStoresAnotherDevicesMove) {
    // A line of a sale, its product left out.
    db()->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
    inserirLinhaMinima(*db(), QStringLiteral("venda"), {{QStringLiteral("id_venda"), QStringLiteral("v1")}});
    inserirLinhaMinima(*db(), QStringLiteral("venda_item"),
                       {{QStringLiteral("id_venda_item"), QStringLiteral("i1")}, {QStringLiteral("id_venda"), QStringLiteral("v1")}});
    db()->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    VendaItemTransferenciaDto local = transferencia(QStringLiteral("aqui"));
    VendaItemTransferenciaRepositoryLocal().save(local, true);
    naNuvem(QStringLiteral("VendaItensTransferencia"),
            VendaItemTransferenciaContract(transferencia(QStringLiteral("la")), kOutro).toJson());

    sinc.enviarCargaInicial(loading);
    EXPECT_EQ(chamadas(), QStringList());
    EXPECT_EQ(naNuvem(QStringLiteral("VendaItensTransferencia")).size(), 1u);

    sinc.sincFromCloud(entrada(QStringLiteral("venda_item_transferencia"), QStringLiteral("la"), SincronizacaoDto::kInsert));
    const std::optional<VendaItemTransferenciaDto> baixada = VendaItemTransferenciaRepositoryLocal().getById(QStringLiteral("la"));
    ASSERT_TRUE(baixada.has_value());
    EXPECT_EQ(baixada->qtd, 1.5);
    EXPECT_EQ(baixada->dataHoraAberturaVendaOriginal, transferencia(QString()).dataHoraAberturaVendaOriginal);
}

// A move whose sale line this device lacks is left for that line, which brings it with its sale:
// the feed moves on instead of failing the foreign key on every cycle.
TEST_F(VendaItemTransferenciaSincServiceTest, AMoveWhoseLineIsMissingWaitsForItsSaleWithoutFailing) {
    naNuvem(QStringLiteral("VendaItensTransferencia"),
            VendaItemTransferenciaContract(transferencia(QStringLiteral("la")), kOutro).toJson());
    EXPECT_NO_THROW(
        sinc.sincFromCloud(entrada(QStringLiteral("venda_item_transferencia"), QStringLiteral("la"), SincronizacaoDto::kInsert)));
    EXPECT_EQ(linhas(QStringLiteral("venda_item_transferencia")), 0);
}

}  // namespace venda_item_transferencia_sinc_service_test
