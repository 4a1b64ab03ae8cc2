/*
 * Covers both halves of DeliveryService: when the cloud is contacted, and which reason `recusa`
 * gives for a copy. The scripted cloud is steered through `atual` and `copia`, and its `chamadas`
 * log shows which requests were made and in what order.
 */
#include <gtest/gtest.h>

#include "app/modules/integracoes/delivery/services/delivery_service.h"
#include "app/modules/integracoes/delivery/testdata/venda_versoes_cloud_roteirizada.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace delivery_service_test {

// The id is set either way, so `salva` false isolates the missing creation date, one of the things
// the service takes as a sign that the sale was never stored.
VendaDto venda(bool salva) {
    VendaDto v;
    v.base = BaseDtoFields();
    v.base->id = QStringLiteral("v1");
    if (salva) v.base->dataHoraCriado = QDateTime(QDate(2026, 1, 2), QTime(9, 0));
    return v;
}

TEST(DeliveryServiceTest, TheCloudIsAskedOnlyWhileTheBaseIsOnAndANewerCopyOnlyForAStoredSale) {
    auto cloud = std::make_shared<CloudRoteirizada>();
    VendaDto nuvem = venda(true);
    // Marks the cloud's copy, which otherwise has the same id and dates as the local sale.
    nuvem.observacao = QStringLiteral("da nuvem");
    cloud->copia = nuvem;
    bool ativa = false;
    // Captured by reference: switching `ativa` later must change what this same service does, so
    // the state has to be read on each call.
    DeliveryService servico([&ativa] { return ativa; }, cloud);

    EXPECT_FALSE(servico.validarVendasComCloud(venda(true)));
    EXPECT_TRUE(cloud->chamadas.isEmpty()) << "local first: nothing is sent with the base off";

    ativa = true;
    EXPECT_FALSE(servico.validarVendasComCloud(venda(true)));
    cloud->atual = false;
    EXPECT_FALSE(servico.validarVendasComCloud(venda(false))) << "a sale never stored has no other version";
    const std::optional<VendaDto> nova = servico.validarVendasComCloud(venda(true));
    ASSERT_TRUE(nova);
    EXPECT_EQ(nova->observacao, QStringLiteral("da nuvem"));
    // One version check for the current copy, one for the sale never stored, then a check and a
    // fetch for the stored one. The call made with the base off adds no entry.
    EXPECT_EQ(cloud->chamadas, QStringList({"versao v1", "versao v1", "versao v1", "buscar v1"}));

    DeliveryService semCliente([] { return true; }, nullptr);
    EXPECT_THROW(semCliente.validarVendasComCloud(venda(true)), AppException);
}

TEST(DeliveryServiceTest, ACopyFinishedPaidOrDeletedElsewhereIsRefusedWithItsReason) {
    struct Caso {
        const char* nome;
        bool finalizada;
        std::optional<EnumDeliveryPedidoStatus> status;
        bool excluida;
        std::optional<QString> recusa;
    };
    const Caso casos[] = {
        {"changed only", false, std::nullopt, false, std::nullopt},
        {"finished and delivered", true, EnumDeliveryPedidoStatus::finalizado, false,
         QStringLiteral("A venda foi finalizada por outro dispositivo.")},
        {"paid, still out for delivery", true, EnumDeliveryPedidoStatus::saiuParaEntrega, false,
         QStringLiteral("A venda já foi paga por outro dispositivo.")},
        {"paid at a table", true, std::nullopt, false, QStringLiteral("A venda já foi paga por outro dispositivo.")},
        {"deleted", false, std::nullopt, true, QStringLiteral("A venda foi excluída por outro dispositivo.")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        VendaDto nuvem = venda(true);
        if (c.finalizada) nuvem.dataHoraFinalizada = QDateTime(QDate(2026, 1, 2), QTime(11, 0));
        // Without a status the delivery part stays absent, which is how the row paid at a table
        // reaches the branch for a sale with no delivery.
        if (c.status) {
            nuvem.delivery = VendaDelivery();
            nuvem.delivery->status = c.status;
        }
        if (c.excluida) nuvem.base->dataHoraDeletado = QDateTime(QDate(2026, 1, 2), QTime(11, 0));
        EXPECT_EQ(DeliveryService::recusa(nuvem), c.recusa);
    }
}

}  // namespace delivery_service_test
