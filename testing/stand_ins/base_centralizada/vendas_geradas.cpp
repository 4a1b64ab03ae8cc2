/*
 * Builds each sale's JSON by pasting values into text cut once from a model, so no JSON tree is
 * built for the sale as a whole. The constructor cuts the three models; venda() then takes the
 * drawn lines of linhas(), totals them in cents and fills the line, payment and sale moulds in
 * turn. Everything derives from the seed and n and nothing is stored between calls, so sales can
 * be asked for in any order. registros() hands that on as callbacks.
 */
#include "testing/stand_ins/base_centralizada/vendas_geradas.h"

#include <QDateTime>
#include <QTimeZone>
#include <array>
#include <cstdio>
#include <memory>

namespace vendas_geradas {
namespace {

using Json = VendasGeradas::Json;

// splitmix64: every bit of the seed and the sale's number spread over the answer.
quint64 mistura(quint64 semente, qint64 n) {
    // The + 1 keeps seed 0 with n 0 from starting at zero, which the steps below would leave at
    // zero. The unsigned arithmetic wraps at 64 bits by design.
    quint64 z = semente + 0x9e3779b97f4a7c15ULL * (static_cast<quint64>(n) + 1);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// Prices in cents, so a sale's total is exact.
constexpr std::array<int, 6> kPrecosCentavos{250, 490, 700, 999, 1250, 1500};

// As a double, a whole value keeps its decimal: 2 is written "2.0", and this holds for quantities
// too.
std::string numero(double valor) { return Json(valor).dump(); }
// The quotes and escapes are part of the result, since a mould's gap has none of its own.
std::string texto(const std::string& valor) { return Json(valor).dump(); }

}  // namespace
}  // namespace vendas_geradas

namespace vg = vendas_geradas;

// The model comes by value because its fields are overwritten with markers before it is dumped.
// Only top-level keys are looked up, and one the model lacks leaves no gap. No other text in the
// model may begin with "@@", or it would be read as a marker.
VendasGeradas::Molde::Molde(Json modelo, const std::vector<std::string>& preenchidos) {
    for (const std::string& chave : preenchidos)
        if (modelo.contains(chave)) modelo[chave] = "@@" + chave + "@@";
    const std::string texto = modelo.dump();
    std::size_t desde = 0;
    // The quotes around a marker are cut away with it, so a number or an array can take its place.
    // {"id":"@@id@@","x":1} becomes the pieces {"id": and ,"x":1} with the key id between them.
    for (std::size_t marca = texto.find("\"@@"); marca != std::string::npos; marca = texto.find("\"@@", desde)) {
        const std::size_t fim = texto.find("@@\"", marca + 3);
        pedacos.push_back(texto.substr(desde, marca - desde));
        chaves.push_back(texto.substr(marca + 3, fim - marca - 3));
        desde = fim + 3;
    }
    // The tail is kept even when no marker was found, so there is one more piece than keys, which
    // com() relies on.
    pedacos.push_back(texto.substr(desde));
}

// Values are pasted as they are, so each must already be JSON. Their order is free, and a key
// without a gap is ignored. A gap without a value would stay empty and break the JSON.
std::string VendasGeradas::Molde::com(const std::vector<std::pair<std::string, std::string>>& valores) const {
    std::string texto = pedacos.front();
    for (std::size_t i = 0; i < chaves.size(); ++i) {
        for (const auto& [chave, valor] : valores)
            if (chave == chaves[i]) texto += valor;
        texto += pedacos[i + 1];
    }
    return texto;
}

// These key lists and the ones venda() passes to com() must change together: a key listed here
// that the model has needs a value there.
VendasGeradas::VendasGeradas(const Modelos& modelos, QStringList produtos, quint64 semente)
    : venda_(modelos.venda, {"id", "dataHoraCriado", "dataHoraUltimaAlteracao", "dataHoraFinalizada", "codigo",
                             "valorTotalBrutoItens", "valorTotalLiquidoItens", "valorTotal", "valorTotalLiquido", "valorPago",
                             "vendaItens", "vendaFormasPagamentos"}),
      item_(modelos.item, {"id", "dataHoraCriado", "idVenda", "idProduto", "qtd", "valorUnitario", "valorTotalBruto",
                           "valorTotalLiquido", "valorTotalOperacao"}),
      pagamento_(modelos.pagamento, {"id", "dataHoraCriado", "idVenda", "valor", "valorVenda"}),
      produtos_(std::move(produtos)),
      semente_(semente) {}

std::string VendasGeradas::criado(qint64 n) const {
    // As the centralised base writes its times: microseconds and the offset.
    static const QDateTime inicio(QDate(2026, 1, 5), QTime(8, 0), QTimeZone(-3 * 3600));
    // The fixed fraction and offset keep the texts in the order of n. Sale 3600 is one hour in:
    // 2026-01-05T09:00:00.123456-03:00.
    return inicio.addSecs(n).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toStdString() + ".123456-03:00";
}

std::string VendasGeradas::id(qint64 n) const {
    char id[24];
    // Zero padding makes text order follow n up to 99999999; sale 42 is "vg00000042". The buffer
    // holds any 64-bit value.
    std::snprintf(id, sizeof id, "vg%08lld", static_cast<long long>(n));
    return id;
}

std::pair<std::string, std::string> VendasGeradas::chave(qint64 n) const { return {criado(n), id(n)}; }

std::vector<VendasGeradas::Linha> VendasGeradas::linhas(qint64 n) const {
    // All draws come from this one number, so venda() and a test calling linhas() see the same
    // lines.
    const quint64 h = vg::mistura(semente_, n);
    std::vector<Linha> linhas(1 + h % 3);
    for (std::size_t k = 0; k < linhas.size(); ++k) {
        // Each line reads the number from a different bit: 8, 20, then 32. With four products, a
        // part of 1000 gives product 0, quantity 1 (15 % 3 = 0) and price index 3, 9.99.
        const quint64 parte = h >> (8 + 12 * k);
        linhas[k].idProduto = produtos_.isEmpty() ? QString() : produtos_[static_cast<qsizetype>(parte % produtos_.size())];
        linhas[k].qtd = 1 + static_cast<int>((parte >> 6) % 3);
        linhas[k].valorUnitario = vg::kPrecosCentavos[(parte >> 8) % vg::kPrecosCentavos.size()] / 100.0;
    }
    return linhas;
}

std::string VendasGeradas::venda(qint64 n) const {
    const std::string idVenda = id(n);
    const std::string quando = vg::texto(criado(n));
    const std::string idTexto = vg::texto(idVenda);
    std::string itens = "[";
    qint64 totalCentavos = 0;
    const std::vector<Linha> deVenda = linhas(n);
    for (std::size_t k = 0; k < deVenda.size(); ++k) {
        const Linha& linha = deVenda[k];
        // Rounding brings the price back to whole cents before multiplying: 9.99 times 3 is 999 *
        // 3 = 2997, written 29.97. Summing doubles could drift from the lines' totals.
        const qint64 centavos = qRound64(linha.valorUnitario * 100) * linha.qtd;
        totalCentavos += centavos;
        const std::string total = vg::numero(centavos / 100.0);
        if (k > 0) itens += ',';
        itens += item_.com({{"id", vg::texto(idVenda + "-i" + std::to_string(k))},
                            {"dataHoraCriado", quando},
                            {"idVenda", idTexto},
                            {"idProduto", vg::texto(linha.idProduto.toStdString())},
                            {"qtd", vg::numero(linha.qtd)},
                            {"valorUnitario", vg::numero(linha.valorUnitario)},
                            {"valorTotalBruto", total},
                            {"valorTotalLiquido", total},
                            {"valorTotalOperacao", total}});
    }
    itens += ']';
    const std::string total = vg::numero(totalCentavos / 100.0);
    const std::string pagamento = "[" +
                                  pagamento_.com({{"id", vg::texto(idVenda + "-p")},
                                                  {"dataHoraCriado", quando},
                                                  {"idVenda", idTexto},
                                                  {"valor", total},
                                                  {"valorVenda", total}}) +
                                  "]";
    // The code is a bare integer counted from 1, while ids count from 0. Items and payment go in
    // as finished arrays, not as quoted text.
    return venda_.com({{"id", idTexto},
                       {"dataHoraCriado", quando},
                       {"dataHoraUltimaAlteracao", quando},
                       {"dataHoraFinalizada", quando},
                       {"codigo", std::to_string(n + 1)},
                       {"valorTotalBrutoItens", total},
                       {"valorTotalLiquidoItens", total},
                       {"valorTotal", total},
                       {"valorTotalLiquido", total},
                       {"valorPago", total},
                       {"vendaItens", itens},
                       {"vendaFormasPagamentos", pagamento}});
}

FakeCentralizedBaseStore::RegistrosGerados VendasGeradas::registros(qint64 total) const {
    // Both callbacks share one copy of this object, so they stay valid after the original is gone.
    const auto vendas = std::make_shared<const VendasGeradas>(*this);
    return {total, [vendas](qint64 n) { return vendas->venda(n); }, [vendas](qint64 n) { return vendas->chave(n); }};
}
