/*
 * Checks the customer list at two levels, both on a real database file: the controller's word
 * filter is called directly, and the page is driven through the router. The fixture stores four
 * customers before each test, and the page helper waits until all four are shown. Awaiting a route
 * keeps the test body waiting, so what the operator does on the page is registered first and runs
 * once the page appears. The routed tests then compare what the route answered, or where the
 * navigation ended, with the stored customer.
 */
#include <gtest/gtest.h>

#include "app/modules/cliente/components/cliente_busca/cliente_busca_widget.h"
#include "app/modules/cliente/pages/busca/cliente_busca_controller.h"
#include "app/modules/cliente/pages/busca/cliente_busca_page.h"
#include "app/modules/cliente/services/cliente_service.h"
#include "app/modules/cliente/testdata/cliente_root_module.h"
#include "app/shared/components/busca/busca_widget.h"
#include "app/shared/router/modular.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "app/testdata/app_database_test.h"
#include "testing/flow_testing.h"

namespace cliente_busca_page_test {

// Keeps the order it is given, so comparing the result checks the sorting as well as which
// customers were found.
QStringList nomes(const QList<ClienteSimplesDto>& clientes) {
    QStringList found;
    for (const ClienteSimplesDto& c : clientes) found << c.nome;
    return found;
}

// Customers on a real database file, written as the counter and the screens write them.
class ClientesTest : public AppDatabaseTest {
protected:
    void SetUp() override {
        AppDatabaseTest::SetUp();
        const auto novo = [this](const QString& nome, const QString& cpf, const QString& cnpj, const QString& fone) {
            ClienteDto c;
            c.nome = nome;
            c.cpf = cpf;
            c.cnpj = cnpj;
            c.fone = fone;
            return service->saveOrUpdate(c);
        };
        // The data overlaps on purpose: "Silvana" contains "silva", and josefa's CNPJ holds the
        // digits of José's CPF up to the 8. The saved record is kept because its id comes from the
        // save.
        jose = novo("José da Silva", "123.456.789-09", "", "(41) 99876-5432");
        novo("josefa Souza", "", "12.345.678/0001-95", "");
        novo(" Ana", "", "", "");
        novo("Silvana Jose", "529.982.247-25", "11.444.777/0001-61", "");
    }

    // Declared before the controller built on it. The routed tests hand this same service to the
    // module.
    std::shared_ptr<ClienteService> service = std::make_shared<ClienteService>();
    ClienteBuscaController lista{service};
    ClienteDto jose;
};

TEST_F(ClientesTest, EveryWordMustMatchTheNameTheDocumentOrThePhone) {
    const QList<ClienteSimplesDto> todos = lista.fetch();
    // By the name trimmed, lower-cased and without accents.
    EXPECT_EQ(nomes(todos), (QStringList{" Ana", "José da Silva", "josefa Souza", "Silvana Jose"}));
    struct Caso {
        QString texto;
        QStringList esperados;
    };
    // Words match anywhere and in any order. "jose silva" finds José da Silva and also Silvana
    // Jose, since "silvana" contains "silva"; josefa Souza has the first word but not the second.
    // Documents also match by their digits: "123.456" finds josefa, whose CNPJ 12.345.678/0001-95
    // contains 123456 once the punctuation is gone. The phone has no such digit form, so it must
    // be typed as it is stored.
    const QList<Caso> casos{
        {"jose silva", {"José da Silva", "Silvana Jose"}},
        {"JOSÉ   da", {"José da Silva"}},
        {"jose 123", {"José da Silva", "josefa Souza"}},  // josefa's CNPJ holds 123 too
        {"12345678", {"José da Silva", "josefa Souza"}},
        {"123.456", {"José da Silva", "josefa Souza"}},
        {"99876-5432", {"José da Silva"}},
        {"41998765432", {}},  // the stored phone keeps its parentheses and blank
        {"(41)", {"José da Silva"}},
        {"", {" Ana", "José da Silva", "josefa Souza", "Silvana Jose"}},
        {"   ", {" Ana", "José da Silva", "josefa Souza", "Silvana Jose"}},
        {"zzz", {}},
    };
    for (const Caso& caso : casos) EXPECT_EQ(nomes(lista.where(todos, caso.texto)), caso.esperados) << caso.texto.toStdString();
}

// A picker reached as the counter reaches it: the answer is the route's.
QCoro::Task<std::optional<QVariant>> escolher() { co_return co_await Modular::instance().pushNamed(QStringLiteral("/cliente/buscar")); }

class ClienteBuscaPageTest : public RoutedScreenTest<ClientesTest> {
protected:
    std::shared_ptr<Module> rootModule() override { return std::make_shared<ClienteRootModule>(service); }

    // Waits for the four rows of the fixture, so call it before anything filters or deletes one.
    // Callers check for null, the answer when the page never gets there.
    static ClienteBuscaPage* pagina() {
        return ScreenTest::shownWhen<ClienteBuscaPage>(QStringLiteral("ClienteBuscaPage"), [](ClienteBuscaPage* shown) {
            return shown->filtered().size() == 4;
        });
    }
};

TEST_F(ClienteBuscaPageTest, PickingACustomerAnswersItsFullRecordAndOneDeletedMeanwhileAnswersNothing) {
    for (QSize size : {ScreenTest::kLandscape, QSize(1024, 768), ScreenTest::kPortrait}) {
        window->resize(size);
        // Registered before the route is pushed below, because the await returns only after a tap
        // has closed the page.
        ScreenTest::whenShown(QStringLiteral("ClienteBuscaPage"), [&](QWidget*) {
            ClienteBuscaPage* page = pagina();
            ASSERT_NE(page, nullptr);
            ScreenTest::saveScreenshot(QStringLiteral("cliente_busca_%1x%2").arg(size.width()).arg(size.height()));
            buscar(page, QStringLiteral("jose silva"));
            ASSERT_EQ(nomes(page->filtered()), (QStringList{"José da Silva", "Silvana Jose"}));
            tocar(page, jose.base->id);
        });
        const std::optional<QVariant> resposta = ScreenTest::await(escolher());
        ASSERT_TRUE(resposta && resposta->canConvert<ClienteDto>());
        EXPECT_EQ(resposta->value<ClienteDto>().base->id, jose.base->id);
        EXPECT_EQ(resposta->value<ClienteDto>().fone, "(41) 99876-5432");
        // The closing page must be gone before the next size, or the next handler could find the
        // old one.
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ClienteBuscaPage")) == nullptr; }));
    }

    ScreenTest::whenShown(QStringLiteral("ClienteBuscaPage"), [&](QWidget*) {
        ClienteBuscaPage* page = pagina();
        ASSERT_NE(page, nullptr);
        // Deleted while the list is already on screen, so the row can still be tapped and the
        // record has to be missed at that moment.
        service->deleteCliente(jose);
        tocar(page, jose.base->id);
    });
    const std::optional<QVariant> resposta = ScreenTest::await(escolher());
    // Passes for no answer, for an invalid value and for a value that is not a customer.
    EXPECT_FALSE(resposta && resposta->canConvert<ClienteDto>() && resposta->isValid());
}

// Reached from the dashboard, the list opens the registration of a tapped customer on its
// record and that of a new one empty.
TEST_F(ClienteBuscaPageTest, TheListOpensTheRegistrationOfATappedOrANewCustomer) {
    Modular::instance().pushReplacementNamed(QStringLiteral("/cliente/"));
    ClienteBuscaPage* page = pagina();
    ASSERT_NE(page, nullptr);
    QStringList abertas;
    // Serves one visit, so it is called again before each opening. It waits for the name field,
    // notes the route with the name shown, and goes back to the list.
    const auto registrarEVoltar = [this, &abertas] {
        ScreenTest::whenShown(QStringLiteral("ClienteCadastroPage"), [this, &abertas](QWidget*) {
            ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("Nome")) != nullptr; }));
            abertas << window->currentPageName() + QStringLiteral(" ") + texto(QStringLiteral("Nome"));
            Navigator::instance().pop();
        });
    };
    registrarEVoltar();
    tocar(page, jose.base->id);
    ASSERT_TRUE(ScreenTest::waitFor([&abertas] { return abertas.size() == 1; }));
    registrarEVoltar();
    ScreenTest::click(ScreenTest::find(QStringLiteral("FAB")));
    ASSERT_TRUE(ScreenTest::waitFor([&abertas] { return abertas.size() == 2; }));
    // The second entry ends in a blank because a new customer's name is empty.
    EXPECT_EQ(abertas, (QStringList{"/cliente/atualizar José da Silva", "/cliente/adicionar "}));
    ASSERT_TRUE(ScreenTest::waitFor([this] { return window->currentPageName() == QStringLiteral("/cliente/"); }));
}

// The customer box of a filter panel picks on the customer list itself: the name shows, and
// leaving the list without a tap keeps it.
TEST_F(ClienteBuscaPageTest, TheCustomerBoxShowsTheCustomerPickedOnTheListAndKeepsItWhenTheListIsLeft) {
    ClienteBuscaWidgetController controller;
    auto* box = new ClienteBuscaWidget(&controller, window->currentPage());
    box->setGeometry(20, 20, 340, box->sizeHint().height());
    box->show();
    // The order matters: the first round picks José, and the second leaves the list without a tap
    // and must still find him in the box.
    for (bool escolhe : {true, false}) {
        ScreenTest::whenShown(QStringLiteral("ClienteBuscaPage"), [&](QWidget*) {
            ClienteBuscaPage* page = pagina();
            ASSERT_NE(page, nullptr);
            if (escolhe)
                tocar(page, jose.base->id);
            else
                Navigator::instance().pop();
        });
        ScreenTest::click(box->busca()->lineEdit());
        ASSERT_TRUE(ScreenTest::waitFor([this] { return window->currentPageName() == QStringLiteral("/"); }));
        ASSERT_TRUE(ScreenTest::settle());
        EXPECT_EQ(box->busca()->text(), "José da Silva") << escolhe;
        ASSERT_TRUE(controller.cliente());
        EXPECT_EQ(controller.cliente()->base->id, jose.base->id);
    }
    ScreenTest::saveScreenshot(QStringLiteral("cliente_busca_widget"));
}

}  // namespace cliente_busca_page_test
