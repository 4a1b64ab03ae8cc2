// The "Catálogo Online" hub opened on a shop whose catalogue sells 30,000 products: from the
// page's construction (what the menu's click does) until it shows its entries (the configuration
// read, the products sold counted and the WhatsApp settings read on a worker, the store built, the
// page laid out and painted), beside the very statements those reads send, stepped through
// SQLite's C API with every column read (goal: at most 1.5 times that, and under 300 ms); and the
// three reads alone beside the same statements.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/modules/administrativo/catalogo_online/pages/catalogo_online/catalogo_online_page.h"
#include "app/modules/administrativo/catalogo_online/pages/whatsapp/services/config_whatsapp_service.h"
#include "app/modules/administrativo/catalogo_online/repositories/config_whatsapp_repository.h"
#include "app/modules/produto/services/produto_service.h"
#include "bench/bench_database.h"
#include "bench/catalogo_bench_writer.h"
#include "bench/comandos_da_chamada.h"
#include "bench/service_against_plain.h"
#include "testing/screen_testing.h"
#include "testing/test_deployment_settings.h"

namespace catalogo_online_hub_bench {

constexpr int kProdutos = 30000;

// A shop whose catalogue sells all its 30,000 products, its settings stored, and the services
// the hub reads through; `comandos` are the statements the hub's three reads send.
struct Loja {
    BenchDatabase database;
    std::shared_ptr<ProdutoService> produtos;
    std::shared_ptr<ConfiguracaoCatalogoService> configuracao;
    std::shared_ptr<ConfigWhatsAppService> whatsapp;
    std::vector<std::string> comandos;

    static SqfliteSchema schema() {
        SqfliteSchema s = AppSchema::application();
        s.completeNewFile = false;
        return s;
    }

    Loja() : database(schema()) {
        CatalogoBenchWriter{.produtos = kProdutos, .cadaPrecoCatalogo = 1}.escrever();
        produtos = std::make_shared<ProdutoService>(std::make_shared<ProdutoRepositoryLocal>(), nullptr, nullptr, nullptr, nullptr);
        configuracao = std::make_shared<ConfiguracaoCatalogoService>(std::make_shared<ConfiguracaoCatalogoRepositoryLocal>(), nullptr,
                                                                     ConfiguracaoCatalogoService::Colaboradores{.produtos = produtos});
        ConfiguracaoCatalogoDto config;
        config.base = BaseDtoFields{QStringLiteral("cfg-1"), {}, {}, {}};
        config.subdominio = QStringLiteral("mercadoexemplo");
        config.corPrimariaLightMode = QStringLiteral("ff112233");
        config.corPrimariaDarkMode = QStringLiteral("ff000000");
        configuracao->saveOrUpdate(config);
        whatsapp = std::make_shared<ConfigWhatsAppService>(std::make_shared<ConfigWhatsAppRepository>(), nullptr,
                                                           WhatsAppApi([] { return QStringLiteral("Oskel"); }));
        comandos = ComandosDaChamada::gravar(*SQFLiteHelper().getDb(), [this] { ler(); });
    }
    // The hub's three reads, as its worker runs them.
    int ler() const {
        configuracao->get();
        const int vendidos = configuracao->countProdutosVendidoCatalogo();
        whatsapp->get();
        return vendidos;
    }
};

void BM_AbrirCatalogoOnline30000ProdutosVendidos(benchmark::State& state) {
    TestDeploymentSettings::install();
    Loja loja;
    auto db = SQFLiteHelper().getDb();
    QWidget janela;
    janela.resize(1366, 768);
    janela.show();
    qint64 vendidos = 0;
    bool aberta = true;
    timeServiceAgainstPlain(
        state, *db,
        [&] {
            auto controller = std::make_shared<CatalogoOnlineController>(loja.configuracao, loja.whatsapp);
            auto* pagina = new CatalogoOnlinePage(controller, &janela);
            pagina->resize(janela.size());
            pagina->show();
            aberta = ScreenTest::waitFor([&] { return !controller->loading(); }, 10000) && aberta;
            pagina->repaint();
            vendidos = controller->qtdProdutos();
            delete pagina;
        },
        [&](sqlite3* h) { benchmark::DoNotOptimize(ComandosDaChamada::passar(h, loja.comandos)); });
    if (!aberta || vendidos != kProdutos) state.SkipWithError("the hub did not count the products sold");
    state.counters["produtos"] = double(vendidos);
    state.counters["comandos"] = double(loja.comandos.size());
}
BENCHMARK(BM_AbrirCatalogoOnline30000ProdutosVendidos)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The same three reads alone, on this thread, beside the same statements: what of the opening
// is the services' reading of the rows.
void BM_LeiturasDoCatalogoOnline30000ProdutosVendidos(benchmark::State& state) {
    TestDeploymentSettings::install();
    Loja loja;
    int vendidos = 0;
    timeServiceAgainstPlain(
        state, *SQFLiteHelper().getDb(), [&] { vendidos = loja.ler(); },
        [&](sqlite3* h) { benchmark::DoNotOptimize(ComandosDaChamada::passar(h, loja.comandos)); });
    state.counters["produtos"] = double(vendidos);
}
BENCHMARK(BM_LeiturasDoCatalogoOnline30000ProdutosVendidos)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace catalogo_online_hub_bench
