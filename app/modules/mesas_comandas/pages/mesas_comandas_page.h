#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/pdv/submodules/venda/repositories/venda_atendimento_repository.h"

class IVendaService;
class QListView;
class QStandardItemModel;

// The open table, tab and loose services, one row each ("Mesa 4", "Comanda 12", "#7"). A tap
// opens the service's sale at the counter; the list is read again when the counter is left.
// The grid of the tables and tabs with their states, and starting a service, are not here yet.
class MesasComandasPage : public QWidget {
    Q_OBJECT
public:
    MesasComandasPage(std::shared_ptr<IVendaAtendimentoRepository> atendimentos, std::shared_ptr<IVendaService> vendas,
                      QWidget* parent = nullptr);

    // The rows' texts, top to bottom.
    QStringList linhas() const;
    // Reads the open services again.
    void carregar();

private:
    QCoro::Task<> abrir(QString idVenda);

    std::shared_ptr<IVendaAtendimentoRepository> atendimentos_;
    std::shared_ptr<IVendaService> vendas_;
    QStandardItemModel* model_;
    QListView* view_;
};
