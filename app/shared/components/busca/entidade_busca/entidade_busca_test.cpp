/*
 * Runs the search box with the search page replaced by a function the test supplies, so the moment
 * between the tap and the answer can be controlled. With `RotaDupla` a tap records the path and
 * leaves the controller waiting; `give` then resumes it, and the box is checked for its text, its
 * clear button and the chosen id. The cases cover a record, an empty or foreign answer, clearing,
 * typing, a choice set by the host, a box destroyed while waiting and a route that throws.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/shared/components/busca/busca_widget.h"
#include "app/shared/components/busca/entidade_busca/entidade_busca_controller.h"
#include "app/shared/components/busca/entidade_busca/entidade_busca_widget.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/testdata/empty_test_page.h"
#include "app/shared/dtos/i_base_dto.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/screen_testing.h"

namespace entidade_busca_test {

// `idEscolha` reads `base->id`, so the record needs an optional `base` like this one; `nome` is
// what the box displays.
struct Registro {
    std::optional<BaseDtoFields> base;
    QString nome;
};

}  // namespace entidade_busca_test

// The macro specialises a Qt template and has to stand at global scope, which is why the namespace
// closes before it and opens again after.
Q_DECLARE_METATYPE(entidade_busca_test::Registro)

namespace entidade_busca_test {

Registro registro(const QString& id, const QString& nome) {
    Registro r;
    // `base` starts empty and must be filled before its `id` is written.
    r.base = BaseDtoFields{};
    r.base->id = id;
    r.nome = nome;
    return r;
}

// Stands in for the entity's search page: records each route opened and answers it when
// the test says so.
struct RotaDupla {
    QStringList abertas;
    RouteResult pendente;
    EntidadeBuscaController::AbrirRota abrir() {
        return [this](const QString& path) {
            abertas << path;
            // A new result for each opening, kept here so that `give` on it answers the copy the
            // controller awaits.
            pendente = RouteResult();
            return pendente;
        };
    }
};

class EntidadeBuscaTest : public DialogScreenTest {
protected:
    // Declared before `controller`, whose initialiser calls `rota.abrir()` and keeps a function
    // pointing back at it.
    RotaDupla rota;
    EntidadeBusca<Registro> controller{QStringLiteral("/registro/buscar"), [](const Registro& r) { return r.nome; },
                                       rota.abrir(), nullptr};

    BuscaWidget* mostrar() {
        QVBoxLayout* column = emptyColumn(page(), 15);
        auto* box = new EntidadeBuscaWidget(QStringLiteral("Registro"), &controller, QStringLiteral("RegistroBusca"));
        box->setFixedWidth(340);
        column->addWidget(box, 0, Qt::AlignTop);
        box->show();
        return box->busca();
    }

    // Taps the box and closes the search page it opened with `resposta`.
    void escolherPelaBusca(BuscaWidget* busca, const RouteAnswer& resposta) {
        // Counting from the earlier openings makes the wait end at this tap's own route, so
        // `pendente` is the new result and not one already answered.
        const qsizetype antes = rota.abertas.size();
        ScreenTest::click(busca->lineEdit());
        ASSERT_TRUE(ScreenTest::waitFor([&] { return rota.abertas.size() == antes + 1; }));
        rota.pendente.give(resposta);
        ASSERT_TRUE(ScreenTest::settle());
    }
};

TEST_F(EntidadeBuscaTest, TheRecordAnsweredIsShownAndAPageLeftWithoutOneKeepsIt) {
    BuscaWidget* busca = mostrar();
    EXPECT_EQ(busca->text(), "");
    EXPECT_FALSE(busca->clearButton()->isVisible());

    escolherPelaBusca(busca, QVariant::fromValue(registro("r1", "Primeiro")));
    EXPECT_EQ(rota.abertas, QStringList{"/registro/buscar"});
    EXPECT_EQ(busca->text(), "Primeiro");
    EXPECT_EQ(controller.idEscolha(), "r1");
    EXPECT_TRUE(busca->clearButton()->isVisible());
    ScreenTest::saveScreenshot(QStringLiteral("entidade_busca_escolhida"));

    // Closed without a choice, or with something that is not a record of the entity.
    for (const RouteAnswer& nada : {RouteAnswer(), RouteAnswer(QVariant(QStringLiteral("texto")))}) {
        // The empty answer stops in `selecionar`, the string in `receber`, where it does not
        // convert to `Registro`.
        escolherPelaBusca(busca, nada);
        EXPECT_EQ(busca->text(), "Primeiro");
        EXPECT_EQ(controller.idEscolha(), "r1");
    }
}

TEST_F(EntidadeBuscaTest, ClearingEmptiesTheChoiceTypingChangesNothingAndTheHostsChoiceShowsAtOnce) {
    BuscaWidget* busca = mostrar();
    controller.escolher(registro("r2", "Segundo"));
    EXPECT_EQ(busca->text(), "Segundo") << "set by the hosting screen";

    ScreenTest::type(busca->lineEdit(), QStringLiteral("xyz"));
    EXPECT_EQ(busca->text(), "Segundo");

    // The tap runs `limpar`, which sets an empty choice and emits `changed`; that signal refreshes
    // the text.
    ScreenTest::click(busca->clearButton());
    EXPECT_FALSE(controller.escolha());
    EXPECT_EQ(controller.idEscolha(), std::nullopt);
    EXPECT_EQ(busca->text(), "");
    EXPECT_FALSE(busca->clearButton()->isVisible());
    EXPECT_TRUE(rota.abertas.isEmpty()) << "clearing opens no search";
}

TEST_F(EntidadeBuscaTest, ASearchPageAnsweringAfterItsBoxIsGoneTouchesNothing) {
    // Local and declared first, so it is still alive to be answered after `dono` has gone.
    RotaDupla outra;
    QVBoxLayout* column = emptyColumn(page(), 15);
    auto* dono = new QWidget(page());
    // `dono` is the parent of the controller and holds the box, so one delete destroys both.
    auto* doDono = new EntidadeBusca<Registro>(QStringLiteral("/registro/buscar"),
                                               [](const Registro& r) { return r.nome; }, outra.abrir(), dono);
    auto* box = new EntidadeBuscaWidget(QStringLiteral("Registro"), doDono, QStringLiteral("RegistroBusca"));
    (new QVBoxLayout(dono))->addWidget(box);
    column->addWidget(dono, 0, Qt::AlignTop);
    ScreenTest::click(box->busca()->lineEdit());
    ASSERT_TRUE(ScreenTest::waitFor([&] { return outra.abertas.size() == 1; }));
    delete dono;  // the screen is left while its search page is still open
    outra.pendente.give(QVariant::fromValue(registro("r1", "Primeiro")));
    EXPECT_TRUE(ScreenTest::settle());
}

TEST_F(EntidadeBuscaTest, ASearchPageThatFailsIsShownAndKeepsTheChoice) {
    EntidadeBusca<Registro> falha{QStringLiteral("/registro/buscar"), [](const Registro& r) { return r.nome; },
                                  [](const QString&) -> RouteResult {
                                      // Throws as it is called, so no result is ever awaited; the
                                      // exception travels from `selecionar` to the `catch` in
                                      // `tocar`.
                                      throw AppException(QStringLiteral("Não foi possível abrir a busca."));
                                  },
                                  nullptr};
    falha.escolher(registro("r1", "Primeiro"));
    QVBoxLayout* column = emptyColumn(page(), 15);
    auto* box = new EntidadeBuscaWidget(QStringLiteral("Registro"), &falha, QStringLiteral("RegistroBusca"));
    column->addWidget(box, 0, Qt::AlignTop);
    QString mensagem;
    ScreenTest::whenShown(QStringLiteral("ErrorDialog"), [&](QWidget* dialogo) {
        for (QLabel* label : dialogo->findChildren<QLabel*>()) mensagem += label->text();
    });
    ScreenTest::click(box->busca()->lineEdit());
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !mensagem.isEmpty(); }));
    EXPECT_TRUE(mensagem.contains("Não foi possível abrir a busca.")) << mensagem.toStdString();
    EXPECT_EQ(falha.idEscolha(), "r1");
    EXPECT_EQ(box->busca()->text(), "Primeiro");
}

}  // namespace entidade_busca_test
