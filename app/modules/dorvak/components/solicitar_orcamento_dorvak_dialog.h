#pragma once

#include <QCoroTask>
#include <memory>

class DorvakService;
class QWidget;

// "Prepare sua empresa para a Reforma Tributária!": presents the tax-data service and opens
// its web front end with a quote request for this company. The dialog stays open after the
// browser opened; "Cancelar" or a tap outside closes it.
class SolicitarOrcamentoDorvakDialog {
public:
    static QCoro::Task<> show(QWidget* context, std::shared_ptr<DorvakService> dorvak);
};
