#pragma once

#include <QList>
#include <QString>
#include <memory>

class ProdutoDto;
class VendaItemComposicaoStore;
class VendaItemStore;

// How a delivery platform's multi-flavour line becomes its flavour items at the price the
// platform charged for the line, in whole cents.
class LinhaMultissabor {
public:
    // The most flavour items one line may become (its units times each unit's flavours): far
    // past any real order, and what bounds the memory a platform's quantity can make us take.
    static constexpr double kSaboresMaximos = 10000;
    // Refuses, with the operator's reason, a line of `produto` whose `unidades` units of
    // `sabores` flavours each would pass that bound; called before a single copy is made.
    static void exigirTamanho(const QString& produto, double unidades, double sabores);
    // The most flavour items one unit may hold when the unit is split in shares: each share is
    // at least a hundredth.
    static constexpr int kSaboresPorUnidadeMaximos = 100;
    // Refuses, with the operator's reason, a unit of `produto` of more `sabores` than that.
    static void exigirSaboresPorUnidade(const QString& produto, double sabores);
    // Splits one multi-flavour line over its flavours: the shares of every unit add up to 1 in
    // whole hundredths, and their nets, in whole cents, to the line's total, the last share
    // taking the remainder. `itens` holds the units' flavour items in order.
    static void tratarDiferencasItensMultissabor(const QList<std::shared_ptr<VendaItemStore>>& itens, int sabores,
                                                 double totalDaLinha);
    // The same aim when each flavour keeps its own price: `unidades` holds each composed unit's
    // flavour items, their quantities and prices set. The unit's add-on roundings go to the last
    // flavour as above; then, nearest the mean price first, each flavour's price steps a cent a
    // pass until the unit costs its share of the line's total (the last unit taking the
    // remainder) or the difference changes sign, and what is left goes on the last flavour's
    // net. Leaves each unit's flavours in that order.
    static void aproximarPrecosDosSabores(QList<QList<std::shared_ptr<VendaItemStore>>>& unidades, double totalDaLinha);
    // One composed unit of the multi-flavour `produto` holding `sabores`, as either platform's
    // line becomes: one unit, the product's description, unit and printing point.
    static std::shared_ptr<VendaItemComposicaoStore> unidadeComposta(const ProdutoDto& produto, const QString& idVenda,
                                                                     const QString& observacao,
                                                                     const QList<std::shared_ptr<VendaItemStore>>& sabores);
};
