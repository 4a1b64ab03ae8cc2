#include "app/modules/integracoes/delivery/services/linha_multissabor.h"

#include <algorithm>
#include <cmath>

#include "app/modules/pdv/submodules/venda/stores/venda_item_complemento_item_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_composicao_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_store.h"
#include "app/modules/produto/dtos/produto_dto.h"
#include "app/modules/produto/dtos/produto_pdv_dto.h"
#include "app/shared/dtos/uuid.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"

namespace linha_multissabor {

double round2(double value) { return DoubleExtension::toRound(value, 2); }
qint64 centavos(double value) { return std::llround(value * 100); }

// The share of each flavour of one unit, in whole hundredths: 1/n cut, the first taking
// what makes them 1 (n = 7 gives 0.16 and six times 0.14).
QList<qint64> centesimosDasQuotas(qsizetype n) {
    const qint64 quota = 100 / n;
    QList<qint64> quotas(n, quota);
    quotas.first() = 100 - (n - 1) * quota;
    return quotas;
}

// The unit value in whole cents whose net at the item's quantity, with its add-ons, is
// `alvo` cents: the net moves by at most half a cent a step, so every cent is reached.
void mirarLiquido(VendaItemStore& item, qint64 alvo) {
    const double qtd = item.qtd();
    const qint64 acrescimos = centavos(item.valorComplementosTotal());
    double unitario = round2(double(alvo - acrescimos) / 100 / qtd);
    item.setValorUnitario(unitario);
    for (int passo = 0; passo < 1000 && centavos(item.valorTotalLiquido()) != alvo; ++passo) {
        unitario = round2(unitario + (centavos(item.valorTotalLiquido()) < alvo ? 0.01 : -0.01));
        item.setValorUnitario(unitario);
    }
}

// A pizza's shared add-on rides on every flavour at its share; their roundings are taken off
// the last flavour's copy, so each pizza's add-on costs its price once.
void acertarAdicionalDaPizza(const QList<std::shared_ptr<VendaItemStore>>& unidade) {
    const VendaItemStore::Complementos doPrimeiro = unidade.first()->complementoItens();
    if (doPrimeiro.isEmpty()) return;
    double espalhado = 0;
    for (const auto& item : unidade) espalhado += item->valorComplementosTotal();
    double preco = 0;
    for (const auto& adicional : doPrimeiro) preco += adicional->preco().value_or(0);
    const double diferenca = round2(espalhado - preco);
    VendaItemStore& ultimo = *unidade.last();
    const VendaItemStore::Complementos doUltimo = ultimo.complementoItens();
    if (diferenca == 0 || doUltimo.isEmpty() || ultimo.qtd() == 0) return;
    doUltimo.last()->setPreco(round2(doUltimo.last()->preco().value_or(0) - diferenca / ultimo.qtd()));
}

// Ten thousand cents a flavour of a whole unit: well beyond any rounding a platform leaves.
constexpr qint64 kPassesMaximos = 10000;

qint64 liquidoEmCentavos(const QList<std::shared_ptr<VendaItemStore>>& sabores) {
    double soma = 0;
    for (const auto& sabor : sabores) soma += round2(sabor->valorTotalLiquido());
    return centavos(round2(soma));
}

// One unit: the cent steps, then the rest on the last flavour.
void aproximarUnidade(QList<std::shared_ptr<VendaItemStore>>& sabores, qint64 alvo) {
    double soma = 0;
    for (const auto& sabor : sabores) soma += sabor->valorUnitario();
    const double media = round2(soma / double(sabores.size()));
    std::stable_sort(sabores.begin(), sabores.end(), [media](const auto& a, const auto& b) {
        return std::abs(media - a->valorUnitario()) < std::abs(media - b->valorUnitario());
    });
    acertarAdicionalDaPizza(sabores);
    double quantidades = 0;
    for (const auto& sabor : sabores) quantidades += sabor->qtd();
    const qint64 inicial = liquidoEmCentavos(sabores) - alvo;
    // A cent on each flavour moves the unit by about their quantities; a few more passes cover
    // the roundings on the way. The platform's total and shares are its own: a total far off the
    // flavours' prices, or shares near zero, would ask for passes without end, so past a bound
    // no real order reaches the rest goes on the last flavour at once.
    const double necessarias = quantidades > 0 ? std::ceil(double(std::llabs(inicial)) / quantidades) : 0;
    const qint64 passes = 3 + qint64(std::min(necessarias, double(kPassesMaximos)));
    qint64 d = inicial;
    for (qint64 passe = 0; passe < passes && d != 0 && (d > 0) == (inicial > 0); ++passe) {
        for (const auto& sabor : sabores) {
            sabor->setValorUnitario(round2(sabor->valorUnitario() + (d > 0 ? -0.01 : 0.01)));
            d = liquidoEmCentavos(sabores) - alvo;
            if (d == 0 || (d > 0) != (inicial > 0)) break;
        }
    }
    if (d != 0) mirarLiquido(*sabores.last(), centavos(round2(sabores.last()->valorTotalLiquido())) - d);
}

}  // namespace linha_multissabor

void LinhaMultissabor::exigirTamanho(const QString& produto, double unidades, double sabores) {
    // A line of no units still makes its flavours once; written so a quantity that is no
    // number fails too.
    if (std::max(unidades, 1.0) * std::max(sabores, 1.0) <= kSaboresMaximos) return;
    throw AppException(QStringLiteral("A quantidade do produto \"%1\" é grande demais: %2 unidade(s) de %3 sabor(es). "
                                      "Um item multissabor aceita até %4 sabores ao todo.")
                           .arg(produto, QString::number(unidades, 'g', 15), QString::number(sabores, 'g', 15),
                                QString::number(kSaboresMaximos, 'g', 15)));
}

void LinhaMultissabor::exigirSaboresPorUnidade(const QString& produto, double sabores) {
    if (sabores <= kSaboresPorUnidadeMaximos) return;
    throw AppException(QStringLiteral("O produto \"%1\" veio com %2 sabores em uma unidade. Um item multissabor aceita até %3 "
                                      "sabores por unidade.")
                           .arg(produto, QString::number(sabores, 'g', 15))
                           .arg(kSaboresPorUnidadeMaximos));
}

void LinhaMultissabor::tratarDiferencasItensMultissabor(const QList<std::shared_ptr<VendaItemStore>>& itens, int sabores,
                                                        double totalDaLinha) {
    if (itens.isEmpty() || sabores < 1) return;
    const QList<qint64> quotas = linha_multissabor::centesimosDasQuotas(sabores);
    const qsizetype unidades = itens.size() / sabores;
    const qint64 total = linha_multissabor::centavos(totalDaLinha);
    for (qsizetype i = 0; i < itens.size(); ++i) {
        itens[i]->setQtd(double(quotas[i % sabores]) / 100);
        itens[i]->setCasasDecimaisUnidade();
    }
    for (qsizetype inicio = 0; inicio + sabores <= itens.size(); inicio += sabores)
        linha_multissabor::acertarAdicionalDaPizza(itens.mid(inicio, sabores));
    qint64 mirado = 0;
    for (qsizetype i = 0; i < itens.size(); ++i) {
        VendaItemStore& item = *itens[i];
        const qint64 alvo = i + 1 == itens.size()
                                ? total - mirado
                                : std::llround(double(total) * double(quotas[i % sabores]) / 100 / double(unidades));
        linha_multissabor::mirarLiquido(item, alvo);
        mirado += alvo;
    }
}

void LinhaMultissabor::aproximarPrecosDosSabores(QList<QList<std::shared_ptr<VendaItemStore>>>& unidades,
                                                 double totalDaLinha) {
    const qint64 total = linha_multissabor::centavos(totalDaLinha);
    qint64 mirado = 0;
    for (qsizetype u = 0; u < unidades.size(); ++u) {
        if (unidades[u].isEmpty()) continue;
        const qint64 alvo = u + 1 == unidades.size() ? total - mirado : std::llround(double(total) / double(unidades.size()));
        linha_multissabor::aproximarUnidade(unidades[u], alvo);
        mirado += alvo;
    }
}

std::shared_ptr<VendaItemComposicaoStore> LinhaMultissabor::unidadeComposta(const ProdutoDto& produto, const QString& idVenda,
                                                                            const QString& observacao,
                                                                            const QList<std::shared_ptr<VendaItemStore>>& sabores) {
    VendaItemComposicaoStore::Campos campos;
    campos.base = BaseStoreFields(Uuid::v1());
    campos.tipoProdutoComposicao = EnumTipoProdutoComposicao::multissabor;
    campos.qtd = 1;
    campos.idProduto = produto.base ? produto.base->id : QString();
    campos.descricao = produto.descricao;
    campos.descricaoUnidade = produto.prodUnidade.descricao;
    campos.casasDecimaisUnidade = produto.prodUnidade.numeroCasasDecimais.value_or(0);
    campos.idPontoImpressaoConfig = ProdutoPdvDto::de(produto).idPontoImpressao;
    campos.idVenda = idVenda;
    campos.observacao = observacao;
    campos.itens = sabores;
    return std::make_shared<VendaItemComposicaoStore>(std::move(campos));
}
