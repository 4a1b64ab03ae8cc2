/*
 * Holds a list of options, fixed at construction, and the code of the chosen one; only the choice
 * changes afterwards, through the store's set().
 */
#pragma once

#include <QList>

#include "app/shared/components/filtros/filtro_opcoes_chip/filtro_opcoes_item.h"
#include "app/shared/stores/observable_store.h"

// A single choice among chips: always one value chosen, the screen's code of its option.
class FiltroOpcoesChipController : public ObservableStore {
    Q_OBJECT
public:
    explicit FiltroOpcoesChipController(QList<FiltroOpcoesItem> itens = {}, int itemSelecionado = 0,
                                        QObject* parent = nullptr)
        : ObservableStore(parent), itens_(std::move(itens)), itemSelecionado_(itemSelecionado) {}

    const QList<FiltroOpcoesItem>& itens() const { return itens_; }
    int itemSelecionado() const { return itemSelecionado_; }
    // Takes an option's code, not its position: with codes 10 and 20, the second option is chosen
    // by 20.
    void setItemSelecionado(int valor) { set(itemSelecionado_, valor); }

    QString toString() const { return QStringLiteral("itemSelecionado: %1").arg(itemSelecionado_); }

private:
    QList<FiltroOpcoesItem> itens_;
    int itemSelecionado_;
};
