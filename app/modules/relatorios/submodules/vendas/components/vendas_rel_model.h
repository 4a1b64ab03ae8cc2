#pragma once

#include <QAbstractListModel>
#include <QList>

#include "app/modules/pdv/submodules/venda/dtos/venda_simple_dto.h"

// The rows of the sales report: one sale each, as the last filtering listed them, each titled
// "Nº " and its code and showing one of its values.
class VendasRelModel : public QAbstractListModel {
    Q_OBJECT
public:
    // The net total, the code followed by the sale's kind; or, for the returns report, what
    // was given back, the code alone.
    enum class Valor { totalLiquido, devolucoes };

    explicit VendasRelModel(QObject* parent = nullptr, Valor valor = Valor::totalLiquido)
        : QAbstractListModel(parent), valor_(valor) {}

    void setVendas(const QList<VendaSimpleDto>& vendas);
    const VendaSimpleDto& venda(int row) const { return vendas_.at(row); }
    QString titulo(int row) const;
    double valor(int row) const;
    // The row's texts in order: title, value, badge when cancelled, time, customer.
    QStringList linhas(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(vendas_.size()); }
    QVariant data(const QModelIndex& index, int role) const override;

private:
    Valor valor_;
    QList<VendaSimpleDto> vendas_;
};
