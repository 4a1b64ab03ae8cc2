#pragma once

#include <QCoroTask>
#include <memory>

class QWidget;
class VendaStore;

// "Conferência": the bill of a table or tab as it stands, its lines grouped as the sale model
// groups them, a composed line listed once. Only read: the rows do nothing when tapped.
class AtendenteConferenciaDialog {
public:
    // Ends when the dialog closes ("FECHAR" or a tap outside).
    static QCoro::Task<> show(QWidget* context, std::shared_ptr<VendaStore> venda);
};
