#pragma once

#include <memory>

#include "app/modules/pdv/submodules/venda/submodules/venda_item_transferencia/dtos/venda_item_transferencia_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

class VendaItemStore;

// One line of a move of items between tables or tabs, and the link a moved sale line keeps
// to where it came from. `item` is the source line the move dialog shows; a sale line's own
// link leaves it empty, since the line pointing back at itself would never be freed.
class VendaItemTransferenciaStore : public ObservableStore {
    Q_OBJECT

public:
    struct Campos {
        // None gives the line a new id and no times.
        std::optional<BaseStoreFields> base{};
        QString idVendaOriginal{};
        QString idVendaItem{};
        std::shared_ptr<VendaItemStore> item{};
        QDateTime dataHoraAberturaVendaOriginal{};
        double qtd = 0;
        EnumOperacaoTransferencia operacao = EnumOperacaoTransferencia::transferenciaItens;
    };

    VendaItemTransferenciaStore();
    explicit VendaItemTransferenciaStore(Campos campos);

    BaseStoreFields base;

    const QString& idVendaOriginal() const { return c_.idVendaOriginal; }
    const QString& idVendaItem() const { return c_.idVendaItem; }
    const std::shared_ptr<VendaItemStore>& item() const { return c_.item; }
    const QDateTime& dataHoraAberturaVendaOriginal() const { return c_.dataHoraAberturaVendaOriginal; }
    double qtd() const { return c_.qtd; }
    EnumOperacaoTransferencia operacao() const { return c_.operacao; }

    void setIdVendaOriginal(const QString& id) { set(c_.idVendaOriginal, id); }
    void setIdVendaItem(const QString& id) { set(c_.idVendaItem, id); }
    void setItem(std::shared_ptr<VendaItemStore> item) { set(c_.item, std::move(item)); }
    void setDataHoraAberturaVendaOriginal(const QDateTime& dataHora) { set(c_.dataHoraAberturaVendaOriginal, dataHora); }
    void setQtd(double qtd) { set(c_.qtd, qtd); }
    void setOperacao(EnumOperacaoTransferencia operacao) { set(c_.operacao, operacao); }

    static std::shared_ptr<VendaItemTransferenciaStore> fromDto(const VendaItemTransferenciaDto& dto);
    // The move record.
    VendaItemTransferenciaDto toDto() const;
    // The same values under a copy of the base fields; the item is shared, not copied.
    std::shared_ptr<VendaItemTransferenciaStore> clone() const;
    QString toString() const;

private:
    Campos c_;
};

using VendaItemTransferenciaStores = QList<std::shared_ptr<VendaItemTransferenciaStore>>;
