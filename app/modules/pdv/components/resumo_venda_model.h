#pragma once

#include <QAbstractListModel>
#include <QList>
#include <memory>

class RecebimentoPagamentoStore;
class VendaItemDevolvidoStore;
class VendaItemStore;
class VendaStore;

// The rows of the summary pane: the receipts, the returned items and the items sold, each kind
// under its heading ("Recebimentos", "Itens devolvidos", "Itens vendidos"; none in the kiosk),
// and a composed line once, at its first member. Cancelled lines stay. A change of the sale
// that keeps the rows redraws them; new lines at the end are inserted; anything else resets.
class ResumoVendaModel : public QAbstractListModel {
    Q_OBJECT
public:
    struct Linha {
        enum class Tipo { titulo, recebimento, devolvido, item };
        Tipo tipo = Tipo::titulo;
        QString titulo;
        std::shared_ptr<RecebimentoPagamentoStore> recebimento;
        std::shared_ptr<VendaItemDevolvidoStore> devolvido;
        std::shared_ptr<VendaItemStore> item;
        bool operator==(const Linha& o) const {
            return tipo == o.tipo && titulo == o.titulo && recebimento == o.recebimento && devolvido == o.devolvido &&
                   item == o.item;
        }
    };

    explicit ResumoVendaModel(QObject* parent = nullptr);

    void setVenda(std::shared_ptr<VendaStore> venda, bool autoatendimento);
    const std::shared_ptr<VendaStore>& venda() const { return venda_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    const Linha& linha(int row) const { return linhas_[row]; }

    // The rows a sale gives, as the pane lists them.
    static QList<Linha> linhasDe(const VendaStore& venda, bool autoatendimento);

signals:
    // New lines came in at the end.
    void linhasAdicionadas();

private:
    void atualizar();

    std::shared_ptr<VendaStore> venda_;
    bool autoatendimento_ = false;
    QList<Linha> linhas_;
    QMetaObject::Connection observacao_;
};
