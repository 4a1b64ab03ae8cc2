#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/relatorios/submodules/exportar_xml/controllers/exportar_xml_controller.h"

class FormWidget;
class PeriodoWidget;

// "Exportar XML das notas fiscais": the period's two required dates and "Exportar", which
// makes the accountant's archive of the period and offers it.
class ExportarXmlPage : public QWidget {
    Q_OBJECT
public:
    explicit ExportarXmlPage(std::shared_ptr<ExportarXmlController> controller, QWidget* parent = nullptr);

    ExportarXmlController& controller() const { return *controller_; }
    PeriodoWidget* periodo() const { return periodo_; }

private:
    QCoro::Task<> exportar();

    std::shared_ptr<ExportarXmlController> controller_;
    FormWidget* form_ = nullptr;
    PeriodoWidget* periodo_ = nullptr;
};
