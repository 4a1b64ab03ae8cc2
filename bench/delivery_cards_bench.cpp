// The delivery board's cards and status labels, each beside its reference in the same run:
// - 500 cards rebuilt (the filter lets them all through again) and painted, beside a plain
//   QListView of 500 strings reset and painted at the same size (goal: at most 3 times the
//   plain list; "scroll_ms", one wheel step of the cards painted, under 16 ms);
// - the shared one-second tick over 500 status labels on screen, beside a loop writing the
//   same 500 elapsed-time strings into a list (goal: at most twice the loop).

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>

#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/pages/components/delivery_status_tick.h"
#include "app/modules/integracoes/delivery/pages/components/lista_pedidos_delivery.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"
#include "app/modules/integracoes/delivery/testdata/delivery_controller_fixture.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_atendimento_repository.h"
#include "app/modules/pdv/submodules/venda/services/venda_service.h"
#include "app/modules/pdv/submodules/venda/stores/venda_delivery_lista_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/time/clock.h"
#include "bench/bench_database.h"
#include "bench/shared_fixture.h"
#include "pkg_utils/extensions/date_time_extension.h"

namespace delivery_cards_bench {

constexpr int kPedidos = 500;
const QSize kTamanho(400, 700);

// An open order of a customer with an address, its status changed `i` minutes ago.
std::shared_ptr<VendaStore> pedido(int i) {
    VendaDeliveryStore::Campos d;
    d.status = i % 2 ? EnumDeliveryPedidoStatus::aberto : EnumDeliveryPedidoStatus::emPreparo;
    d.tipoEntrega = i % 3 ? EnumDeliveryTipoEntrega::entregaNoEndereco : EnumDeliveryTipoEntrega::retiradaNoLocal;
    d.statusDataHora = Clock::current().now().addSecs(-60 * i - 7);
    EnderecoDto endereco;
    endereco.logradouro = QStringLiteral("Rua das Flores");
    endereco.numero = QString::number(100 + i);
    endereco.bairro = QStringLiteral("Centro");
    auto enderecoStore = std::make_shared<EnderecoStore>();
    enderecoStore->fromDto(endereco);
    auto cliente = std::make_shared<VendaClienteStore>(QString(), QString(), QString(), QString(),
                                                       QStringLiteral("Cliente número %1").arg(i), QString(),
                                                       enderecoStore, QString(), QString());
    return std::make_shared<VendaStore>(VendaStore::Campos{
        .base = BaseStoreFields(QStringLiteral("d%1").arg(i), Clock::current().now().addSecs(-60 * i)),
        .codigoVenda = i,
        .codigoDispositivo = 1,
        .idDispositivo = QStringLiteral("outro"),
        .cliente = cliente,
        .tipoVenda = EnumTipoVenda::delivery,
        .delivery = std::make_shared<VendaDeliveryStore>(d)});
}

// The board's controller holding 500 orders, their cards on a 400 by 700 list, and a plain
// list of as many strings beside it.
struct Quadro {
    BenchDatabase banco;
    std::shared_ptr<DeliveryController> controller;
    std::shared_ptr<DeliveryPedidoController> aberto;
    DeliveryStatusTick tick;
    std::unique_ptr<ListaPedidosDelivery> lista;
    QListView plana;
    QStringListModel modeloPlano;
    QStringList textos;
    Quadro() {
        DeliveryController::Servicos s = DeliveryControllerFixture::servicos(std::make_shared<VendaService>(VendaService::Dependencias{
            .repository = std::make_shared<VendaRepositoryLocal>(),
            .notaFiscalRepository = std::make_shared<NotaFiscalRepositoryLocal>(),
            .transferenciaRepository = std::make_shared<VendaItemTransferenciaRepositoryLocal>(),
            .atendimentoRepository = std::make_shared<VendaAtendimentoRepository>(),
        }));
        aberto = s.pedido;
        controller = std::make_shared<DeliveryController>(std::move(s));
        for (int i = kPedidos - 1; i >= 0; --i) controller->adicionarNovoPedido(pedido(i));
        lista = std::make_unique<ListaPedidosDelivery>(controller.get(), aberto.get(), &tick);
        lista->resize(kTamanho);
        plana.setModel(&modeloPlano);
        plana.resize(kTamanho);
        // The labels move with the tick only while their list is on screen.
        lista->show();
        plana.show();
        for (const auto& row : controller->pedidos()) textos << row->cliente()->nome();
    }
};

void BM_500CardsDeliveryReconstruidosEPintados(benchmark::State& state) {
    Quadro& q = SharedFixture::get<Quadro>();
    double plano = 0;
    double rolagem = 0;
    for (auto _ : state) {
        q.controller->setFiltrosStatus({EnumDeliveryFilterStatus::finalizado});
        q.modeloPlano.setStringList({});
        QElapsedTimer t;
        t.start();
        q.controller->setFiltrosStatus({});
        // A view lays its rows out on its next event-loop pass: done here, both lists measure
        // every row as the board does when it comes back on screen.
        q.lista->doItemsLayout();
        q.lista->viewport()->grab();
        const double cards = double(t.nsecsElapsed()) / 1e9;
        t.restart();
        q.modeloPlano.setStringList(q.textos);
        q.plana.doItemsLayout();
        q.plana.viewport()->grab();
        plano += double(t.nsecsElapsed()) / 1e9;
        t.restart();
        q.lista->verticalScrollBar()->setValue(q.lista->verticalScrollBar()->value() + 120);
        q.lista->viewport()->grab();
        rolagem += double(t.nsecsElapsed()) / 1e9;
        state.SetIterationTime(cards);
    }
    state.counters["cards"] = q.lista->model()->rowCount();
    state.counters["plain_ms"] = plano * 1e3 / double(state.iterations());
    state.counters["scroll_ms"] = rolagem * 1e3 / double(state.iterations());
}
BENCHMARK(BM_500CardsDeliveryReconstruidosEPintados)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_TickSobre500RotulosDeStatus(benchmark::State& state) {
    Quadro& q = SharedFixture::get<Quadro>();
    q.controller->setFiltrosStatus({});
    QList<QDateTime> horas;
    for (const auto& row : q.controller->pedidos()) horas << row->delivery()->statusDataHora();
    QStringList escritos(horas.size());
    double plano = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        q.tick.atualizar();
        const double tick = double(t.nsecsElapsed()) / 1e9;
        t.restart();
        const QDateTime agora = Clock::current().now();
        for (int i = 0; i < horas.size(); ++i) escritos[i] = DateTimeExtension::elapsedTimeDisplay(horas.at(i), agora);
        plano += double(t.nsecsElapsed()) / 1e9;
        benchmark::DoNotOptimize(escritos);
        state.SetIterationTime(tick);
    }
    state.counters["labels"] = horas.size();
    state.counters["plain_us"] = plano * 1e6 / double(state.iterations());
}
BENCHMARK(BM_TickSobre500RotulosDeStatus)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace delivery_cards_bench
