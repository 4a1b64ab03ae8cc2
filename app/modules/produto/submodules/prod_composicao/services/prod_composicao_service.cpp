/*
 * Splits one line among its flavours, puts back the cents lost in rounding, and collects the
 * add-on groups on offer. calcularValorQtdItensMultissabor sets prices, quantities and order,
 * gives out add-on copies, and then corrects add-ons and unit prices, later steps reading what
 * earlier ones set. calcularValorTotalMultissabor runs the same steps on clones, so both agree on
 * the price. montarComplementosMultissabor stands apart and uses the add-on service.
 */
#include "app/modules/produto/submodules/prod_composicao/services/prod_composicao_service.h"

#include <algorithm>
#include <cmath>

#include "app/modules/produto/dtos/produto_dto.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {

double round2(double value) { return DoubleExtension::toRound(value, 2); }
double trunc2(double value) { return DoubleExtension::truncateFractionalDigits(value, 2); }

// How far the rounded line values are from the rounded exact total of the flavours.
double diferencaDeCentavos(const ProdComposicaoService::Itens& itens) {
    double exato = 0;
    double arredondado = 0;
    for (const auto& item : itens) {
        const double valor = item->valorUnitario() * item->qtd() + item->valorComplementosTotal();
        exato += valor - round2(item->descontoPercentual() * valor / 100);
        arredondado += round2(item->valorTotalLiquido());
    }
    // Positive when the rounded lines exceed the exact total. The outer rounding strips binary
    // noise, without which the tests against 0 in balancearCentavos could miss.
    return round2(round2(arredondado) - round2(exato));
}

// Takes the rounding excess of the split add-ons off the last add-on of the last flavour. The
// first flavour's prices stand for the full price, so the flavours are expected to carry the same
// add-ons.
void escalonarComplementos(const ProdComposicaoService::Itens& itens) {
    const VendaItemStore::Complementos doPrimeiro = itens.first()->complementoItens();
    if (doPrimeiro.isEmpty()) return;
    double somaDosTotais = 0;
    for (const auto& item : itens) somaDosTotais += item->valorComplementosTotal();
    double precoCheio = 0;
    for (const auto& complemento : doPrimeiro) precoCheio += complemento->preco().value_or(0);
    const double excesso = round2(somaDosTotais - precoCheio);
    const auto& ultimo = itens.last();
    const VendaItemStore::Complementos doUltimo = ultimo->complementoItens();
    if (doUltimo.isEmpty()) return;
    const auto& corrigido = doUltimo.last();
    // The excess is part of a line value; dividing by the quantity turns it into a price. Shares
    // of 7.99 come to 2.72 + 2.64 + 2.64 = 8.00, so 0.01 / 0.33 takes the last price to 7.96 and
    // its share to 2.63.
    corrigido->setPreco(round2(corrigido->preco().value_or(0) - excesso / ultimo->qtd()));
}

// Moves unit prices one small step at a time, from the first flavour on, to bring the rounded
// lines to the exact total. Three at 10.01 give 3.40 + 3.30 + 3.30 = 10.00, so the first rises to
// 10.02 and its line to 3.41.
void balancearCentavos(const ProdComposicaoService::Itens& itens) {
    double diferenca = diferencaDeCentavos(itens);
    const int passadas = std::max(3, int(std::trunc(diferenca)));
    for (int passada = 0; passada < passadas && diferenca != 0; ++passada) {
        for (const auto& item : itens) {
            const double passo = DoubleExtension::truncateFractionalDigits(0.01, item->casasDecimaisUnidade());
            item->setValorUnitario(diferenca > 0 ? item->valorUnitario() - passo : item->valorUnitario() + passo);
            // Measured again after the step, because a new price shifts the exact total as well as
            // the rounded one.
            diferenca = diferencaDeCentavos(itens);
            if (diferenca == 0) return;
        }
    }
}

}  // namespace

ProdComposicaoService::ProdComposicaoService(std::shared_ptr<IProdComplementoService> complementoService)
    : complementoService_(std::move(complementoService)) {}

void ProdComposicaoService::calcularValorQtdItensMultissabor(const ProdMultissaborDto& multissabor, Itens& itens) const {
    if (itens.isEmpty()) return;
    const qsizetype n = itens.size();
    if (multissabor.formaCalculoMultissabor == EnumFormaCalculoMultissabor::maiorPreco) {
        // Must run before the quantities are split, since the gross total includes the quantity.
        auto maisCaro = itens.first();
        for (const auto& item : itens)
            if (item->valorTotalBruto() >= maisCaro->valorTotalBruto()) maisCaro = item;
        const double maiorPreco = maisCaro->valorTotalBruto();
        for (const auto& item : itens) item->setValorUnitario(maiorPreco);
    }
    double somaPrecos = 0;
    for (const auto& item : itens) somaPrecos += item->valorUnitario();
    const double media = round2(somaPrecos / double(n));
    // Cut, not rounded, so that the shares together stay within 1: six flavours get 0.16 each,
    // where 0.17 would make 1.02. The 0.04 left goes to the first flavour below.
    const double fracao = trunc2(1.0 / double(n));
    for (const auto& item : itens) {
        item->setQtd(fracao);
        item->setCasasDecimaisUnidade();
    }
    // First place matters: it takes the leftover quantity and the first price step. For 30, 36 and
    // 45 the average is 37, so 36 leads; the stable sort keeps equal distances in list order.
    if (multissabor.formaCalculoMultissabor == EnumFormaCalculoMultissabor::proporcional)
        std::stable_sort(itens.begin(), itens.end(), [media](const auto& a, const auto& b) {
            return std::abs(media - a->valorUnitario()) < std::abs(media - b->valorUnitario());
        });
    // Each flavour gets add-ons of its own, so a correction below touches one flavour only.
    for (const auto& item : itens) {
        VendaItemStore::Complementos copias;
        // Copied from the full list so that deleted add-ons are not lost when the copies replace
        // it.
        for (const auto& complemento : item->complementoItensAll()) copias.append(complemento->clone());
        item->setComplementoItens(copias);
    }
    // Quantities must be final before the add-ons are corrected, and add-ons before the cents are
    // balanced, because the add-on totals count in both corrections.
    itens.first()->setQtd(itens.first()->qtd() + round2(1 - fracao * double(n)));
    escalonarComplementos(itens);
    balancearCentavos(itens);
}

double ProdComposicaoService::calcularValorTotalMultissabor(const ProdMultissaborDto& multissabor, const Itens& itens) const {
    if (itens.isEmpty()) return 0;
    Itens copias;
    for (const auto& item : itens) copias.append(item->clone());
    calcularValorQtdItensMultissabor(multissabor, copias);
    double total = 0;
    // Flavours from 20 to 45 in steps of 5 cost 32.40, not their average 32.50: the one at 30
    // takes 0.20 and the others 0.16.
    for (const auto& copia : copias) total += round2(copia->qtd() * copia->valorUnitario());
    return total;
}

QList<ProdComplementoDto> ProdComposicaoService::montarComplementosMultissabor(const ProdMultissaborDto& multissabor,
                                                                               const Itens& itens) const {
    QList<ProdSubgrupoDto> subgrupos;
    for (const auto& item : itens) {
        const auto sabor = std::find_if(multissabor.produtosComposicao.cbegin(), multissabor.produtosComposicao.cend(),
                                        [&](const ProdComposicaoItemDto& composicao) {
                                            return composicao.idProdutoItem() == item->idProduto;
                                        });
        // One chosen product outside the rule's flavours stops the whole answer.
        if (sabor == multissabor.produtosComposicao.cend()) throw AppException(QStringLiteral("Produto não encontrado."));
        const ProdSubgrupoDto& subgrupo = sabor->produtoItem->prodSubgrupo;
        const QString idSubgrupo = subgrupo.base ? subgrupo.base->id : QString();
        // Flavours of one subgroup bring its groups in once; subgroups without a base share the
        // empty id.
        const bool coletado = std::any_of(subgrupos.cbegin(), subgrupos.cend(), [&](const ProdSubgrupoDto& s) {
            return (s.base ? s.base->id : QString()) == idSubgrupo;
        });
        if (!coletado) subgrupos.append(subgrupo);
    }
    QList<ProdComplementoDto> grupos;
    for (const ProdSubgrupoDto& subgrupo : subgrupos)
        grupos << complementoService_->getByIdSubgrupo(subgrupo.base ? subgrupo.base->id : QString());

    QStringList nomes;
    QHash<QString, QList<ProdComplementoDto>> porNome;
    for (const ProdComplementoDto& grupo : grupos) {
        // QHash keeps no order, so nomes remembers the order in which the names were first met.
        if (!porNome.contains(grupo.nome)) nomes << grupo.nome;
        porNome[grupo.nome].append(grupo);
    }
    QList<ProdComplementoDto> result;
    for (const QString& nome : nomes) {
        QList<ProdComplementoDto> mesmoNome = porNome.value(nome);
        if (mesmoNome.size() > 1) {
            for (ProdComplementoDto& grupo : mesmoNome) {
                const auto subgrupo = std::find_if(subgrupos.cbegin(), subgrupos.cend(), [&](const ProdSubgrupoDto& s) {
                    return s.base && s.base->id == grupo.idProdSubgrupo;
                });
                if (subgrupo != subgrupos.cend()) grupo.nome += QStringLiteral(" - ") + subgrupo->descricao;
            }
        }
        result << mesmoNome;
    }
    return result;
}
