#pragma once

#include <QList>

#include "app/shared/components/filtros/filtro_opcoes_chip/filtro_opcoes_item.h"
#include "app/shared/stores/observable_store.h"

// Any number of chosen options among chips, none included: the screen's codes in the order
// they were chosen.
class FiltroVariasOpcoesController : public ObservableStore {
    Q_OBJECT
public:
    explicit FiltroVariasOpcoesController(QList<FiltroOpcoesItem> itens = {}, QList<int> itensSelecionados = {},
                                          QObject* parent = nullptr)
        : ObservableStore(parent), itens_(std::move(itens)), itensSelecionados_(std::move(itensSelecionados)) {}

    const QList<FiltroOpcoesItem>& itens() const { return itens_; }
    const QList<int>& itensSelecionados() const { return itensSelecionados_; }
    // Chosen: appended at the end; not chosen: every occurrence removed.
    void setItemSelecionado(bool selecionado, int valor) {
        QList<int> novos = itensSelecionados_;
        if (selecionado)
            novos.append(valor);
        else
            novos.removeAll(valor);
        set(itensSelecionados_, std::move(novos));
    }

private:
    QList<FiltroOpcoesItem> itens_;
    QList<int> itensSelecionados_;
};
