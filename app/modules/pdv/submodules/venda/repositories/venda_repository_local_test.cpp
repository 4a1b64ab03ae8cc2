#include <gtest/gtest.h>

#include "app/app_table_creators.h"
#include "app/modules/pdv/submodules/venda/enums/enum_tipo_venda.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/shared/sqflite/sqflite_schema.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"

namespace {

class VendaRepositoryLocalTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        s.tableCreators = AppTableCreators::all();
        return s;
    }

    void insertVenda(const QString& id, QVariant tipoVenda, QVariant deliveryStatus, QVariant deletado = {}) {
        db()->execute("INSERT INTO venda (id_venda, codigo_venda, codigo_dispositivo, id_dispositivo, "
                      "valor_total_bruto_itens, valor_total_complementos_itens, valor_total_desconto_reais_itens, "
                      "valor_total_liquido_itens, desconto_percentual, desconto_reais, "
                      "informado_desconto_percentual_ou_reais, valor_total_liquido, valor_total_liquido_recebimentos, "
                      "valor_total, valor_pago, valor_troco, tipo_venda, delivery_status, data_hora_deletado) "
                      "VALUES (?, ?, 1, 'd1', 10, 0, 0, 10, 0, 0, 0, 10, 0, 10, 10, 0, ?, ?, ?)",
                      {id, ++codigo, tipoVenda, deliveryStatus, deletado});
    }

    int codigo = 0;
};

TEST_F(VendaRepositoryLocalTest, WaitingDeliveriesAreLiveDeliveryOrdersNotYetConfirmed) {
    const VendaRepositoryLocal repository;
    EXPECT_EQ(repository.getCountDeliveryAguardandoConfirmacao(), 0);
    insertVenda("esperando-1", 2, 0);
    insertVenda("esperando-2", 2, 0);
    insertVenda("confirmado", 2, 1);
    insertVenda("cancelado", 2, 0, "2026-01-01T10:00:00.000");
    insertVenda("balcao", 1, 0);
    insertVenda("sem-status", 2, QVariant());
    EXPECT_EQ(repository.getCountDeliveryAguardandoConfirmacao(), 2);
}

TEST(EnumTipoVendaTest, KindsAreFoundByTheirStoredValue) {
    EXPECT_EQ(EnumTipoVendaHelper::getByValue(4), EnumTipoVenda::autoatendimento);
    EXPECT_EQ(EnumTipoVendaHelper::getByValue(2), EnumTipoVenda::delivery);
    EXPECT_FALSE(EnumTipoVendaHelper::getByValue(0));
    EXPECT_FALSE(EnumTipoVendaHelper::getByValue(5));
    EXPECT_FALSE(EnumTipoVendaHelper::getByValue(std::nullopt));
    EXPECT_EQ(EnumTipoVendaHelper::descricao(EnumTipoVenda::negociacao), QStringLiteral("Negociação"));
}

}  // namespace
