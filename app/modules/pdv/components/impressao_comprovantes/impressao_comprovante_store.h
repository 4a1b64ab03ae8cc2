#pragma once

#include <QCoroTask>
#include <QString>
#include <functional>

#include "app/shared/stores/observable_store.h"

// One receipt the receipts dialog offers: its name, how it prints and whether it is ticked.
class ImpressaoComprovanteStore : public ObservableStore {
    Q_OBJECT
public:
    ImpressaoComprovanteStore(QString nomeComprovante, std::function<QCoro::Task<>()> imprimir, QObject* parent = nullptr)
        : ObservableStore(parent), nomeComprovante(std::move(nomeComprovante)), imprimir(std::move(imprimir)) {}

    const QString nomeComprovante;
    const std::function<QCoro::Task<>()> imprimir;

    bool selecionado() const { return selecionado_; }
    void setSelecionado(bool selecionado) { set(selecionado_, selecionado); }

private:
    bool selecionado_ = false;
};
