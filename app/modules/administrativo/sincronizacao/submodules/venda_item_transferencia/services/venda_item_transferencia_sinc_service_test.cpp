#include "app/modules/administrativo/sincronizacao/submodules/venda_item_transferencia/services/venda_item_transferencia_sinc_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/services/feed_em_grupo.h"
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

    // The line "i1" that `transferencia`'s moves name, in a sale, its product left out.
    void linhaDaVenda() {
        db()->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        inserirLinhaMinima(*db(), QStringLiteral("venda"), {{QStringLiteral("id_venda"), QStringLiteral("v1")}});
        inserirLinhaMinima(*db(), QStringLiteral("venda_item"),
                           {{QStringLiteral("id_venda_item"), QStringLiteral("i1")}, {QStringLiteral("id_venda"), QStringLiteral("v1")}});
        db()->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    }

    VendaItemTransferenciaSincService sinc{std::make_shared<VendaItemTransferenciaRepositoryLocal>()};
};

// The moves reach the centralised base inside their sales' lines: the initial upload leaves the
// cloud's table as it is, while a move another device made is stored when the feed names it.
TEST_F(VendaItemTransferenciaSincServiceTest, TheInitialUploadSendsNoneAndTheFeedStoresAnotherDevicesMove) {
    linhaDaVenda();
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

// A move whose line an earlier move of the same feed found here, and which is gone since, is
// left for that line as the next cycle would leave it, instead of failing its foreign key and
// holding the feed back for a cycle.
TEST_F(VendaItemTransferenciaSincServiceTest, AMoveWhoseLineWentAfterAnEarlierMoveOfTheFeedFoundItIsLeftInTheSameCycle) {
    linhaDaVenda();
    for (const QString& id : {QStringLiteral("t1"), QStringLiteral("t2")})
        naNuvem(QStringLiteral("VendaItensTransferencia"), VendaItemTransferenciaContract(transferencia(id), kOutro).toJson());
    QList<qint64> posicoes;
    FeedEmGrupo feed(0, QDateTime(), [](DatabaseExecutor&, qint64, const QDateTime&) {},
                     [&posicoes](qint64 posicao, const QDateTime&) { posicoes.append(posicao); });
    feed.aplicar(&sinc, entrada(QStringLiteral("venda_item_transferencia"), QStringLiteral("t1"), SincronizacaoDto::kInsert), 1,
                 QDateTime());
    feed.gravar();
    ASSERT_EQ(linhas(QStringLiteral("venda_item_transferencia")), 1);
    db()->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
    db()->execute(QStringLiteral("DELETE FROM venda_item_transferencia"));
    db()->execute(QStringLiteral("DELETE FROM venda_item WHERE id_venda_item = 'i1'"));
    db()->execute(QStringLiteral("PRAGMA foreign_keys = ON"));

    EXPECT_NO_THROW({
        feed.aplicar(&sinc, entrada(QStringLiteral("venda_item_transferencia"), QStringLiteral("t2"), SincronizacaoDto::kInsert),
                     2, QDateTime());
        feed.gravar();
    });
    EXPECT_EQ(linhas(QStringLiteral("venda_item_transferencia")), 0);
    EXPECT_EQ(posicoes.last(), 2) << "the feed moves past the move left for its line";
}

}  // namespace venda_item_transferencia_sinc_service_test
