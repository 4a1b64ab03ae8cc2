#pragma once

#include <QWidget>
#include <functional>
#include <memory>

class FiltroNumericoController;
class FiltroPeriodoController;
class FiltrosWidget;
class NotaFiscalPendenteController;
class NumericUpDownFormFieldWidget;
class QComboBox;
class QLabel;
class QRadioButton;

// The filter panel of the pending list, "Filtros": the creation period, the series, the
// emitting device (while the list is not this device's alone) and which documents to show by
// their archived mark. "Filtrar" hands the choices to the controller and runs `filtrar`.
class NotaFiscalPendenteFiltro : public QWidget {
    Q_OBJECT
public:
    NotaFiscalPendenteFiltro(std::shared_ptr<NotaFiscalPendenteController> controller, std::function<void()> filtrar,
                             QWidget* parent = nullptr);

    NumericUpDownFormFieldWidget* serie() const { return serie_; }
    FiltroNumericoController* serieFiltro() const { return serieFiltro_; }
    FiltrosWidget* painel() const { return painel_; }
    // Follows the controller: the device list and whether it shows.
    void refresh();

private:
    void aplicar();

    std::shared_ptr<NotaFiscalPendenteController> controller_;
    std::function<void()> filtrar_;
    FiltrosWidget* painel_;
    FiltroPeriodoController* periodo_;
    FiltroNumericoController* serieFiltro_;
    NumericUpDownFormFieldWidget* serie_;
    QLabel* dispositivoLabel_;
    QComboBox* dispositivo_;
};
