// The shareable receipt of a sale of 300 items (one line each), written 50 times in a row as
// the sharing of a busy day does. The reference, in the same run, draws the same 300 item lines
// (description at the left, quantity and prices at the right) on a page as tall with QPainter
// text alone, its fonts registered and made once.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include "app/modules/comprovante_pdf/receipts/receipt_comprovante_nao_fiscal_venda.h"
#include "app/modules/comprovante_pdf/receipts/receipt_venda_blocos.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/layout/pdf_fontes.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {

constexpr int kItens = 300;
// One iteration writes this many receipts, so the printed time covers 50 of them, not one.
constexpr int kRecibos = 50;

VendaDto vendaDeItens() {
    VendaDto v;
    v.base = BaseDtoFields{};
    v.base->id = QStringLiteral("0b7e-venda");
    v.codigoVenda = 125;
    v.codigoDispositivo = 1;
    for (int n = 0; n < kItens; ++n) {
        VendaItemDto i;
        i.base.id = QStringLiteral("i%1").arg(n);
        i.idProduto = QStringLiteral("p%1").arg(n);
        i.descricao = QStringLiteral("Produto de número %1").arg(n + 1);
        i.unidade = QStringLiteral("UN");
        // The remainders vary quantity and price without randomness, so both benchmarks get
        // identical lines: n = 41 gives 1 + 2 = 3 units at 2.5 + 1 = 3.5, a gross total of 10.5.
        i.qtd = 1 + n % 3;
        i.valorUnitario = 2.5 + n % 40;
        i.valorTotalBruto = i.qtd * i.valorUnitario;
        i.valorTotalLiquido = i.valorTotalBruto;
        v.itens << i;
    }
    VendaFormaPagamentoDto f;
    f.base = BaseDtoFields{};
    f.formaPagamento = EnumFormaPagamento::dinheiro;
    f.valor = f.valorVenda = 5000;
    v.pagamento.todas() = {f};
    return v;
}

DadosEmpresaDto empresa() {
    DadosEmpresaDto e;
    e.nome = QStringLiteral("Pizzaria Bella");
    e.razaoSocial = QStringLiteral("Bella Alimentos Ltda");
    e.cpfCnpj = QStringLiteral("12345678000199");
    return e;
}

void BM_ReciboVendaPdf(benchmark::State& state) {
    const ReceiptComprovanteNaoFiscalVenda recibo(empresa(), vendaDeItens());
    qsizetype bytes = 0;
    for (auto _ : state) {
        for (int n = 0; n < kRecibos; ++n) bytes = recibo.documento().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
}

void BM_QPainterDasMesmasLinhas(benchmark::State& state) {
    const VendaDto venda = vendaDeItens();
    QList<std::pair<QString, QString>> linhas;
    // The texts are formatted before the timed loop, so the reference's time leaves out number
    // formatting.
    for (const VendaItemDto& i : venda.itens)
        linhas << std::pair{i.descricao, ReceiptVendaBlocos::quantidade(i.qtd) + QStringLiteral("   UN  X   ") +
                                             DoubleExtension::moneyWithoutSymbol(i.valorUnitario) +
                                             QStringLiteral("   ") +
                                             DoubleExtension::moneyWithoutSymbol(i.valorTotalBruto)};
    // A point is 1/72 inch, so at 720 dpi it spans 10 device units. Positions below are kept in
    // points and multiplied by this when drawn; it must change together with the writer's
    // resolution.
    constexpr double kUnidades = 10;  // 720 dpi
    QFont fonte(PdfFontes::sans());
    fonte.setPointSizeF(17);
    qsizetype bytes = 0;
    for (auto _ : state) {
        for (int n = 0; n < kRecibos; ++n) {
            QBuffer destino;
            destino.open(QIODevice::WriteOnly);
            QPdfWriter writer(&destino);
            writer.setResolution(720);
            // The height measured against the writer comes in its device units, hence
            // setResolution first and the division. A height of 200 units gives 20 + 6 = 26 points
            // per line.
            const double linha = QFontMetricsF(fonte, &writer).height() / kUnidades + 6;
            // The page grows to hold every line, with 32 points above and 32 below making the 64,
            // so newPage is never called. The layout has to be set before the painter begins,
            // since a page already open keeps its size.
            writer.setPageLayout(QPageLayout(QPageSize(QSizeF(595.2756, 64 + linha * linhas.size()), QPageSize::Point),
                                             QPageLayout::Portrait, QMarginsF()));
            QPainter pintor(&writer);
            pintor.setFont(fonte);
            double y = 32;
            for (const auto& [rotulo, valor] : linhas) {
                // Starting 3 points into the line and being 6 shorter leaves just the font's
                // height; both texts share the rectangle, one at each edge.
                const QRectF r(40 * kUnidades, (y + 3) * kUnidades, 515 * kUnidades, (linha - 6) * kUnidades);
                pintor.drawText(r, Qt::AlignLeft | Qt::AlignTop, rotulo);
                pintor.drawText(r, Qt::AlignRight | Qt::AlignTop, valor);
                y += linha;
            }
            // Ending the painter writes the rest of the PDF into the buffer; a size taken earlier
            // would fall short.
            pintor.end();
            bytes = destino.data().size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
}

BENCHMARK(BM_ReciboVendaPdf)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_QPainterDasMesmasLinhas)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
