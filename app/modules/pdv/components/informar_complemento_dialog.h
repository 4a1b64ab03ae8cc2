#pragma once

#include <QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/modules/pdv/submodules/venda/stores/venda_item_complemento_item_store.h"

class QVBoxLayout;

// "Selecione os complementos": the offered add-ons of a line grouped by group name (groups in
// alphabetical order, add-ons by description), one radio row each in a group of exactly one
// pick, check rows in any other, and a button per group for a new item when one may be
// created. The ticks are the offered copies' own; CONFIRMAR hands them over.
class InformarComplementoDialog : public QWidget {
    Q_OBJECT

public:
    // A new add-on for the group of `modelo` (its first add-on), none when cancelled.
    using NovoItem = std::function<QCoro::Task<std::shared_ptr<VendaItemComplementoItemStore>>(
        std::shared_ptr<VendaItemComplementoItemStore> modelo, VendaItemComplementoItemStores oferecidos)>;

    struct Opcoes {
        // None: no "Adicionar item" button (the kiosk).
        NovoItem novoItem;
        // Checks and applies the choice; a failure keeps the dialog open with its message.
        std::function<void(const VendaItemComplementoItemStores&)> confirmar;
    };

    // True once confirmed, false on CANCELAR.
    static QCoro::Task<bool> show(QWidget* context, VendaItemComplementoItemStores oferecidos, Opcoes opcoes);

    InformarComplementoDialog(VendaItemComplementoItemStores oferecidos, Opcoes opcoes, QWidget* parent = nullptr);

    const VendaItemComplementoItemStores& oferecidos() const { return oferecidos_; }
    // Appends a new add-on to its group (unselected; a group of at most one pick loses its
    // pick, so it is chosen again) and redraws.
    void adicionarAoGrupo(const std::shared_ptr<VendaItemComplementoItemStore>& novo);

private:
    void redesenhar();
    QCoro::Task<> pedirNovoItem(std::shared_ptr<VendaItemComplementoItemStore> modelo);

    VendaItemComplementoItemStores oferecidos_;
    Opcoes opcoes_;
    QVBoxLayout* grupos_;
};
