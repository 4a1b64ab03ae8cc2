#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "app/modules/administrativo/balanca_etiquetadora_config/controllers/config_balanca_etiquetadora_controller.h"

class CodigoBarra;
class DropDownButtonWidget;
class QBoxLayout;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TappableFrame;

// "Balança etiquetadora": label reading on or off, what the label's value digits carry, the
// products that go to the scale and the export of the scale's product file.
class ConfigBalancaEtiquetadoraPage : public QWidget {
    Q_OBJECT
public:
    explicit ConfigBalancaEtiquetadoraPage(std::shared_ptr<ConfigBalancaEtiquetadoraController> controller,
                                           QWidget* parent = nullptr);

    // Opens the product multi-selection; its save stores the changed ticks.
    static QCoro::Task<> selecionarProdutos(QPointer<ConfigBalancaEtiquetadoraPage> page);
    static QCoro::Task<> exportar(QPointer<ConfigBalancaEtiquetadoraPage> page);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* cartaoLeitura();
    QWidget* cartaoExportacao();
    void conectarStore();
    void refresh();
    // Beside the mode choices, or under them in a narrow portrait window.
    void posicionarIlustracao();
    static QCoro::Task<> mostrarAjuda(QPointer<ConfigBalancaEtiquetadoraPage> page);

    std::shared_ptr<ConfigBalancaEtiquetadoraController> controller_;
    // To the store shown: a load replaces it.
    QMetaObject::Connection storeConexao_;
    QCheckBox* habilitar_ = nullptr;
    QRadioButton* peso_ = nullptr;
    QRadioButton* valor_ = nullptr;
    QBoxLayout* linhaModo_ = nullptr;
    CodigoBarra* ilustracao_ = nullptr;
    TappableFrame* produtos_ = nullptr;
    QLabel* produtosTitulo_ = nullptr;
    QLabel* produtosSubtitulo_ = nullptr;
    DropDownButtonWidget* modelo_ = nullptr;
    QWidget* versoes_ = nullptr;
    QRadioButton* mgv5_ = nullptr;
    QRadioButton* mgv6_ = nullptr;
    QLabel* informacao_ = nullptr;
    QPushButton* exportar_ = nullptr;
};
