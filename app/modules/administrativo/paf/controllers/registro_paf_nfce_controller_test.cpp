/*
 * Checks what the two dialogs' controllers pass to the service, using a recording service in place
 * of the real one. Each test sets choices on a controller, builds the work and runs it at once,
 * then compares the recorded arguments. The second pair of parentheses after a gerar call is what
 * runs the work; without it nothing reaches the service.
 */
#include "app/modules/administrativo/paf/controllers/registro_paf_nfce_controller.h"

#include <gtest/gtest.h>

#include "pkg_utils/exceptions/app_exception.h"

namespace registro_paf_nfce_controller_test {

// Keeps what the dialogs ask for.
class ServiceGravado : public IRegistroPAFNFCeService {
public:
    QStringList getArquivosRegistroPAFNFCe(const QDateTime& i, const QDateTime& f, EnumFiltroOpcaoEstoque o,
                                           const QList<ProdutoDto>& p) override {
        inicio = i;
        fim = f;
        opcao = o;
        produtos = p.size();
        // Fixed names; the tests look at the arguments, not at the result.
        return {QStringLiteral("a.txt"), QStringLiteral("a.xml")};
    }
    QStringList getArquivosVendasIdentificadasPeloCpfCnpjPAFNFCe(int a, const QString& c, int m) override {
        ano = a;
        cpfCnpj = c;
        mes = m;
        return {};
    }
    QList<RegistroS2MesaContaDeClienteAbertasPAFNFCeDto> getRegistroS2MesaContaDeClienteAbertas() override { return {}; }
    QList<RegistroTransferenciasEntreMesasPAFNFCeDto> getRegistroTransferenciasEntreMesas() override { return {}; }
    RegistroZ2IdentificacaoEmpresaDesenvolvedoraPAFNFCeDto getRegistroZ2IdentificacaoEmpresaDesenvolvedora() override {
        return {};
    }
    RegistroZ3IdentificacaoDoAplicativoPAFNFCeDto getRegistroZ3IdentificacaoDoAplicativo() override { return {}; }

    QDateTime inicio, fim;
    EnumFiltroOpcaoEstoque opcao = EnumFiltroOpcaoEstoque::total;
    // No list has this size, so a call that never came cannot pass for one with an empty list.
    qsizetype produtos = -1;
    int ano = 0, mes = 0;
    QString cpfCnpj;
};

TEST(RegistroPAFNFCeControllerTest, ThePeriodEndsAtTheLastMillisecondOfItsMinute) {
    auto service = std::make_shared<ServiceGravado>();
    RegistroPAFNFCeController controller(service);
    const QDateTime agora(QDate(2025, 3, 6), QTime(15, 0));
    struct Caso {
        std::optional<QDateTime> inicio, fim;
        QDateTime inicioEsperado, fimEsperado;
    };
    // The cases cover an empty period, an end given to the minute and an end given to the second.
    // The last two expect the same end, as 23:59 and 23:59:59 share their minute.
    const Caso casos[] = {
        {std::nullopt, std::nullopt, QDateTime(QDate(2025, 3, 6), QTime(0, 0)), QDateTime(QDate(2025, 3, 6), QTime(23, 59, 59, 999))},
        {QDateTime(QDate(2025, 3, 1), QTime(8, 30)), QDateTime(QDate(2025, 3, 2), QTime(23, 59)),
         QDateTime(QDate(2025, 3, 1), QTime(8, 30)), QDateTime(QDate(2025, 3, 2), QTime(23, 59, 59, 999))},
        {QDateTime(QDate(2025, 3, 1), QTime(8, 30)), QDateTime(QDate(2025, 3, 2), QTime(23, 59, 59)),
         QDateTime(QDate(2025, 3, 1), QTime(8, 30)), QDateTime(QDate(2025, 3, 2), QTime(23, 59, 59, 999))},
    };
    // The service and the controller serve all the cases, so each one sets both ends, the empty
    // ones too.
    for (const Caso& c : casos) {
        controller.filtroPeriodoController()->setDataHoraInicialSemDerivar(c.inicio);
        controller.filtroPeriodoController()->setDataHoraFinalSemDerivar(c.fim);
        (void)controller.gerarArquivosRegistroPAFNFCe(agora)();
        EXPECT_EQ(service->inicio, c.inicioEsperado);
        EXPECT_EQ(service->fim, c.fimEsperado);
    }
    // Products chosen count only with the partial stock.
    controller.setFiltroProdutos({ProdutoDto()});
    (void)controller.gerarArquivosRegistroPAFNFCe(agora)();
    // One product is chosen, yet none is passed: the option is still the total stock it starts
    // with.
    EXPECT_EQ(service->produtos, 0);
    controller.setFiltroOpcaoEstoque(EnumFiltroOpcaoEstoque::parcial);
    (void)controller.gerarArquivosRegistroPAFNFCe(agora)();
    EXPECT_EQ(service->produtos, 1);
}

TEST(RegistroPAFNFCeControllerTest, TheSalesDialogStartsOnThePreviousMonthAndNeedsMonthAndYear) {
    // January goes back to December of the year before.
    EXPECT_EQ(VendasIdentificadasPeloCpfCnpjPAFNFCeController::mesPassado(QDate(2026, 1, 15)), QDate(2025, 12, 1));
    // February has no day 31, so the expected date shows that the day of the month is not carried
    // over.
    EXPECT_EQ(VendasIdentificadasPeloCpfCnpjPAFNFCeController::mesPassado(QDate(2025, 3, 31)), QDate(2025, 2, 1));
    auto service = std::make_shared<ServiceGravado>();
    VendasIdentificadasPeloCpfCnpjPAFNFCeController controller(service);
    try {
        (void)controller.gerarArquivosVendasIdentificadasPeloCpfCnpj();
        // Reached only if building the work did not throw.
        FAIL();
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Mês não informado"));
    }
    // With the month set, the check of the year is the next to fail.
    controller.setMes(12);
    try {
        (void)controller.gerarArquivosVendasIdentificadasPeloCpfCnpj();
        FAIL();
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Ano não informado"));
    }
    controller.setAno(2025);
    controller.setCpfCnpj(QStringLiteral("123.456.789-09"));
    (void)controller.gerarArquivosVendasIdentificadasPeloCpfCnpj()();
    EXPECT_EQ(service->ano, 2025);
    EXPECT_EQ(service->mes, 12);
    // The controller passes the text on unchanged, dots and dash included.
    EXPECT_EQ(service->cpfCnpj, QStringLiteral("123.456.789-09")) << "as typed: the reading removes the mask";
}

}  // namespace registro_paf_nfce_controller_test
