#pragma once

#include <QList>
#include <QString>

#include "app/shared/stores/observable_store.h"

// One sort key a listing offers: its label and the screen's code for it.
struct FiltroOrdenacaoItem {
    QString descricao;
    int valor = 0;
};

// The sort of a listing: the key chosen among chips and the direction, A-Z at first.
class FiltroOrdenacaoController : public ObservableStore {
    Q_OBJECT
public:
    explicit FiltroOrdenacaoController(QList<FiltroOrdenacaoItem> itens = {}, int itemSelecionado = 0,
                                       QObject* parent = nullptr)
        : ObservableStore(parent), itens_(std::move(itens)), itemSelecionado_(itemSelecionado) {}

    const QList<FiltroOrdenacaoItem>& itens() const { return itens_; }
    int itemSelecionado() const { return itemSelecionado_; }
    bool ascendente() const { return ascendente_; }
    void setItemSelecionado(int valor) { set(itemSelecionado_, valor); }
    void setAscendente(bool ascendente) { set(ascendente_, ascendente); }

private:
    QList<FiltroOrdenacaoItem> itens_;
    int itemSelecionado_;
    bool ascendente_ = true;
};
