/*
 * Checks how the controller cleans up typed or scanned text and how it adds, suggests and removes
 * services. A fake service with three fixed tabs answers the searches by prefix, so a search can
 * return more than the identifier asked for and the controller has to pick the exact one.
 */
#include "app/modules/mesas_comandas/submodules/finalizar_atendimentos/controllers/finalizar_atendimentos_controller.h"

#include <gtest/gtest.h>

#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace finalizar_atendimentos_controller_test {

// Tabs 7, 1 and 10 as the search finds them by prefix.
class AtendimentosFixos : public IFinalizarAtendimentosService {
public:
    // Each hit is a tab without a sale. "1" finds both 1 and 10, which is the ambiguity the adding
    // test needs.
    QList<FinalizacaoAtendimentoDto> getAtendimentosByIdentificador(const QString& texto) const override {
        QList<FinalizacaoAtendimentoDto> achados;
        for (int numero : {1, 7, 10})
            if (QString::number(numero).startsWith(texto))
                achados << FinalizacaoAtendimentoDto{.comanda = ComandaConfigDto(std::nullopt, numero)};
        return achados;
    }
    // This and the two methods below only complete the interface; no test here closes the list, so
    // none of them is reached.
    QList<VendaDto> vendasParaFinalizar(const QList<FinalizacaoAtendimentoDto>&) const override { return {}; }
    std::shared_ptr<VendaStore> juntarVendas(const QList<VendaDto>&) const override { return nullptr; }
    void finalizarAtendimentosSemItens(const QList<FinalizacaoAtendimentoDto>&) override {}
};

// In 2000000000428 the weighted sum is 2 + 4 + 3×2 = 12, so the check digit 8 is right and the
// code becomes tab 42. The same digits ending in 9 fail the check and stay as they are. A first
// digit of 3 gives the "#" of a loose service.
TEST(FinalizarAtendimentosControllerTest, ATypedOrScannedIdentifierLosesItsLeadingZerosAndABarcodeBecomesItsService) {
    struct Caso {
        const char* texto;
        const char* identificador;
    } casos[] = {{"007", "7"}, {"0", "0"}, {"2000000000428", "42"}, {"3000000000427", "#42"}, {"2000000000429", "2000000000429"},
                 {"0012", "12"}};
    for (const Caso& c : casos)
        EXPECT_EQ(FinalizarAtendimentosController::trataNumeroFiltrado(QString::fromLatin1(c.texto)), c.identificador)
            << c.texto;
}

TEST(FinalizarAtendimentosControllerTest, AServiceIsAddedOnceAndOnlyByItsWholeIdentifier) {
    FinalizarAtendimentosController controller(std::make_shared<AtendimentosFixos>());
    // Turns the outcome of an addition into text, so that success and each message can be compared
    // in the same way.
    const auto erro = [&](const char* texto) {
        try {
            controller.adicionarAtendimento(QString::fromLatin1(texto));
        } catch (const AppException& e) {
            return e.message();
        }
        return QStringLiteral("(nenhum erro)");
    };
    // "007" is stored as tab 7, so the plain "7" on the next line is a repeat.
    EXPECT_EQ(erro("007"), "(nenhum erro)");
    EXPECT_EQ(erro("7"), "Atendimento já adicionado.");
    EXPECT_EQ(erro("8"), "Nenhum atendimento encontrado.");
    EXPECT_EQ(erro("1"), "(nenhum erro)") << "tab 1, not tab 10 that also begins with 1";
    ASSERT_EQ(controller.atendimentos().size(), 2);
    EXPECT_EQ(controller.atendimentos()[1].identificador(), "1");
    QStringList sugeridos;
    for (const auto& a : controller.buscarAtendimentos(QStringLiteral("1"))) sugeridos << a.identificador();
    EXPECT_EQ(sugeridos, QStringList{"10"}) << "what is gathered is no longer suggested";
    // The gathered tabs have no open service, so there is no sale to close.
    EXPECT_FALSE(controller.temAtendimentosComVenda());
    controller.removerAtendimento(0);
    EXPECT_EQ(controller.atendimentos().size(), 1);
}

}  // namespace finalizar_atendimentos_controller_test
