/*
 * Filters sales by device and checks which labels the PDF's filter lines carry, going through the
 * real controller over a local repository.
 */
#include "app/modules/relatorios/submodules/vendas/controllers/vendas_rel_controller.h"

#include <gtest/gtest.h>

#include "app/app_controller.h"
#include "app/modules/pdv/submodules/fechamento_caixa/testdata/caixa_database_test.h"
#include "app/modules/pdv/submodules/venda/services/venda_service.h"
#include "app/shared/components/filtros/testdata/consulta_retida.h"
#include "testing/flow_testing.h"

namespace vendas_rel_controller_test {

using caixa_database_test::dia;

class VendasRelControllerTest : public caixa_database_test::CaixaDatabaseTest {
protected:
    AppController app;
    ConsultaRetida consulta;
    // `app` and `consulta` are declared above because this initializer uses both: members are
    // built in declaration order and destroyed in reverse.
    VendasRelController vendasRel{
        {std::make_shared<VendaService>(VendaService::Dependencias{.repository = std::make_shared<VendaRepositoryLocal>()}),
         &app, nullptr, consulta.executor()}};
};

// The company's devices are stored with an empty text when they have no name: picking one of
// those filters by it, but the PDF has no device name to repeat.
TEST_F(VendasRelControllerTest, ThePdfNamesTheDeviceOnlyWhenItHasAName) {
    // The labels must match exactly and in order. Two blanks count as no name, like an empty text
    // and a missing one. Kind of sale and situation are left unset, so they add no line.
    const struct {
        std::optional<QString> nome;
        QStringList rotulos;
    } casos[] = {
        {QStringLiteral("Caixa 1"), {"Período: ", "Dispositivo: "}},
        {QStringLiteral(""), {"Período: "}},
        {QStringLiteral("  "), {"Período: "}},
        {std::nullopt, {"Período: "}},
    };
    // One controller serves all the cases, so each filtering has to replace the filters of the one
    // before.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome.value_or(QStringLiteral("<none>")).toStdString());
        VendasRelController::Filtros filtros;
        filtros.dataHoraInicial = dia(3, 0);
        filtros.dataHoraFinal = dia(3, 23, 59);
        filtros.dispositivo = DispositivoClienteDto(QStringLiteral("disp-1"), caso.nome);
        ScreenTest::await(vendasRel.filtrar(filtros));
        QStringList rotulos;
        for (const ReportFilter& linha : vendasRel.filtrosPdf()) rotulos << linha.label;
        EXPECT_EQ(rotulos, caso.rotulos);
    }
}

}  // namespace vendas_rel_controller_test
