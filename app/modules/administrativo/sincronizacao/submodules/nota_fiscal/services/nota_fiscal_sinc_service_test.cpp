#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal/services/nota_fiscal_sinc_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/testdata/mesas_comandas_nuvem_test.h"
#include "app/shared/time/testdata/manual_clock.h"

namespace nota_fiscal_sinc_service_test {

// The fiscal documents' initial download on an active device against the centralised base's
// double, with the free disk space and the operator's answer to the period dialog as seams.
class NotaFiscalSincServiceTest : public MesasComandasNuvemTest {
public:
    void SetUp() override {
        MesasComandasNuvemTest::SetUp();
        base.withStore([](FakeCentralizedBaseStore& s) { s.serveEntity(QStringLiteral("NotasFiscais"), QStringLiteral("nota_fiscal")); });
    }
    // `quantas` documents on the centralised base, the first `recentes` issued yesterday by the
    // current clock and the others on 2024-01-01.
    void naNuvem(int quantas, int recentes) {
        for (int n = 0; n < quantas; ++n) {
            NotaFiscalDto nota;
            nota.base = BaseDtoFields{QStringLiteral("nf%1").arg(n, 3, 10, QLatin1Char('0')),
                                      QDateTime(QDate(2024, 1, 1), QTime(8, 0)), {}, {}};
            nota.chaveAcesso = QStringLiteral("chave%1").arg(n);
            nota.numero = n + 1;
            nota.serie = 1;
            nota.cnf = QStringLiteral("1");
            nota.situacao = EnumSituacaoNotaFiscal::autorizada;
            nota.dataHoraEmissao = n < recentes ? Clock::current().now().addDays(-1) : QDateTime(QDate(2024, 1, 1), QTime(8, 0));
            MesasComandasNuvemTest::naNuvem(QStringLiteral("NotasFiscais"), NotaFiscalContract(nota, kOutro).toJson());
        }
    }
    NotaFiscalSincService servico(std::optional<double> livre) {
        return NotaFiscalSincService(NotaFiscalSincService::Dependencias{
            .repository = std::make_shared<NotaFiscalRepositoryLocal>(),
            .espacoLivre = [livre] { return livre; },
            .temTela = [this] { return tela; },
            .perguntarPeriodo =
                [this](const QList<PeriodoTamanhoNota>& periodos) {
                    tamanhosMostrados = periodos;
                    ++perguntas;
                    if (falhaNoDialogo) throw AppException(QStringLiteral("Falha ao abrir a janela."));
                    return resposta;
                },
        });
    }
    double tamanhoTotal() {
        for (const PeriodoTamanhoNota& t : servico(0).tamanhosCargaInicial())
            if (t.periodoNotas == 0) return t.tamanho;
        return 0;
    }

    bool tela = true;
    bool falhaNoDialogo = false;
    int perguntas = 0;
    QList<PeriodoTamanhoNota> tamanhosMostrados;
    NotaFiscalSincService::Periodo resposta{true, EnumPeriodoLimpezaXml::tresMeses};
};

// Free space above the set's size (or none known) downloads everything without asking: the
// count, then pages of 20; the same size as the free space asks, since the set must be smaller.
TEST_F(NotaFiscalSincServiceTest, EnoughFreeSpaceDownloadsEverythingWithoutTheDialog) {
    naNuvem(45, 0);
    const double total = tamanhoTotal();
    for (const std::optional<double> livre : {std::optional<double>(total + 1), std::optional<double>()}) {
        const qsizetype antes = chamadas().size();
        servico(livre).buscarCargaInicial(loading);
        EXPECT_EQ(perguntas, 0);
        EXPECT_EQ(linhas(QStringLiteral("nota_fiscal")), 45);
        EXPECT_EQ(chamadas().mid(antes), (QStringList{"GET NotasFiscais/carga-inicial/tamanho", "GET NotasFiscais/count",
                                           "GET NotasFiscais/0/offset/20/limit", "GET NotasFiscais/20/offset/20/limit",
                                           "GET NotasFiscais/40/offset/20/limit"}));
    }
    servico(total).buscarCargaInicial(loading);
    EXPECT_EQ(perguntas, 1);
    ASSERT_EQ(tamanhosMostrados.size(), 4) << "one size per period, the whole set left out";
    EXPECT_EQ(tamanhosMostrados[0].periodoNotas, 1);
}

// A company without documents answers no sizes at all: there is no period to offer, so the load
// goes on without the dialog.
TEST_F(NotaFiscalSincServiceTest, ACompanyWithoutDocumentsIsNotAskedForAPeriod) {
    const qsizetype antes = chamadas().size();
    servico(1000).buscarCargaInicial(loading);
    EXPECT_EQ(perguntas, 0);
    EXPECT_EQ(linhas(QStringLiteral("nota_fiscal")), 0);
    EXPECT_EQ(chamadas().mid(antes), (QStringList{"GET NotasFiscais/carga-inicial/tamanho", "GET NotasFiscais/count"}));
}

// The period chosen is counted and paged on its own routes, 20 at a time.
TEST_F(NotaFiscalSincServiceTest, AConfirmedPeriodDownloadsOnlyThatPeriodInPagesOfTwenty) {
    naNuvem(50, 45);
    const qsizetype antes = chamadas().size();
    QStringList ditas;
    QObject::connect(&loading, &LoadingDialogController::messageChanged, [&ditas](const QString& m) { ditas << m; });
    servico(1).buscarCargaInicial(loading);
    EXPECT_EQ(linhas(QStringLiteral("nota_fiscal")), 45);
    EXPECT_EQ(chamadas().mid(antes), (QStringList{"GET NotasFiscais/carga-inicial/tamanho", "GET NotasFiscais/count/3",
                                       "GET NotasFiscais/carga-inicial/3/0/offset/20/limit",
                                       "GET NotasFiscais/carga-inicial/3/20/offset/20/limit",
                                       "GET NotasFiscais/carga-inicial/3/40/offset/20/limit"}));
    EXPECT_EQ(ditas, (QStringList{"Sincronizando notas fiscais\n0 de 45 baixados", "Sincronizando notas fiscais\n20 de 45 baixados",
                                  "Sincronizando notas fiscais\n40 de 45 baixados"}));
}

// Declining, having no screen to ask on, or a failure in the period path leave the table empty
// (the local documents are cleared first) and end this entity's download without error when the
// loading dialog reports the failure.
TEST_F(NotaFiscalSincServiceTest, DecliningOrFailingInThePeriodPathLeavesTheTableEmpty) {
    naNuvem(3, 3);
    servico(std::nullopt).buscarCargaInicial(loading);
    ASSERT_EQ(linhas(QStringLiteral("nota_fiscal")), 3);

    resposta.confirmado = false;
    servico(1).buscarCargaInicial(loading);
    EXPECT_EQ(linhas(QStringLiteral("nota_fiscal")), 0);

    tela = false;
    const qsizetype antes = chamadas().size();
    servico(std::nullopt).buscarCargaInicial(loading);
    EXPECT_EQ(chamadas().size(), antes) << "nothing is asked without a screen";

    tela = true;
    falhaNoDialogo = true;
    EXPECT_THROW(servico(1).buscarCargaInicial(loading), AppException) << "no one to report it to";
    QStringList relatadas;
    loading.setErrorReporter([&](std::exception_ptr e, const QString&) {
        try {
            std::rethrow_exception(e);
        } catch (const AppException& a) {
            relatadas << a.message();
        }
    });
    EXPECT_NO_THROW(servico(1).buscarCargaInicial(loading));
    EXPECT_EQ(relatadas, QStringList{"Falha ao abrir a janela."});

    // A page failing halfway takes the pages already written away again.
    falhaNoDialogo = false;
    resposta.confirmado = true;
    base.script(QStringLiteral("GET"), QStringLiteral("NotasFiscais/carga-inicial/3/0/offset/20/limit"),
                {LoopbackResponse::of(500, R"({"message":"falhou"})")});
    servico(1).buscarCargaInicial(loading);
    EXPECT_EQ(relatadas.size(), 2);
    EXPECT_EQ(linhas(QStringLiteral("nota_fiscal")), 0);
}

// The centralised base counts the period back from the clock in use, not the machine's: a
// document recent by the test's clock is in the last three months, whatever the date today.
TEST_F(NotaFiscalSincServiceTest, ThePeriodCountsBackFromTheClockInUse) {
    const ManualClock relogio(QDateTime(QDate(2025, 3, 1), QTime(10, 0)));
    naNuvem(5, 2);
    servico(1).buscarCargaInicial(loading);
    EXPECT_EQ(linhas(QStringLiteral("nota_fiscal")), 2);
}

}  // namespace nota_fiscal_sinc_service_test
