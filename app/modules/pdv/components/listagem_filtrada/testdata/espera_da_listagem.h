#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QListView>
#include <QScopeGuard>
#include <functional>
#include <optional>
#include <utility>

#include "app/shared/components/filtros/testdata/consulta_retida.h"
#include "app/shared/components/widgets/testdata/legenda_da_espera.h"
#include "app/shared/extensions/async_result.h"
#include "app/shared/utils/export_target.h"
#include "testing/screen_testing.h"

// On a listing page that shows rows: a search held on its worker, then a PDF export held where
// the operator picks its target, each lie over the whole page with their caption at every
// window size while the rows found before stay listed under them, and leave when they end; a
// search after the export shows its own caption whole, and one that fails leaves the page
// usable. `consulta` runs the page's searches; `exportarPdf` starts the export as its button does.
inline void verificarEsperaDaListagem(QWidget* pagina, ConsultaRetida& consulta, const QString& chaveLista,
                                      const QString& legendaDaBusca, const std::function<void()>& exportarPdf,
                                      const QString& nomeCaptura) {
    auto* lista = ScreenTest::find<QListView>(chaveLista);
    ASSERT_TRUE(lista);
    const int linhas = lista->model()->rowCount();
    ASSERT_GT(linhas, 0);
    EXPECT_EQ(legendaDaEspera(pagina), "");
    QWidget* janela = pagina->window();
    const auto esperaEmCadaTamanho = [&](const QString& legenda, const QString& nome) {
        for (const auto& caso : {std::pair{ScreenTest::kLandscape, "1366x768"}, std::pair{QSize(1024, 768), "1024x768"},
                                 std::pair{QSize(768, 1366), "768x1366"}}) {
            const QSize tamanho = caso.first;
            const char* sufixo = caso.second;
            janela->resize(tamanho);
            (void)ScreenTest::waitFor([&] { return janela->size() == tamanho; });
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            EXPECT_EQ(legendaDaEspera(pagina), legenda) << sufixo;
            EXPECT_TRUE(lista->isVisible()) << sufixo;
            EXPECT_EQ(lista->model()->rowCount(), linhas) << sufixo;
            ScreenTest::saveScreenshot(nome + QLatin1Char('_') + QString::fromLatin1(sufixo));
        }
        janela->resize(ScreenTest::kLandscape);
        (void)ScreenTest::waitFor([&] { return janela->size() == ScreenTest::kLandscape; });
    };

    // The search reads until let go, also when a check fails first.
    const auto soltaBusca = qScopeGuard([&] {
        consulta.reter = false;
        if (consulta.retendo()) consulta.soltar(false);
    });
    consulta.reter = true;
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFiltrosWidget")));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return legendaDaEspera(pagina) == legendaDaBusca; }))
        << legendaDaEspera(pagina).toStdString();
    esperaEmCadaTamanho(legendaDaBusca, nomeCaptura + QStringLiteral("_buscando"));
    consulta.reter = false;
    consulta.soltar(false);
    EXPECT_TRUE(ScreenTest::waitFor([&] { return legendaDaEspera(pagina).isEmpty(); }));
    EXPECT_EQ(lista->model()->rowCount(), linhas);

    // The operator takes a while to choose where the file goes, then dismisses the choice.
    ShareEnvironment& ambiente = ExportTarget::processEnvironment();
    const ShareEnvironment antes = ambiente;
    AsyncResult<bool> escolhido;
    const auto restaura = qScopeGuard([&] {
        escolhido.give(true);
        ambiente = antes;
    });
    ambiente.hasScreen = [] { return true; };
    ambiente.askMode = [escolhido]() -> QCoro::Task<std::optional<EnumSharingMode>> {
        co_await escolhido;
        co_return std::nullopt;
    };
    exportarPdf();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return legendaDaEspera(pagina) == "Gerando relatório"; }))
        << legendaDaEspera(pagina).toStdString();
    esperaEmCadaTamanho(QStringLiteral("Gerando relatório"), nomeCaptura + QStringLiteral("_gerando_relatorio"));
    escolhido.give(true);
    EXPECT_TRUE(ScreenTest::waitFor([&] { return legendaDaEspera(pagina).isEmpty(); }));

    // The overlay was last laid out around the export's caption; the search's still shows whole.
    consulta.reter = true;
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFiltrosWidget")));
    EXPECT_TRUE(ScreenTest::waitFor([&] { return legendaDaEspera(pagina) == legendaDaBusca; }))
        << legendaDaEspera(pagina).toStdString();
    ScreenTest::saveScreenshot(nomeCaptura + QStringLiteral("_buscando_apos_relatorio"));

    // A search that fails leaves no dead end: the overlay goes, the error is told above the page,
    // and once it is dismissed nothing covers the page.
    consulta.reter = false;
    consulta.soltar(true);
    QWidget* erro = ScreenTest::shownWhen(QStringLiteral("ErrorDialog"));
    ASSERT_TRUE(erro);
    EXPECT_EQ(legendaDaEspera(pagina), "");
    QWidget* tocado = erro->window()->childAt(erro->mapTo(erro->window(), erro->rect().center()));
    EXPECT_TRUE(tocado == erro || erro->isAncestorOf(tocado));
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
    EXPECT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("ErrorDialog")); }));
    EXPECT_EQ(legendaDaEspera(pagina), "");
}
