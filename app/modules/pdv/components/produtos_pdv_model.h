#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <memory>

#include "app/modules/produto/dtos/produto_pdv_dto.h"

class VendaStore;

// The counter's product tiles: the products the search and group leave, each with how much of
// it the sale already holds. A change of the sale redraws the tiles' badges, never the list.
class ProdutosPdvModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Roles { kProduto = Qt::UserRole + 1, kBadge, kKey };

    explicit ProdutosPdvModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Shows `produtos` in place of everything shown before.
    void setProdutos(QList<ProdutoPdv> produtos);
    const QList<ProdutoPdv>& produtos() const { return produtos_; }
    const ProdutoPdv& produto(int row) const { return produtos_[row]; }

    // The sale whose lines the badges count; its changes redraw the tiles.
    void setVenda(std::shared_ptr<VendaStore> venda);
    // How much of the product the sale holds: for a plain product the live lines of it that
    // are not flavours of a multi-flavour line, for a multi-flavour one its live composed lines.
    double quantidadeNaVenda(const ProdutoPdvDto& produto) const;

private:
    void contarVenda() const;

    QList<ProdutoPdv> produtos_;
    std::shared_ptr<VendaStore> venda_;
    QMetaObject::Connection observacao_;
    // Counted once per change of the sale, when a tile first asks.
    mutable QHash<QString, double> normais_;
    mutable QHash<QString, double> multissabores_;
    mutable bool contado_ = false;
};
