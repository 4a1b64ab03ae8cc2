#pragma once

#include <QAbstractListModel>

#include "app/modules/pdv/submodules/venda/dtos/venda_simple_dto.h"

// The listed sales, one painted row each.
class VendasListagemModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit VendasListagemModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}
    ~VendasListagemModel() override;
    void setVendas(QList<VendaSimpleDto> vendas);
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(vendas_.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    const VendaSimpleDto& venda(int row) const { return vendas_[row]; }

    // What a row shows beside the heading, line by line: each left line an icon's name and its
    // text (the date, the customer, the note, the payments, the documents), and the right
    // column's amounts.
    struct Linhas {
        QList<QPair<QString, QString>> esquerda;
        QStringList direita;
    };
    static Linhas linhas(const VendaSimpleDto& venda);
    // The kind shown after the number: "(iFood)", "(delivery)", "(autoatendimento)" or the
    // table, tab or single-service label; empty for a counter sale.
    static QString tipo(const VendaSimpleDto& venda);

private:
    QList<VendaSimpleDto> vendas_;
};
