/*
 * Drives the authorisation log page the way a user does: requests are stored through a service,
 * the page is shown, its filter controls are clicked and the rows of its list model are compared.
 * Two tests open the page by its route; the one about overlapping reads builds the page itself, to
 * hand it a service whose granted-only read waits at a gate. Rows arrive after the click that asks
 * for them, so the tests wait for a row count before they look at texts.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListView>
#include <QScopeGuard>

#include "app/modules/administrativo/dispositivo_cliente/pages/dispositivo_cliente_busca_page.h"
#include "app/modules/administrativo/operadores/submodules/log_autenticacao/components/log_item_delegate.h"
#include "app/modules/administrativo/operadores/submodules/log_autenticacao/pages/log_autenticacao_page.h"
#include "app/modules/administrativo/operadores/testdata/operadores_screen_test.h"
#include "app/shared/components/app_bar/search_bar_widget.h"
#include "app/shared/components/busca/busca_widget.h"
#include "app/shared/components/default_list/default_list_view.h"
#include "testing/leitura_retida.h"

namespace log_autenticacao_page_test {

using F = EnumFuncaoOperador;

class LogAutenticacaoPageTest : public OperadoresScreenTest {
protected:
    // The presence of `autorizador` sets two fields together: with one the request is granted and
    // names who granted it, without one it is refused and the default filter leaves it out.
    void registrar(const OperadorDto& logado, const std::optional<OperadorDto>& autorizador, EnumTipoAutenticacao tipo,
                   const QString& detalhes, const QString& idDispositivo = QString()) {
        LogAutenticacaoDto log(detalhes, logado.base->id, tipo);
        // Tests for null, not for empty: when the argument is left out, the DTO keeps the device
        // it was built with.
        if (!idDispositivo.isNull()) log.idDispositivo = idDispositivo;
        log.autorizada = autorizador.has_value();
        if (autorizador) log.idOperadorAutorizador = autorizador->base->id;
        LogAutenticacaoService(std::make_shared<LogAutenticacaoRepositoryLocal>()).saveOrUpdate(log);
    }
    // Each shown row's lines joined by " | ".
    static QStringList linhas(LogAutenticacaoPage* page) {
        QStringList rows;
        const QAbstractItemModel* model = page->lista()->model();
        for (int i = 0; i < model->rowCount(); ++i) {
            QStringList textos = LogItemDelegate::linhas(model->index(i, 0));
            // The requests are saved without a time chosen by the test, so this last line cannot
            // be foreseen in an expected text.
            textos.removeLast();  // the time of day
            rows << textos.join(QStringLiteral(" | "));
        }
        return rows;
    }
    // Returns as soon as the button is clicked; the caller must wait for the rows.
    static void filtrar() { clicar(QStringLiteral("BtnFiltrosWidget")); }
};

TEST_F(LogAutenticacaoPageTest, NothingIsReadUntilFilteredThenTheGrantedAndOnRequestTheRefusedAreListedAndSearched) {
    cadastrar("Ana", "ana", "a");
    const OperadorDto carla = cadastrar("Carla", "carla", "c", F::caixa);
    const OperadorDto joao = cadastrar("João Gerente", "joao", "j", F::gerente);
    registrar(carla, joao, EnumTipoAutenticacao::descontoVenda, QStringLiteral("Desconto máximo excedido."));
    registrar(carla, std::nullopt, EnumTipoAutenticacao::abrirGaveta, QStringLiteral("Permissão não concedida."));
    Modular::instance().pushNamed(QStringLiteral("/log_autenticacao/"));
    auto* page = ScreenTest::shownWhen<LogAutenticacaoPage>(QStringLiteral("LogAutenticacaoPage"));
    ASSERT_NE(page, nullptr);
    // Both requests are already stored, so the empty message proves that opening the page reads
    // nothing.
    EXPECT_TRUE(mostra(QStringLiteral("Nenhum registro encontrado.")));
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("BtnFiltros"))) << "the filters stand beside the list in landscape";
    EXPECT_TRUE(page->gavetaAberta());

    filtrar();
    ASSERT_TRUE(ScreenTest::waitFor([page] { return page->lista()->model()->rowCount() == 1; }));
    // Parts 0 to 4 are the kind, the details, the requester, the device and the authoriser. The
    // request was saved without a device, hence the empty fourth part.
    EXPECT_EQ(linhas(page).first().section(QStringLiteral(" | "), 0, 4),
              QStringLiteral("%1 | Desconto máximo excedido. | Operador: Carla |  | Autorizador: João Gerente")
                  .arg(EnumTipoAutenticacaoExtension::descricao(EnumTipoAutenticacao::descontoVenda)));

    // Adds the refused request to the granted one, so the count goes from 1 to 2.
    marcar(QStringLiteral("MostrarTentativasNegadas"));
    filtrar();
    ASSERT_TRUE(ScreenTest::waitFor([page] { return page->lista()->model()->rowCount() == 2; }));
    EXPECT_TRUE(linhas(page).join('\n').contains(QStringLiteral("Autorizador:  -"))) << "nobody authorised it";
    ASSERT_TRUE(ScreenTest::settle());  // the list lays its rows out a turn later
    ScreenTest::saveScreenshot(QStringLiteral("registro_autorizacoes_1366x768"));

    // The same page is reshaped, not reopened: the filter button has to appear and the filters
    // have to fold away on the resize alone.
    ScreenTest::showAt(window.get(), ScreenTest::kPortrait);
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("BtnFiltros")) != nullptr; }));
    EXPECT_FALSE(page->gavetaAberta()) << "in portrait the filters are a drawer";
    clicar(QStringLiteral("BtnFiltros"));
    EXPECT_TRUE(page->gavetaAberta());
    ScreenTest::saveScreenshot(QStringLiteral("registro_autorizacoes_retrato"));
    // Applying the filters must also close the drawer, which otherwise would stay open beside the
    // new rows.
    filtrar();
    ASSERT_TRUE(ScreenTest::waitFor([page] { return !page->gavetaAberta(); }));

    // Typed anywhere on the page, capitals and accents aside, every word must match somewhere.
    page->setFocus();
    // The keys go to the page, not to the search field, to show that the page passes them on. The
    // two words match different texts of one row: "JOAO" the authoriser João Gerente, "DESC" the
    // discount.
    for (const QChar c : QStringLiteral("JOAO DESC")) QTest::keyClick(page, c.toLatin1());
    EXPECT_EQ(page->searchBar()->field()->text(), QStringLiteral("JOAO DESC"));
    ASSERT_TRUE(ScreenTest::waitFor([page] { return page->lista()->model()->rowCount() == 1; }));
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("BtnFiltros"))) << "the drawer stays reachable while searching";
    QTest::keyClick(page, Qt::Key_Backspace);
    EXPECT_EQ(page->searchBar()->field()->text(), QStringLiteral("JOAO DES"));
    // "JOAO DES" has 8 characters, so eight presses empty the field and both rows come back.
    for (int i = 0; i < 8; ++i) QTest::keyClick(page, Qt::Key_Backspace);
    ASSERT_TRUE(ScreenTest::waitFor([page] { return page->lista()->model()->rowCount() == 2; }));
}

// The log on the real file, whose read of the granted requests alone waits on its worker until
// the test lets it go.
class LogComLeituraDosConcedidosRetida : public ILogAutenticacaoService {
public:
    // The gate is shared with the test, which opens it and counts the finished reads while the
    // page's controller owns this service.
    explicit LogComLeituraDosConcedidosRetida(std::shared_ptr<LeituraRetida> portao) : portao_(std::move(portao)) {}
    LogAutenticacaoDto saveOrUpdate(const LogAutenticacaoDto& log) override { return real_.saveOrUpdate(log); }
    QList<RegistroAutenticacaoDto> getRegistros(const FiltroRegistrosAutenticacao& filtro) const override {
        // The first argument decides whether the read is held: true for a filter without refused
        // requests, false once they are asked for. Both kinds pass through the gate, so both are
        // counted as finished.
        return portao_->ler(!filtro.mostrarTentativasNegadas, [&] { return real_.getRegistros(filtro); });
    }

private:
    std::shared_ptr<LeituraRetida> portao_;
    LogAutenticacaoService real_{std::make_shared<LogAutenticacaoRepositoryLocal>()};
};

// "Filtrar" pressed again while the first read still runs: the second lists, and the first,
// ending later, changes nothing.
TEST_F(LogAutenticacaoPageTest, OnlyTheReadOfTheFiltersAppliedLastLists) {
    cadastrar("Ana", "ana", "a");
    const OperadorDto carla = cadastrar("Carla", "carla", "c", F::caixa);
    const OperadorDto joao = cadastrar("João", "joao", "j", F::gerente);
    registrar(carla, joao, EnumTipoAutenticacao::descontoVenda, QStringLiteral("Concedida"));
    registrar(carla, std::nullopt, EnumTipoAutenticacao::abrirGaveta, QStringLiteral("Negada"));
    auto portao = std::make_shared<LeituraRetida>();
    // A failing ASSERT leaves the test at once; without this guard the held worker would go on
    // waiting. When the test passes, the gate is released twice, here and by the explicit call
    // below.
    const auto soltarAoSair = qScopeGuard([portao] { portao->soltar(); });
    auto* page = new LogAutenticacaoPage(
        std::make_shared<LogAutenticacaoController>(std::make_shared<LogComLeituraDosConcedidosRetida>(portao)));
    window->replaceAll(page, QStringLiteral("/log_autenticacao/"));
    ASSERT_TRUE(ScreenTest::settle());

    filtrar();  // only the granted one, held back
    marcar(QStringLiteral("MostrarTentativasNegadas"));
    filtrar();
    // Two rows can only come from the second read, since the held one would list just the granted
    // request.
    ASSERT_TRUE(ScreenTest::waitFor([page] { return page->lista()->model()->rowCount() == 2; }));
    portao->soltar();
    // Both reads must have ended, and the page must have had its turn to handle the late result;
    // checked earlier, the count would be 2 even if the late rows were about to replace it.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return portao->terminadas() == 2; }));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(page->lista()->model()->rowCount(), 2);
}

TEST_F(LogAutenticacaoPageTest, TheDeviceIsPickedFromTheCompanysLiveDevicesAndNarrowsTheList) {
    cadastrar("Ana", "ana", "a");
    const OperadorDto carla = cadastrar("Carla", "carla", "c", F::caixa);
    const OperadorDto joao = cadastrar("João", "joao", "j", F::gerente);
    // Listed in the service's order (by name); a device without a name shows none; a deleted one
    // is not listed.
    db()->rawQuery(
        "INSERT INTO dispositivo_cliente (id_dispositivo_cliente, nome, id_dispositivo, data_hora_deletado) VALUES "
        "('d1', 'caixa da frente', 'disp-1', NULL), ('d2', 'Balcão', 'disp-2', NULL), ('d3', '', 'disp-3', NULL), "
        "('d4', 'Antigo', 'disp-4', '2026-01-01T00:00:00.000')");
    registrar(carla, joao, EnumTipoAutenticacao::abrirGaveta, QStringLiteral("Na frente"), QStringLiteral("disp-1"));
    registrar(carla, joao, EnumTipoAutenticacao::abrirGaveta, QStringLiteral("No balcão"), QStringLiteral("disp-2"));
    Modular::instance().pushNamed(QStringLiteral("/log_autenticacao/"));
    auto* page = ScreenTest::shownWhen<LogAutenticacaoPage>(QStringLiteral("LogAutenticacaoPage"));
    ASSERT_NE(page, nullptr);

    clicar(QStringLiteral("FiltroDispositivo"));
    // The devices are read after the page is shown, so being visible is not enough: the predicate
    // waits for the first rows.
    auto* dispositivos = ScreenTest::shownWhen<DispositivoClienteBuscaPage>(
        QStringLiteral("DispositivoClienteBuscaPage"), [](DispositivoClienteBuscaPage* p) { return p->model().rowCount() > 0; });
    ASSERT_NE(dispositivos, nullptr);
    QStringList nomes;
    for (int i = 0; i < dispositivos->model().rowCount(); ++i) nomes << dispositivos->model().item(i).tile.title;
    // Three of the four devices: 'd4' has a deletion date, and the nameless 'd3' sorts first with
    // an empty title.
    EXPECT_EQ(nomes, (QStringList{"", "Balcão", "caixa da frente"}));
    ASSERT_TRUE(ScreenTest::settle());
    ScreenTest::saveScreenshot(QStringLiteral("registro_autorizacoes_dispositivos"));
    // The row is found by a key holding `id_dispositivo`, the value the log stores, not the 'd2'
    // of the table's primary key.
    ScreenTest::clickRow(dispositivos->view(), dispositivos->indexOfKey(QStringLiteral("Dispositivo disp-2")));
    auto* caixaDispositivo = ScreenTest::find<QLineEdit>(QStringLiteral("FiltroDispositivo"));
    ASSERT_NE(caixaDispositivo, nullptr);
    EXPECT_TRUE(ScreenTest::waitFor([caixaDispositivo] { return caixaDispositivo->text() == QStringLiteral("Balcão"); }));
    // Picking a device must also close the search page.
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("DispositivoClienteBuscaPage")));

    filtrar();
    ASSERT_TRUE(ScreenTest::waitFor([page] { return page->lista()->model()->rowCount() == 1; }));
    EXPECT_TRUE(linhas(page).first().contains(QStringLiteral("No balcão | Operador: Carla | Balcão")));
    // Clearing the box filters by no device again.
    BuscaWidget* caixa = nullptr;
    // The name belongs to the inner line edit, while the clear button belongs to the BuscaWidget
    // around it, so the loop climbs the parents until the cast succeeds or none is left.
    for (QWidget* w = ScreenTest::find(QStringLiteral("FiltroDispositivo")); w && !caixa; w = w->parentWidget())
        caixa = qobject_cast<BuscaWidget*>(w);
    ASSERT_NE(caixa, nullptr);
    ScreenTest::click(caixa->clearButton());
    filtrar();
    // Without a device the requests of disp-1 and disp-2 are both listed again.
    ASSERT_TRUE(ScreenTest::waitFor([page] { return page->lista()->model()->rowCount() == 2; }));
}

}  // namespace log_autenticacao_page_test
