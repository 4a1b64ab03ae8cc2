/*
 * Drives the picker through the real route and database: each screen test opens
 * /dispositivo/buscar, waits for rows, then reads the titles or leaves the page and looks at the
 * answer the caller got. The answer is kept in a fixture field, since it arrives only after the
 * page closes. The search rules are checked without a page, straight on a controller.
 */
#include "app/modules/administrativo/dispositivo_cliente/pages/dispositivo_cliente_busca_page.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/base_centralizada/stores/base_centralizada_store.h"
#include "app/modules/administrativo/operadores/testdata/operadores_screen_test.h"
#include "app/shared/components/default_list/default_list_view.h"

namespace dispositivo_cliente_busca_page_test {

class DispositivoClienteBuscaPageTest : public OperadoresScreenTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, since the insert below goes through db().
        OperadoresScreenTest::SetUp();
        // One without a name, one deleted.
        db()->rawQuery(
            "INSERT INTO dispositivo_cliente (id_dispositivo_cliente, nome, id_dispositivo, data_hora_deletado) VALUES "
            "('d1', 'caixa principal', 'disp-1', NULL), ('d2', 'Caixa 2', 'disp-2', NULL), ('d3', '', 'disp-3', NULL), "
            "('d4', 'Balcão', 'disp-4', NULL), ('d5', 'Antigo', 'disp-5', '2026-01-01T00:00:00.000')");
    }

    // Opens the picker and returns it once it has at least one row. A list that stays empty never
    // meets the condition, so the tests check the pointer before using it. Each call replaces
    // `resposta` with the answer of the new opening.
    DispositivoClienteBuscaPage* abrirPicker() {
        resposta = Modular::instance().pushNamed(QStringLiteral("/dispositivo/buscar"));
        return ScreenTest::shownWhen<DispositivoClienteBuscaPage>(
            QStringLiteral("DispositivoClienteBuscaPage"),
            [](DispositivoClienteBuscaPage* p) { return p->model().rowCount() > 0; });
    }
    // Reads the titles from the list's model, in row order, so rows scrolled out of view count
    // too.
    static QStringList titulos(DispositivoClienteBuscaPage* page) {
        QStringList nomes;
        for (int i = 0; i < page->model().rowCount(); ++i) nomes << page->model().item(i).tile.title;
        return nomes;
    }

    RouteResult resposta;
};

// The service lists them by name; the picker keeps that order.
TEST_F(DispositivoClienteBuscaPageTest, ListsTheDevicesInTheServicesOrderAndMarksThisOne) {
    app->baseCentralizada().setIdDispositivo(QStringLiteral("disp-2"));
    // The second round opens the picker anew, so it also shows that leaving without a choice does
    // not spoil the next opening.
    for (const QSize size : {ScreenTest::kLandscape, QSize(1024, 768)}) {
        window->resize(size);
        DispositivoClienteBuscaPage* page = abrirPicker();
        ASSERT_NE(page, nullptr);
        // "Antigo" is missing because d5 has a deletion time. The device with an empty name comes
        // first, and only disp-2 carries the suffix.
        EXPECT_EQ(titulos(page), (QStringList{"", "Balcão", "Caixa 2 (Meu dispositivo)", "caixa principal"}));
        ASSERT_TRUE(ScreenTest::settle());
        ScreenTest::saveScreenshot(QStringLiteral("dispositivos_%1x%2").arg(size.width()).arg(size.height()));
        // Left with the back action: the caller gets nothing.
        clicar(QStringLiteral("AppBarBack"));
        // Given and empty are separate states: the first says the page has answered, the second
        // that it answered with no device.
        ASSERT_TRUE(ScreenTest::waitFor([this] { return resposta.isGiven(); }));
        EXPECT_FALSE(resposta.value().has_value());
    }
}

// The same rows as in the test above, but "Caixa 2" stays without its suffix, because an empty id
// matches no device.
TEST_F(DispositivoClienteBuscaPageTest, WithoutAnIdOfItsOwnNoRowIsMarked) {
    app->baseCentralizada().setIdDispositivo(QString());
    DispositivoClienteBuscaPage* page = abrirPicker();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(titulos(page), (QStringList{"", "Balcão", "Caixa 2", "caixa principal"}));
}

TEST_F(DispositivoClienteBuscaPageTest, TappingARowGivesThatDeviceToTheCaller) {
    DispositivoClienteBuscaPage* page = abrirPicker();
    ASSERT_NE(page, nullptr);
    // The row is found by the key built from the device's id, so the test does not depend on where
    // "Balcão" is sorted.
    ScreenTest::clickRow(page->view(), page->indexOfKey(QStringLiteral("Dispositivo disp-4")));
    ASSERT_TRUE(ScreenTest::waitFor([this] { return resposta.isGiven(); }));
    ASSERT_TRUE(resposta.value().has_value());
    EXPECT_EQ(resposta.value()->value<DispositivoClienteDto>().nome, QStringLiteral("Balcão"));
    // The choice must also close the page, not only deliver the value.
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("DispositivoClienteBuscaPage")));
}

// Every word that is not blank must be in the name, accents and capitals ignored; a device
// without a name stays only while nothing is searched.
TEST_F(DispositivoClienteBuscaPageTest, TheSearchNeedsEveryWordInTheName) {
    DispositivoClienteBuscaController controller(Modular::get<DispositivoClienteService>());
    // Fetched once; each search below filters this same list, so no case depends on the one before
    // it.
    const QList<DispositivoClienteDto> todos = controller.fetch();
    // "caixa  2" has two spaces, and the blank word between them must be ignored. "2 caixa" shows
    // that word order does not matter. "disp" finds nothing although every id holds it, because
    // only names are searched.
    const struct {
        const char* busca;
        QStringList nomes;
    } casos[] = {
        {"", {"", "Balcão", "Caixa 2", "caixa principal"}},
        {"   ", {"", "Balcão", "Caixa 2", "caixa principal"}},
        {"caixa  2", {"Caixa 2"}},
        {"2 caixa", {"Caixa 2"}},
        {"CÁIXA", {"Caixa 2", "caixa principal"}},
        {"balcao", {"Balcão"}},
        {"disp", {}},
    };
    for (const auto& caso : casos) {
        // Names the search text in a failure, since all cases share one expectation.
        SCOPED_TRACE(caso.busca);
        QStringList nomes;
        for (const DispositivoClienteDto& d : controller.where(todos, QString::fromUtf8(caso.busca)))
            nomes << d.nome.value_or(QString());
        EXPECT_EQ(nomes, caso.nomes);
    }
}

}  // namespace dispositivo_cliente_busca_page_test
