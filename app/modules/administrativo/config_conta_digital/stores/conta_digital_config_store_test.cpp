#include "app/modules/administrativo/config_conta_digital/stores/conta_digital_config_store.h"

#include <gtest/gtest.h>

namespace conta_digital_config_store_test {

// The kiosk settings (the store) and the dashboard, the kiosk's payment and the counter (the
// record) must agree on whether the kiosk takes PIX, or a kiosk saved with PIX as its only
// way to pay would be refused where it opens.
TEST(ContaDigitalConfigStoreTest, TheRecordAndTheStoreAgreeOnTheKiosksPix) {
    const struct {
        bool contaHabilitada;
        bool pixPdv;
        QList<EnumFormaPagamento> formasAutoatendimento;
        bool esperado;
    } casos[] = {
        {true, true, {EnumFormaPagamento::pix}, true},
        {false, true, {EnumFormaPagamento::cartaoCredito, EnumFormaPagamento::pix}, true},
        {true, false, {EnumFormaPagamento::pix}, false},
        {true, true, {EnumFormaPagamento::cartaoCredito}, false},
        {true, true, {}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(::testing::Message() << c.contaHabilitada << c.pixPdv << c.formasAutoatendimento.size());
        ContaDigitalConfigDto dto;
        dto.habilitado = c.contaHabilitada;
        dto.habilitadoPixPdv = c.pixPdv;
        dto.autoatendimentoFormasPagamento = c.formasAutoatendimento;
        EXPECT_EQ(dto.pixHabilitadoAutoatendimento(), c.esperado);
        EXPECT_EQ(ContaDigitalConfigStoreFactory::fromDto(dto)->pixAutoatendimentoHabilitado(), c.esperado);
    }
    EXPECT_FALSE(ContaDigitalConfigStoreFactory::fromDto(std::nullopt)->pixAutoatendimentoHabilitado());
}

}  // namespace conta_digital_config_store_test
